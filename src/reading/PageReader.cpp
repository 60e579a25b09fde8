#include "reading/PageReader.h"

#include "reading/HtmlEntities.h"
#include "reading/WebFetch.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBoundaryFinder>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

#include <qcoro/qcorofuture.h>

namespace pelko::PageReader {

namespace {

// Lengths here count characters as a reader sees them (grapheme clusters): an accented letter
// or an emoji is one character, so is a CR LF pair.
class Graphemes {
public:
    explicit Graphemes(const QString &text) : m_text(text)
    {
        m_bounds.reserve(text.size() + 1);
        m_bounds.append(0);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        while (finder.toNextBoundary() != -1)
            m_bounds.append(finder.position());
        if (m_bounds.constLast() != text.size())
            m_bounds.append(text.size());
    }
    qsizetype count() const { return m_bounds.size() - 1; }
    // The characters [from, from + length), clamped to the text.
    QString slice(qsizetype from, qsizetype length) const
    {
        from = std::clamp<qsizetype>(from, 0, count());
        const qsizetype to = std::clamp<qsizetype>(from + length, from, count());
        return m_text.mid(m_bounds[from], m_bounds[to] - m_bounds[from]);
    }
    // The character that holds the code unit at `position`.
    qsizetype indexOf(qsizetype position) const
    {
        const auto it = std::upper_bound(m_bounds.cbegin(), m_bounds.cend(), position);
        return std::max<qsizetype>(0, (it - m_bounds.cbegin()) - 1);
    }

private:
    const QString &m_text;
    QList<qsizetype> m_bounds;
};

qsizetype characterCount(const QString &text)
{
    return Graphemes(text).count();
}

// Whether the text holds at least `count` characters, without walking all of a long text.
bool hasAtLeast(const QString &text, qsizetype count)
{
    if (text.size() < count)
        return false; // never more characters than code units
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype seen = 0; seen < count; ++seen) {
        if (finder.toNextBoundary() == -1)
            return false;
    }
    return true;
}

bool hostEndsWithAny(const QString &host, std::initializer_list<const char *> hosts)
{
    for (const char *candidate : hosts) {
        if (host.endsWith(QLatin1String(candidate)))
            return true;
    }
    return false;
}

const QString kCodeHost = QStringLiteral("github.com");
const QString kRawHost = QStringLiteral("raw.githubusercontent.com");
const QString kUserContentDomain = QStringLiteral("githubusercontent.com");

QString encodedHost(const QUrl &url)
{
    return url.host(QUrl::FullyEncoded);
}

Page failurePage(const QUrl &url, ItemKind kind)
{
    Page page;
    const QString host = encodedHost(url);
    page.title = host.isEmpty() ? url.toString(QUrl::FullyEncoded) : host;
    page.readLevel = ReadLevel::none;
    page.kind = kind;
    return page;
}

// The last component of the link's path, as a file name ("README.md").
QString lastPathComponent(const QUrl &url)
{
    QString path = url.path(QUrl::FullyDecoded);
    if (path.isEmpty())
        return QString();
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    if (path == QLatin1String("/"))
        return path;
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

std::optional<QString> decodeBody(const QByteArray &body)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(body);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(body);
}

Page readBody(const QByteArray &body, const QByteArray &contentType, const QUrl &url, ItemKind kind,
              const std::optional<QString> &focus, QDeadlineTimer deadline)
{
    const auto decoded = decodeBody(body);
    if (!decoded)
        return failurePage(url, kind);
    if (contentType.startsWith("text/plain") || contentType.startsWith("text/markdown")) {
        const QString text = normalizeWhitespace(*decoded);
        Page page;
        page.title = lastPathComponent(url);
        page.readLevel = hasAtLeast(text, kFullLength) ? ReadLevel::full : ReadLevel::meta;
        page.text = excerpt(text, focus, kExcerptLength);
        page.kind = kind;
        return page;
    }
    Page page = extract(*decoded, url, kind, deadline);
    if (page.readLevel == ReadLevel::full)
        page.text = excerpt(page.text, focus, kExcerptLength);
    return page;
}

} // namespace

QCoro::Task<Page> fetch(QNetworkAccessManager *manager, QUrl url, std::optional<QString> focus, int timeoutSeconds,
                        AccessGate gate)
{
    const ItemKind kind = linkKind(url);
    if (!gate.mayFetch(url) || !manager)
        co_return failurePage(url, kind);
    const QUrl target = rawFileURL(url).value_or(url);
    auto request = webRequest(target, timeoutSeconds * 1000);
    if (!request)
        co_return failurePage(url, kind);
    request->setRawHeader("User-Agent", kUserAgent);
    request->setRawHeader("Accept-Language", kAcceptLanguage);

    const WebResponse response = co_await webGet(manager, *request, kBodyCap, gate);
    if (!response.ok())
        co_return failurePage(url, kind);
    // Decoding and extracting up to 3 MB of a page that may be made to be slow to take apart:
    // on a thread of the pool, never the interface's, and within a time bound.
    // (The future and the page are named: GCC 12 mishandles temporaries that live across a
    // co_await.)
    const QByteArray body = response.truncated ? withoutCutSequence(response.body) : response.body;
    QFuture<Page> reading = QtConcurrent::run([body, contentType = response.contentType, url, kind, focus] {
        return readBody(body, contentType, url, kind, focus, QDeadlineTimer(kExtractLimitMs));
    });
    Page page = co_await reading;
    co_return page;
}

std::optional<QUrl> rawFileURL(const QUrl &url)
{
    if (encodedHost(url) != kCodeHost)
        return std::nullopt;
    const QStringList parts = url.path(QUrl::FullyDecoded).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.size() < 5 || parts[2] != QLatin1String("blob"))
        return std::nullopt;
    QStringList kept = parts.mid(0, 2);
    kept += parts.mid(3);
    QUrl raw;
    raw.setScheme(QStringLiteral("https"));
    raw.setHost(kRawHost);
    raw.setPath(QLatin1Char('/') + kept.join(QLatin1Char('/')), QUrl::DecodedMode);
    return raw;
}

ItemKind linkKind(const QUrl &url)
{
    QString host = encodedHost(url);
    host.remove(QStringLiteral("www."));
    const QString path = url.path(QUrl::FullyEncoded).toLower();
    const auto has = [&](const char *piece) { return path.contains(QLatin1String(piece)); };

    if (hostEndsWithAny(host, {"youtube.com", "youtu.be", "vimeo.com", "dailymotion.com", "twitch.tv", "tiktok.com"}))
        return ItemKind::video;
    if (host.endsWith(QLatin1String("instagram.com")))
        return path.startsWith(QLatin1String("/reel")) ? ItemKind::video : ItemKind::discussion;
    if (hostEndsWithAny(host,
                        {"npmjs.com", "pypi.org", "crates.io", "mvnrepository.com", "pub.dev", "rubygems.org",
                         "swiftpackageindex.com"}))
        return ItemKind::package;
    if (hostEndsWithAny(host,
                        {"reddit.com", "news.ycombinator.com", "x.com", "twitter.com", "linkedin.com",
                         "mastodon.social", "bsky.app"}))
        return ItemKind::discussion;
    if (host.endsWith(kCodeHost) || host.endsWith(kUserContentDomain)) {
        if (has("/security/") || has("/advisories"))
            return ItemKind::security;
        if (has("release") || has("changelog"))
            return ItemKind::announcement;
        return ItemKind::tool;
    }
    if (has("release") || has("changelog"))
        return ItemKind::announcement;
    return ItemKind::article;
}

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isNameChar(QChar c)
{
    return isAsciiLetter(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') ||
        c == QLatin1Char(':');
}

// The elements whose content is never the page's text.
bool isRemoved(QStringView name)
{
    for (const char *removed :
         {"script", "style", "noscript", "svg", "nav", "header", "footer", "aside", "form", "template"}) {
        if (name.compare(QLatin1String(removed), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Where the closing tag "</name" (any letter case, ending the name) starts at or after `from`;
// -1 when there is none.
qsizetype closingTag(const QString &html, QStringView name, qsizetype from)
{
    const QString closing = QStringLiteral("</") + name.toString();
    for (qsizetype at = html.indexOf(closing, from, Qt::CaseInsensitive); at >= 0;
         at = html.indexOf(closing, at + 1, Qt::CaseInsensitive)) {
        const qsizetype after = at + closing.size();
        if (after >= html.size() || !isNameChar(html[after]))
            return at;
    }
    return -1;
}

// The end of the tag opened at html[at] == '<' (the position after its '>'), its attribute values
// read as a browser reads them: a '>' inside quotes does not end it. -1 when it never ends (an
// attribute's quote left open takes the rest of the page into the tag, as a browser does).
qsizetype tagEnd(const QString &html, qsizetype at)
{
    const qsizetype size = html.size();
    qsizetype i = at + 1;
    while (i < size) {
        const QChar c = html[i];
        if (c == QLatin1Char('>'))
            return i + 1;
        if (c == QLatin1Char('=')) {
            qsizetype j = i + 1;
            while (j < size && html[j].isSpace())
                ++j;
            if (j < size && (html[j] == QLatin1Char('"') || html[j] == QLatin1Char('\''))) {
                const qsizetype close = html.indexOf(html[j], j + 1);
                if (close < 0)
                    return -1;
                i = close + 1;
                continue;
            }
            i = j;
            continue;
        }
        ++i;
    }
    return -1;
}

// The text a reader sees in `html`, each tag a space, the removed elements and comments left out;
// and where the first <article> and <main> elements stand in it.
struct Visible {
    QString text;
    qsizetype article[2] = {-1, -1};
    qsizetype main[2] = {-1, -1};
    bool timedOut = false;
};

Visible visibleText(const QString &html, const QDeadlineTimer &deadline)
{
    Visible visible;
    QString &out = visible.text;
    out.reserve(html.size());
    const qsizetype size = html.size();
    // The removed elements known to have no closing tag after some place: every later one is
    // unclosed too, and is not looked for again.
    QHash<QString, qsizetype> unclosedFrom;
    qsizetype i = 0;
    int turns = 0;
    while (i < size) {
        if (turns++ % 1024 == 0 && deadline.hasExpired()) {
            visible.timedOut = true;
            return visible;
        }
        const qsizetype open = html.indexOf(QLatin1Char('<'), i);
        const qsizetype textEnd = open < 0 ? size : open;
        out += QStringView(html).mid(i, textEnd - i);
        if (open < 0)
            break;
        const QChar next = open + 1 < size ? html[open + 1] : QChar();
        if (QStringView(html).mid(open, 4) == QLatin1String("<!--")) {
            const qsizetype end = html.indexOf(QLatin1String("-->"), open + 4);
            out += QLatin1Char(' ');
            i = end < 0 ? size : end + 3;
            continue;
        }
        const bool closing = next == QLatin1Char('/');
        if (!isAsciiLetter(next) && !closing && next != QLatin1Char('!') && next != QLatin1Char('?')) {
            out += QLatin1Char('<'); // a '<' that opens no tag is text
            i = open + 1;
            continue;
        }
        const qsizetype end = tagEnd(html, open);
        if (end < 0)
            break; // the rest is inside a tag that never ends: nothing a reader sees
        qsizetype nameEnd = open + (closing ? 2 : 1);
        const qsizetype nameStart = nameEnd;
        while (nameEnd < end && isNameChar(html[nameEnd]))
            ++nameEnd;
        const QStringView name = QStringView(html).mid(nameStart, nameEnd - nameStart);
        out += QLatin1Char(' ');
        i = end;
        if (!closing && isRemoved(name)) {
            const QString key = name.toString().toLower();
            const auto unclosed = unclosedFrom.constFind(key);
            const qsizetype close =
                unclosed != unclosedFrom.cend() && *unclosed <= end ? -1 : closingTag(html, name, end);
            if (close < 0) {
                unclosedFrom.insert(key, end); // an unclosed one is only a tag: its content shows
                continue;
            }
            const qsizetype closeEnd = tagEnd(html, close);
            i = closeEnd < 0 ? size : closeEnd;
            continue;
        }
        const auto mark = [&](qsizetype(&range)[2], const char *element) {
            if (name.compare(QLatin1String(element), Qt::CaseInsensitive) != 0)
                return;
            if (!closing && range[0] < 0)
                range[0] = out.size();
            else if (closing && range[0] >= 0 && range[1] < 0)
                range[1] = out.size() - 1;
        };
        mark(visible.article, "article");
        mark(visible.main, "main");
    }
    return visible;
}

// The longest <meta> tag read.
constexpr qsizetype kLongestMetaTag = 4096;

// The title element's text, as the first "<title…>…</title>" holds it.
std::optional<QString> titleElement(const QString &html)
{
    const qsizetype open = html.indexOf(QLatin1String("<title"), 0, Qt::CaseInsensitive);
    if (open < 0)
        return std::nullopt;
    const qsizetype start = html.indexOf(QLatin1Char('>'), open);
    if (start < 0)
        return std::nullopt;
    const qsizetype close = html.indexOf(QLatin1String("</title>"), start + 1, Qt::CaseInsensitive);
    if (close < 0)
        return std::nullopt;
    return html.mid(start + 1, close - start - 1);
}

} // namespace

Page extract(const QString &html, const QUrl &url, ItemKind kind, QDeadlineTimer deadline)
{
    Page page;
    page.kind = kind;

    std::optional<QString> title = metaContent(html, QStringLiteral("og:title"));
    if (!title) {
        if (const auto element = titleElement(html))
            title = decodeEntities(*element);
    }
    if (!title) {
        const QString host = encodedHost(url);
        title = host.isEmpty() ? url.toString(QUrl::FullyEncoded) : host;
    }

    std::optional<QString> description = metaContent(html, QStringLiteral("og:description"));
    if (!description)
        description = metaContent(html, QStringLiteral("description"));
    if (!description)
        description = metaContent(html, QStringLiteral("twitter:description"));

    // The article, else the main element, else the whole page; a page that takes longer than
    // its time to be taken apart gives no body.
    const Visible visible = visibleText(html, deadline);
    QString body;
    if (!visible.timedOut) {
        QStringView source = visible.text;
        if (visible.article[1] >= 0)
            source = source.mid(visible.article[0], visible.article[1] - visible.article[0]);
        else if (visible.main[1] >= 0)
            source = source.mid(visible.main[0], visible.main[1] - visible.main[0]);
        body = normalizeWhitespace(decodeEntities(source.toString()));
    }

    if (hasAtLeast(body, kFullLength)) {
        page.readLevel = ReadLevel::full;
        page.text = description ? *description + QStringLiteral("\n\n") + body : body;
    } else if (description) {
        page.readLevel = ReadLevel::meta;
        page.text = *description;
    } else {
        page.readLevel = ReadLevel::none;
    }
    page.title = decodeEntities(*title);
    return page;
}

std::optional<QString> metaContent(const QString &html, const QString &name)
{
    constexpr auto ci = QRegularExpression::CaseInsensitiveOption;
    const QString escaped = QRegularExpression::escape(name);
    const QRegularExpression before(
        QStringLiteral("^<meta[^>]+(?:property|name)=[\"']%1[\"'][^>]+content=[\"']([^\"']*)[\"']").arg(escaped), ci);
    const QRegularExpression after(
        QStringLiteral("^<meta[^>]+content=[\"']([^\"']*)[\"'][^>]+(?:property|name)=[\"']%1[\"']").arg(escaped), ci);
    // Each <meta> tag on its own (the expressions cannot go past its '>'), so that a page of
    // unclosed tags is read once, not once per tag.
    const auto find = [&html](const QRegularExpression &expression) -> std::optional<QString> {
        for (qsizetype at = html.indexOf(QLatin1String("<meta"), 0, Qt::CaseInsensitive); at >= 0;) {
            const qsizetype end = tagEnd(html, at);
            if (end < 0)
                break; // the rest of the page is inside a tag that never ends
            // A tag longer than any real one is no description of the page (and the expressions
            // would take their time over it).
            if (end - at <= kLongestMetaTag) {
                const auto match = expression.match(QStringView(html).mid(at, end - 1 - at));
                if (match.hasMatch())
                    return match.captured(1);
            }
            at = html.indexOf(QLatin1String("<meta"), end, Qt::CaseInsensitive);
        }
        return std::nullopt;
    };
    std::optional<QString> found = find(before);
    if (!found)
        found = find(after);
    if (!found)
        return std::nullopt;
    const QString value = decodeEntities(*found);
    if (value.isEmpty())
        return std::nullopt;
    return value;
}

namespace {

void appendScalar(QString &out, char32_t scalar)
{
    if (QChar::requiresSurrogates(scalar)) {
        out += QChar(QChar::highSurrogate(scalar));
        out += QChar(QChar::lowSurrogate(scalar));
    } else {
        out += QChar(char16_t(scalar));
    }
}

// The length of the reference name after text[at] == '&' when "&name;" stands there
// (letters then letters or digits, as HTML names them), else 0.
qsizetype referenceNameLength(const QString &text, qsizetype at)
{
    qsizetype j = at + 1;
    const qsizetype limit = std::min<qsizetype>(text.size(), at + 1 + qsizetype(HtmlEntities::kLongestName) + 1);
    while (j < limit && text[j].unicode() < 0x80 && (text[j].isLetter() || (j > at + 1 && text[j].isDigit())))
        ++j;
    if (j == at + 1 || j >= text.size() || text[j] != QLatin1Char(';'))
        return 0;
    return j - at - 1;
}

} // namespace

QString decodeEntities(QString text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;

    // Numeric references: the scalar value they name, or nothing when they name none.
    static const QRegularExpression numeric(QStringLiteral("&#(x[0-9a-fA-F]+|[0-9]+);"));
    {
        QString out;
        out.reserve(text.size());
        qsizetype last = 0;
        auto it = numeric.globalMatch(text);
        while (it.hasNext()) {
            const auto match = it.next();
            out += QStringView(text).mid(last, match.capturedStart() - last);
            last = match.capturedEnd();
            const QString digits = match.captured(1);
            bool ok = false;
            const uint value =
                digits.startsWith(QLatin1Char('x')) ? digits.mid(1).toUInt(&ok, 16) : digits.toUInt(&ok, 10);
            if (ok && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF))
                appendScalar(out, char32_t(value));
        }
        out += QStringView(text).mid(last);
        text = out;
    }

    // Then "&amp;", so that a doubly escaped reference ("&amp;lt;") ends decoded, then in one
    // pass every other named reference of HTML5 ("&nbsp;" as a plain space) and the two
    // apostrophes the first "&amp;" may have uncovered.
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    if (!text.contains(QLatin1Char('&')))
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype last = 0;
    for (qsizetype i = text.indexOf(QLatin1Char('&')); i >= 0; i = text.indexOf(QLatin1Char('&'), i)) {
        if (QStringView(text).mid(i).startsWith(u"&#39;") || QStringView(text).mid(i).startsWith(u"&#x27;")) {
            out += QStringView(text).mid(last, i - last);
            out += QLatin1Char('\'');
            i += text[i + 2] == QLatin1Char('x') ? 6 : 5;
            last = i;
            continue;
        }
        const qsizetype length = referenceNameLength(text, i);
        const QByteArray name = length > 0 ? QStringView(text).mid(i + 1, length).toLatin1() : QByteArray();
        const HtmlEntities::Entry *entry = name.isEmpty() || name == "amp"
            ? nullptr
            : HtmlEntities::find(std::string_view(name.constData(), size_t(name.size())));
        if (!entry) {
            ++i;
            continue;
        }
        out += QStringView(text).mid(last, i - last);
        if (name == "nbsp") {
            out += QLatin1Char(' ');
        } else {
            appendScalar(out, entry->first);
            if (entry->second)
                appendScalar(out, entry->second);
        }
        i += length + 2;
        last = i;
    }
    out += QStringView(text).mid(last);
    return out;
}

QString normalizeWhitespace(const QString &text)
{
    // One pass per rule, by hand: the equivalent regular expressions retry at every blank of a
    // long page.
    const auto isBlank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QChar(0x00A0); };
    QString blanks;
    blanks.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        qsizetype j = i;
        while (j < text.size() && !isBlank(text[j]))
            ++j;
        blanks += QStringView(text).mid(i, j - i);
        if (j == text.size())
            break;
        blanks += QLatin1Char(' ');
        while (j < text.size() && isBlank(text[j]))
            ++j;
        i = j;
    }

    // A stretch of white space holding two or more line breaks becomes one blank line.
    QString result;
    result.reserve(blanks.size());
    for (qsizetype i = 0; i < blanks.size();) {
        qsizetype j = i;
        while (j < blanks.size() && !blanks[j].isSpace())
            ++j;
        result += QStringView(blanks).mid(i, j - i);
        const qsizetype start = j;
        int breaks = 0;
        while (j < blanks.size() && blanks[j].isSpace()) {
            if (blanks[j] == QLatin1Char('\n'))
                ++breaks;
            ++j;
        }
        if (breaks >= 2)
            result += QLatin1String("\n\n");
        else
            result += QStringView(blanks).mid(start, j - start);
        i = j;
    }
    return result.trimmed();
}

QString excerpt(const QString &text, const std::optional<QString> &focus, int limit)
{
    const Graphemes characters(text);
    if (!focus || characters.count() <= limit)
        return characters.slice(0, limit);

    QStringList terms;
    static const QRegularExpression version(QStringLiteral("\\d+\\.\\d+(?:\\.\\d+)?(?:-[A-Za-z0-9]+)?"));
    QStringList versions;
    for (auto it = version.globalMatch(*focus); it.hasNext();)
        versions.append(it.next().captured(0));
    std::stable_sort(versions.begin(), versions.end(),
                     [](const QString &a, const QString &b) { return characterCount(a) > characterCount(b); });
    terms += versions;
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{M}\\p{N}]+"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    for (auto it = word.globalMatch(*focus); it.hasNext();) {
        const QString w = it.next().captured(0);
        if (characterCount(w) >= kShortestTerm)
            terms.append(w);
    }

    for (const QString &term : std::as_const(terms)) {
        const qsizetype found = text.indexOf(term, 0, Qt::CaseInsensitive);
        if (found < 0)
            continue;
        const qsizetype start = std::max<qsizetype>(0, characters.indexOf(found) - kLeadIn);
        return characters.slice(start, limit);
    }
    return characters.slice(0, limit);
}

QString normalizedAddress(const QUrl &url)
{
    QUrl copy = url;
    QUrl::FormattingOptions options = QUrl::FullyEncoded | QUrl::RemoveFragment;
    if (copy.hasQuery()) {
        QStringList kept;
        const QStringList parts = copy.query(QUrl::FullyEncoded).split(QLatin1Char('&'));
        for (const QString &part : parts) {
            const QString name = QUrl::fromPercentEncoding(part.section(QLatin1Char('='), 0, 0).toUtf8());
            if (name.startsWith(QLatin1String("utm_")) || name == QLatin1String("ref"))
                continue;
            kept.append(part);
        }
        if (kept.isEmpty())
            options |= QUrl::RemoveQuery;
        else
            copy.setQuery(kept.join(QLatin1Char('&')), QUrl::TolerantMode);
    }
    return copy.toString(options).toLower();
}

QString sha256Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString itemID(const std::optional<QUrl> &url, const QString &fallback)
{
    const QString key = url ? normalizedAddress(*url) : fallback.toLower();
    return sha256Hex(key.toUtf8()).left(kItemIdLength);
}

} // namespace pelko::PageReader
