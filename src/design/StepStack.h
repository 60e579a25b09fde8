#pragma once

#include <QPointer>
#include <QWidget>

namespace pelko::platform {
class Motion;
}

namespace pelko::design {

// Shows one step of a flow at a time and moves between steps with the step transition: the
// leaving step fades out while sliding 10 px to the left (ease-out of 0.16 s) and is gone
// quickly; the new step arrives just after, fading in from 14 px to the right (a spring of
// 0.42 s, after 0.12 s). When motion is reduced at that moment, both keep their fade and timing
// and drop the slide. Every step fills the stack.
class StepStack : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal insertionOffset = 14;
    static constexpr qreal removalOffset = -10;

    explicit StepStack(platform::Motion &motion, QWidget *parent = nullptr);

    // Shows `step` (the stack takes it); the previous step leaves and is deleted once gone.
    // The first step appears without a transition.
    void setStep(QWidget *step);
    QWidget *step() const { return m_current; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void leave(QWidget *step);
    void arrive(QWidget *step);

    platform::Motion &m_motion;
    QPointer<QWidget> m_current;
};

} // namespace pelko::design
