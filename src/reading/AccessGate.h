#pragma once

#include "model/PrioritySite.h"
#include "reading/ClosedFolders.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace pelko {

class Preferences;

// The one check every reader asks before it reads anything: a page, a feed, a picture, a page
// the agent dug up, a project's dependency file. It holds three rules:
//   - the web-link rule: only absolute http/https links with a host (isWebLink);
//   - the person's closed sites: a link on the same host or one of its subdomains, or for a site
//     given with a path, on that path or below it, is never fetched; a keyword (a name without a
//     dot, "pinterest") closes every host that has it as one of its labels;
//   - the person's closed folders: a path equal to one or inside one (canonically, component by
//     component, symbolic links resolved) is never read.
// It also carries the trusted sites the person said lie on their own network: only their hosts
// may resolve to a private, loopback or link-local address when they are read (AddressPolicy).
// A cheap value: building one reads nothing from the disk, so it may be made on the interface
// thread; asking mayRead() resolves the paths.
class AccessGate {
public:
    // Open: only the web-link rule holds.
    AccessGate() = default;
    // The closed sites and folders among the exclusions as the settings store them (folders
    // begin with "/" or "~", where "~" stands for `home`; every other entry is a site).
    AccessGate(const QStringList &exclusions, const QString &home);
    // The gate of the settings' current exclusions and trusted sites, "~" being the person's
    // home folder.
    static AccessGate of(const Preferences &preferences);
    // This gate, where the hosts of the trusted sites marked as lying on the person's own network
    // may resolve there.
    AccessGate withTrustedSites(const QList<PrioritySite> &sites) const;

    // Whether `url` may be fetched: a web link that lies on no closed site.
    bool mayFetch(const QUrl &url) const;
    // Whether `url` lies on a closed site (whatever its scheme).
    bool closesSite(const QUrl &url) const;
    // Whether the file or folder at `path` may be read: neither a closed folder nor inside one.
    bool mayRead(const QString &path) const;
    // Whether the host of `url` is one the person said lies on their own network.
    bool onOwnNetwork(const QUrl &url) const;

    // The closed sites in their normal form: the host in lower-case ASCII (international names
    // in their "xn--" form) without a leading "www." nor a final dot, then the path, if any,
    // lower-cased and without trailing slashes ("example.com", "example.com/blog").
    const QStringList &closedSites() const { return m_sites; }
    const ClosedFolders &closedFolders() const { return m_folders; }

    // The normal form of one site as typed ("https://www.Example.com/Blog/" → "example.com/blog"),
    // or an empty text when it names no host.
    static QString siteKey(const QString &site);

private:
    QStringList m_sites;
    ClosedFolders m_folders;
    QStringList m_ownNetworkHosts; // AddressPolicy::hostKey form
};

// How a long-lived reader (page pictures, the brief writer) gets the gate of the settings as
// they are at the moment of each read.
using AccessGateSource = std::function<AccessGate()>;

} // namespace pelko
