#pragma once

#include "design/Environment.h"
#include <QAbstractButton>
#include <QPainterPath>

class QKeyEvent;

namespace pelko::design {

class Tween;

// Whether a key press is Return (or Enter) alone: a focused button of the design system presses
// on it, as on Space.
bool pressesOnReturn(const QKeyEvent &event);

// A button that draws its own content and background (a row of the source list, an icon
// button, a tile): while the pointer is over it or it is pressed, its shape is washed with
// Theme::hover; while pressed the whole button shrinks to 0.97 about its centre. The pointer is
// the pointing hand. Subclasses paint their content in paintContent(); the wash never takes
// clicks of its own. A button set inert (setInert) looks and acts like plain content: no wash,
// no click, no focus, the ordinary pointer.
class ActionButton : public QAbstractButton {
    Q_OBJECT
public:
    // The wash's shape: a continuous rounded rectangle of a radius, or a capsule.
    struct Shape {
        enum class Kind { RoundedRect, Capsule } kind = Kind::RoundedRect;
        qreal radius = 0;
        static Shape rounded(qreal radius) { return {Kind::RoundedRect, radius}; }
        static Shape capsule() { return {Kind::Capsule, 0}; }
        QPainterPath path(const QRectF &rect) const;
        friend bool operator==(const Shape &, const Shape &) = default;
    };

    static constexpr qreal pressedScale = 0.97;

    ActionButton(const Environment &env, Shape shape, QWidget *parent = nullptr);

    Shape shape() const { return m_shape; }
    // Makes the button plain content, or a button again.
    void setInert(bool inert);
    bool isInert() const { return !isEnabled(); }
    void setShape(Shape shape);
    const Environment &environment() const { return m_env; }
    bool isHovered() const { return m_hovered; }
    // The wash's opacity for a state: shown when hovered, pressed, or both.
    static qreal washOpacity(bool hovered, bool pressed) { return hovered || pressed ? 1.0 : 0.0; }
    // The scale for a state: the press alone decides.
    static qreal scaleFor(bool pressed) { return pressed ? pressedScale : 1.0; }
    // Whether the wash is painted over the shape (a button that dims its content instead turns
    // it off and reads washLevel()).
    void setWashShown(bool shown);

protected:
    // Paints the button's content in its own coordinates (already scaled while pressed).
    virtual void paintContent(QPainter &painter, const QRectF &rect) = 0;

    // How far the wash has come in, 0 to 1, as it animates with hover and press.
    qreal washLevel() const;

    void paintEvent(QPaintEvent *event) override;
    // Return presses the button that holds the keyboard, as Space does.
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void pressChanged();

    Environment m_env;
    Shape m_shape;
    bool m_hovered = false;
    bool m_washShown = true;
    Tween *m_wash;
    Tween *m_scale;
};

} // namespace pelko::design
