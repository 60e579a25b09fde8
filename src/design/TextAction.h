#pragma once

#include "design/Color.h"
#include "design/Environment.h"
#include "design/PaintedText.h"

#include <QAbstractButton>
#include <optional>

namespace pelko::design {

class FocusHalo;
class Tween;

// A text-only action (a link, a quiet button): the label dims while the pointer is over it
// (0.72) and more while pressed (0.5); the pointer is the pointing hand. The caller chooses the
// font and the colour. An optional plate (a capsule behind the label) stays at full opacity.
class TextAction : public QAbstractButton, public PaintedTexts {
    Q_OBJECT
public:
    struct Plate {
        DynamicColor fill;
        DynamicColor border;
        qreal horizontalPadding = 0;
        qreal height = 0;
    };

    static constexpr qreal restOpacity = 1.0;
    static constexpr qreal hoverOpacity = 0.72;
    static constexpr qreal pressedOpacity = 0.5;

    TextAction(const Environment &env, const QString &text, QWidget *parent = nullptr);
    TextAction(const Environment &env, const QString &text, const QFont &font, const DynamicColor &color,
               QWidget *parent = nullptr);

    void setColor(const DynamicColor &color);
    void setPlate(std::optional<Plate> plate);
    // A symbol from the icon set, drawn after the text in the same colour ("" for none).
    void setTrailingSymbol(const QString &symbol);

    // The label's opacity for a state: pressed wins over hovered.
    static qreal labelOpacity(bool hovered, bool pressed);
    qreal currentOpacity() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    // Return presses the action that holds the keyboard, as Space does.
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setHovered(bool hovered);
    qreal symbolGap() const;

    Environment m_env;
    DynamicColor m_color;
    std::optional<Plate> m_plate;
    QString m_symbol;
    bool m_hovered = false;
    Tween *m_hover;
    FocusHalo *m_halo; // the ring round a text without a plate
};

} // namespace pelko::design
