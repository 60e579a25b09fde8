#pragma once

#include "design/Environment.h"
#include "ui/territory/RadarGeometry.h"

#include <QWidget>

#include <optional>

namespace pelko::ui::territory {

class DomainsModel;

// The interests on a radar: one axis per slot, rings at each weight, the polygon of the weights
// filled with the accent, a handle per domain that sets its weight (drag it along its axis, or
// Up and Down with the keyboard), and at the end of every axis a label that picks the slot for
// editing ("+ Ajouter" on an empty slot). Weights go to the settings at every move.
//
// Keys: Left and Right move between the handles, Up and Down change the weight by one, Space
// and Return pick the slot. Each slot is an accessible child (a slider for a domain).
class InterestRadar final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kHandle = 18;
    static constexpr qreal kDragStart = 10;
    static constexpr qreal kLabelHeight = 28;
    static constexpr qreal kEdgeRoom = 6;

    InterestRadar(const design::Environment &env, DomainsModel &model, QWidget *parent = nullptr);

    DomainsModel &model() const { return m_model; }
    RadarGeometry geometry() const;
    // Where slot i's handle and label are drawn (in the radar's coordinates); no handle on an
    // empty slot.
    std::optional<QPointF> handleCenter(int slot) const;
    QRectF labelRect(int slot) const;
    // The slot the keyboard acts on.
    int keySlot() const { return m_keySlot; }
    // A weight change from the keyboard or an assistive tool, held within 1 to 5.
    void stepWeight(int slot, int delta);
    // The weight shown for a slot's domain (3 when it has none).
    int weightAt(int slot) const;
    // The text a slot's handle is read with: "Rust, poids 4"; "+ Ajouter" on an empty slot.
    QString accessibleText(int slot) const;

    QSize minimumSizeHint() const override { return {300, 220}; }
    QSize sizeHint() const override { return {520, 360}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    struct Press {
        enum class Kind { handle, label } kind;
        int slot;
        QPointF at;
        bool dragging = false;
    };

    qreal labelWidth() const;
    int slotCount() const;
    std::optional<QString> domainAt(int slot) const;
    std::optional<int> handleAt(QPointF point) const;
    std::optional<int> labelAt(QPointF point) const;
    void setWeight(int slot, int weight);
    void paintLabel(QPainter &painter, int slot, const RadarGeometry &g) const;
    void moveKeySlot(int step);

    design::Environment m_env;
    DomainsModel &m_model;
    std::optional<Press> m_press;
    std::optional<int> m_hoveredLabel;
    int m_keySlot = 0;
};

} // namespace pelko::ui::territory
