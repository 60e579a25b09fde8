#pragma once

#include <QObject>

class QWidget;

namespace pelko::platform {
class Motion;
}

namespace pelko::design {

class TransitionEffect;
class Tween;

// The entrance of a view: the first time the view comes on screen it fades in while growing
// from 98.5 % about its centre (a spring of 0.5 s); when motion is reduced at that moment it
// only fades (ease-out 0.2 s). It runs once for the life of the view.
//
// While it runs, the view's graphics effect is the entrance's own (any other is replaced).
class Entrance : public QObject {
    Q_OBJECT

public:
    static constexpr qreal hiddenScale = 0.985;

    // When the view comes on screen with its window (the window not on screen yet): `always` plays
    // the entrance all the same; `withWindow` takes the window's arrival for the view's entrance,
    // the view showing at once in the window's first frame.
    enum class WithWindow { always, arrivesWithIt };

    // Gives `view` its entrance; the view owns it.
    static Entrance *apply(QWidget *view, platform::Motion &motion, WithWindow withWindow = WithWindow::always);

    // Whether the view has come on screen (the entrance started).
    bool shown() const { return m_shown; }
    bool running() const { return m_effect != nullptr; }
    // The view's current look while it runs (1 and 1 before it starts and once done).
    qreal opacity() const;
    qreal scale() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Entrance(QWidget *view, platform::Motion &motion, WithWindow withWindow);
    void start();
    void step();

    QWidget *m_view;
    platform::Motion &m_motion;
    WithWindow m_withWindow;
    bool m_shown = false;
    bool m_reduced = false;
    TransitionEffect *m_effect = nullptr; // owned by the view while set
    Tween *m_progress;
};

} // namespace pelko::design
