#pragma once

#include "design/PaintedText.h"

#include "design/ActionButton.h"
#include "design/Color.h"
#include "design/Environment.h"
#include "platform/Spring.h"

#include <QWidget>

#include <optional>

class QHBoxLayout;

namespace pelko::design {
class Tween;
}
class QVBoxLayout;

namespace pelko::ui::onboarding {

// The step dots of the first-run flow: one capsule per step, the current one 18 wide in the
// accent, the ones before in secondary ink, the ones after in the track colour. A change of step
// moves the wide dot along with its own spring (0.4 s, no bounce), reduced motion or not.
class PageDots final : public QWidget {
    Q_OBJECT
public:
    PageDots(const design::Environment &env, int index, int total, QWidget *parent = nullptr);
    void setIndex(int index);
    int index() const { return m_index; }
    int total() const { return m_total; }
    QSize sizeHint() const override;

    enum class Dot { done, current, ahead };
    // How dot `position` (1-based) is drawn when `index` is the current step.
    static Dot dot(int position, int index);
    // The spring the dots move with.
    static constexpr platform::Spring kSpring{0.4, 1.0};
    // Where the wide dot stands now (a step position, fractional while it moves), and whether
    // it is moving.
    qreal shownPosition() const;
    bool moving() const;
    // How wide dot `position` is drawn while the wide dot stands at `shown`: 18 on it, 6 a
    // whole step away or more, in between on the way.
    static qreal dotWidth(int position, qreal shown);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    design::Environment m_env;
    int m_index;
    int m_total;
    design::Tween *m_shown;
};

// A rounded card painted with a theme fill and an optional border drawn inside it.
class Card final : public QWidget {
    Q_OBJECT
public:
    Card(design::DynamicColor fill, qreal radius, QWidget *parent = nullptr);
    void setFill(const design::DynamicColor &fill);
    void setBorder(std::optional<design::DynamicColor> border, qreal width = 1, qreal opacity = 1, bool dashed = false);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    design::DynamicColor m_fill;
    qreal m_radius;
    std::optional<design::DynamicColor> m_border;
    qreal m_borderWidth = 1;
    qreal m_borderOpacity = 1;
    bool m_dashed = false;
};

// The frame of a step: a clear band of 44 for the dots, the content padded 48 on the sides, and
// a footer band 68 high with a leading and a trailing item (either may be empty).
class StepFrame final : public QWidget {
    Q_OBJECT
public:
    StepFrame(bool fill, QWidget *content, QWidget *leading, QWidget *trailing, QWidget *parent = nullptr);
    // Whether the footer divider is drawn (only on the steps that show the dots).
    void setDivider(bool shown);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_divider = true;
};

// A fixed text of the interface in one font and one theme colour (resolved where it is drawn),
// aligned and optionally wrapped; its height follows its width when it wraps. Its lines stand on
// its font's own baselines, so that a glyph of a fallback face (Japanese, Chinese, Korean) keeps
// inside them; it keeps a record of the lines it painted.
class ToneLabel final : public QWidget, public design::PaintedTexts {
    Q_OBJECT
public:
    ToneLabel(const QString &text, const QFont &font, const design::DynamicColor &color,
              Qt::Alignment alignment = Qt::AlignLeft, bool wrap = false, QWidget *parent = nullptr);
    QString text() const { return m_text; }
    void setText(const QString &text);
    void setColor(const design::DynamicColor &color);
    bool hasHeightForWidth() const override { return m_wrap; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The lines shown at a width: the text wrapped, or on one line cut with an ellipsis.
    QStringList lines(int width) const;
    // The height a fallback face's line adds to the font's.
    qreal fallbackRoom() const;
    QString m_text;
    design::DynamicColor m_color;
    Qt::Alignment m_alignment;
    bool m_wrap;
};

} // namespace pelko::ui::onboarding
