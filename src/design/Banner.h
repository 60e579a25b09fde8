#pragma once

#include "design/Environment.h"
#include <QWidget>
#include <functional>
#include <optional>

namespace pelko::design {

class ElidedLabel;
class TextAction;

// The notice card above a screen's content: an error or a piece of information, with a round
// badge ("!" or "i"), a bold title, a message of at most two lines, and up to two actions (a
// quiet text link, then a capsule button). Title and message are shown as given (plain text).
// It keeps no state and never dismisses itself.
class Banner : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Error, Info };
    struct Action {
        QString label;
        std::function<void()> run;
    };

    static constexpr int spacing = 12;
    static constexpr int horizontalPadding = 14;
    static constexpr int verticalPadding = 10;
    static constexpr qreal cornerRadius = 14;
    static constexpr int textSpacing = 2;
    static constexpr int messageLines = 2;
    static constexpr int minimumGap = 12;
    static constexpr int capsulePadding = 12;
    static constexpr int capsuleHeight = 28;

    Banner(const Environment &env, Kind kind, const QString &title, const QString &message,
           std::optional<Action> link = std::nullopt, std::optional<Action> action = std::nullopt,
           QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    ElidedLabel *titleLabel() const { return m_title; }
    ElidedLabel *messageLabel() const { return m_message; }
    TextAction *linkButton() const { return m_link; }
    TextAction *actionButton() const { return m_action; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    ElidedLabel *m_title;
    ElidedLabel *m_message;
    TextAction *m_link = nullptr;
    TextAction *m_action = nullptr;
};

// The round badge of a banner: "!" on an ink disc for an error (the mark takes the window's
// colour), "i" on a quiet disc for information.
class BannerBadge : public QWidget {
    Q_OBJECT
public:
    static constexpr int side = 22;
    explicit BannerBadge(Banner::Kind kind, QWidget *parent = nullptr);
    QSize sizeHint() const override { return {side, side}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Banner::Kind m_kind;
};

} // namespace pelko::design
