#pragma once

#include "search/Feeds.h"
#include "ui/common/territory/SiteList.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <QCoroSignal>
#include <qcoro/qcorotask.h>

namespace pelko::test {

// The feed look-up the ground step's sites row is given in tests: it answers at once from its
// table ("none found" for an address it does not know) and notes every address it was asked.
// Nothing reaches the network. With `hold` set, a look-up answers only when that timer fires
// (one look-up waiting at a time).
struct FeedAnswers {
    QHash<QString, QUrl> feeds;
    QStringList asked;
    QPointer<QTimer> hold;

    ui::common::SiteList::FeedLookup lookup()
    {
        return [this](QString address, bool) { return answer(this, std::move(address)); };
    }

private:
    static QCoro::Task<Feeds::Lookup> answer(FeedAnswers *self, QString address)
    {
        self->asked << address;
        if (QTimer *timer = self->hold) {
            auto fired = qCoro(timer, &QTimer::timeout); // named: see the GCC 12 trap
            co_await fired;
        }
        const auto found = self->feeds.constFind(address);
        if (found == self->feeds.constEnd())
            co_return Feeds::Lookup{Feeds::Lookup::Outcome::NoneFound, std::nullopt};
        co_return Feeds::Lookup{Feeds::Lookup::Outcome::Found, *found};
    }
};

} // namespace pelko::test
