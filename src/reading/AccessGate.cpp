#include "reading/AccessGate.h"

#include "base/Paths.h"
#include "model/Preferences.h"
#include "model/WebLink.h"
#include "reading/AddressPolicy.h"

namespace pelko {

namespace {

// The host of a link as closed sites are compared: ASCII, lower case, without a leading "www."
// nor a final dot.
QString hostKey(const QUrl &url)
{
    QString host = url.host(QUrl::FullyEncoded).toLower();
    while (host.endsWith(QLatin1Char('.')))
        host.chop(1);
    if (host.startsWith(QLatin1String("www.")))
        host = host.mid(4);
    return host;
}

// The path of a link as closed sites are compared: encoded, lower case, without trailing slashes.
QString pathKey(const QUrl &url)
{
    QString path = url.path(QUrl::FullyEncoded).toLower();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

bool isFolderEntry(const QString &entry)
{
    return entry.startsWith(QLatin1Char('/')) || entry.startsWith(QLatin1Char('~'));
}

} // namespace

AccessGate::AccessGate(const QStringList &exclusions, const QString &home) : m_folders(exclusions, home)
{
    for (const QString &entry : exclusions) {
        if (isFolderEntry(entry))
            continue;
        const QString key = siteKey(entry);
        if (!key.isEmpty() && !m_sites.contains(key))
            m_sites.append(key);
    }
}

AccessGate AccessGate::of(const Preferences &preferences)
{
    return AccessGate(preferences.exclusions(), base::Paths::home()).withTrustedSites(preferences.prioritySites());
}

AccessGate AccessGate::withTrustedSites(const QList<PrioritySite> &sites) const
{
    AccessGate gate = *this;
    gate.m_ownNetworkHosts.clear();
    for (const PrioritySite &site : sites) {
        if (!site.ownNetwork)
            continue;
        QString text = site.address.trimmed();
        if (!text.contains(QLatin1String("://")))
            text.prepend(QLatin1String("https://"));
        const QString host = AddressPolicy::hostKey(QUrl(text, QUrl::TolerantMode).host());
        if (!host.isEmpty() && !gate.m_ownNetworkHosts.contains(host))
            gate.m_ownNetworkHosts.append(host);
    }
    return gate;
}

bool AccessGate::onOwnNetwork(const QUrl &url) const
{
    return !m_ownNetworkHosts.isEmpty() && m_ownNetworkHosts.contains(AddressPolicy::hostKey(url.host()));
}

QString AccessGate::siteKey(const QString &site)
{
    QString text = site.trimmed();
    if (text.isEmpty())
        return {};
    if (!text.contains(QLatin1String("://")))
        text.prepend(QLatin1String("https://"));
    const QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid())
        return {};
    const QString host = hostKey(url);
    if (host.isEmpty())
        return {};
    return host + pathKey(url);
}

bool AccessGate::closesSite(const QUrl &url) const
{
    if (m_sites.isEmpty())
        return false;
    const QString host = hostKey(url);
    if (host.isEmpty())
        return false;
    const QString path = pathKey(url);
    for (const QString &site : m_sites) {
        const qsizetype slash = site.indexOf(QLatin1Char('/'));
        if (slash < 0) {
            if (host == site || host.endsWith(QLatin1Char('.') + site))
                return true;
            // A keyword ("pinterest") closes every host that has it as one of its labels
            // (pinterest.com, fr.pinterest.com, pinterest.co.uk).
            if (!site.contains(QLatin1Char('.')) && host.split(QLatin1Char('.')).contains(site))
                return true;
            continue;
        }
        const QString sitePath = site.mid(slash);
        if (host == QStringView(site).left(slash) && (path == sitePath || path.startsWith(sitePath + QLatin1Char('/'))))
            return true;
    }
    return false;
}

bool AccessGate::mayFetch(const QUrl &url) const
{
    return isWebLink(url) && !closesSite(url);
}

bool AccessGate::mayRead(const QString &path) const
{
    return !m_folders.closes(path);
}

} // namespace pelko
