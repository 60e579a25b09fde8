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
    QString title;                  // trimmed, never empty
    QUrl url;                       // always a web link (http/https with a host)
    std::optional<QDateTime> date;  // the publication date when one could be read

    friend bool operator==(const Item &, const Item &) = default;
};

} // namespace Feeds

// Reads the items of one RSS 2.0, RSS 1.0 (RDF) or Atom document. The XML is read in recovery
// mode, so the odd bytes of real feeds (an undeclared entity such as &nbsp;, a bare "&", a
// control character, a stray Latin-1 byte) cost at most the text around them, never the items
// after them. No entity declared by the document is expanded and nothing outside the bytes
// given is ever loaded.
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

    // The bytes as the XML parser gets them: C0 control characters (other than tab, line feed
    // and carriage return) removed; in a UTF-8 document, each byte that is not part of valid
    // UTF-8 taken as a Windows-1252 character; outside CDATA sections and comments, each named
    // HTML reference that XML does not know (such as &nbsp;) written as a numeric reference and
    // each void HTML element left open ("<br>") closed on the spot.
    static QByteArray cleaned(const QByteArray &data);

    // Callbacks of the XML parser (local names, namespaces processed).
    void startElement(const QByteArray &name, const std::optional<QByteArray> &href, const QByteArray &rel,
                      const std::optional<QByteArray> &xmlBase);
    void characters(const char *data, int length);
    void endElement(const QByteArray &name);

private:
    QUrl resolved(const QString &link) const;
    void takeChild(const QByteArray &name, const QUrl &base);
    void endItem();

    QUrl m_base;
    QList<QUrl> m_bases; // xml:base in force at each open element
    QList<Feeds::Item> m_items;
    bool m_isFeed = false;
    bool m_inItem = false;
    qsizetype m_itemDepth = 0;
    QByteArray m_text;
    QString m_title;
    QString m_link;
    QUrl m_linkBase;
    QString m_date;
};

} // namespace pelko
