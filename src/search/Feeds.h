#pragma once

#include "reading/WebFetch.h"
#include "search/FeedReader.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

#include <qcoro/qcorotask.h>

class QNetworkAccessManager;

namespace pelko {

class Clock;

// Finds the news feed of a trusted site and reads its recent items, without the agent. Nothing
// here reports an error: a failure gives no feed or no items. Network work goes through the
// manager the caller passes, one request at a time within one call.
namespace Feeds {

// The request header every feed and home-page request carries.
inline constexpr const char *kUserAgent = kBrowserUserAgent;
// How long one request may stall.
inline constexpr int kTimeoutMs = 12'000;
// The most of one response body that is kept.
inline constexpr qint64 kBodyCap = 8'000'000;

// The normal form of a site address typed by the person ("  https://www.Example.com/Blog/ "
// gives "example.com/Blog"): the host in lower case without a leading "www." (removed once,
// only at the start), then the path without trailing slashes, kept in its case; scheme, port,
// user, query and fragment are dropped. Nothing when the text names no host, or a host without
// a dot. Pure; callable from any thread.
std::optional<QString> siteURL(const QString &typed);

// What one fetch gave: the body and the address after redirects.
struct Fetched {
    QByteArray body;
    QUrl url;
};

// GET `url` (a web link) through `gate`; nothing on a transport error, a refusal, or a status
// other than 200.
QCoro::Task<std::optional<Fetched>> fetch(QNetworkAccessManager *manager, QUrl url, AccessGate gate = {});

// The result of looking up a site's feed. Only `Found` and `NoneFound` are final; after
// `NetworkFailed` the site should be looked up again later.
struct Lookup {
    // A site whose address the gate or the address policy refuses has no feed (NoneFound).
    enum class Outcome { Found, NoneFound, NetworkFailed };
    Outcome outcome = Outcome::NoneFound;
    std::optional<QUrl> feed; // set when found

    bool isFinal() const { return outcome != Outcome::NetworkFailed; }
};

// Looks up the feed of a site given by its normal-form address ("example.com/blog"): first the
// feeds its home page advertises, then nine common paths, one request at a time, each through
// `gate`.
QCoro::Task<Lookup> findFeed(QNetworkAccessManager *manager, QString address, AccessGate gate = {});

// The feed's items dated at or after `since` (undated items count as dated now), newest first
// with undated items ahead, at most `limit`. The feed is read through `gate`.
QCoro::Task<QList<Item>> items(QNetworkAccessManager *manager, QUrl feed, QDateTime since, int limit,
                               const Clock &clock, AccessGate gate = {});

// The items of a feed document (nothing when it is not a feed). `base` resolves relative links.
QList<Item> parse(const QByteArray &data, const QUrl &base = {});

// Filters, sorts and cuts parsed items as items() does.
QList<Item> recent(QList<Item> items, const QDateTime &since, int limit, const QDateTime &now);

// The feed addresses a page advertises, in document order.
QList<QUrl> feedLinks(const QString &html, const QUrl &base);

// The feed address of one <link> tag, when it advertises an RSS or Atom feed.
std::optional<QUrl> feedLink(const QString &tag, const QUrl &base);

// A feed date in ISO 8601 or mail form; nothing for any other form.
std::optional<QDateTime> parseDate(const QString &text);

} // namespace Feeds
} // namespace pelko
