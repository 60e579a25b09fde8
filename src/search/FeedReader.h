#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

namespace pelko {

namespace Feeds {

// One item of a news feed.
struct Item {
    QString title;                 // trimmed, never empty
    QUrl url;                      // always a web link (http/https with a host)
    std::optional<QDateTime> date; // the publication date when one could be read

    friend bool operator==(const Item &, const Item &) = default;
};

} // namespace Feeds

// Reads the items of one RSS 2.0, RSS 1.0 (RDF) or Atom document. The XML is read in recovery
// mode after a cleaning pass, so the odd bytes of real feeds (an HTML entity such as &nbsp;, a
// bare "&" or "<", a control character, a stray Latin-1 byte, HTML left open in a description)
// cost at most the text around them, never the items after them, and never change how the
// rest of the document is read. No entity declared by the document is expanded and nothing
// outside the bytes given is ever loaded.
//
// Only the feed's own vocabularies give an item its title, link and date: RSS 2.0 elements
// without a namespace, Atom, RSS 1.0 and Dublin Core dates (a podcast's <itunes:title> is not
// the title). An Atom link counts when its rel is "alternate" or absent; an RSS item without a
// link takes its permalink <guid>.
class FeedReader {
public:
    // `base` is the document's own address: relative item links resolve against it (and
    // against any xml:base on the way).
    explicit FeedReader(QUrl base = {});

    // Reads one document; call once per reader.
    void read(const QByteArray &data);

    // Whether an element named "rss", "feed" or "RDF" was met.
    bool isFeed() const { return m_isFeed; }
    const QList<Feeds::Item> &items() const { return m_items; }

    // The bytes as the XML parser gets them. Nothing changes in a UTF-16 or UTF-32 document.
    // Otherwise: blank lines before the XML declaration dropped; C0 control characters (other
    // than tab, line feed and carriage return) removed; in a UTF-8 document, each byte that is
    // not part of valid UTF-8 taken as a Windows-1252 character; a document declared in
    // Windows-1252 or a name browsers read as it (Latin-1, ASCII) written in UTF-8, its
    // declaration saying so. Outside CDATA sections,
    // comments and declarations: every reference written as a numeric one (the five of XML and
    // every named reference of HTML5; a numeric reference to a Windows-1252 byte as the
    // character it means), and every "&" that begins no such reference, and every "<" that
    // begins no markup, written as a character reference; a void HTML element left open
    // ("<br>") closed on the spot; an end tag that closes no open element dropped, and the
    // elements left open inside the one it closes closed with it. Text that no item field reads
    // (descriptions, contents, comments) is left out.
    static QByteArray cleaned(const QByteArray &data);

private:
    friend struct FeedSax;
    // The item field whose text is being collected.
    enum class Field { none, title, link, date, updated, guid };

    void startElement(const char *name, bool feedVocabulary, bool dublinCore, const QByteArray *href,
                      const QByteArray *rel, const QByteArray *xmlBase, bool permalink);
    void characters(const char *data, int length);
    void endElement();
    QUrl currentBase() const;
    void finishField();
    void endItem();

    QUrl m_base;
    QList<std::pair<qsizetype, QUrl>> m_bases; // xml:base in force from each depth on
    QList<Feeds::Item> m_items;
    bool m_isFeed = false;
    qsizetype m_depth = 0;
    bool m_inItem = false;
    qsizetype m_itemDepth = 0;

    Field m_field = Field::none;
    qsizetype m_fieldDepth = 0;
    bool m_fieldHadMarkup = false;
    QByteArray m_text;

    QString m_title;
    QString m_link;
    QUrl m_linkBase;
    QString m_guid;
    QUrl m_guidBase;
    QString m_date;
    QString m_updated;
};

} // namespace pelko
