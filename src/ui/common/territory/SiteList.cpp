/*
 * Edits a host-owned list of sites through `m_sites` and keeps the look-up bookkeeping beside it,
 * keyed by address. A typed address goes from `submit` to `lookUp`, and the answer comes back
 * through `settle`, which writes it into the list as it stands by then. The list is read again at
 * each step rather than cached, since the host may change it in between. `m_running` and
 * `m_failed` are not part of the records: `lookupState` draws on them to tell apart sites that are
 * all unchecked.
 */
#include "ui/common/territory/SiteList.h"

#include "model/Preferences.h"
#include "search/SearchEngine.h"

#include <algorithm>

namespace pelko::ui::common {

SiteList::SiteList(Bound<QList<PrioritySite>> sites, FeedLookup lookup, QObject *parent)
    : QObject(parent), m_sites(std::move(sites)), m_lookup(std::move(lookup))
{}

// Both closures keep a bare pointer, so `preferences` must outlive the returned binding.
Bound<QList<PrioritySite>> SiteList::of(Preferences &preferences)
{
    Preferences *p = &preferences;
    return {[p] { return p->prioritySites(); }, [p](const QList<PrioritySite> &v) { p->setPrioritySites(v); }};
}

SiteList::FeedLookup SiteList::lookupOf(const SearchEngine &engine)
{
    // The engine is held by pointer, not owned: it must outlive each copy of this function.
    const SearchEngine *e = &engine;
    return [e](QString address, bool ownNetwork) { return e->findFeed(std::move(address), ownNetwork); };
}

SiteList::Submitted SiteList::submit(const QString &typed)
{
    const std::optional<QString> address = Feeds::siteURL(typed);
    if (!address) {
        // Empty text counts as blank too, as `all_of` is true of an empty range; other text that
        // gives no address, even a lone line break, is invalid.
        const bool blank = std::all_of(typed.cbegin(), typed.cend(),
                                       [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); });
        return blank ? Submitted::blank : Submitted::invalid;
    }
    const QList<PrioritySite> list = m_sites();
    const auto listed =
        std::find_if(list.cbegin(), list.cend(), [&](const PrioritySite &s) { return s.address == *address; });
    if (listed != list.cend()) {
        // Typed again while its look-up could not reach it: asked again now rather than at the
        // next search.
        if (!listed->checked && m_failed.contains(*address)) {
            // Looked up before `changed` goes out, so that listeners asking `lookupState` find it
            // running, no longer failed.
            lookUp(*address, listed->ownNetwork);
            emit changed();
        }
        return Submitted::duplicate;
    }
    // Its look-up counts as running before the list tells anyone of the new site, so the chip
    // made on that news already shows it at work.
    if (m_lookup)
        m_running.insert(*address);
    m_sites.edit([&](QList<PrioritySite> &sites) { sites << PrioritySite{*address, std::nullopt, false}; });
    emit changed();
    lookUp(*address, false);
    return Submitted::added;
}

void SiteList::lookUp(const QString &address, bool ownNetwork)
{
    if (!m_lookup)
        return;
    ++m_pending;
    // Numbers each look-up of an address so that a late answer can be told from the current one:
    // if the own-network rule changes during round 1, round 2 starts, and round 1's answer no
    // longer matches in `settle`. `remove` leaves the count alone, so a site removed and added
    // again does not take up its old answer.
    const int round = ++m_rounds[address];
    m_running.insert(address);
    m_failed.remove(address);
    QCoro::connect(m_lookup(address, ownNetwork), this,
                   [this, address, round](const Feeds::Lookup &lookup) { settle(address, round, lookup); });
}

void SiteList::setOwnNetwork(const QString &address, bool ownNetwork)
{
    const QList<PrioritySite> list = m_sites();
    const auto at =
        std::find_if(list.cbegin(), list.cend(), [&](const PrioritySite &s) { return s.address == address; });
    // An unchanged rule stops here, which keeps a feed already found and starts no needless
    // look-up.
    if (at == list.cend() || at->ownNetwork == ownNetwork)
        return;
    // What was found under the other rule says nothing now: looked up anew.
    m_sites.edit([&](QList<PrioritySite> &sites) {
        for (PrioritySite &site : sites) {
            if (site.address == address) {
                site.ownNetwork = ownNetwork;
                site.feed.reset();
                site.checked = false;
            }
        }
    });
    emit changed();
    lookUp(address, ownNetwork);
}

void SiteList::settle(const QString &address, int round, const Feeds::Lookup &lookup)
{
    // Counted down before the round is compared: an outdated look-up was counted when it started
    // as well.
    --m_pending;
    if (m_rounds.value(address) != round) {
        emit lookupEnded(address); // a later look-up of this address answers for it
        return;
    }
    // Both sets are brought up to date before any signal, as listeners read `lookupState` while
    // handling it.
    m_running.remove(address);
    if (!lookup.isFinal())
        m_failed.insert(address);
    const QList<PrioritySite> list = m_sites();
    const auto at =
        std::find_if(list.cbegin(), list.cend(), [&](const PrioritySite &s) { return s.address == address; });
    // A network failure is no answer: the site stays unchecked and the next search asks again.
    if (at != list.cend() && lookup.isFinal()) {
        // An outcome of `Found` that carries no feed is recorded as none found.
        const PrioritySite updated = lookup.outcome == Feeds::Lookup::Outcome::Found && lookup.feed
            ? at->afterLookup(PrioritySite::Lookup::found, *lookup.feed)
            : at->afterLookup(PrioritySite::Lookup::noneFound);
        m_sites.edit([&](QList<PrioritySite> &sites) {
            for (PrioritySite &site : sites) {
                if (site.address == address) {
                    site = updated;
                    break;
                }
            }
        });
        emit changed();
    }
    emit lookupEnded(address);
}

SiteList::LookupState SiteList::lookupState(const QString &address) const
{
    // With neither mark the answer is `waiting`, also for a checked or unknown address, so it
    // means something only for an unchecked site.
    if (m_running.contains(address))
        return LookupState::running;
    return m_failed.contains(address) ? LookupState::failed : LookupState::waiting;
}

void SiteList::remove(const QString &address)
{
    // The look-up itself is not cancelled: its answer still lowers `m_pending` and emits
    // `lookupEnded`, but finds no record to update.
    m_running.remove(address);
    m_failed.remove(address);
    m_sites.edit([&](QList<PrioritySite> &sites) {
        sites.removeIf([&](const PrioritySite &s) { return s.address == address; });
    });
    emit changed();
}

} // namespace pelko::ui::common
