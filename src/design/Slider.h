#pragma once

#include "design/Environment.h"

#include <QAbstractSlider>

#include <functional>

namespace pelko::design {

// The look of a slider: the track's thickness, the knob's side, and whether a tick marks each
// single step.
struct SliderStyle {
    qreal track = 4;
    qreal knob = 18;
    bool ticks = false;

    // A value of a settings row.
    static SliderStyle regular();
    // The same with a tick at each step (whole hours of a budget).
    static SliderStyle stepped();
};

// A horizontal slider: a thin capsule track, filled with the accent up to a round white knob.
// A click on the track or a drag moves the knob there (to the nearest single step); the keys of a
// slider (arrows, Page Up/Down, Home/End) move it by its steps. Assistive tools see a slider with
// its value; one given the text its value reads as ("3 h") is told as a spin box with that text,
// which is what screen readers read out of it (of a slider they read the bare number).
class Slider final : public QAbstractSlider {
    Q_OBJECT
public:
    Slider(const Environment &env, const SliderStyle &style = SliderStyle::regular(), QWidget *parent = nullptr);

    const SliderStyle &style() const { return m_style; }
    // Where the knob is drawn, in the slider's coordinates.
    QRectF knobRect() const;
    // The value a point of the slider stands for (rounded to the single step).
    int valueAt(qreal x) const;

    // How a value reads ("3 h" for 180 minutes); unset, the number itself.
    void setValueText(std::function<QString(int)> text);
    QString valueText() const;
    bool hasValueText() const { return bool(m_valueText); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    qreal trackLeft() const;
    qreal trackRight() const;

    Environment m_env;
    SliderStyle m_style;
    std::function<QString(int)> m_valueText;
};

} // namespace pelko::design
