#pragma once

#include "design/Color.h"
#include "design/Environment.h"

#include <QWidget>
#include <optional>

namespace pelko::design {

class ShadowHalo;
class Tween;

// The one look and behaviour of every selectable row (sidebar rows and tiles, topic rows,
// program rows): the background follows the selection, whether the list has the keyboard in
// the active window, and the pointer; the whole rounded row takes clicks and hovering, with
// the pointing hand. Put the row's content in it with a layout; the list decides the selection.
class SelectableRow : public QWidget {
    Q_OBJECT
public:
    struct State {
        bool selected = false;
        bool keyboardInActiveWindow = false; // the list has the keyboard and the window is active
        bool hovered = false;
        std::optional<DynamicColor> rest; // the fill at rest; none: no fill
    };
    // The fill of a row in a state: the accent at 0.15 (0.24 in dark) when selected with the
    // keyboard; white 0.95 (0.10 in dark) when selected without it; when hovered, that white at
    // half its opacity without a rest colour, white 0.88 (0.085 in dark) with one; else the rest
    // colour. None: no background at all.
    static std::optional<QColor> fill(const State &state, ColorScheme scheme, const QColor &accent);

    static constexpr qreal selectedAccentOpacityLight = 0.15;
    static constexpr qreal selectedAccentOpacityDark = 0.24;
    static constexpr qreal hoverWithoutRestFactor = 0.5;

    explicit SelectableRow(const Environment &env, QWidget *parent = nullptr);

    const Environment &environment() const { return m_env; }

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool hasKeyboard() const { return m_keyboard; }
    void setKeyboard(bool keyboard);
    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius);
    void setRest(std::optional<DynamicColor> rest);
    // A selected lifted row casts a small shadow.
    void setLifted(bool lifted);
    bool isHovered() const { return m_hovered; }

    State state() const;
    // The fill the row shows once its animation ends (none: no background).
    std::optional<QColor> targetFill() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    // Paints over the background, under the children (the topic row's selection bar).
    virtual void paintDecoration(QPainter &painter, const QRectF &rect);
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void refresh(bool animated = true);

    bool m_selected = false;
    bool m_keyboard = false;
    qreal m_cornerRadius = 0;
    Environment m_env;
    std::optional<DynamicColor> m_rest;
    bool m_lifted = false;
    bool m_hovered = false;
    bool m_pressed = false;
    Tween *m_fill;
    ShadowHalo *m_halo = nullptr;
};

} // namespace pelko::design
