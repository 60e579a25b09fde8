#include "search/FeedReader.h"

#include "model/WebLink.h"
#include "reading/HtmlEntities.h"
#include "search/Feeds.h"

#include <QRegularExpression>

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <vector>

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

void appendCharacterReference(QByteArray &out, char32_t c)
{
    out += "&#";
    out += QByteArray::number(uint(c));
    out += ';';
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

bool isBlank(unsigned char b)
{
    return b == ' ' || b == '\n' || b == '\r' || b == '\t';
}

bool isAsciiLetter(unsigned char b)
{
    return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z');
}

bool isDigit(unsigned char b)
{
    return b >= '0' && b <= '9';
}

bool isNameStart(unsigned char b)
{
    return isAsciiLetter(b) || b == '_' || b == ':' || b >= 0x80;
}

bool isNameChar(unsigned char b)
{
    return isNameStart(b) || isDigit(b) || b == '-' || b == '.';
}

// How the document's bytes are written, as far as its start and declaration tell. Nothing is
// cleaned in a UTF-16 or UTF-32 document. A document declared in Windows-1252 or one of the
// names browsers read as it (Latin-1, ASCII) is turned into UTF-8 by the cleaning pass: the
// converter behind the parser stops the whole document at the first byte the code page leaves
// undefined.
enum class Encoding { Utf8, Windows1252, OtherSingleByteSafe, Wide };

struct Declared {
    Encoding encoding = Encoding::Utf8;
    qsizetype nameStart = -1; // where the declaration names it
    qsizetype nameEnd = -1;
    qsizetype declarationEnd = -1;
};

bool isWindows1252Label(const QString &name)
{
    static const char *const labels[] = {"windows-1252", "cp1252",     "x-cp1252", "iso-8859-1", "iso8859-1",
                                         "iso88591",     "iso_8859-1", "latin1",   "latin-1",    "l1",
                                         "cp819",        "ibm819",     "us-ascii", "ascii",      "ansi_x3.4-1968"};
    for (const char *label : labels) {
        if (name == QLatin1String(label))
            return true;
    }
    return false;
}

Declared encodingOf(const QByteArray &data, qsizetype declarationAt)
{
    Declared result;
    const QByteArray head = data.left(4);
    if (head.startsWith("\xFE\xFF") || head.startsWith("\xFF\xFE") || head.startsWith(QByteArray("\0\0", 2)) ||
        (head.size() >= 2 && (head[0] == '\0' || head[1] == '\0'))) {
        result.encoding = Encoding::Wide;
        return result;
    }
    if (declarationAt < 0)
        return result;
    const qsizetype end = data.indexOf("?>", declarationAt);
    if (end < 0)
        return result;
    result.declarationEnd = end + 2;
    static const QRegularExpression declared(QStringLiteral("encoding\\s*=\\s*[\"']([A-Za-z0-9._:-]+)[\"']"));
    const auto match = declared.match(QString::fromLatin1(data.mid(declarationAt, end - declarationAt)));
    if (!match.hasMatch())
        return result;
    result.nameStart = declarationAt + match.capturedStart(1);
    result.nameEnd = declarationAt + match.capturedEnd(1);
    const QString name = match.captured(1).toLower();
    if (name == QLatin1String("utf-8") || name == QLatin1String("utf8"))
        result.encoding = Encoding::Utf8;
    else if (isWindows1252Label(name))
        result.encoding = Encoding::Windows1252;
    else if (name.startsWith(QLatin1String("utf-16")) || name.startsWith(QLatin1String("utf-32")) ||
             name.startsWith(QLatin1String("ucs")))
        result.encoding = Encoding::Wide;
    else
        result.encoding = Encoding::OtherSingleByteSafe;
    return result;
}

// HTML elements that never have content; feeds that embed HTML unescaped often leave them open
// ("<br>"), which would unbalance every element after them.
bool isVoidHtmlElement(std::string_view name)
{
    if (name.size() < 2 || name.size() > 6)
        return false;
    static constexpr std::string_view names[] = {"br",  "hr",    "img",   "wbr",    "input", "area",
                                                 "col", "embed", "param", "source", "track"};
    for (std::string_view candidate : names) {
        if (candidate.size() != name.size())
            continue;
        bool same = true;
        for (std::size_t k = 0; k < name.size() && same; ++k)
            same = (name[k] | 0x20) == candidate[k];
        if (same)
            return true;
    }
    return false;
}

// Bytes at which the cleaning pass stops to look; every other byte is copied as it stands.
struct StopTable {
    std::array<bool, 256> inText{};   // outside markup
    std::array<bool, 256> inMarkup{}; // inside comments, CDATA sections, declarations
};

StopTable makeStops(bool highBytes)
{
    StopTable t;
    for (int b = 0; b < 0x20; ++b) {
        if (b != '\t' && b != '\n' && b != '\r')
            t.inText[b] = t.inMarkup[b] = true;
    }
    if (highBytes) {
        for (int b = 0x80; b < 0x100; ++b)
            t.inText[b] = t.inMarkup[b] = true;
    }
    t.inText['<'] = t.inText['&'] = true;
    return t;
}

// The cleaning pass over one document. It copies runs of bytes that need no care as they
// stand and writes a replacement only where one is needed; a document that needs none comes
// back as the same bytes without a copy.
class Cleaner {
public:
    // `encoding`: how bytes from 0x80 up are read. In UTF-8, each one outside a valid sequence
    // is taken as Windows-1252; in Windows-1252, every one is written as UTF-8; otherwise they
    // are left to the parser.
    Cleaner(const QByteArray &data, Encoding encoding)
        : m_source(data), m_data(reinterpret_cast<const unsigned char *>(data.constData())), m_size(data.size()),
          m_windows1252(encoding == Encoding::Windows1252),
          m_stops(encoding == Encoding::Utf8 || m_windows1252 ? highByteStops() : singleByteStops())
    {}

    // Bytes [from, to) are written as `text` instead; call in the order of the document.
    void replace(qsizetype from, qsizetype to, std::string_view text)
    {
        flushTo(from);
        m_out.append(text.data(), qsizetype(text.size()));
        m_copyFrom = to;
    }

    // Bytes [from, to) are dropped (blank lines before the declaration).
    void skip(qsizetype from, qsizetype to) { replace(from, to, {}); }

    QByteArray run(qsizetype from)
    {
        qsizetype i = from;
        while (i < m_size) {
            if (!keepingText()) {
                // Text that gives an item nothing (descriptions, contents, white space between
                // elements) is left out up to the next markup: it needs no care and costs the
                // parser nothing.
                const void *next = std::memchr(m_data + i, '<', size_t(m_size - i));
                const qsizetype at = next ? static_cast<const unsigned char *>(next) - m_data : m_size;
                if (at > i)
                    replace(i, at, {});
                if (at < m_size)
                    i = markup(at);
                else
                    i = at;
                continue;
            }
            const unsigned char b = m_data[i];
            if (!m_stops.inText[b]) {
                ++i;
                continue;
            }
            if (b == '<')
                i = markup(i);
            else if (b == '&')
                i = reference(i);
            else
                i = oddByte(i);
        }
        if (m_copyFrom == 0 && m_out.isEmpty())
            return m_source;
        flushTo(m_size);
        return m_out;
    }

private:
    // Elements are never left open deeper than this (the XML parser stops the whole document
    // past 256).
    static constexpr qsizetype kMaxDepth = 200;

    static const StopTable &highByteStops()
    {
        static const StopTable t = makeStops(true);
        return t;
    }
    static const StopTable &singleByteStops()
    {
        static const StopTable t = makeStops(false);
        return t;
    }

    void flushTo(qsizetype end)
    {
        if (m_out.isEmpty() && m_copyFrom == 0)
            m_out.reserve(m_size + m_size / 32 + 16);
        if (end > m_copyFrom)
            m_out.append(reinterpret_cast<const char *>(m_data) + m_copyFrom, end - m_copyFrom);
        m_copyFrom = end;
    }

    bool startsWith(qsizetype i, std::string_view text) const
    {
        return i + qsizetype(text.size()) <= m_size && std::memcmp(m_data + i, text.data(), text.size()) == 0;
    }

    qsizetype find(qsizetype from, std::string_view text) const
    {
        if (from >= m_size)
            return -1;
        const void *at = memmem(m_data + from, size_t(m_size - from), text.data(), text.size());
        return at ? static_cast<const unsigned char *>(at) - m_data : -1;
    }

    // A control character (dropped) or a byte of invalid UTF-8 (read as Windows-1252).
    qsizetype oddByte(qsizetype i)
    {
        const unsigned char b = m_data[i];
        if (b < 0x80) {
            replace(i, i + 1, {});
            return i + 1;
        }
        if (!m_windows1252) {
            if (const int length = utf8SequenceLength(m_data, i, m_size); length > 0)
                return i + length;
        }
        flushTo(i);
        const char16_t mapped = b <= 0x9F ? kCp1252High[b - 0x80] : 0;
        appendUtf8(m_out, mapped ? char32_t(mapped) : char32_t(b));
        m_copyFrom = i + 1;
        return i + 1;
    }

    // Bytes [from, to) of a comment, CDATA section or declaration: only odd bytes need care.
    void markupBytes(qsizetype from, qsizetype to)
    {
        for (qsizetype i = from; i < to;) {
            if (!m_stops.inMarkup[m_data[i]]) {
                ++i;
                continue;
            }
            i = oddByte(i);
        }
    }

    // A '<' that begins no markup: a character of the text (left out with text that is).
    qsizetype strayLessThan(qsizetype i)
    {
        replace(i, i + 1, keepingText() ? std::string_view("&#60;") : std::string_view());
        return i + 1;
    }

    // Whether the text here belongs to an element an item takes a field from.
    bool keepingText() const { return !m_open.empty() && m_open.back().keep; }

    // Local names of the elements whose text makes an item's title, link or date.
    static bool givesAField(std::string_view name)
    {
        if (const auto colon = name.rfind(':'); colon != std::string_view::npos)
            name.remove_prefix(colon + 1);
        static constexpr std::string_view names[] = {"title",     "link",    "guid", "pubDate",
                                                     "published", "updated", "date"};
        for (std::string_view candidate : names) {
            if (name == candidate)
                return true;
        }
        return false;
    }

    // At '&': a well-formed reference becomes a numeric one the XML parser reads the same way
    // whatever happened before it; anything else is a plain "&".
    qsizetype reference(qsizetype i)
    {
        qsizetype j = i + 1;
        if (j < m_size && m_data[j] == '#')
            return numericReference(i);
        while (j < m_size && j - i <= qsizetype(HtmlEntities::kLongestName) &&
               (isAsciiLetter(m_data[j]) || (j > i + 1 && isDigit(m_data[j]))))
            ++j;
        if (j == i + 1 || j >= m_size || m_data[j] != ';') {
            replace(i, i + 1, "&#38;");
            return i + 1;
        }
        const std::string_view name(reinterpret_cast<const char *>(m_data) + i + 1, size_t(j - i - 1));
        static constexpr std::pair<std::string_view, std::string_view> xml[] = {
            {"amp", "&#38;"}, {"lt", "&#60;"}, {"gt", "&#62;"}, {"quot", "&#34;"}, {"apos", "&#39;"},
        };
        for (const auto &[known, numeric] : xml) {
            if (name == known) {
                replace(i, j + 1, numeric);
                return j + 1;
            }
        }
        if (const HtmlEntities::Entry *entry = HtmlEntities::find(name)) {
            flushTo(i);
            appendCharacterReference(m_out, entry->first);
            if (entry->second)
                appendCharacterReference(m_out, entry->second);
            m_copyFrom = j + 1;
            return j + 1;
        }
        // An entity the document may declare: never expanded, kept as text.
        replace(i, i + 1, "&#38;");
        return i + 1;
    }

    // At "&#".
    qsizetype numericReference(qsizetype i)
    {
        qsizetype j = i + 2;
        const bool hex = j < m_size && (m_data[j] == 'x' || m_data[j] == 'X');
        if (hex)
            ++j;
        const qsizetype digitsStart = j;
        char32_t value = 0;
        for (; j < m_size; ++j) {
            const unsigned char d = m_data[j];
            int digit = -1;
            if (isDigit(d))
                digit = d - '0';
            else if (hex && (d | 0x20) >= 'a' && (d | 0x20) <= 'f')
                digit = (d | 0x20) - 'a' + 10;
            if (digit < 0)
                break;
            value = std::min<char32_t>(value * (hex ? 16 : 10) + char32_t(digit), 0x110000); // past any character
        }
        if (j == digitsStart || j >= m_size || m_data[j] != ';') {
            replace(i, i + 1, "&#38;");
            return i + 1;
        }
        // A reference to a byte of Windows-1252 means the character of that byte, as browsers
        // read it; one to no character at all is dropped.
        const char32_t written = value;
        if (value >= 0x80 && value <= 0x9F && kCp1252High[value - 0x80])
            value = kCp1252High[value - 0x80];
        const bool character = value == 0x9 || value == 0xA || value == 0xD || (value >= 0x20 && value <= 0xD7FF) ||
            (value >= 0xE000 && value <= 0xFFFD) || (value >= 0x10000 && value <= 0x10FFFF);
        if (!character) {
            replace(i, j + 1, {});
        } else if (value != written || m_data[i + 2] == 'X') {
            flushTo(i);
            appendCharacterReference(m_out, value);
            m_copyFrom = j + 1;
        }
        return j + 1;
    }

    // At '<'.
    qsizetype markup(qsizetype i)
    {
        if (startsWith(i, "<!--"))
            return enclosed(i, 4, "-->", false);
        if (startsWith(i, "<![CDATA["))
            return enclosed(i, 9, "]]>", keepingText());
        if (startsWith(i, "<?"))
            return enclosed(i, 2, "?>", true);
        if (startsWith(i, "<!DOCTYPE"))
            return doctype(i);
        if (i + 1 >= m_size)
            return strayLessThan(i);
        const unsigned char next = m_data[i + 1];
        if (next == '/')
            return endTag(i);
        if (isNameStart(next))
            return startTag(i);
        return strayLessThan(i);
    }

    // A comment, CDATA section or processing instruction: kept whole up to its end, or left
    // out; never ended, its "<" is taken as text.
    qsizetype enclosed(qsizetype i, qsizetype opening, std::string_view closing, bool keep)
    {
        const qsizetype end = find(i + opening, closing);
        if (end < 0)
            return strayLessThan(i);
        const qsizetype after = end + qsizetype(closing.size());
        if (keep)
            markupBytes(i + opening, end);
        else
            replace(i, after, {});
        return after;
    }

    qsizetype doctype(qsizetype i)
    {
        char quote = 0;
        bool inSubset = false;
        for (qsizetype j = i + 9; j < m_size; ++j) {
            const char c = char(m_data[j]);
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '[') {
                inSubset = true;
            } else if (c == ']') {
                inSubset = false;
            } else if (c == '>' && !inSubset) {
                markupBytes(i + 9, j);
                return j + 1;
            }
        }
        return strayLessThan(i);
    }

    std::string_view nameAt(qsizetype from, qsizetype to) const
    {
        return std::string_view(reinterpret_cast<const char *>(m_data) + from, size_t(to - from));
    }

    qsizetype startTag(qsizetype i)
    {
        qsizetype nameEnd = i + 1;
        while (nameEnd < m_size && isNameChar(m_data[nameEnd]))
            ++nameEnd;
        // The tag runs to the first '>' outside quotes; a '<' before it means this was no tag.
        char quote = 0;
        qsizetype end = nameEnd;
        for (; end < m_size; ++end) {
            const char c = char(m_data[end]);
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                break;
            } else if (c == '<') {
                return strayLessThan(i);
            }
        }
        if (end >= m_size)
            return strayLessThan(i);
        const bool selfClosing = m_data[end - 1] == '/';
        const std::string_view name = nameAt(i + 1, nameEnd);
        const bool isVoid = !selfClosing && isVoidHtmlElement(name);
        if (!selfClosing && !isVoid && qsizetype(m_open.size()) >= kMaxDepth)
            return strayLessThan(i);

        attributeValues(nameEnd, end);
        if (isVoid) {
            flushTo(end);
            m_out += '/';
        } else if (!selfClosing) {
            m_open.push_back({i + 1, nameEnd - i - 1, keepingText() || givesAField(name)});
        }
        return end + 1;
    }

    // The quoted values between a tag's name and its end: references and odd bytes as in text,
    // a '<' as a character reference.
    void attributeValues(qsizetype from, qsizetype to)
    {
        unsigned char quote = 0;
        for (qsizetype k = from; k < to;) {
            const unsigned char c = m_data[k];
            if (!quote) {
                if (c == '"' || c == '\'')
                    quote = c;
                ++k;
                continue;
            }
            if (c == quote) {
                quote = 0;
                ++k;
            } else if (c == '&') {
                k = reference(k);
            } else if (c == '<') {
                replace(k, k + 1, "&#60;");
                ++k;
            } else if (m_stops.inMarkup[c]) {
                k = oddByte(k);
            } else {
                ++k;
            }
        }
    }

    qsizetype endTag(qsizetype i)
    {
        qsizetype nameEnd = i + 2;
        while (nameEnd < m_size && isNameChar(m_data[nameEnd]))
            ++nameEnd;
        qsizetype end = nameEnd;
        while (end < m_size && isBlank(m_data[end]))
            ++end;
        if (nameEnd == i + 2 || end >= m_size || m_data[end] != '>')
            return strayLessThan(i);
        const std::string_view name = nameAt(i + 2, nameEnd);
        qsizetype match = qsizetype(m_open.size()) - 1;
        while (match >= 0 && nameAt(m_open[match].offset, m_open[match].offset + m_open[match].length) != name)
            --match;
        if (match < 0) {
            replace(i, end + 1, {}); // closes nothing that is open
            return end + 1;
        }
        if (match + 1 < qsizetype(m_open.size())) {
            flushTo(i);
            for (qsizetype k = qsizetype(m_open.size()) - 1; k > match; --k) {
                m_out += "</";
                m_out.append(reinterpret_cast<const char *>(m_data) + m_open[k].offset, m_open[k].length);
                m_out += '>';
            }
        }
        m_open.resize(size_t(match));
        return end + 1;
    }

    const QByteArray &m_source;
    const unsigned char *m_data;
    qsizetype m_size;
    bool m_windows1252;
    const StopTable &m_stops;
    QByteArray m_out;
    qsizetype m_copyFrom = 0;
    struct OpenElement {
        qsizetype offset; // of its name in the document
        qsizetype length;
        bool keep; // its text may give an item a field
    };
    std::vector<OpenElement> m_open;
};

// Namespaces whose elements name an item's title, link and dates.
enum class Vocabulary { feed, dublinCore, other };

Vocabulary vocabularyOf(const xmlChar *uri)
{
    if (!uri)
        return Vocabulary::feed; // RSS 0.9x and 2.0
    static constexpr std::string_view feeds[] = {
        "http://www.w3.org/2005/Atom",      "http://purl.org/atom/ns#",
        "http://purl.org/rss/1.0/",         "http://my.netscape.com/rdf/simple/0.9/",
        "http://backend.userland.com/rss2", "http://blogs.law.harvard.edu/tech/rss",
    };
    const std::string_view text(reinterpret_cast<const char *>(uri));
    for (std::string_view candidate : feeds) {
        if (text == candidate)
            return Vocabulary::feed;
    }
    if (text == "http://purl.org/dc/elements/1.1/" || text == "http://purl.org/dc/terms/")
        return Vocabulary::dublinCore;
    return Vocabulary::other;
}

// Text of an attribute value as libxml2 hands it over: with entities left unexpanded it writes
// an ampersand as "&#38;".
QByteArray attributeValue(const xmlChar *begin, const xmlChar *end)
{
    QByteArray value(reinterpret_cast<const char *>(begin), end - begin);
    value.replace("&#38;", "&");
    return value;
}

} // namespace

// The XML parser's callbacks.
struct FeedSax {
    FeedReader *reader;
    // The namespace last looked up: the parser hands the same interned text back each time.
    const xmlChar *lastUri = nullptr;
    Vocabulary lastVocabulary = Vocabulary::feed;

    static void startElement(void *context, const xmlChar *localname, const xmlChar *, const xmlChar *uri, int,
                             const xmlChar **, int attributeCount, int, const xmlChar **attributes)
    {
        auto *sax = static_cast<FeedSax *>(context);
        if (uri != sax->lastUri) {
            sax->lastUri = uri;
            sax->lastVocabulary = vocabularyOf(uri);
        }
        std::optional<QByteArray> href;
        std::optional<QByteArray> rel;
        std::optional<QByteArray> xmlBase;
        bool permalink = true;
        for (int i = 0; i < attributeCount; ++i) {
            // Five pointers an attribute: local name, prefix, namespace, start and end of the value.
            const xmlChar **attribute = attributes + 5 * qsizetype(i);
            const xmlChar *name = attribute[0];
            const xmlChar *prefix = attribute[1];
            if (!prefix) {
                if (xmlStrEqual(name, BAD_CAST "href"))
                    href = attributeValue(attribute[3], attribute[4]);
                else if (xmlStrEqual(name, BAD_CAST "rel"))
                    rel = attributeValue(attribute[3], attribute[4]);
                else if (xmlStrEqual(name, BAD_CAST "isPermaLink"))
                    permalink = attributeValue(attribute[3], attribute[4]).trimmed().toLower() == "true";
            } else if (xmlStrEqual(prefix, BAD_CAST "xml") && xmlStrEqual(name, BAD_CAST "base")) {
                xmlBase = attributeValue(attribute[3], attribute[4]);
            }
        }
        sax->reader->startElement(reinterpret_cast<const char *>(localname), sax->lastVocabulary == Vocabulary::feed,
                                  sax->lastVocabulary == Vocabulary::dublinCore, href ? &*href : nullptr,
                                  rel ? &*rel : nullptr, xmlBase ? &*xmlBase : nullptr, permalink);
    }

    static void endElement(void *context, const xmlChar *, const xmlChar *, const xmlChar *)
    {
        static_cast<FeedSax *>(context)->reader->endElement();
    }

    static void characters(void *context, const xmlChar *text, int length)
    {
        static_cast<FeedSax *>(context)->reader->characters(reinterpret_cast<const char *>(text), length);
    }

    static void error(void *, xmlErrorPtr) {}
};

FeedReader::FeedReader(QUrl base) : m_base(std::move(base)) {}

QByteArray FeedReader::cleaned(const QByteArray &data)
{
    // Blank lines before the XML declaration would make the parser ignore the declaration,
    // and with it the encoding it names.
    const qsizetype bom = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    qsizetype start = bom;
    while (start < data.size() && isBlank(static_cast<unsigned char>(data[start])))
        ++start;
    const bool declared = data.mid(start, 5) == "<?xml";

    const Declared encoding = encodingOf(data, declared ? start : -1);
    if (encoding.encoding == Encoding::Wide)
        return data;
    Cleaner cleaner(data, encoding.encoding);
    if (declared && start > bom)
        cleaner.skip(bom, start);
    if (encoding.encoding == Encoding::Windows1252) {
        // The declaration, which comes first, now names what the bytes will be.
        cleaner.replace(encoding.nameStart, encoding.nameEnd, "UTF-8");
        return cleaner.run(encoding.declarationEnd);
    }
    return cleaner.run(declared ? start : bom);
}

void FeedReader::read(const QByteArray &raw)
{
    const QByteArray data = cleaned(raw);
    if (data.isEmpty())
        return;
    xmlInitParser();

    xmlParserCtxtPtr context = xmlCreateMemoryParserCtxt(data.constData(), int(data.size()));
    if (!context)
        return;
    // The context owns its handler and frees it with itself.
    auto *handler = static_cast<xmlSAXHandler *>(xmlMalloc(sizeof(xmlSAXHandler)));
    if (!handler) {
        xmlFreeParserCtxt(context);
        return;
    }
    std::memset(handler, 0, sizeof *handler);
    handler->initialized = XML_SAX2_MAGIC;
    handler->startElementNs = FeedSax::startElement;
    handler->endElementNs = FeedSax::endElement;
    handler->characters = FeedSax::characters;
    handler->ignorableWhitespace = FeedSax::characters;
    handler->cdataBlock = FeedSax::characters;
    handler->serror = FeedSax::error;
    xmlFree(context->sax);
    context->sax = handler;
    FeedSax sax{this};
    context->userData = &sax;
    xmlCtxtUseOptions(context, XML_PARSE_RECOVER | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);

    xmlParseDocument(context);

    // A document that declares anything (an entity, an element) gets a tree of its own to
    // hold the declarations, even when parsing for events only; the context does not free it.
    if (context->myDoc) {
        xmlFreeDoc(context->myDoc);
        context->myDoc = nullptr;
    }
    xmlFreeParserCtxt(context);
}

QUrl FeedReader::currentBase() const
{
    return m_bases.isEmpty() ? m_base : m_bases.constLast().second;
}

void FeedReader::startElement(const char *name, bool feedVocabulary, bool dublinCore, const QByteArray *href,
                              const QByteArray *rel, const QByteArray *xmlBase, bool permalink)
{
    ++m_depth;
    if (xmlBase) {
        const QUrl base = currentBase();
        const QUrl declared(QString::fromUtf8(*xmlBase));
        m_bases.append({m_depth, base.isValid() ? base.resolved(declared) : declared});
    }

    if (m_field != Field::none) {
        // Markup inside a title ("Before <b>bold</b> after"): its text counts, a line break
        // as a space.
        m_fieldHadMarkup = true;
        if (std::strcmp(name, "br") == 0)
            m_text += ' ';
        return;
    }

    const std::string_view local(name);
    if (local == "rss" || local == "feed" || local == "RDF")
        m_isFeed = true;
    if (feedVocabulary && (local == "item" || local == "entry")) {
        m_inItem = true;
        m_itemDepth = m_depth;
        m_title.clear();
        m_link.clear();
        m_guid.clear();
        m_date.clear();
        m_updated.clear();
        return;
    }
    if (!m_inItem || m_depth != m_itemDepth + 1)
        return;

    Field field = Field::none;
    if (feedVocabulary) {
        if (local == "title") {
            field = Field::title;
        } else if (local == "link") {
            if (href) {
                // An Atom link: the page itself, not the feed, a file or the comments.
                const bool alternate = rel && *rel == "alternate";
                if ((!rel || rel->isEmpty() || alternate) && (m_link.isEmpty() || alternate)) {
                    m_link = QString::fromUtf8(*href).trimmed();
                    m_linkBase = currentBase();
                }
            } else {
                field = Field::link;
            }
        } else if (local == "pubDate" || local == "published") {
            field = Field::date;
        } else if (local == "updated") {
            field = Field::updated;
        } else if (local == "guid" && permalink) {
            field = Field::guid;
        }
    } else if (dublinCore && local == "date") {
        field = Field::date;
    }
    if (field != Field::none) {
        m_field = field;
        m_fieldDepth = m_depth;
        m_fieldHadMarkup = false;
        m_text.clear();
    }
}

void FeedReader::characters(const char *data, int length)
{
    if (m_field != Field::none)
        m_text.append(data, length);
}

void FeedReader::endElement()
{
    if (m_field != Field::none && m_depth == m_fieldDepth)
        finishField();
    else if (m_inItem && m_depth == m_itemDepth)
        endItem();
    if (!m_bases.isEmpty() && m_bases.constLast().first == m_depth)
        m_bases.removeLast();
    --m_depth;
}

void FeedReader::finishField()
{
    QString value = QString::fromUtf8(m_text).trimmed();
    switch (m_field) {
    case Field::title: m_title = m_fieldHadMarkup ? value.simplified() : value; break;
    case Field::link:
        if (m_link.isEmpty()) {
            m_link = value;
            m_linkBase = currentBase();
        }
        break;
    case Field::guid:
        if (m_guid.isEmpty()) {
            m_guid = value;
            m_guidBase = currentBase();
        }
        break;
    case Field::date: m_date = value; break;
    case Field::updated: m_updated = value; break;
    case Field::none: break;
    }
    m_field = Field::none;
    m_text.clear();
}

namespace {

QUrl resolvedLink(const QString &link, const QUrl &base)
{
    if (link.isEmpty())
        return {};
    QUrl url(link);
    if (!url.isValid())
        return {};
    if (url.isRelative() && base.isValid())
        return base.resolved(url);
    return url;
}

} // namespace

void FeedReader::endItem()
{
    m_inItem = false;
    if (m_title.isEmpty())
        return;
    QUrl url = resolvedLink(m_link, m_linkBase);
    if (!isWebLink(url))
        url = resolvedLink(m_guid, m_guidBase); // the permalink guid of an item without a link
    if (!isWebLink(url))
        return;
    m_items.append(Feeds::Item{m_title, url, Feeds::parseDate(m_date.isEmpty() ? m_updated : m_date)});
}

} // namespace pelko
