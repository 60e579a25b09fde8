#include "search/FeedReader.h"

#include "search/Feeds.h"
#include "model/WebLink.h"

#include <QRegularExpression>

#include <libxml/HTMLparser.h>
#include <libxml/parser.h>

#include <cstring>

namespace pelko {

namespace {

// Windows-1252 characters of the bytes 0x80..0x9F (0 where the code page leaves a hole, which
// then reads as Latin-1).
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

void appendUtf8(QByteArray &out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Length of the valid UTF-8 sequence starting at data[i] (a byte >= 0x80), or 0.
int utf8SequenceLength(const unsigned char *data, qsizetype i, qsizetype size)
{
    const unsigned char lead = data[i];
    int length = 0;
    char32_t minimum = 0;
    char32_t c = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        minimum = 0x80;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        minimum = 0x800;
        c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        minimum = 0x10000;
        c = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > size)
        return 0;
    for (int k = 1; k < length; ++k) {
        const unsigned char next = data[i + k];
        if ((next & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (next & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return length;
}

bool startsWith(const QByteArray &data, qsizetype i, const char *text)
{
    const qsizetype n = qsizetype(std::strlen(text));
    return i + n <= data.size() && std::memcmp(data.constData() + i, text, size_t(n)) == 0;
}

// Whether the document is UTF-8 as far as its declaration goes (none, or UTF-8 / ASCII).
// Nothing is cleaned in a UTF-16 or UTF-32 document.
enum class Encoding { Utf8, OtherSingleByteSafe, Wide };

Encoding encodingOf(const QByteArray &data)
{
    const QByteArray head = data.left(4);
    if (head.startsWith("\xFE\xFF") || head.startsWith("\xFF\xFE") || head.startsWith(QByteArray("\0\0", 2))
        || (head.size() >= 2 && (head[0] == '\0' || head[1] == '\0')))
        return Encoding::Wide;
    qsizetype start = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < data.size() && (data[start] == ' ' || data[start] == '\n' || data[start] == '\r' || data[start] == '\t'))
        ++start;
    if (!startsWith(data, start, "<?xml"))
        return Encoding::Utf8;
    const qsizetype end = data.indexOf("?>", start);
    if (end < 0)
        return Encoding::Utf8;
    static const QRegularExpression declared(QStringLiteral("encoding\\s*=\\s*[\"']([A-Za-z0-9._-]+)[\"']"));
    const auto match = declared.match(QString::fromLatin1(data.mid(start, end - start)));
    if (!match.hasMatch())
        return Encoding::Utf8;
    const QString name = match.captured(1).toLower();
    if (name == QLatin1String("utf-8") || name == QLatin1String("utf8"))
        return Encoding::Utf8;
    if (name.startsWith(QLatin1String("utf-16")) || name.startsWith(QLatin1String("utf-32"))
        || name.startsWith(QLatin1String("ucs")))
        return Encoding::Wide;
    return Encoding::OtherSingleByteSafe;
}

// HTML elements that never have content; feeds that embed HTML unescaped often leave them open
// ("<br>"), which would unbalance every element after them.
bool isVoidHtmlElement(const QByteArray &name)
{
    static const char *const names[] = {"br", "hr", "img", "wbr", "input", "area", "col", "embed", "param", "source", "track"};
    const QByteArray lower = name.toLower();
    for (const char *n : names) {
        if (lower == n)
            return true;
    }
    return false;
}

// At data[i] == '<': when a void HTML element starts or ends here, appends its balanced form to
// `out` ("<br>" becomes "<br/>", "</br>" goes) and returns how many bytes it covers; else 0.
qsizetype voidElement(const QByteArray &data, qsizetype i, QByteArray &out)
{
    const qsizetype size = data.size();
    const bool closing = i + 1 < size && data[i + 1] == '/';
    qsizetype j = i + (closing ? 2 : 1);
    const qsizetype nameStart = j;
    while (j < size && ((data[j] >= 'a' && data[j] <= 'z') || (data[j] >= 'A' && data[j] <= 'Z')))
        ++j;
    if (j == nameStart || j >= size || !isVoidHtmlElement(data.mid(nameStart, j - nameStart)))
        return 0;
    if (data[j] != '>' && data[j] != '/' && data[j] != ' ' && data[j] != '\t' && data[j] != '\n' && data[j] != '\r')
        return 0;
    // Find the end of the tag, stepping over quoted attribute values.
    char quote = 0;
    qsizetype end = j;
    for (; end < size; ++end) {
        const char c = data[end];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '<') {
            return 0;
        } else if (c == '>') {
            break;
        }
    }
    if (end >= size)
        return 0;
    if (closing)
        return end + 1 - i;
    if (data[end - 1] == '/')
        return 0; // already closed
    out.append(data.constData() + i, end - i);
    out += "/>";
    return end + 1 - i;
}

bool isXmlEntity(const QByteArray &name)
{
    return name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos";
}

// Text of an attribute value as libxml2 hands it over: with entities left unexpanded it writes
// an ampersand as "&#38;".
QByteArray attributeValue(const xmlChar *begin, const xmlChar *end)
{
    QByteArray value(reinterpret_cast<const char *>(begin), end - begin);
    value.replace("&#38;", "&");
    return value;
}

void onStartElement(void *context, const xmlChar *localname, const xmlChar *, const xmlChar *, int, const xmlChar **,
                    int attributeCount, int, const xmlChar **attributes)
{
    auto *reader = static_cast<FeedReader *>(context);
    std::optional<QByteArray> href;
    QByteArray rel;
    std::optional<QByteArray> xmlBase;
    for (int i = 0; i < attributeCount; ++i) {
        const xmlChar *name = attributes[i * 5];
        const xmlChar *prefix = attributes[i * 5 + 1];
        const QByteArray value = attributeValue(attributes[i * 5 + 3], attributes[i * 5 + 4]);
        if (!prefix && xmlStrEqual(name, BAD_CAST "href")) {
            href = value;
        } else if (!prefix && xmlStrEqual(name, BAD_CAST "rel")) {
            rel = value;
        } else if (prefix && xmlStrEqual(prefix, BAD_CAST "xml") && xmlStrEqual(name, BAD_CAST "base")) {
            xmlBase = value;
        }
    }
    reader->startElement(QByteArray(reinterpret_cast<const char *>(localname)),
                         href, rel, xmlBase);
}

void onEndElement(void *context, const xmlChar *localname, const xmlChar *, const xmlChar *)
{
    static_cast<FeedReader *>(context)->endElement(QByteArray(reinterpret_cast<const char *>(localname)));
}

void onCharacters(void *context, const xmlChar *text, int length)
{
    static_cast<FeedReader *>(context)->characters(reinterpret_cast<const char *>(text), length);
}

void onStructuredError(void *, xmlErrorPtr) {}

} // namespace

FeedReader::FeedReader(QUrl base) : m_base(std::move(base)) {}

QByteArray FeedReader::cleaned(const QByteArray &data)
{
    const Encoding encoding = encodingOf(data);
    if (encoding == Encoding::Wide)
        return data;
    const bool utf8 = encoding == Encoding::Utf8;
    const auto *bytes = reinterpret_cast<const unsigned char *>(data.constData());
    const qsizetype size = data.size();
    QByteArray out;
    out.reserve(size + size / 32);

    enum class State { Markup, CData, Comment } state = State::Markup;
    qsizetype i = 0;
    while (i < size) {
        const unsigned char b = bytes[i];
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r') {
            ++i; // never allowed in XML 1.0
            continue;
        }
        if (b >= 0x80 && utf8) {
            const int length = utf8SequenceLength(bytes, i, size);
            if (length > 0) {
                out.append(data.constData() + i, length);
                i += length;
            } else {
                const char16_t mapped = b <= 0x9F ? kCp1252High[b - 0x80] : 0;
                appendUtf8(out, mapped ? char32_t(mapped) : char32_t(b));
                ++i;
            }
            continue;
        }
        switch (state) {
        case State::CData:
            if (startsWith(data, i, "]]>")) {
                out += "]]>";
                i += 3;
                state = State::Markup;
                continue;
            }
            break;
        case State::Comment:
            if (startsWith(data, i, "-->")) {
                out += "-->";
                i += 3;
                state = State::Markup;
                continue;
            }
            break;
        case State::Markup:
            if (b == '<' && startsWith(data, i, "<![CDATA[")) {
                out += "<![CDATA[";
                i += 9;
                state = State::CData;
                continue;
            }
            if (b == '<') {
                if (const qsizetype skip = voidElement(data, i, out); skip > 0) {
                    i += skip;
                    continue;
                }
            }
            if (b == '<' && startsWith(data, i, "<!--")) {
                out += "<!--";
                i += 4;
                state = State::Comment;
                continue;
            }
            if (b == '&') {
                qsizetype j = i + 1;
                while (j < size && j - i <= 32 && ((bytes[j] >= 'a' && bytes[j] <= 'z') || (bytes[j] >= 'A' && bytes[j] <= 'Z')
                                                  || (j > i + 1 && bytes[j] >= '0' && bytes[j] <= '9')))
                    ++j;
                if (j > i + 1 && j < size && bytes[j] == ';') {
                    const QByteArray name = data.mid(i + 1, j - i - 1);
                    if (!isXmlEntity(name)) {
                        if (const htmlEntityDesc *entity = htmlEntityLookup(BAD_CAST name.constData())) {
                            out += "&#" + QByteArray::number(entity->value) + ';';
                            i = j + 1;
                            continue;
                        }
                    }
                }
            }
            break;
        }
        out += char(b);
        ++i;
    }
    return out;
}

void FeedReader::read(const QByteArray &raw)
{
    const QByteArray data = cleaned(raw);
    if (data.isEmpty())
        return;
    xmlInitParser();

    xmlSAXHandler handler;
    std::memset(&handler, 0, sizeof handler);
    handler.initialized = XML_SAX2_MAGIC;
    handler.startElementNs = onStartElement;
    handler.endElementNs = onEndElement;
    handler.characters = onCharacters;
    handler.cdataBlock = onCharacters;
    handler.serror = onStructuredError;

    const int head = int(qMin<qsizetype>(4, data.size()));
    xmlParserCtxtPtr context = xmlCreatePushParserCtxt(&handler, this, data.constData(), head, nullptr);
    if (!context)
        return;
    xmlCtxtUseOptions(context, XML_PARSE_RECOVER | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    // Feed the document in pieces so that no single call holds an oversized buffer.
    constexpr qsizetype kChunk = 1 << 16;
    for (qsizetype offset = head; offset < data.size(); offset += kChunk) {
        const qsizetype length = qMin(kChunk, data.size() - offset);
        xmlParseChunk(context, data.constData() + offset, int(length), 0);
    }
    xmlParseChunk(context, nullptr, 0, 1);
    xmlFreeParserCtxt(context);
}

void FeedReader::startElement(const QByteArray &name, const std::optional<QByteArray> &href, const QByteArray &rel,
                              const std::optional<QByteArray> &xmlBase)
{
    QUrl base = m_bases.isEmpty() ? m_base : m_bases.constLast();
    if (xmlBase) {
        const QUrl declared(QString::fromUtf8(*xmlBase));
        base = base.isValid() ? base.resolved(declared) : declared;
    }
    m_bases.append(base);

    if (name == "rss" || name == "feed" || name == "RDF")
        m_isFeed = true;
    if (name == "item" || name == "entry") {
        m_inItem = true;
        m_itemDepth = m_bases.size();
        m_title.clear();
        m_link.clear();
        m_date.clear();
    } else if (name == "link" && m_inItem && href && m_bases.size() == m_itemDepth + 1) {
        if (m_link.isEmpty() || rel == "alternate") {
            m_link = QString::fromUtf8(*href).trimmed();
            m_linkBase = base;
        }
    }
    m_text.clear();
}

void FeedReader::characters(const char *data, int length)
{
    m_text.append(data, length);
}

void FeedReader::endElement(const QByteArray &name)
{
    const qsizetype depth = m_bases.size();
    const QUrl base = m_bases.isEmpty() ? m_base : m_bases.takeLast();
    if (!m_inItem)
        return;
    // Only the item's own children count: a <title> inside an author or a source is not the
    // item's title.
    if (depth == m_itemDepth + 1)
        takeChild(name, base);
    else if (depth == m_itemDepth && (name == "item" || name == "entry"))
        endItem();
}

void FeedReader::takeChild(const QByteArray &name, const QUrl &base)
{
    const QString value = QString::fromUtf8(m_text).trimmed();
    if (name == "title") {
        m_title = value;
    } else if (name == "link") {
        if (m_link.isEmpty()) {
            m_link = value;
            m_linkBase = base;
        }
    } else if (name == "pubDate" || name == "published" || name == "date") {
        m_date = value;
    } else if (name == "updated") {
        if (m_date.isEmpty())
            m_date = value;
    }
}

void FeedReader::endItem()
{
    m_inItem = false;
    if (m_title.isEmpty())
        return;
    const QUrl url = resolved(m_link);
    if (!isWebLink(url))
        return;
    m_items.append(Feeds::Item{m_title, url, Feeds::parseDate(m_date)});
}

QUrl FeedReader::resolved(const QString &link) const
{
    if (link.isEmpty())
        return {};
    const QUrl url(link);
    if (!url.isValid())
        return {};
    if (url.isRelative() && m_linkBase.isValid())
        return m_linkBase.resolved(url);
    return url;
}

} // namespace pelko
