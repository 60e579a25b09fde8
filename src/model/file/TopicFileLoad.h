#pragma once

#include <QFlags>
#include <QString>

namespace pelko {

// How far TopicFileSync's load of the topic file has come, and what each event asks of the sync
// in each state. One state and one move function, so that a new caller or signal meets a written
// answer (or a refusal, logged) instead of a combination of flags nobody planned.
//
//   whole ──readBegins──▶ reading ──readArrives──▶ comparing ──readArrives──▶ whole (take)
//     │                      └──────takeNow / dropped──────────┴────────────▶ whole (take / drop)
//     └──handBegins──▶ handing ──handEnds──▶ whole (follow what the list told meanwhile)
//
// Each of reading, comparing and handing has an "owed" twin: a write was asked for meanwhile and
// is made once the list holds the whole file (never a part of it).
class TopicFileLoad {
public:
    enum class State : quint8 {
        whole,         // the list holds the whole file, or what stands for it: writes go out at once
        reading,       // the whole file is read on another thread while the list holds a part
        readingOwed,   // ... and a write waits for it
        comparing,     // the read is compared with the part shown, on another thread
        comparingOwed, // ... and a write waits for it
        handing,       // the list is being handed a whole list: what it tells is followed after
        handingOwed,   // ... and a write waits for it
    };
    static constexpr int stateCount = 7;

    enum class Event : quint8 {
        readBegins,  // a read of the whole file starts on another thread
        saveAsked,   // a write of the list is asked for
        readArrives, // the work on another thread is done (its call queued to this thread)
        takeNow,     // the read is wanted now (load, flush, demo switch): waited for and taken
        flushAsked,  // every write is to reach the disk: a write that waits for the read makes it wanted
        dropped,     // the sync goes: the read is no longer wanted unless a write waits for it
        handBegins,  // a whole list is handed to the list
        handEnds,    // the list has it
        listTells,   // the list told a change
    };
    static constexpr int eventCount = 9;

    // What the sync does on a move.
    enum class Do : quint16 {
        nothing = 0,
        write = 1 << 0,      // write the list now
        number = 1 << 1,     // give the write asked for its number; it is made once the whole is in
        compare = 1 << 2,    // compare the read with the part shown, on another thread
        take = 1 << 3,       // take the read now (waiting for it), then write what was owed
        drop = 1 << 4,       // end the read's wait for a file being written and wait for it to end
        follow = 1 << 5,     // follow the change in the rows kept for the writer
        keep = 1 << 6,       // keep the change, followed once the handing ends
        followKept = 1 << 7, // follow the changes kept while handing
    };
    Q_DECLARE_FLAGS(Dos, Do)

    struct Step {
        State next;
        Dos does;
        bool refused = false; // the event makes no sense in that state: nothing moves
    };

    // The move from `state` on `event`; pure, for every pair of the two.
    static Step step(State state, Event event);

    State state() const { return m_state; }
    // Moves on `event` and says what to do; a refused move leaves the state as it is, logs a line
    // and does nothing.
    Step move(Event event);

    // The read of the whole file is on its way (reading or comparing).
    bool isReading() const;
    bool isHanding() const { return m_state == State::handing || m_state == State::handingOwed; }

    static QString nameOf(State state);
    static QString nameOf(Event event);
    static QString nameOf(Dos does);

private:
    State m_state = State::whole;
};

} // namespace pelko

// Outside the namespace, as Qt asks: an operator| of pelko's own would hide Qt's (Qt::ShiftModifier |
// Qt::Key_Space) from code inside the namespace.
Q_DECLARE_OPERATORS_FOR_FLAGS(pelko::TopicFileLoad::Dos)
