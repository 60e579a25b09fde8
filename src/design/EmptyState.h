#pragma once

#include "design/Environment.h"
#include "design/Mascot.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace pelko::design {

class ElidedLabel;
class TextAction;

// What an empty or waiting screen says: a title, a message, and optionally the mascot's mood, a
// progress bar with its caption, a primary button and a text link. Texts are shown unchanged.
struct EmptyStateContent {
    struct Progress {
        double fraction = 0; // not clamped here; the bar clamps what it draws
        QString caption;
        bool operator==(const Progress &) const = default;
    };

    QString title;
    QString message;
    std::optional<Mascot::Mood> mascot;
    std::optional<Progress> progress;
    std::optional<QString> primary;
    std::optional<QString> link;

    // The week's progress: done ÷ max(budget, 1), and "<done> faites sur <budget> cette semaine".
    static Progress weekProgress(qint64 doneMinutes, qint64 budgetMinutes);
    // What shows while a search fills the rest of the week.
    static EmptyStateContent completingWeek(qint64 doneMinutes, qint64 budgetMinutes);

    bool operator==(const EmptyStateContent &) const = default;
};

// The full-area screen shown where a list has nothing to show, or while the person waits for a
// search: centred, the mascot (190), the title, the message (420 wide at most), the progress bar
// (260 × 6) with its caption, then the primary capsule button and the link. It comes in with the
// entrance of the design system, once; in a window that opens on it, the window's arrival is its
// entrance.
class EmptyState : public QWidget {
    Q_OBJECT

public:
    static constexpr int mascotSize = 190;
    static constexpr int messageWidth = 420;
    static constexpr qreal barWidth = 260;
    static constexpr qreal barHeight = 6;

    EmptyState(const Environment &env, const EmptyStateContent &content, QWidget *parent = nullptr);

    const EmptyStateContent &content() const { return m_content; }
    // What the primary button and the link do (nothing until set).
    void setOnPrimary(std::function<void()> action) { m_onPrimary = std::move(action); }
    void setOnLink(std::function<void()> action) { m_onLink = std::move(action); }

    Mascot *mascot() const { return m_mascot; }
    TextAction *primaryButton() const { return m_primary; }
    TextAction *linkButton() const { return m_link; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    Environment m_env;
    EmptyStateContent m_content;
    ElidedLabel *m_message;
    std::function<void()> m_onPrimary;
    std::function<void()> m_onLink;
    Mascot *m_mascot = nullptr;
    TextAction *m_primary = nullptr;
    TextAction *m_link = nullptr;
};

// The thin progress bar of an empty state: the track, and the accent over the clamped fraction.
class EmptyStateBar : public QWidget {
    Q_OBJECT

public:
    EmptyStateBar(const Environment &env, double fraction, QWidget *parent = nullptr);
    // The accent's width for a fraction (a negative one or not a number gives 0).
    static qreal fillWidth(double fraction);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Environment m_env;
    double m_fraction;
};

} // namespace pelko::design
