#pragma once

#include "model/PrioritySite.h"
#include "search/Feeds.h"
#include "ui/common/controls/Bound.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

namespace pelko {
class Preferences;
class SearchEngine;
} // namespace pelko

namespace pelko::ui::common {

// The trusted sites being edited: a list that belongs to the host (the settings, or a step's
// own list). A new site is listed at once, unchecked, while its feed is looked up; the answer
// finds its site again by address, so sites added or removed meanwhile are left alone. A look-up
// that failed on the network leaves the site unchecked: the next search asks again, and the
// editor says so instead of a look-up that no longer runs.
class SiteList final : public QObject {
    Q_OBJECT
public:
    // Looks up the feed of a site (normal-form address); `ownNetwork`: the person said it lies on
    // their own network.
    using FeedLookup = std::function<QCoro::Task<Feeds::Lookup>(QString address, bool ownNetwork)>;

    // How a submitted text ended.
    enum class Submitted { blank, invalid, duplicate, added };

    SiteList(Bound<QList<PrioritySite>> sites, FeedLookup lookup, QObject *parent = nullptr);

    // The settings' list, and the search's own look-up.
    static Bound<QList<PrioritySite>> of(Preferences &preferences);
    static FeedLookup lookupOf(const SearchEngine &engine);

    QList<PrioritySite> sites() const { return m_sites(); }
    // Look-ups started and not answered yet.
    int pendingLookups() const { return m_pending; }
    // Where an unchecked site's look-up stands: running now, failed on the network (in this
    // editor's life), or waiting for the next search (nothing runs: started before a restart).
    enum class LookupState { running, failed, waiting };
    LookupState lookupState(const QString &address) const;

    // Reads a typed site; when it names one not listed yet, appends it unchecked and looks its
    // feed up; when it names a listed one whose look-up failed on the network, looks it up again.
    Submitted submit(const QString &typed);
    // Removes every record of that address; its look-up's answer, when it comes, is dropped.
    void remove(const QString &address);
    // Says whether the site lies on the person's own network (a machine at home or at work that
    // only then may be read), and looks its feed up again under that rule; the answer of a
    // look-up started before is dropped.
    void setOwnNetwork(const QString &address, bool ownNetwork);

signals:
    // The list changed through this editor (added, answered, removed).
    void changed();
    // A look-up ended, whether its answer was kept or not.
    void lookupEnded(const QString &address);

private:
    void lookUp(const QString &address, bool ownNetwork);
    void settle(const QString &address, int round, const Feeds::Lookup &lookup);

    Bound<QList<PrioritySite>> m_sites;
    FeedLookup m_lookup;
    int m_pending = 0;
    QHash<QString, int> m_rounds; // the latest look-up of each address
    QSet<QString> m_running;      // addresses whose latest look-up has not answered
    QSet<QString> m_failed;       // addresses whose latest look-up failed on the network
};

} // namespace pelko::ui::common
