#pragma once

#include "design/Shadow.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

namespace pelko::design {

// A widget's drop shadow, which falls outside the widget's own rectangle: a sibling placed just
// under the widget, a little larger, that follows its geometry and visibility and never takes
// clicks. The widget stays exactly its own size for the layouts.
class ShadowHalo : public QWidget {
    Q_OBJECT
public:
    using ShapeFn = std::function<QPainterPath(const QRectF &targetRect)>;

    ShadowHalo(QWidget *target, ShapeFn shape);

    // How far a shadow reaches beyond its widget's edges (the halo's room on every side).
    static int reach(const Shadow &shadow);

    void setShadow(const Shadow &shadow);
    Shadow shadow() const { return m_shadow; }
    // For an opaque widget: the part of the shadow it covers (its rectangle less `corner` on each
    // side, which keeps its rounded corners' shadow) is not painted. A large card's shadow then
    // costs a frame only its rim.
    void setCoveredInside(qreal corner);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void follow();
    int margin() const;

    QPointer<QWidget> m_target;
    ShapeFn m_shape;
    Shadow m_shadow;
    std::optional<qreal> m_covered;
};

} // namespace pelko::design
