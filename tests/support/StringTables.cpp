/*
 * Locates a language's editable table and reads it in one streaming pass over its XML.
 * readStringTable remembers the latest context name and hands each message element to readMessage,
 * which consumes it with the same reader and stops on its end tag. The reader's position is
 * shared, so a change to how far one function reads alters where the other resumes.
 */
#include "support/StringTables.h"

#include "judging/AppLanguage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace pelko::test {

QString sourceStringTable(const QString &code)
{
    const QString name = QFileInfo(AppLanguage::tablePath(code)).completeBaseName();
    return QDir(QStringLiteral(PELKO_SOURCE_DIR "/resources/i18n")).filePath(name + QStringLiteral(".ts"));
}

namespace {

// The message whose start the reader stands on, read to its end.
TableMessage readMessage(QXmlStreamReader &xml, const QString &context)
{
    // The plural flag is an attribute of the start tag, so it has to be read before the reader
    // moves on.
    TableMessage message{context, {}, {}, xml.attributes().value(QStringLiteral("numerus")) == u"yes", {}, {}};
    // atEnd() also becomes true on an XML error, so a broken table ends the loop instead of
    // spinning.
    while (!(xml.isEndElement() && xml.name() == u"message") && !xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"source") {
            message.source = xml.readElementText();
        } else if (xml.name() == u"comment") {
            message.comment = xml.readElementText();
        } else if (xml.name() == u"translation") {
            message.type = xml.attributes().value(QStringLiteral("type")).toString();
            // By default readElementText raises an error on child elements, so a plural
            // translation is walked form by form instead.
            if (!message.numerus) {
                message.translations << xml.readElementText();
                continue;
            }
            while (!(xml.isEndElement() && xml.name() == u"translation") && !xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == u"numerusform")
                    message.translations << xml.readElementText();
            }
        }
    }
    return message;
}

} // namespace

StringTableFile readStringTable(const QString &path)
{
    StringTableFile table;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        table.error = path + QStringLiteral(" cannot be opened");
        return table;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"TS")
            table.language = xml.attributes().value(QStringLiteral("language")).toString();
        else if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            table.messages << readMessage(xml, context);
    }
    // Messages gathered before the error stay in the table.
    if (xml.hasError())
        table.error = path + QStringLiteral(": ") + xml.errorString();
    return table;
}

} // namespace pelko::test
