#pragma once

#include <QObject>
#include <QVariantAnimation>

#include <functional>

namespace pelko::platform {
class Motion;
}

namespace pelko::ui::capture {

// The tray card's drop from under the icon and its way back up. Opening, the card lengthens from
// nothing to its content's height on a spring (response 0.42 s, damping 0.78) while the content
// fades in, grows from 94 % about its top centre and comes into focus (an ease-out of 0.22 s
// that starts after 0.1 s); closing, the card shortens on a spring of 0.3 s without bounce while
// the content goes with an ease-in of 0.12 s, and the window goes 0.32 s after the close began.
// When the desktop asks for less motion the card neither drops nor grows: it fades in (0.15 s)
// and out (0.12 s) as a whole, and the window goes once it has faded. The setting is read when
// a move starts; a move that starts midway leaves from where the card stands.
class PanelDrop final : public QObject {
    Q_OBJECT

public:
    // How the card looks at one moment.
    struct Look {
        qreal height = 1;  // the card's height, as a part of its content's (a spring may pass 1)
        qreal radius = 22; // its lower corners
        qreal shadow = 1;  // its shadow, as a part of the open card's
        qreal card = 1;    // the opacity of the whole card (background and content)
        qreal opacity = 1; // the content's opacity
        qreal scale = 1;   // the content's scale, about its top centre
        qreal blur = 0;    // the content's blur radius

        bool operator==(const Look &) const = default;
    };
    static Look openLook();
    static Look closedLook();

    static constexpr int kOrderOutMs = 320;
    static constexpr int kContentDelayMs = 100;
    static constexpr int kContentInMs = 220;
    static constexpr int kContentOutMs = 120;

    // What the card looks like `ms` into a move from `from` towards open or closed.
    static Look at(const Look &from, bool opening, int ms, bool reduce);
    // How long a move lasts, and when a closing card's window goes.
    static int durationMs(bool opening, bool reduce);
    static int goneAfterMs(bool reduce);

    // `onStep` runs at each step of a move (usually the card's update()).
    PanelDrop(platform::Motion &motion, std::function<void()> onStep, QObject *parent);

    // Starts opening or closing from the present look. `gone` runs once a closing card's window
    // may go (not when the card opens again before).
    void open();
    void close(std::function<void()> gone);

    bool isOpen() const { return m_opening; }
    // Whether an opening card's content has come in whole (its frame may still settle).
    bool contentIn() const;
    bool reduced() const { return m_reduce; }
    Look look() const { return m_look; }
    // The move's clock (running while the card moves); a test pauses it and sets its time.
    QVariantAnimation &clock() { return m_clock; }

private:
    void start(bool opening);
    void step(int ms);

    platform::Motion &m_motion;
    std::function<void()> m_onStep;
    std::function<void()> m_gone;
    QVariantAnimation m_clock;
    Look m_from;
    Look m_look;
    bool m_opening = false;
    bool m_reduce = false;
    int m_ms = 0;
};

} // namespace pelko::ui::capture
