#include "reading/PageReader.h"

#include "reading/HtmlEntities.h"
#include "reading/WebFetch.h"

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBoundaryFinder>
#include <algorithm>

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
    const auto decoded = decodeBody(response.truncated ? withoutCutSequence(response.body) : response.body);
    if (!decoded)
        co_return failurePage(url, kind);

    if (response.contentType.startsWith("text/plain") || response.contentType.startsWith("text/markdown")) {
        const QString text = normalizeWhitespace(*decoded);
        Page page;
        page.title = lastPathComponent(url);
        page.readLevel = hasAtLeast(text, kFullLength) ? ReadLevel::full : ReadLevel::meta;
        page.text = excerpt(text, focus, kExcerptLength);
        page.kind = kind;
        co_return page;
    }

    Page page = extract(*decoded, url, kind);
    if (page.readLevel == ReadLevel::full)
        page.text = excerpt(page.text, focus, kExcerptLength);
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

Page extract(const QString &html, const QUrl &url, ItemKind kind)
{
    constexpr auto ci = QRegularExpression::CaseInsensitiveOption;
    Page page;
    page.kind = kind;

    std::optional<QString> title = metaContent(html, QStringLiteral("og:title"));
    if (!title) {
        static const QRegularExpression titleElement(QStringLiteral("<title[^>]*>([\\s\\S]*?)</title>"), ci);
        const auto match = titleElement.match(html);
        if (match.hasMatch())
            title = decodeEntities(match.captured(1));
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

    static const QList<QRegularExpression> removals = [] {
        QList<QRegularExpression> list;
        for (const char *tag :
             {"script", "style", "noscript", "svg", "nav", "header", "footer", "aside", "form", "template"})
            list.append(QRegularExpression(QStringLiteral("<%1\\b[\\s\\S]*?</%1>").arg(QLatin1String(tag)), ci));
        return list;
    }();
    QString rest = html;
    for (const QRegularExpression &removal : removals)
        rest.replace(removal, QStringLiteral(" "));

    static const QRegularExpression article(QStringLiteral("<article\\b[^>]*>([\\s\\S]*?)</article>"), ci);
    static const QRegularExpression main(QStringLiteral("<main\\b[^>]*>([\\s\\S]*?)</main>"), ci);
    QString source;
    if (const auto match = article.match(rest); match.hasMatch())
        source = match.captured(1);
    else if (const auto match = main.match(rest); match.hasMatch())
        source = match.captured(1);
    else
        source = rest;

    static const QRegularExpression tag(QStringLiteral("<[^>]+>"));
    source.replace(tag, QStringLiteral(" "));
    const QString body = normalizeWhitespace(decodeEntities(source));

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
        QStringLiteral("<meta[^>]+(?:property|name)=[\"']%1[\"'][^>]+content=[\"']([^\"']*)[\"']").arg(escaped), ci);
    const QRegularExpression after(
        QStringLiteral("<meta[^>]+content=[\"']([^\"']*)[\"'][^>]+(?:property|name)=[\"']%1[\"']").arg(escaped), ci);
    auto match = before.match(html);
    if (!match.hasMatch())
        match = after.match(html);
    if (!match.hasMatch())
        return std::nullopt;
    const QString value = decodeEntities(match.captured(1));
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
