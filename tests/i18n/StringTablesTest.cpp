// Every interface text of the code has a finished translation in each shipped string table, with
// the same placeholders, and the code's texts are all where lupdate (and so the tables) can see them.

#include "support/StringTables.h"
#include "app/InterfaceLanguage.h"
#include "judging/AppLanguage.h"
#include "support/Waits.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <map>

namespace pelko {
namespace {

using Message = test::TableMessage;
using Key = std::tuple<QString, QString, QString>;

// The messages of a table by context, source and comment; the language it names in `language`.
std::map<Key, Message> readTable(const QString &path, QString *language = nullptr)
{
    const test::StringTableFile table = test::readStringTable(path);
    EXPECT_TRUE(table.error.isEmpty()) << table.error.toStdString();
    if (language)
        *language = table.language;
    std::map<Key, Message> out;
    for (const Message &message : table.messages)
        out[{message.context, message.source, message.comment}] = message;
    return out;
}

QSet<QString> placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%(L?[1-9]|n)"));
    QSet<QString> out;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        out.insert(it.next().captured(1));
    return out;
}

struct CodeTexts {
    std::map<Key, Message> messages;
    QString warnings;
};

// What lupdate finds in the sources now (the tables in the repository may lag behind). It is told
// where includes start from, so that a class whose header lies in another folder keeps its namespace.
const CodeTexts &codeTexts()
{
    static const CodeTexts texts = [] {
        CodeTexts out;
        QTemporaryDir folder;
        const QString table = folder.filePath(QStringLiteral("code.ts"));
        QProcess lupdate;
        lupdate.start(QStringLiteral(PELKO_LUPDATE),
                      {QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-source-language"),
                       QStringLiteral("fr"), QStringLiteral(PELKO_SOURCE_DIR "/src"), QStringLiteral("-I"),
                       QStringLiteral(PELKO_SOURCE_DIR "/src"), QStringLiteral("-ts"), table});
        EXPECT_TRUE(lupdate.waitForFinished(pelko::test::waitMs()));
        out.warnings = QString::fromUtf8(lupdate.readAllStandardError());
        out.messages = readTable(table);
        return out;
    }();
    return texts;
}

QStringList offeredLanguages()
{
    QStringList out;
    for (const auto &option : AppLanguage::options()) {
        if (option.code != QString::fromUtf16(AppLanguage::defaultCode))
            out << option.code;
    }
    return out;
}

TEST(StringTables, TheCodeKeepsItsTextsWhereTheTablesCanSeeThem)
{
    const CodeTexts &code = codeTexts();
    ASSERT_GT(code.messages.size(), 300u) << "lupdate found too few texts: " << code.warnings.toStdString();
    // A tr() in a class without Q_OBJECT, or in a free function, gets a context the running
    // program does not use: its translation would never show.
    EXPECT_FALSE(code.warnings.contains(QStringLiteral("lacks Q_OBJECT"))) << code.warnings.toStdString();
    // A Q_DECLARE_TR_FUNCTIONS struct declared inside a function gets its own name as context.
    static const QRegularExpression namespaceOnly(QStringLiteral("^((pelko)(::[a-z]\\w*)*|Strings)$"));
    for (const auto &[key, message] : code.messages)
        EXPECT_FALSE(namespaceOnly.match(message.context).hasMatch())
            << "tr() outside a class in context " << message.context.toStdString() << ": "
            << message.source.toStdString();
}

TEST(StringTables, NoTextGoesThroughAWrapperLupdateCannotSee)
{
    // translate(const char *text) { return QCoreApplication::translate("Ctx", text); } hides every
    // text handed to it from lupdate: use tr() in a Q_OBJECT class, or a struct with
    // Q_DECLARE_TR_FUNCTIONS(Ctx) and Struct::tr("…").
    static const QRegularExpression wrapper(
        QStringLiteral("\\b\\w+\\s*\\(\\s*const char\\s*\\*\\s*(\\w+)[^)]*\\)\\s*(const\\s*)?\\{\\s*return\\s+"
                       "(QCoreApplication|QObject)::(translate|tr)\\s*\\(([^,;]*,\\s*)?\\1\\b"));
    QDirIterator files(QStringLiteral(PELKO_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QDir::Files, QDirIterator::Subdirectories);
    int scanned = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        ++scanned;
        const QString text = QString::fromUtf8(file.readAll());
        const auto match = wrapper.match(text);
        EXPECT_FALSE(match.hasMatch()) << file.fileName().toStdString() << ": " << match.captured(0).toStdString();
    }
    EXPECT_GT(scanned, 100);
    // The pattern finds the wrapper it is meant to find.
    EXPECT_TRUE(wrapper
                    .match(QStringLiteral("QString translated(const char *text)\n{\n    return "
                                          "QCoreApplication::translate(\"X\", text);\n}"))
                    .hasMatch());
}

class StringTable : public testing::TestWithParam<QString> {};

TEST_P(StringTable, TranslatesEveryTextOfTheCodeWithTheSamePlaceholders)
{
    QString language;
    const auto table = readTable(test::sourceStringTable(GetParam()), &language);
    ASSERT_FALSE(table.empty()) << test::sourceStringTable(GetParam()).toStdString();
    QString expectedLanguage = GetParam();
    expectedLanguage.replace(QLatin1Char('-'), QLatin1Char('_'));
    EXPECT_EQ(language, expectedLanguage);
    int missing = 0;
    for (const auto &[key, wanted] : codeTexts().messages) {
        const auto found = table.find(key);
        const std::string where = wanted.context.toStdString() + " / " + wanted.source.toStdString();
        if (found == table.end() || !found->second.type.isEmpty()) {
            if (++missing <= 15)
                ADD_FAILURE() << GetParam().toStdString() << ": no finished translation for " << where;
            continue;
        }
        const Message &message = found->second;
        ASSERT_FALSE(message.translations.isEmpty()) << where;
        for (const auto &translation : message.translations) {
            EXPECT_FALSE(translation.trimmed().isEmpty() && !wanted.source.trimmed().isEmpty())
                << GetParam().toStdString() << ": empty translation for " << where;
            QSet<QString> want = placeholders(wanted.source);
            QSet<QString> got = placeholders(translation);
            // A plural form may spell out "one" instead of showing the count.
            if (wanted.numerus && !got.contains(QStringLiteral("n")))
                want.remove(QStringLiteral("n"));
            EXPECT_EQ(got, want) << GetParam().toStdString() << ": placeholders differ for " << where << " -> "
                                 << translation.toStdString();
        }
    }
    EXPECT_EQ(missing, 0) << GetParam().toStdString() << ": texts without a finished translation";
}

TEST_P(StringTable, LoadsAndChangesTheInterfaceTexts)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(AppLanguage::tablePath(GetParam()))) << GetParam().toStdString();
    EXPECT_TRUE(app::shippedLanguages().contains(GetParam()));
    const QString french = QStringLiteral("Réglages");
    const QString translated = translator.translate("ScreenRegistry", "Réglages");
    EXPECT_FALSE(translated.isEmpty());
    EXPECT_NE(translated, french);
}

INSTANTIATE_TEST_SUITE_P(Offered, StringTable, testing::ValuesIn(offeredLanguages()),
                         [](const testing::TestParamInfo<QString> &tested) {
                             QString name = tested.param;
                             name.remove(QLatin1Char('-'));
                             return name.toStdString();
                         });

} // namespace
} // namespace pelko
