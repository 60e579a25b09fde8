#pragma once

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QXmlStreamReader>

namespace pelko::bench {

// Real text for generated topic lists, read at bench time from the feeds in the shared corpora (item
// titles and links, and the words of their descriptions and contents with the markup taken out): the bytes
// a topic takes, and what any compression makes of them, are those of a person's topics, not
// those of a few words repeated. A checkout without the corpora beside it takes the project's own
// real text instead: the interface's sentences in its ten languages (resources/i18n), with links
// made of their words.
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
                const QStringView element = xml.name();
                if (element == u"item" || element == u"entry") {
                    inItem = true;
                } else if (inItem && element == u"title") {
                    const QString title = xml.readElementText(QXmlStreamReader::IncludeChildElements)
                                              .replace(spaces, QStringLiteral(" "))
                                              .trimmed();
                    if (!title.isEmpty())
                        m_titles << title;
                } else if (inItem && element == u"link") {
                    // RSS: the link as the element's text; Atom: its href.
                    const QString href = xml.attributes().value(QLatin1String("href")).toString();
                    const QString link = href.isEmpty() ? xml.readElementText().trimmed() : href;
                    if (link.startsWith(QLatin1String("http")))
                        m_links << link;
                } else if (inItem &&
                           (element == u"description" || element == u"summary" || element == u"content" ||
                            element == u"encoded")) {
                    // The description's HTML as its text: markup out, entities read.
                    const QString html = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                    const QString plain =
                        QTextDocumentFragment::fromHtml(QString(html).replace(tags, QStringLiteral(" "))).toPlainText();
                    for (const QString &word : plain.split(spaces, Qt::SkipEmptyParts))
                        m_words << word;
                }
            }
        }
        if (isEmpty())
            readStringTables();
    }

    // The translations of the interface's texts: the longer ones as titles, all their words, and
    // a link per title on a site named after its language.
    void readStringTables()
    {
        m_titles.clear();
        m_links.clear();
        m_words.clear();
        static const QRegularExpression spaces(QStringLiteral("\\s+"));
        static const QRegularExpression placeholders(QStringLiteral("%[0-9n]"));
        const QDir dir(QStringLiteral(PELKO_SOURCE_DIR "/resources/i18n"));
        for (const QString &name : dir.entryList({"pelko_*.ts"}, QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString language = name.mid(6, name.size() - 9).toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
            QXmlStreamReader xml(&file);
            while (!xml.atEnd() && !xml.hasError()) {
                if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"translation")
                    continue;
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements)
                                         .replace(placeholders, QString())
                                         .replace(spaces, QStringLiteral(" "))
                                         .trimmed();
                if (text.isEmpty())
                    continue;
                const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                m_words << words;
                if (text.size() >= 20 && words.size() >= 3) {
                    m_titles << text;
                    QStringList slug;
                    for (const QString &word : words.mid(0, 6))
                        slug << QString::fromLatin1(QUrl::toPercentEncoding(word.toLower()));
                    m_links << QStringLiteral("https://%1.pelko.example/%2/%3")
                                   .arg(language)
                                   .arg(m_titles.size())
                                   .arg(slug.join(QLatin1Char('-')));
                }
            }
        }
    }

    QStringList m_titles;
    QStringList m_links;
    QStringList m_words;
};

} // namespace pelko::bench
