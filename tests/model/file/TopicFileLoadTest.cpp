/*
 * Holds TopicFileLoad to a table with one row for each pair of state and event, giving the next
 * state, the work asked of the sync and whether the move is refused. The first test asks the
 * static step(), which needs no load; the second brings a load to the row's state with walkTo(),
 * calls move() once and watches the log. The last test checks what isReading() and isHanding()
 * answer in each state. The table and the walks are shared, so a new event needs its rows in
 * transitions(), and a new state needs rows there and a road in walkTo().
 */
#include "model/file/TopicFileLoad.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include <vector>

using namespace pelko;

namespace {

using State = TopicFileLoad::State;
using Event = TopicFileLoad::Event;
using Do = TopicFileLoad::Do;
using Dos = TopicFileLoad::Dos;

// One row: in `from`, `on` happens, the load goes to `next` and the sync does `does`. A refused
// row names its own state as `next` and asks for nothing, since the load must stay as it was.
struct Case {
    State from;
    Event on;
    State next;
    // A set, as one move can ask for two things: readingOwed on takeNow asks for take and write
    // together.
    Dos does;
    // Left out in the rows of accepted moves.
    bool refused = false;
};

// Lets a row end in the word `refused`, where a bare true would say little.
constexpr bool refused = true;

// Every event in every state: where the load goes and what the sync does.
const std::vector<Case> &transitions()
{
    // The Owed states remember that a write was asked for while it could not go out. From reading,
    // saveAsked leads to readingOwed, readArrives to comparingOwed, and a second readArrives gives
    // take and write and ends in whole. Without the saveAsked the same road ends in take alone.
    // The two also part on dropped: reading and comparing drop the read, while their Owed forms
    // take it and write.
    static const std::vector<Case> cases = {
        // The list holds the whole file: writes go out at once, changes are followed.
        {State::whole, Event::readBegins, State::reading, Do::nothing},
        {State::whole, Event::saveAsked, State::whole, Do::write},
        {State::whole, Event::readArrives, State::whole, Do::nothing}, // a read taken already
        {State::whole, Event::takeNow, State::whole, Do::nothing},
        {State::whole, Event::flushAsked, State::whole, Do::nothing},
        {State::whole, Event::dropped, State::whole, Do::nothing},
        {State::whole, Event::handBegins, State::handing, Do::nothing},
        {State::whole, Event::handEnds, State::whole, Do::nothing, refused},
        {State::whole, Event::listTells, State::whole, Do::follow},

        // The whole file is read on another thread: a write waits for it with its number.
        {State::reading, Event::readBegins, State::reading, Do::nothing, refused},
        {State::reading, Event::saveAsked, State::readingOwed, Do::number},
        {State::reading, Event::readArrives, State::comparing, Do::compare},
        {State::reading, Event::takeNow, State::whole, Do::take},
        {State::reading, Event::flushAsked, State::reading, Do::nothing},
        {State::reading, Event::dropped, State::whole, Do::drop},
        {State::reading, Event::handBegins, State::reading, Do::nothing, refused},
        {State::reading, Event::handEnds, State::reading, Do::nothing, refused},
        {State::reading, Event::listTells, State::reading, Do::nothing},

        {State::readingOwed, Event::readBegins, State::readingOwed, Do::nothing, refused},
        {State::readingOwed, Event::saveAsked, State::readingOwed, Do::number},
        {State::readingOwed, Event::readArrives, State::comparingOwed, Do::compare},
        {State::readingOwed, Event::takeNow, State::whole, Do::take | Do::write},
        {State::readingOwed, Event::flushAsked, State::whole, Do::take | Do::write},
        {State::readingOwed, Event::dropped, State::whole, Do::take | Do::write}, // nothing decided is lost
        {State::readingOwed, Event::handBegins, State::readingOwed, Do::nothing, refused},
        {State::readingOwed, Event::handEnds, State::readingOwed, Do::nothing, refused},
        {State::readingOwed, Event::listTells, State::readingOwed, Do::nothing},

        // The read is compared with the part shown, on another thread.
        {State::comparing, Event::readBegins, State::comparing, Do::nothing, refused},
        {State::comparing, Event::saveAsked, State::comparingOwed, Do::number},
        {State::comparing, Event::readArrives, State::whole, Do::take},
        {State::comparing, Event::takeNow, State::whole, Do::take},
        {State::comparing, Event::flushAsked, State::comparing, Do::nothing},
        {State::comparing, Event::dropped, State::whole, Do::drop},
        {State::comparing, Event::handBegins, State::comparing, Do::nothing, refused},
        {State::comparing, Event::handEnds, State::comparing, Do::nothing, refused},
        {State::comparing, Event::listTells, State::comparing, Do::nothing},

        {State::comparingOwed, Event::readBegins, State::comparingOwed, Do::nothing, refused},
        {State::comparingOwed, Event::saveAsked, State::comparingOwed, Do::number},
        {State::comparingOwed, Event::readArrives, State::whole, Do::take | Do::write},
        {State::comparingOwed, Event::takeNow, State::whole, Do::take | Do::write},
        {State::comparingOwed, Event::flushAsked, State::whole, Do::take | Do::write},
        {State::comparingOwed, Event::dropped, State::whole, Do::take | Do::write},
        {State::comparingOwed, Event::handBegins, State::comparingOwed, Do::nothing, refused},
        {State::comparingOwed, Event::handEnds, State::comparingOwed, Do::nothing, refused},
        {State::comparingOwed, Event::listTells, State::comparingOwed, Do::nothing},

        // A whole list is handed to the list: what it tells meanwhile is kept, a write waits.
        {State::handing, Event::readBegins, State::handing, Do::nothing, refused},
        {State::handing, Event::saveAsked, State::handingOwed, Do::nothing},
        {State::handing, Event::readArrives, State::handing, Do::nothing},
        {State::handing, Event::takeNow, State::handing, Do::nothing},
        {State::handing, Event::flushAsked, State::handing, Do::nothing},
        {State::handing, Event::dropped, State::handing, Do::nothing},
        {State::handing, Event::handBegins, State::handing, Do::nothing, refused},
        {State::handing, Event::handEnds, State::whole, Do::followKept},
        {State::handing, Event::listTells, State::handing, Do::keep},

        {State::handingOwed, Event::readBegins, State::handingOwed, Do::nothing, refused},
        {State::handingOwed, Event::saveAsked, State::handingOwed, Do::nothing},
        {State::handingOwed, Event::readArrives, State::handingOwed, Do::nothing},
        {State::handingOwed, Event::takeNow, State::handingOwed, Do::nothing},
        {State::handingOwed, Event::flushAsked, State::handingOwed, Do::nothing},
        {State::handingOwed, Event::dropped, State::handingOwed, Do::nothing},
        {State::handingOwed, Event::handBegins, State::handingOwed, Do::nothing, refused},
        {State::handingOwed, Event::handEnds, State::whole, Do::followKept | Do::write},
        {State::handingOwed, Event::listTells, State::handingOwed, Do::keep},
    };
    return cases;
}

// Names the row in a failure message, as one test runs through the whole table.
QString describe(const Case &c)
{
    return TopicFileLoad::nameOf(c.from) + QStringLiteral(" on ") + TopicFileLoad::nameOf(c.on);
}

// A load brought to `state` from the start along accepted moves.
TopicFileLoad walkTo(State state)
{
    // Indexed by the number of the state, so the roads stand in the order of the State enum; whole
    // has the empty road, as a new load starts there. For comparingOwed, entry 4, readBegins gives
    // reading, saveAsked readingOwed and readArrives comparingOwed. A state added at the end
    // without a road gets an empty one from the array's size and leaves the load in whole, which
    // the callers' check of load.state() catches.
    static const std::vector<Event> roads[TopicFileLoad::stateCount] = {
        {},
        {Event::readBegins},
        {Event::readBegins, Event::saveAsked},
        {Event::readBegins, Event::readArrives},
        {Event::readBegins, Event::saveAsked, Event::readArrives},
        {Event::handBegins},
        {Event::handBegins, Event::saveAsked},
    };
    TopicFileLoad load;
    // EXPECT and not ASSERT, which gtest allows only in functions returning void; the callers
    // therefore check the state reached before they go on.
    for (const Event event : roads[int(state)])
        EXPECT_FALSE(load.move(event).refused);
    return load;
}

// Where keepLogLine() puts messages, null while no test listens. It is global because
// qInstallMessageHandler() takes a plain function, which cannot carry a list of its own. It points
// at a local of the test, so it must be cleared before that list goes.
QStringList *logged = nullptr;

// While installed it replaces Qt's own output, so a message that comes with `logged` null is
// swallowed.
void keepLogLine(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (logged)
        logged->append(message);
}

} // namespace

// Asks step() about each row without making a load, so a failure here lies in the moves themselves
// and not in move() or the walks.
TEST(TopicFileLoad, EachEventInEachStateGoesWhereTheTableSays)
{
    QSet<int> seen;
    for (const Case &c : transitions()) {
        SCOPED_TRACE(describe(c).toStdString());
        // One number per pair: the event is below eventCount, so no two pairs share one. With 9
        // events, state 2 on event 3 gives 2 * 9 + 3 = 21, and 7 states fill 0 to 62. This check
        // finds a pair listed twice, the count after the loop finds one left out.
        EXPECT_FALSE(seen.contains(int(c.from) * TopicFileLoad::eventCount + int(c.on))) << "listed twice";
        seen.insert(int(c.from) * TopicFileLoad::eventCount + int(c.on));
        const TopicFileLoad::Step step = TopicFileLoad::step(c.from, c.on);
        EXPECT_EQ(step.refused, c.refused);
        // Compared by name, so that a failure prints words instead of enum numbers.
        EXPECT_EQ(TopicFileLoad::nameOf(step.next), TopicFileLoad::nameOf(c.next));
        EXPECT_EQ(TopicFileLoad::nameOf(step.does), TopicFileLoad::nameOf(c.does));
    }
    // The table is whole: a state or event added without its cases fails here.
    EXPECT_EQ(seen.size(), TopicFileLoad::stateCount * TopicFileLoad::eventCount);
}

// Runs the accepted rows too, for these must log nothing: only a refused move may leave a line.
TEST(TopicFileLoad, AMoveThatMakesNoSenseIsRefusedWithALogLineAndChangesNothing)
{
    for (const Case &c : transitions()) {
        SCOPED_TRACE(describe(c).toStdString());
        // A new load for each row, so that no earlier row's move counts.
        TopicFileLoad load = walkTo(c.from);
        ASSERT_EQ(TopicFileLoad::nameOf(load.state()), TopicFileLoad::nameOf(c.from));

        QStringList lines;
        logged = &lines;
        // Installed only around the one move, so a line logged during the walk does not count. The
        // old handler goes back before `logged` is cleared, and before the checks that could leave
        // the test early.
        const QtMessageHandler before = qInstallMessageHandler(keepLogLine);
        const TopicFileLoad::Step step = load.move(c.on);
        qInstallMessageHandler(before);
        logged = nullptr;

        EXPECT_EQ(TopicFileLoad::nameOf(load.state()), TopicFileLoad::nameOf(c.refused ? c.from : c.next));
        if (c.refused) {
            // Stops here when the count is wrong, since lines[0] of an empty list is out of
            // bounds.
            ASSERT_EQ(lines.size(), 1);
            EXPECT_TRUE(lines[0].contains(TopicFileLoad::nameOf(c.on))) << lines[0].toStdString();
            EXPECT_TRUE(lines[0].contains(TopicFileLoad::nameOf(c.from))) << lines[0].toStdString();
        } else {
            EXPECT_TRUE(lines.isEmpty()) << lines.join('\n').toStdString();
            // What a refused row asks for is checked in the first test, through step().
            EXPECT_EQ(TopicFileLoad::nameOf(step.does), TopicFileLoad::nameOf(c.does));
        }
    }
}

// Reading covers the comparison too: the four states from reading to comparingOwed answer true to
// isReading(), the two handing states to isHanding(), and whole to neither. An owed write changes
// neither answer.
TEST(TopicFileLoad, TellsWhetherTheReadIsOnItsWayOrAListIsBeingHanded)
{
    struct Expect {
        State state;
        bool reading;
        bool handing;
    };
    for (const auto &[state, reading, handing] : {
             // The entries name Expect because the loop deduces the list's type from them; bare
             // braces would give it none.
             Expect{State::whole, false, false},
             Expect{State::reading, true, false},
             Expect{State::readingOwed, true, false},
             Expect{State::comparing, true, false},
             Expect{State::comparingOwed, true, false},
             Expect{State::handing, false, true},
             Expect{State::handingOwed, false, true},
         }) {
        SCOPED_TRACE(TopicFileLoad::nameOf(state).toStdString());
        const TopicFileLoad load = walkTo(state);
        ASSERT_EQ(TopicFileLoad::nameOf(load.state()), TopicFileLoad::nameOf(state));
        EXPECT_EQ(load.isReading(), reading);
        EXPECT_EQ(load.isHanding(), handing);
    }
}
