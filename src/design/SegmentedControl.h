#pragma once

#include "design/Environment.h"
#include "design/PaintedText.h"
#include "design/Type.h"

#include <QStringList>
#include <QWidget>

namespace pelko::design {

class Tween;

// The look of a segmented control: the labels' roles (the chosen one and the others), and how the
// segments share the width.
struct SegmentStyle {
    TextStyle text = Type::detailMedium;
    TextStyle chosenText = Type::detailStrong;
    // Segments as wide as their labels plus the padding on both sides, `spacing` apart; otherwise
    // every segment as wide as the widest label plus the padding, side by side.
    bool fitToLabels = false;
    int padding = 12;
    int spacing = 0;

    // Equal segments in medium 12.5 (a period, an appearance, a kind of message).
    static SegmentStyle equal();
    // Segments fitted to their semibold 12 labels, padded 10 and 2 apart (a mode beside a title).
    static SegmentStyle fitted();
};

// A row of mutually exclusive choices on a quiet capsule track; the chosen one sits on a raised
// capsule that slides to the next choice. A click or the Left and Right keys choose. Assistive
// tools see a group of radio buttons, one per segment, the chosen one checked and, while the
// control holds the keyboard, focused. It keeps a record of the labels it painted.
class SegmentedControl final : public QWidget, public PaintedTexts {
    Q_OBJECT

public:
    static constexpr int height = 28;
    static constexpr int inset = 2;

    SegmentedControl(const Environment &env, const QStringList &labels, QWidget *parent = nullptr);
    SegmentedControl(const Environment &env, const SegmentStyle &style, const QStringList &labels,
                     QWidget *parent = nullptr);

    int current() const { return m_current; }
    // Chooses without telling (the owner's state changed).
    void setCurrent(int index);
    QStringList labels() const { return m_labels; }
    // The rectangle of a segment, in the control's coordinates.
    QRectF segmentRect(int index) const;
    // Chooses `index` as a click would (an assistive tool's press).
    void choose(int index);

    QSize sizeHint() const override;

signals:
    // The person chose `index`.
    void chosen(int index);
    // The person clicked or stepped onto `index`, the current one included (for an owner that
    // writes its setting at every choice).
    void activated(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    // Tells assistive tools which segment is chosen and holds the keyboard.
    void announce();
    // A segment's width by the style; `own`: its own label's width and padding, whatever the style.
    qreal segmentWidth(int index, bool own = false) const;

    Environment m_env;
    SegmentStyle m_style;
    QStringList m_labels;
    int m_current = 0;
    Tween *m_position;
};

} // namespace pelko::design
