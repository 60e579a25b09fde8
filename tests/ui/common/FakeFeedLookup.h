#pragma once

#include "search/Feeds.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <QCoroSignal>
#include <qcoro/qcorotask.h>

namespace pelko::test {

// Opens once: what a waiting look-up is told when its answer comes.
class LookupGate final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void opened();
};

// A feed look-up that answers when the test says so, in any order. Each address waits on a
// gate of its own, opened once (a signal awaited by several look-ups that fires again before
// they resume would wake a finished one).
class FakeFeedLookup final : public QObject {
    Q_OBJECT
public:
    QStringList asked;
    QStringList askedOnOwnNetwork; // the addresses asked with the person's "on my network"

    QCoro::Task<Feeds::Lookup> lookup(QString address, bool ownNetwork = false)
    {
        asked << address;
        if (ownNetwork)
            askedOnOwnNetwork << address;
        if (!m_answers.contains(address)) {
            LookupGate *gate = m_gates.value(address);
            if (!gate) {
                gate = new LookupGate(this);
                m_gates.insert(address, gate);
            }
            auto opened = qCoro(gate, &LookupGate::opened); // named: see the GCC 12 trap
            co_await opened;
        }
        co_return m_answers.value(address);
    }
    void answer(const QString &address, const Feeds::Lookup &lookup)
    {
        m_answers.insert(address, lookup);
        if (LookupGate *gate = m_gates.take(address))
            emit gate->opened();
    }
    static Feeds::Lookup found(const QString &feed) { return {Feeds::Lookup::Outcome::Found, QUrl(feed)}; }
    static Feeds::Lookup none() { return {Feeds::Lookup::Outcome::NoneFound, std::nullopt}; }
    static Feeds::Lookup failed() { return {Feeds::Lookup::Outcome::NetworkFailed, std::nullopt}; }

private:
    QHash<QString, Feeds::Lookup> m_answers;
    QHash<QString, LookupGate *> m_gates;
};

} // namespace pelko::test
