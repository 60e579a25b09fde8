#pragma once

#include "design/ActionButton.h"
#include "design/Metrics.h"
#include "design/PaintedText.h"
#include "design/Type.h"

namespace pelko::design {

// The look of a labelled button: a label in a text role on an optional plate. Colours are
// resolved at each paint, so a button follows the appearance and the accent. Screens pick one of
// the house styles below (or adjust one of them) rather than setting sizes themselves.
struct ButtonStyle {
    // What fills the plate behind the label.
    enum class Plate {
        none,       // the label alone (the hover wash still shows the shape)
        accent,     // the accent's fixed colour
        accentTint, // the accent at 14 % over the background
        quiet,      // Theme::fill
        raised,     // Theme::surfaceRaised
        danger,     // Theme::danger's deep red: an action that destroys what the person made
    };
    // The colour of the label (and of its symbol).
    enum class Ink { ink, secondary, onAccent, accentDeep };

    TextStyle text = Type::detailStrong;
    Plate plate = Plate::quiet;
    qreal tint = 0.14; // the accent's share of an accentTint plate
    Ink ink = Ink::ink;
    bool hairline = false; // a one-pixel Theme::line border inside the plate
    ActionButton::Shape shape = ActionButton::Shape::rounded(Radius::control);
    int height = ControlHeight::regular;
    int padding = 14; // before and after the content
    // The opacity of the whole button while it is disabled.
    qreal disabledOpacity = 1.0;
    // A symbol before the label (from the icon set, in the label's colour), its side and its gap
    // to the label; with a symbol the content starts at the padding instead of being centred.
    QString symbol = {};
    qreal symbolSide = 14;
    qreal symbolGap = 6;
    Qt::FocusPolicy focus = Qt::StrongFocus;

    // Overrides: the same style with one thing changed. The house styles below are the defaults
    // above (a semibold label on the quiet fill, 28 high) or one another with a few of these.
    ButtonStyle in(TextStyle role) const;        // the label in another text role
    ButtonStyle on(Plate fill, Ink label) const; // another plate and label colour
    ButtonStyle onAccent() const;                // a white label on the accent
    ButtonStyle tinted(qreal share) const;       // the deep accent on the accent tint
    ButtonStyle sized(int plateHeight, int sidePadding) const;
    ButtonStyle padded(int sidePadding) const;
    ButtonStyle shaped(ActionButton::Shape outline) const;
    ButtonStyle bordered() const;                               // with the hairline border
    ButtonStyle fading(qreal opacity) const;                    // the opacity while disabled
    ButtonStyle tabFocus() const;                               // focused by the keyboard only
    ButtonStyle showing(const QString &name, qreal side) const; // a symbol before the label

    friend bool operator==(const ButtonStyle &, const ButtonStyle &) = default;

    // The main action of a step or a form: a bold white label on the accent.
    static ButtonStyle primary();
    // A filled action of a card or a sheet: a bold white label on the accent, 28 high.
    static ButtonStyle filled();
    // The filled action at the size of a sheet's buttons (30 high).
    static ButtonStyle filledLarge();
    // A quiet push button: a semibold label on the quiet fill with a hairline border.
    static ButtonStyle quiet();
    // A framed button of a tile: a semibold label on the quiet fill, no border.
    static ButtonStyle framed();
    // The framed button of a step's form, at the size of a quiet button (choose a folder).
    static ButtonStyle framedLarge();
    // The symbol-and-label button of a form (attach an image, take a capture).
    static ButtonStyle withSymbol(const QString &symbol);
    // A capsule on the quiet fill, inside a line of a form.
    static ButtonStyle capsule();
    // A small capsule tinted with the accent, its label in the deep accent (a toggle in a line).
    static ButtonStyle tintedCapsule();
    // A capsule tinted with the accent at 16 %, its symbol and semibold label in the deep accent,
    // at the height of a sheet's buttons (start a search now).
    static ButtonStyle tintedAction(const QString &symbol);
    // The two buttons closing an editor: cancel on the quiet fill, confirm on the accent.
    static ButtonStyle editorCancel();
    static ButtonStyle editorConfirm();
    // The two buttons closing a small sheet: cancel on the quiet fill, confirm on the accent.
    static ButtonStyle sheetCancel();
    static ButtonStyle sheetConfirm();
    // The confirm button of a sheet when it destroys something: a white label on the danger colour.
    static ButtonStyle sheetDestroy();
};

// A labelled button in a ButtonStyle, with the hover wash and the press shrink of ActionButton.
// Its width follows its label; its accessible name is its label. A disabled button is faded to
// the style's disabled opacity, takes no clicks and shows the arrow pointer.
class Button : public ActionButton, public PaintedTexts {
    Q_OBJECT
public:
    Button(const Environment &env, const ButtonStyle &style, const QString &text = QString(),
           QWidget *parent = nullptr);

    const ButtonStyle &style() const { return m_style; }
    void setStyle(const ButtonStyle &style);
    // Sets the label and the accessible name, and asks for a new width.
    void setLabel(const QString &text);

    // The plate and label colours of the style at this moment.
    QColor plateColor() const;
    QColor inkColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintContent(QPainter &painter, const QRectF &rect) override;
    void changeEvent(QEvent *event) override;

private:
    ButtonStyle m_style;
};

} // namespace pelko::design
