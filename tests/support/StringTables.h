#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace pelko::test {

// The editable string table (.ts, under resources/i18n) of an interface language code ("de",
// "pt-BR"): the one the application's compiled table (AppLanguage::tablePath) is built from.
QString sourceStringTable(const QString &code);

// One message of an editable string table: where it stands (its context), its French source and
// its comment, and what the table gives for it: one translation, or its plural forms for a count
// (`numerus`), in a state (`type`: empty when finished, else "unfinished", "vanished" or
// "obsolete").
struct TableMessage {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    QString type;
    QStringList translations;
};

// An editable string table as read: the language it names and its messages in file order.
// `error` says what kept the file from being read whole (it cannot be opened, or its XML is
// broken), and is empty when it was read whole.
struct StringTableFile {
    QString language;
    QList<TableMessage> messages;
    QString error;
};
StringTableFile readStringTable(const QString &path);

} // namespace pelko::test
