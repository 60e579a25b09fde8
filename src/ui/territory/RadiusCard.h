#pragma once

#include "design/Color.h"
#include "design/Environment.h"
#include "design/PaintedText.h"

#include <QAbstractButton>
#include <QWidget>

namespace pelko {
class AccentState;
class Preferences;
} // namespace pelko

namespace pelko::app {
struct AppContext;
}

namespace pelko::design {
class ElidedLabel;
class RollingNumber;
class Tween;
} // namespace pelko::design

namespace pelko::ui::territory {

class MixRow;
class RadiusTarget;
class ZoneHeading;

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
    ZoneHeading *headingView() const { return m_heading; }
    QList<MixRow *> mixRows() const { return m_rows; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refresh();

    const design::Environment &m_env;
    Preferences &m_preferences;
    AccentState *m_accent = nullptr;
    RadiusTarget *m_target;
    ZoneHeading *m_heading = nullptr;
    design::ElidedLabel *m_blurb = nullptr;
    QList<MixRow *> m_rows;
};

class ZoneChip;

// The rings, the scale and the zone chips. Drag along the scale (or click on it), click a chip,
// or use the arrow keys; each writes the settings' radius level. For assistive tools the target is
// a slider ("Rayon de fouille", its level from 1 to 7) and each chip a radio button of its own, which
// Tab reaches after the slider.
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
    // Sets the level from assistive tools or a chip (brought into 0…6).
    void setLevel(int level);
    ZoneChip *chip(int zone) const { return m_chipButtons.value(zone); }
    // How much chip `zone` is highlighted as the current zone (0…1), and whether the pointer is on it.
    qreal chipHighlight(int zone) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void levelChanged();
    void zoneChanged();
    void dragTo(QPointF widgetPoint);
    int chipAt(QPointF widgetPoint) const;
    QRectF chipRectInDrawing(int zone) const;

    design::Environment m_env;
    Preferences &m_preferences;
    design::Tween *m_radius;        // the drawn radius, in the drawing's space
    QList<design::Tween *> m_chips; // how much each zone chip is highlighted (0…1)
    int m_zone = -1;
    bool m_dragging = false;
    int m_hoveredChip = -1;
    int m_pressedChip = -1;
    QList<ZoneChip *> m_chipButtons;
};

// A zone chip of the target: a button over its place in the drawing, checked while its zone is the
// current one; a click or Space sets the zone's level. The three are one Tab stop (the chosen
// one), walked by the arrows.
class ZoneChip final : public QAbstractButton, public design::PaintedTexts {
    Q_OBJECT
public:
    ZoneChip(const design::Environment &env, RadiusTarget &target, int zone);

    int zone() const { return m_zone; }
    // The chip's place in the drawing's own units.
    void setDrawingRect(const QRectF &rect) { m_drawingRect = rect; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void nextCheckState() override {}

private:
    design::Environment m_env;
    RadiusTarget &m_target;
    int m_zone;
    QRectF m_drawingRect;
};

// The zone heading: one capitalised line in the accent's deep colour; a new heading cross-fades
// with the one it replaces.
class ZoneHeading final : public QWidget {
    Q_OBJECT
public:
    ZoneHeading(const design::Environment &env, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    // The heading being replaced while the cross-fade runs ("" once it ended).
    QString leaving() const;
    void setText(const QString &text, bool animate);
    void setColor(const design::DynamicColor &color);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    design::Environment m_env;
    QString m_text;
    QString m_previous;
    design::DynamicColor m_color;
    design::Tween *m_fade; // 0 the previous heading, 1 the new one
};

// One line of the mix: a dot, what it counts, and how many of ten (its digits roll on a change).
class MixRow final : public QWidget {
    Q_OBJECT
public:
    MixRow(const design::Environment &env, const QString &label, QWidget *parent = nullptr);

    void setColor(const QColor &color);
    void setValue(int value, bool animate = true);
    int value() const;
    bool rolling() const;
    const design::RollingNumber &count() const { return *m_count; }
    QString label() const { return m_label; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    design::Environment m_env;
    QString m_label;
    QColor m_color;
    design::RollingNumber *m_count;
};

} // namespace pelko::ui::territory
