#pragma once

#include "design/ActionButton.h"

namespace pelko::design {

// The look of a remove button: a small "xmark", on a disc or alone.
struct RemoveStyle {
    enum class Disc {
        none,  // the cross alone
        quiet, // Theme::fill
        scrim, // a dark veil that reads over any picture
    };
    // How the button answers the pointer: the wash over its disc, or its cross dimming (to 0.72
    // under the pointer, 0.5 while pressed, as text actions do).
    enum class Feedback { wash, dim };

    int side = 16;   // the square that takes clicks
    qreal glyph = 8; // the cross, centred in it
    Disc disc = Disc::none;
    Feedback feedback = Feedback::dim;
    bool onDark = false; // the cross in white (over the scrim) rather than the secondary ink

    // The cross of a chip or a tag (16, cross 8).
    static RemoveStyle chip();
    // The cross of a row of a list (18, cross 9).
    static RemoveStyle row();
    // A round button on the quiet fill beside a card's content (22, cross 9).
    static RemoveStyle round();
    // The round button over the corner of a picture (18, white cross on a dark veil).
    static RemoveStyle onPicture();
};

// A small button that removes the item it stands in. It always has an accessible name (and the
// same tooltip), "Retirer …" in the caller's words.
class RemoveButton final : public ActionButton {
    Q_OBJECT
public:
    RemoveButton(const Environment &env, const RemoveStyle &style, const QString &name, QWidget *parent = nullptr);

    const RemoveStyle &style() const { return m_style; }
    // The cross's opacity now (1 at rest; dims with the pointer in the dim feedback).
    qreal crossOpacity() const;

    QSize sizeHint() const override { return {m_style.side, m_style.side}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintContent(QPainter &painter, const QRectF &rect) override;

private:
    RemoveStyle m_style;
};

} // namespace pelko::design
