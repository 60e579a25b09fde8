#include "model/TopicFile.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace pelko::TopicFile {

QByteArray encodeFragment(const Topic &topic)
{
    // QJsonDocument writes keys sorted, four spaces per level. Inside the file's array every
    // line sits one level deeper; string values never hold a raw line break, so indenting
    // each line is exact.
    const QByteArray alone = QJsonDocument(topic.toJson()).toJson(QJsonDocument::Indented);
    QByteArray fragment;
    fragment.reserve(alone.size() + alone.count('\n') * 4);
    qsizetype start = 0;
    while (start < alone.size()) {
        qsizetype end = alone.indexOf('\n', start);
        if (end < 0)
            end = alone.size();
        if (!fragment.isEmpty())
            fragment.append('\n');
        fragment.append("    ", 4);
        fragment.append(alone.constData() + start, end - start);
        start = end + 1;
    }
    return fragment;
}

QByteArray assemble(const QList<QByteArray> &fragments)
{
    if (fragments.isEmpty())
        return QByteArrayLiteral("[\n]\n");
    qsizetype size = 4;
    for (const QByteArray &fragment : fragments)
        size += fragment.size() + 2;
    QByteArray file;
    file.reserve(size);
    file.append("[\n", 2);
    for (qsizetype i = 0; i < fragments.size(); ++i) {
        if (i > 0)
            file.append(",\n", 2);
        file.append(fragments[i]);
    }
    file.append("\n]\n", 3);
    return file;
}

QByteArray encode(const QList<Topic> &topics)
{
    QList<QByteArray> fragments;
    fragments.reserve(topics.size());
    for (const Topic &topic : topics)
        fragments.append(encodeFragment(topic));
    return assemble(fragments);
}

Decoded<QList<Topic>> decode(const QByteArray &bytes)
{
    return decodeJsonBytes<QList<Topic>>(bytes);
}

bool cleanSummary(QString &summary)
{
    static const QRegularExpression label(QStringLiteral(" · [A-ZÉ][a-zéèA-Z ]+$"));
    const QRegularExpressionMatch match = label.match(summary);
    if (!match.hasMatch())
        return false;
    summary.remove(match.capturedStart(), match.capturedLength());
    return true;
}

} // namespace pelko::TopicFile
