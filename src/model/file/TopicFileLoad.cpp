/*
 * Works out, as a load of the topic file goes on, which state follows each event and which actions
 * the sync owes for it. step is the table: it touches no member and answers for a state and an
 * event, passing the four reading and comparing states to whileRead and settling the others
 * itself. move applies that answer to m_state, the one thing kept between calls, and hands the
 * actions back for its caller to carry out. Since m_state has changed by then, an event sent while
 * the actions run is judged from the new state.
 */
#include "model/file/TopicFileLoad.h"

#include "base/Log.h"

#include <QStringList>

namespace pelko {

namespace {

using State = TopicFileLoad::State;
using Event = TopicFileLoad::Event;
using Do = TopicFileLoad::Do;
using Step = TopicFileLoad::Step;

// Carries the given state as the next one, so even a caller of step that overlooks the flag stays
// where it was.
constexpr Step refused(State state)
{
    return {state, Do::nothing, true};
}

// The read of the whole file on its way (reading or comparing, `owed` when a write waits for it).
Step whileRead(State state, Event event, bool owed, State comparingNext)
{
    const TopicFileLoad::Dos takeIt = owed ? Do::take | Do::write : TopicFileLoad::Dos(Do::take);
    switch (event) {
    // Each ask gets a number, but the state only remembers that a write is owed. Two asks while
    // reading give number twice and stay in readingOwed; the two arrivals then give compare, and
    // take with a single write.
    case Event::saveAsked:
        return {state == State::reading || state == State::readingOwed ? State::readingOwed : State::comparingOwed,
                Do::number};
    // The same event comes twice in a load, and comparingNext tells which one this is: whole is
    // passed only from the comparing states.
    case Event::readArrives:
        // From the read to its comparison with the part, from the comparison to the list.
        return comparingNext == State::whole ? Step{State::whole, takeIt} : Step{comparingNext, Do::compare};
    case Event::takeNow: return {State::whole, takeIt};
    // Without an owed write a flush has nothing to bring to disk, so the read goes on undisturbed.
    case Event::flushAsked: return owed ? Step{State::whole, takeIt} : Step{state, Do::nothing};
    case Event::dropped:
        // A write that waits is made: what was decided meanwhile reaches the file.
        return owed ? Step{State::whole, takeIt} : Step{State::whole, Do::drop};
    case Event::listTells: return {state, Do::nothing}; // the rows are made anew from the whole list
    case Event::readBegins:
    case Event::handBegins:
    case Event::handEnds: break;
    }
    return refused(state);
}

} // namespace

TopicFileLoad::Step TopicFileLoad::step(State state, Event event)
{
    switch (state) {
    case State::whole:
        switch (event) {
        case Event::readBegins: return {State::reading, Do::nothing};
        case Event::saveAsked: return {State::whole, Do::write};
        // takeNow, flushAsked or dropped can reach whole before the queued call comes, so a late
        // arrival is normal here and must not be refused.
        case Event::readArrives: // the late call of a read taken already
        case Event::takeNow:     // nothing on its way
        case Event::flushAsked:
        case Event::dropped: return {State::whole, Do::nothing};
        case Event::handBegins: return {State::handing, Do::nothing};
        case Event::listTells: return {State::whole, Do::follow};
        case Event::handEnds: break;
        }
        return refused(state);
    // The last argument is where readArrives leads; it keeps the owed half, or the waiting write
    // would be forgotten between reading and comparing.
    case State::reading: return whileRead(state, event, false, State::comparing);
    case State::readingOwed: return whileRead(state, event, true, State::comparingOwed);
    case State::comparing: return whileRead(state, event, false, State::whole);
    case State::comparingOwed: return whileRead(state, event, true, State::whole);
    case State::handing:
    case State::handingOwed: {
        const bool owed = state == State::handingOwed;
        switch (event) {
        // Unlike during a read, no number is given: repeated asks fold into the one write made at
        // handEnds.
        case Event::saveAsked: return {State::handingOwed, Do::nothing};
        case Event::readArrives: // the late call of a read taken already
        case Event::takeNow:     // nothing on its way
        case Event::flushAsked:
        case Event::dropped: return {state, Do::nothing};
        // A set of flags holds no order, so the caller must choose it; the kept changes concern
        // the rows the writer uses.
        case Event::handEnds: return {State::whole, owed ? Do::followKept | Do::write : Dos(Do::followKept)};
        case Event::listTells: return {state, Do::keep};
        case Event::readBegins:
        case Event::handBegins: // a list handed while another is: the first one's rows would be lost
            break;
        }
        return refused(state);
    }
    }
    return refused(state);
}

TopicFileLoad::Step TopicFileLoad::move(Event event)
{
    const Step next = step(m_state, event);
    // Tested before m_state is assigned; the refused step carries no action either.
    if (next.refused) {
        qCWarning(lcTopics).noquote() << "topics: the load refuses" << nameOf(event) << "while" << nameOf(m_state)
                                      << "and does nothing";
        return next;
    }
    m_state = next.next;
    return next;
}

bool TopicFileLoad::isReading() const
{
    return m_state == State::reading || m_state == State::readingOwed || m_state == State::comparing ||
        m_state == State::comparingOwed;
}

QString TopicFileLoad::nameOf(State state)
{
    switch (state) {
    case State::whole: return QStringLiteral("whole");
    case State::reading: return QStringLiteral("reading");
    case State::readingOwed: return QStringLiteral("reading, a write owed");
    case State::comparing: return QStringLiteral("comparing");
    case State::comparingOwed: return QStringLiteral("comparing, a write owed");
    case State::handing: return QStringLiteral("handing");
    case State::handingOwed: return QStringLiteral("handing, a write owed");
    }
    return QStringLiteral("?");
}

QString TopicFileLoad::nameOf(Event event)
{
    switch (event) {
    case Event::readBegins: return QStringLiteral("readBegins");
    case Event::saveAsked: return QStringLiteral("saveAsked");
    case Event::readArrives: return QStringLiteral("readArrives");
    case Event::takeNow: return QStringLiteral("takeNow");
    case Event::flushAsked: return QStringLiteral("flushAsked");
    case Event::dropped: return QStringLiteral("dropped");
    case Event::handBegins: return QStringLiteral("handBegins");
    case Event::handEnds: return QStringLiteral("handEnds");
    case Event::listTells: return QStringLiteral("listTells");
    }
    return QStringLiteral("?");
}

QString TopicFileLoad::nameOf(Dos does)
{
    // Names come out in this table's order: take with write reads "write+take". Do::nothing has no
    // bit, hence no entry, and shows as the empty list below.
    static const std::pair<Do, const char *> names[] = {
        {Do::write, "write"}, {Do::number, "number"}, {Do::compare, "compare"}, {Do::take, "take"},
        {Do::drop, "drop"},   {Do::follow, "follow"}, {Do::keep, "keep"},       {Do::followKept, "followKept"},
    };
    QStringList parts;
    for (const auto &[flag, name] : names) {
        if (does.testFlag(flag))
            parts.append(QString::fromLatin1(name));
    }
    return parts.isEmpty() ? QStringLiteral("nothing") : parts.join(QLatin1Char('+'));
}

} // namespace pelko
