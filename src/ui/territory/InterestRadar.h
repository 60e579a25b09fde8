#pragma once

#include "design/Environment.h"
#include "ui/territory/RadarGeometry.h"

#include <QWidget>

#include <optional>

namespace pelko::design {
class Tween;
}

namespace pelko::ui::territory {

class DomainsModel;

// The interests on a radar: one axis per slot, rings at each weight, the polygon of the weights
// filled with the accent, a handle per domain that sets its weight (drag it along its axis, or
// Up and Down with the keyboard), and at the end of every axis a label that picks the slot for
// editing ("+ Ajouter" on an empty slot). Weights go to the settings at every move.
//
// Keys: Tab and Shift+Tab go round the six slots (empty ones too) before leaving the radar, Left
// and Right move between the handles, Up and Down change the weight by one, Space and Return pick
// the slot. Each slot is an accessible child: a slider for a domain, a button on an empty slot,
// named with its place ("Ajouter un domaine, place 4 sur 6").
//
// A change that comes from elsewhere (a domain added, replaced or removed, a weight set by the
// keyboard, an assistive tool or another window) moves the picture with the quick motion: the
// polygon's corners and the handles glide to their new weights, the labels to their new places,
// a domain's handle and label grow in on a slot that was empty and fade out of one that empties.
// Dragging a handle moves it at once.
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
    // The font of the weight written after a domain's name on its label.
    static QFont weightFont();
    // Where slot i's handle and label are drawn (in the radar's coordinates); no handle on an
    // empty slot.
    std::optional<QPointF> handleCenter(int slot) const;
    QRectF labelRect(int slot) const;
    // Where the ink of slot i's label text lies, inside labelRect().
    QRectF labelTextRect(int slot) const;
    // The slot the keyboard acts on.
    int keySlot() const { return m_keySlot; }
    // A weight change from the keyboard or an assistive tool, held within 1 to 5.
    void stepWeight(int slot, int delta);
    // The weight shown for a slot's domain (3 when it has none).
    int weightAt(int slot) const;
    // The text a slot is read with: "Rust, poids 4"; "Ajouter un domaine, place 4 sur 6" when empty.
    QString accessibleText(int slot) const;
    // The domains and their weights as the picture shows them, for a screen reader ("Rust, poids 3, Qt, poids 2").
    QString domainsText() const;

    // How a slot is drawn now: its corner of the polygon (a fraction of the radius, 0 on an empty
    // slot), how present its handle is (0 none, 1 there), its label's box and how present the
    // label is (a new label fades in while the one it replaces fades out).
    struct Look {
        qreal value = 0;
        qreal handle = 0;
        QRectF label;
        qreal labelPresence = 1;
        bool operator==(const Look &) const = default;
    };
    Look lookOf(int slot) const;
    // The look a slot is heading for.
    Look targetOf(int slot) const;
    // The geometry drawn now (its centre and radius glide when the labels' room changes).
    RadarGeometry shownGeometry() const;
    bool isMoving() const;
    // Labels on their way out, still drawn.
    int leavingLabels() const { return int(m_leaving.size()); }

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
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent *event) override;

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
    QRectF labelRect(int slot, const RadarGeometry &g) const;
    void paintLabel(QPainter &painter, const std::optional<QString> &domain, int weight, int side, const QRectF &box,
                    bool selected, bool hovered, bool pressed, qreal presence) const;
    void moveKeySlot(int step);
    // Puts `slot` in hand, and tells assistive tools it holds the keyboard.
    void setKeySlot(int slot);
    // Brings the picture in step with the model: at once while a handle is dragged or off
    // screen, else with the quick motion from wherever it stands now.
    void relayout(bool animate = true);
    // Forgets where the last move started: everything is drawn where it belongs.
    void endMove();
    Look lookNow(int slot) const;
    qreal progress() const;

    // A label fading out of its slot: what it showed and where.
    struct Leaving {
        int slot;
        std::optional<QString> domain;
        int weight;
        QRectF box;
        qreal presence;
    };

    design::Environment m_env;
    DomainsModel &m_model;
    std::optional<Press> m_press;
    std::optional<int> m_hoveredLabel;
    int m_keySlot = 0;
    // The move in progress (0 started, 1 done): where each slot and the geometry started from,
    // the looks and contents of the last change, and the labels leaving.
    design::Tween *m_move;
    QList<std::optional<Look>> m_from;
    std::optional<RadarGeometry> m_fromGeometry;
    QList<Look> m_last;
    RadarGeometry m_lastGeometry;
    QList<std::optional<QString>> m_lastDomains;
    QList<int> m_lastWeights;
    QList<Leaving> m_leaving;
};

} // namespace pelko::ui::territory
