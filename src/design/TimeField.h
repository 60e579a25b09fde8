#pragma once

#include "design/Environment.h"
#include "design/Metrics.h"
#include "design/Type.h"

#include <QTime>
#include <QWidget>

namespace pelko::design {

class Tween;

// The look of a time field: its text role, height and padding, and the corner of the band that
// marks the part being edited.
struct TimeFieldStyle {
    TextStyle text = Type::body;
    int height = ControlHeight::regular;
    int padding = 10;

    // The hour of a settings row or a schedule.
    static TimeFieldStyle regular();
};

// A time of day, "HH:mm", in the field look of the panels (quiet fill, hairline border turning to
// the accent while it has the keyboard). With the keyboard one part, the hour or the minutes, is
// marked: Up/Down (and the wheel) step it, wrapping around the day's hours or the hour's minutes;
// Left/Right, Tab inside the field and ":" go from one part to the other; typing digits sets the
// marked part (two digits, or one that cannot start a second, move on to the minutes). A click
// marks the part under it. `timeChanged` says every change (a person's, or setTime() with a new
// time), as a time edit does. Assistive tools see a spin box named by its accessible name whose
// value is the time.
class TimeField final : public QWidget {
    Q_OBJECT
public:
    enum class Part { hour, minute };

    TimeField(const Environment &env, const TimeFieldStyle &style = TimeFieldStyle::regular(),
              QWidget *parent = nullptr);

    QTime time() const { return m_time; }
    // Shows `time` (an invalid one is ignored); says timeChanged when it differs.
    void setTime(QTime time);
    Part part() const { return m_part; }
    QString text() const;
    // Where a part's digits are drawn, in the field's coordinates.
    QRectF partRect(Part part) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void timeChanged(QTime time);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void step(int by);
    void type(int digit);
    void mark(Part part);

    Environment m_env;
    TimeFieldStyle m_style;
    QTime m_time{0, 0};
    Part m_part = Part::hour;
    int m_typed = -1; // the first digit typed into the marked part, while waiting for a second
    Tween *m_focus;   // 0 = rest, 1 = focused
};

} // namespace pelko::design
