#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace pelko {

// The [Desktop Entry] group of one XDG desktop entry file, read by a small reader of our own
// (QSettings would mangle its lists and escapes). Localised keys ("Name[fr]") are left aside.
class DesktopEntry {
public:
    static constexpr qint64 kMaxFileSize = qint64(256) * 1024;

    // Reads the file; nothing when it cannot be read, is too big or has no [Desktop Entry] group.
    static std::optional<DesktopEntry> read(const QString &path);
    static std::optional<DesktopEntry> parse(const QString &text);

    // The value of a key with its escapes (\s \n \t \r \\) decoded; empty when absent.
    QString value(const QString &key) const;
    bool contains(const QString &key) const { return m_values.contains(key); }
    // A boolean key: "true" (or "1") is true; anything else or a missing key is false.
    bool flag(const QString &key) const;
    // A list key split at ";" (an escaped "\;" stays in its item); empty items dropped.
    QStringList list(const QString &key) const;

private:
    QHash<QString, QString> m_values; // raw values, as written
};

} // namespace pelko
