#pragma once

#include "design/Color.h"
#include "design/Environment.h"

#include <QWidget>

namespace pelko {
class AccentState;
class Preferences;
}

namespace pelko::app {
struct AppContext;
}

namespace pelko::design {
class ElidedLabel;
class Tween;
}

namespace pelko::ui::territory {

class MixRow;
class RadiusTarget;

// The card "Jusqu’où il fouille": the search radius on its target (rings, a scale of seven
// stops, three zone chips) and, beside it, the zone and the mix of ten found topics it means.
// Every change goes straight to the settings' radius level; a stored level outside 0…6 is shown
// as the nearest end of the scale.
class RadiusCard final : public QWidget {
    Q_OBJECT
public:
    static constexpr int height = 220;

    explicit RadiusCard(const app::AppContext &context, QWidget *parent = nullptr);

    RadiusTarget *target() const { return m_target; }
    QString heading() const;
    QString blurb() const;
    // The three counts shown, in order.
    QList<int> counts() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refresh();

    Preferences &m_preferences;
    AccentState *m_accent = nullptr;
    RadiusTarget *m_target;
    design::ElidedLabel *m_heading = nullptr;
    design::ElidedLabel *m_blurb = nullptr;
    QList<MixRow *> m_rows;
};

// The rings, the scale and the zone chips. Drag along the scale (or click on it), click a chip,
// or use the arrow keys; each writes the settings' radius level.
class RadiusTarget final : public QWidget {
    Q_OBJECT
public:
    // The 190 × 220 drawing is shown at 82 %.
    static constexpr qreal scale = 0.82;
    static constexpr QSize drawing{190, 220};

    RadiusTarget(const design::Environment &env, Preferences &preferences, QWidget *parent = nullptr);

    // The level drawn (the stored one brought into 0…6).
    int level() const;
    // Where a point of the drawing lies in the widget, and back.
    QPointF toWidget(QPointF drawingPoint) const;
    QPointF toDrawing(QPointF widgetPoint) const;
    // The rectangle of zone chip `zone`, in the widget.
    QRectF chipRect(int zone) const;
    // The accessibility value: "3 sur 7".
    QString valueText() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void levelChanged();
    void dragTo(QPointF widgetPoint);
    int chipAt(QPointF widgetPoint) const;
    QRectF chipRectInDrawing(int zone) const;

    design::Environment m_env;
    Preferences &m_preferences;
    design::Tween *m_radius; // the drawn radius, in the drawing's space
    bool m_dragging = false;
    int m_hoveredChip = -1;
    int m_pressedChip = -1;
};

// One line of the mix: a dot, what it counts, and how many of ten.
class MixRow final : public QWidget {
    Q_OBJECT
public:
    MixRow(const QString &label, QWidget *parent = nullptr);

    void setColor(const QColor &color);
    void setValue(int value);
    int value() const { return m_value; }
    QString label() const { return m_label; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_label;
    QColor m_color;
    int m_value = 0;
};

} // namespace pelko::ui::territory
