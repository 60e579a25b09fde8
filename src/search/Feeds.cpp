/*
 * Finds a site's feed and turns feed documents into filtered, sorted item lists. A typed address
 * is first brought to a normal form without scheme, and the look-up builds every request from that
 * form: the home page, then the feeds it advertises, then common paths, until one document yields
 * items. Reading a known feed is a separate path that fetches, parses, filters by date, sorts and
 * cuts. Failures travel as empty optionals, empty lists or an outcome, and no state is kept
 * between calls. The date parser at the end tries three written forms and gives UTC.
 */
#include "search/Feeds.h"

#include "model/Clock.h"
#include "model/WebLink.h"
#include "reading/WebFetch.h"
#include "search/LinkRules.h"

#include <QLocale>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTimeZone>
#include <algorithm>

namespace pelko::Feeds {

namespace {

// One GET of a feed or home page, as the look-up needs it: the response and whether it came.
QCoro::Task<WebResponse> get(QNetworkAccessManager *manager, QUrl url, AccessGate gate)
{
    auto request = webRequest(url, kTimeoutMs);
    // An address that makes no request becomes a refused response, so callers handle it like any
    // other failed fetch.
    if (!request) {
        WebResponse refused;
        refused.error = QNetworkReply::ProtocolUnknownError;
        refused.refused = true;
        co_return refused;
    }
    request->setHeader(QNetworkRequest::UserAgentHeader, QByteArray(kUserAgent));
    co_return co_await webGet(manager, *request, kBodyCap, std::move(gate));
}

// Status must be exactly 200; a 204 or a 206 counts as not fetched even without a transport error.
bool fetched(const WebResponse &response)
{
    return response.error == QNetworkReply::NoError && response.status == 200;
}

// A response that says nothing lasting about the site: no answer at all, or a server in trouble.
// A refused address is lasting: the site is on no public address.
bool failedOnTheNetwork(const WebResponse &response)
{
    // Tested before the status, since a refused response that carries status 0 would otherwise
    // pass for a site that gave no answer.
    if (response.refused)
        return false;
    // Status 429 and the 500s may pass with time; a 404 or 403 is taken as the site's lasting
    // answer.
    return response.status == 0 || response.status == 429 || response.status >= 500;
}

std::optional<QString> decodePage(const QByteArray &body)
{
    // Stateless makes a sequence cut off at the end of the body an error instead of bytes held
    // back for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(body);
    if (!utf8.hasError())
        return text;
    // Latin-1 gives every byte a character, so this cannot fail, and ASCII markup and addresses
    // read the same either way.
    return QString::fromLatin1(body);
}

// Tried in this order after the address with its path, so "example.com/blog" gives
// "example.com/blog/feed" first; the first one that reads as a feed with items wins.
const char *const kCommonPaths[] = {"/feed",     "/feed/",     "/rss",       "/rss.xml", "/feed.xml",
                                    "/atom.xml", "/index.xml", "/feed/rss/", "/.rss"};

} // namespace

std::optional<QString> siteURL(const QString &typed)
{
    QString text = typed.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // Without a scheme QUrl would take "example.com/blog" for a relative path with no host. The
    // scheme added here does not reach the result.
    if (!text.contains(QLatin1String("://")))
        text.prepend(QLatin1String("https://"));
    const QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid())
        return std::nullopt;
    const QString host = url.host(QUrl::FullyEncoded);
    if (host.isEmpty() || !host.contains(QLatin1Char('.')) || host.contains(QLatin1Char(' ')))
        return std::nullopt;
    // The address key of the link: lower-case host without "www.", path without trailing slashes;
    // a port other than the secure web's default stays after the host, since the site answers
    // there and nowhere else.
    const QString key = urlKey(url);
    const int port = url.port();
    if (port < 0 || port == 443)
        return key;
    const qsizetype hostEnd = key.indexOf(QLatin1Char('/'));
    const QString portText = QLatin1Char(':') + QString::number(port);
    // The port goes between host and path: for "Example.com:8080/blog/" the key is
    // "example.com/blog", its slash is at 11, and the result is "example.com:8080/blog".
    return hostEnd < 0 ? key + portText : key.left(hostEnd) + portText + key.mid(hostEnd);
}

QCoro::Task<std::optional<Fetched>> fetch(QNetworkAccessManager *manager, QUrl url, AccessGate gate)
{
    const WebResponse response = co_await get(manager, url, std::move(gate));
    if (!fetched(response))
        co_return std::nullopt;
    // The address after redirects is the one relative links in the body must resolve against; the
    // requested one stands in when it is not valid.
    co_return Fetched{response.body, response.finalUrl.isValid() ? response.finalUrl : url};
}

// Expects the address without a scheme, as siteURL() gives it. Early returns leave the outcome at
// NoneFound, which is final.
QCoro::Task<Lookup> findFeed(QNetworkAccessManager *manager, QString address, AccessGate gate)
{
    Lookup lookup;
    QString scheme = QStringLiteral("https://");
    auto site = webLink(scheme + address);
    if (!site)
        co_return lookup;

    // One passing failure is enough to keep a fruitless look-up from being final: a 503 on "/feed"
    // and 404 everywhere else ends in NetworkFailed, while 404 everywhere ends in NoneFound.
    bool networkTrouble = false;
    QList<QUrl> candidates;
    WebResponse home = co_await get(manager, *site, gate);
    if (home.refused)
        co_return lookup; // every candidate lies on the same host
    // A site given with a port of its own is often a machine at home or a local service that
    // speaks plain HTTP only: when the secure web gave no answer there, it is asked over http,
    // and its candidates after it.
    if (home.status == 0 && site->port() >= 0) {
        if (auto plain = webLink(QStringLiteral("http://") + address)) {
            WebResponse plainHome = co_await get(manager, *plain, gate);
            // Any status counts as an answer here, even a 404. Without one the first response
            // stays, so the silence is still counted as network trouble below.
            if (plainHome.status != 0 && !plainHome.refused) {
                home = std::move(plainHome);
                site = std::move(plain);
                // Must change together with the site: the common paths are built from the scheme,
                // the advertised links from the site.
                scheme = QStringLiteral("http://");
            }
        }
    }
    if (fetched(home)) {
        // Advertised feeds go in ahead of the guessed paths, so they win when both work. A home
        // page that was not fetched still leaves the guessed paths to try.
        if (const auto page = decodePage(home.body))
            candidates += feedLinks(*page, home.finalUrl.isValid() ? home.finalUrl : *site);
    } else if (failedOnTheNetwork(home)) {
        networkTrouble = true;
    }
    for (const char *suffix : kCommonPaths) {
        if (const auto candidate = webLink(scheme + address + QLatin1String(suffix)))
            candidates.append(*candidate);
    }

    for (const QUrl &candidate : std::as_const(candidates)) {
        const WebResponse response = co_await get(manager, candidate, gate);
        if (!fetched(response)) {
            networkTrouble = networkTrouble || failedOnTheNetwork(response);
            continue;
        }
        // A new reader for each candidate, because a reader takes one document only.
        FeedReader reader(response.finalUrl);
        reader.read(response.body);
        // Being a feed is not enough: one without items is passed over and the search goes on.
        // This also skips ordinary pages served with status 200 at a guessed path.
        if (reader.isFeed() && !reader.items().isEmpty()) {
            lookup.outcome = Lookup::Outcome::Found;
            // The address asked for is kept, not the one after redirects, so later reads follow
            // the site's redirects anew.
            lookup.feed = candidate;
            co_return lookup;
        }
    }
    lookup.outcome = networkTrouble ? Lookup::Outcome::NetworkFailed : Lookup::Outcome::NoneFound;
    co_return lookup;
}

// The clock and the manager are not copied and must outlive the task. The time is read after the
// download, so undated items count as dated at that moment.
QCoro::Task<QList<Item>> items(QNetworkAccessManager *manager, QUrl feed, QDateTime since, int limit,
                               const Clock &clock, AccessGate gate)
{
    const auto body = co_await fetch(manager, feed, std::move(gate));
    if (!body)
        co_return QList<Item>{};
    co_return recent(parse(body->body, body->url), since, limit, clock.now());
}

QList<Item> parse(const QByteArray &data, const QUrl &base)
{
    FeedReader reader(base);
    reader.read(data);
    return reader.isFeed() ? reader.items() : QList<Item>{};
}

QList<Item> recent(QList<Item> items, const QDateTime &since, int limit, const QDateTime &now)
{
    // An undated item therefore drops out only when the limit date lies in the future.
    items.removeIf([&](const Item &item) { return item.date.value_or(now) < since; });
    // Stable, so undated items and items of equal date keep the order of the feed. Two undated
    // items compare as equal, which keeps the ordering consistent for the sort.
    std::stable_sort(items.begin(), items.end(), [](const Item &a, const Item &b) {
        if (!a.date || !b.date)
            return !a.date && b.date; // undated first
        return *a.date > *b.date;
    });
    // A negative limit means no items; it must not reach the resize below.
    if (limit < 0)
        limit = 0;
    if (items.size() > limit)
        items.resize(limit);
    return items;
}

QList<QUrl> feedLinks(const QString &html, const QUrl &base)
{
    static const QRegularExpression linkTag(QStringLiteral("<link\\b[^>]*>"),
                                            QRegularExpression::CaseInsensitiveOption);
    QList<QUrl> links;
    auto it = linkTag.globalMatch(html);
    while (it.hasNext()) {
        if (const auto link = feedLink(it.next().captured(0), base))
            links.append(*link);
    }
    return links;
}

std::optional<QUrl> feedLink(const QString &tag, const QUrl &base)
{
    const QString lower = tag.toLower();
    // Looks for the words anywhere in the tag instead of reading attributes, so their order and
    // quoting do not matter.
    if (!lower.contains(QLatin1String("alternate")) ||
        !(lower.contains(QLatin1String("rss+xml")) || lower.contains(QLatin1String("atom+xml"))))
        return std::nullopt;
    static const QRegularExpression href(QStringLiteral("href\\s*=\\s*[\"']([^\"']+)[\"']"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto match = href.match(tag);
    // Only a quoted, non-empty href matches; a tag with an unquoted one gives nothing.
    if (!match.hasMatch())
        return std::nullopt;
    QString value = match.captured(1);
    // The tag is raw HTML: "/feed?a=1&amp;b=2" must become "/feed?a=1&b=2" before it is read as an
    // address.
    value.replace(QLatin1String("&amp;"), QLatin1String("&"));
    const QUrl relative(value);
    if (!relative.isValid())
        return std::nullopt;
    const QUrl resolved = base.resolved(relative);
    // Checked after resolving, since a relative address such as "/feed.xml" gets its scheme and
    // host only from the base.
    if (!isWebLink(resolved))
        return std::nullopt;
    return resolved;
}

namespace {

// English names whatever the system's language, in any case; 0 means no such month.
int monthNumber(const QString &name)
{
    static const char *const months[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                         "jul", "aug", "sep", "oct", "nov", "dec"};
    const QString lower = name.toLower();
    for (int i = 0; i < 12; ++i) {
        if (lower == QLatin1String(months[i]))
            return i + 1;
    }
    return 0;
}

// Offset in seconds of a zone written "+hhmm", "+hh:mm", "Z" or a common abbreviation.
std::optional<int> zoneOffset(const QString &zone)
{
    static const QRegularExpression numeric(QStringLiteral("^([+-])(\\d{2}):?(\\d{2})$"));
    if (const auto m = numeric.match(zone); m.hasMatch()) {
        const int hours = m.captured(2).toInt();
        const int minutes = m.captured(3).toInt();
        if (hours > 23 || minutes > 59)
            return std::nullopt;
        // "-0530" gives 5 * 3600 + 30 * 60 = 19800, returned as -19800.
        const int offset = hours * 3600 + minutes * 60;
        return m.captured(1) == QLatin1String("-") ? -offset : offset;
    }
    struct Named {
        const char *name;
        int hours;
    };
    static const Named names[] = {
        {"Z", 0},    {"UT", 0},   {"UTC", 0},  {"GMT", 0},  {"EST", -5}, {"EDT", -4}, {"CST", -6},
        {"CDT", -5}, {"MST", -7}, {"MDT", -6}, {"PST", -8}, {"PDT", -7}, {"CET", 1},  {"CEST", 2},
    };
    const QString upper = zone.toUpper();
    for (const Named &n : names) {
        if (upper == QLatin1String(n.name))
            return n.hours * 3600;
    }
    return std::nullopt;
}

std::optional<QDateTime> build(int year, int month, int day, int hour, int minute, int second, int millisecond,
                               std::optional<int> offset)
{
    const QDate date(year, month, day);
    const QTime time(hour, minute, second, millisecond);
    // Refuses days such as 31 February, and also second 60, which QTime does not accept.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    // Without an offset the result depends on the time zone of the machine.
    QDateTime result =
        offset ? QDateTime(date, time, QTimeZone(*offset)) : QDateTime(date, time, QTimeZone::systemTimeZone());
    if (!result.isValid())
        return std::nullopt;
    return result.toUTC();
}

} // namespace

// The first pattern that matches decides: when its values turn out wrong, nothing is returned and
// the later forms are not tried.
std::optional<QDateTime> parseDate(const QString &raw)
{
    // Line breaks and runs of spaces become single spaces, which the patterns below rely on.
    const QString text = raw.simplified();
    if (text.isEmpty())
        return std::nullopt;

    // ISO 8601, with or without fractional seconds; the zone as "Z", "+hh:mm" or "+hhmm".
    static const QRegularExpression iso(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})T(\\d{2}):(\\d{2}):(\\d{2})(?:\\.(\\d+))?(Z|[+-]\\d{2}:?\\d{2})$"));
    if (const auto m = iso.match(text); m.hasMatch()) {
        const QString fraction = m.captured(7);
        // Padding then cutting gives milliseconds: "5" becomes "500", "05" becomes "050", and
        // "123456" is cut to "123".
        const int millisecond = fraction.isEmpty() ? 0 : (fraction + QStringLiteral("00")).left(3).toInt();
        const auto offset = zoneOffset(m.captured(8));
        if (!offset)
            return std::nullopt;
        return build(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt(),
                     m.captured(5).toInt(), m.captured(6).toInt(), millisecond, offset);
    }

    // Mail form: "Tue, 03 Jun 2008 11:05:30 GMT", "3 Jun 2008 11:05:30 +0200", "Tue, 03 Jun 2008 11:05 -0700";
    // without a zone, the time is local.
    static const QRegularExpression mail(QStringLiteral(
        "^(?:(Mon|Tue|Wed|Thu|Fri|Sat|Sun), )?(\\d{1,2}) ([A-Za-z]{3}) (\\d{4}) (\\d{1,2}):(\\d{2})(?::(\\d{2}))?"
        "(?: ([+-]\\d{4}|[A-Za-z]{1,4}))?$"));
    if (const auto m = mail.match(text); m.hasMatch()) {
        const int month = monthNumber(m.captured(3));
        // Only the presence of a weekday matters; it is not compared with the date.
        const bool weekday = !m.captured(1).isEmpty();
        const bool seconds = !m.captured(7).isEmpty();
        const QString zone = m.captured(8);
        const bool numericZone = zone.startsWith(QLatin1Char('+')) || zone.startsWith(QLatin1Char('-'));
        // Without a weekday the day has two digits and the time has seconds; minutes-only times
        // and zone names come with a weekday.
        if (!weekday && (!seconds || m.captured(2).size() != 2))
            return std::nullopt;
        // A named zone needs seconds: "Tue, 03 Jun 2008 11:05 GMT" gives nothing, while the same
        // time with "-0700" is read as 18:05 UTC.
        if (!seconds && !zone.isEmpty() && !numericZone)
            return std::nullopt;
        const auto offset = zone.isEmpty() ? std::nullopt : zoneOffset(zone);
        // An empty offset means either no zone or an unknown one. Telling them apart here keeps a
        // time in an unknown zone from being read as local.
        if (month == 0 || (!zone.isEmpty() && !offset))
            return std::nullopt;
        return build(m.captured(4).toInt(), month, m.captured(2).toInt(), m.captured(5).toInt(), m.captured(6).toInt(),
                     seconds ? m.captured(7).toInt() : 0, 0, offset);
    }

    // Numeric forms of other writers: "2020/1/10 14:33:00", "2020-01-10 14:33", "2020-01-10T14:33:00"
    // and a bare day; the zone ("Z", "UTC", "GMT", "+hh", "+hhmm", "+hh:mm") is optional, the
    // time local without one (a bare day is local midnight).
    static const QRegularExpression numeric(QStringLiteral("^(\\d{4})([-/])(\\d{1,2})\\2(\\d{1,2})"
                                                           "(?:[T ](\\d{1,2}):(\\d{2})(?::(\\d{2})(?:[.,](\\d+))?)?)?"
                                                           " ?(Z|UTC|GMT|[+-]\\d{2}(?::?\\d{2})?)?$"));
    // The second separator must equal the first, so "2020/1-10" does not match.
    if (const auto m = numeric.match(text); m.hasMatch()) {
        const bool timed = !m.captured(5).isEmpty();
        const QString zone = m.captured(9);
        if (!timed && !zone.isEmpty())
            return std::nullopt;
        std::optional<int> offset;
        if (!zone.isEmpty()) {
            // zoneOffset() needs minutes, so "+02" is passed as "+0200", giving 7200. The sign is
            // tested because "UTC" and "GMT" have three characters too.
            offset = zoneOffset(zone.size() == 3 && (zone[0] == QLatin1Char('+') || zone[0] == QLatin1Char('-'))
                                    ? zone + QStringLiteral("00")
                                    : zone);
            if (!offset)
                return std::nullopt;
        }
        const QString fraction = m.captured(8);
        const int millisecond = fraction.isEmpty() ? 0 : (fraction + QStringLiteral("00")).left(3).toInt();
        // Groups that did not take part are empty and convert to 0, which makes a bare day
        // midnight and a time without seconds start at second 0.
        return build(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt(), m.captured(5).toInt(),
                     m.captured(6).toInt(), m.captured(7).toInt(), millisecond, offset);
    }
    return std::nullopt;
}

} // namespace pelko::Feeds
