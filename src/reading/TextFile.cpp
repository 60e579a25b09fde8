#include "reading/TextFile.h"

#include <QFile>
#include <QStringDecoder>

namespace pelko {

std::optional<QString> readUtf8File(const QString &path, qint64 maxBytes)
{
    QFile file(path);
    if (file.size() > maxBytes || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The size may change between the check and the read: read one byte past the cap to know.
    const QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes)
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

} // namespace pelko
