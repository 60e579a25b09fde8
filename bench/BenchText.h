#pragma once

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTextDocumentFragment>
#include <QXmlStreamReader>

namespace pelko::bench {

// Real text for generated stores, read at bench time from the feeds in the shared corpora (item
// titles and links, and the words of their descriptions and contents with the markup taken out): the bytes
// a topic takes, and what any compression makes of them, are those of a person's store, not
// those of a few words repeated.
class CorpusText {
public:
    // The corpus, read once.
    static const CorpusText &instance()
    {
        static const CorpusText text;
        return text;
    }

    // Whether the feeds could be read (a bench without them skips).
    bool isEmpty() const { return m_titles.isEmpty() || m_links.isEmpty() || m_words.isEmpty(); }

    // A title of 40 to 110 characters: the `seed`-th item title, followed by the next ones while
    // it is shorter than 40, cut at 110.
    QString title(int seed) const
    {
        QString text = m_titles.value(seed % m_titles.size());
        for (int next = seed + 1; text.size() < 40; ++next)
            text += QStringLiteral(" — ") + m_titles.value(next % m_titles.size());
        return text.left(110).trimmed();
    }

    // `count` consecutive words of the descriptions, starting at a place given by `seed`, as a
    // sentence ending with a full stop.
    QString words(int count, int seed) const
    {
        const qsizetype start = (qsizetype(seed) * 7919) % m_words.size();
        QStringList out;
        out.reserve(count);
        for (int i = 0; i < count; ++i)
            out << m_words[(start + i) % m_words.size()];
        QString text = out.join(QLatin1Char(' '));
        if (!text.endsWith(QLatin1Char('.')))
            text += QLatin1Char('.');
        return text;
    }

    // The `seed`-th item link.
    QString link(int seed) const { return m_links.value(seed % m_links.size()); }

private:
    CorpusText()
    {
        static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
        static const QRegularExpression spaces(QStringLiteral("\\s+"));
        const QDir dir(QStringLiteral(PELKO_CORPORA_DIR "/feeds"));
        for (const QString &name : dir.entryList({"*.rss", "*.atom", "*.xml", "*.rdf"}, QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            QXmlStreamReader xml(&file);
            bool inItem = false;
            while (!xml.atEnd() && !xml.hasError()) {
                if (xml.readNext() != QXmlStreamReader::StartElement) {
                    if (xml.isEndElement() && (xml.name() == u"item" || xml.name() == u"entry"))
                        inItem = false;
                    continue;
                }
                const QStringView name = xml.name();
                if (name == u"item" || name == u"entry") {
                    inItem = true;
                } else if (inItem && name == u"title") {
                    const QString title = xml.readElementText(QXmlStreamReader::IncludeChildElements)
                                              .replace(spaces, QStringLiteral(" "))
                                              .trimmed();
                    if (!title.isEmpty())
                        m_titles << title;
                } else if (inItem && name == u"link") {
                    // RSS: the link as the element's text; Atom: its href.
                    const QString href = xml.attributes().value(QLatin1String("href")).toString();
                    const QString link = href.isEmpty() ? xml.readElementText().trimmed() : href;
                    if (link.startsWith(QLatin1String("http")))
                        m_links << link;
                } else if (inItem &&
                           (name == u"description" || name == u"summary" || name == u"content" || name == u"encoded")) {
                    // The description's HTML as its text: markup out, entities read.
                    const QString html = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                    const QString plain =
                        QTextDocumentFragment::fromHtml(QString(html).replace(tags, QStringLiteral(" "))).toPlainText();
                    for (const QString &word : plain.split(spaces, Qt::SkipEmptyParts))
                        m_words << word;
                }
            }
        }
    }

    QStringList m_titles;
    QStringList m_links;
    QStringList m_words;
};

} // namespace pelko::bench
