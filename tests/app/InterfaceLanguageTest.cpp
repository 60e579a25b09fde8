/*
 * Checks that the language installed at start reaches the texts that depend on it: translated
 * strings, Qt's own words, dates, key names, learned reflexes and the prompts given to the agent.
 * A typical test stores a code in a memory store, calls installInterfaceLanguage with a list of
 * system languages, then reads the texts back. The state is shared by the whole process
 * (translators owned by the application, the default locale, the current language), so the fixture
 * undoes it after each test, and some loops do so between turns. The relaunch tests start small
 * shell scripts in place of the program.
 */
#include "app/InterfaceLanguage.h"
#include "agent/PipelineResource.h"
#include "base/KeyValueStore.h"
#include "design/KeyText.h"
#include "judging/AppLanguage.h"
#include "judging/BriefWriter.h"
#include "judging/Calibration.h"
#include "judging/Judge.h"
#include "judging/Reflex.h"
#include "model/DateText.h"
#include "model/Preferences.h"
#include "search/Profile.h"
#include "support/TempHome.h"
#include "support/TestContext.h"
#include "support/Topics.h"
#include "support/Waits.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTest>
#include <QTranslator>

namespace pelko {
namespace {

// Stores the interface language as the settings pane does.
void chooseLanguage(base::KeyValueStore &store, const QString &code)
{
    // Preferences needs an accent state to be built; it plays no part here. The choice outlives
    // both objects because it is written to the store, which is what installInterfaceLanguage
    // reads.
    AccentState accent;
    Preferences(store, accent).setChosenLanguage(code);
}

// The path of Qt's own table that `translator` loaded, or nothing when it is one of ours.
QString qtTable(const QTranslator *translator)
{
    // The file name decides: Qt's tables start with "qt_". Comparing the result with filePath()
    // thus tells the two kinds apart, equal for Qt's and different for ours. A translator without
    // a file gives an empty string on both sides, so callers test for that first.
    return QFileInfo(translator->filePath()).fileName().startsWith(QLatin1String("qt_")) ? translator->filePath()
                                                                                         : QString();
}

// Removes the translators a test installed and puts the current language back, with the key
// names the test program starts with.
class InterfaceLanguageTest : public ::testing::Test {
protected:
    // The order matters: the removal also deletes the translator holding the key names, so they
    // are installed again at the end, once the current language is French.
    void TearDown() override
    {
        removeTranslators();
        AppLanguage::setCurrent("fr");
        design::installKeyNames(*QCoreApplication::instance());
    }

    // The application as it starts: no string table, no key names.
    void removeTranslators()
    {
        // Installing a language changes the default locale too, so it is put back along with the
        // translators.
        QLocale::setDefault(m_locale);
        // Reaches the translators that are children of the application. findChildren returns a
        // list of its own, so deleting them does not disturb the walk.
        for (auto *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

private:
    // A default-built QLocale copies the default in force when the fixture is constructed, which
    // is before the test body installs a language.
    const QLocale m_locale;
};

// Dates shown in the interface follow its language, whatever the system's locale.
TEST_F(InterfaceLanguageTest, DatesFollowTheInterfaceLanguage)
{
    const QDateTime morning = test::utc("2026-10-26T07:05:00Z");
    const std::pair<const char *, const char *> cases[] = {
        {"de", "26. Oktober"}, {"ja", "10月26日"}, {"fr", "26 octobre"}};
    // Nothing is removed between turns, so each installation must also win over the locale left by
    // the one before.
    for (const auto &[code, shown] : cases) {
        SCOPED_TRACE(code);
        base::MemoryKeyValueStore store;
        chooseLanguage(store, QString::fromLatin1(code));
        // The system language given is English, which is none of the cases: the returned code can
        // come from the stored choice alone.
        ASSERT_EQ(app::installInterfaceLanguage(*QCoreApplication::instance(), store, {"en-US"}),
                  QString::fromLatin1(code));
        EXPECT_EQ(dateText::dayMonthLong(morning), QString::fromUtf8(shown));
    }
}

// The program installs its language before anything names a key: the key names come with it,
// whatever string table went in first, in every language.
TEST_F(InterfaceLanguageTest, KeysAreNamedInTheLanguageInstalledAtStart)
{
    struct Case {
        const char *code;
        const char *arrows, *space, *search;
    };
    // Each row names its type so that the loop's list has one element type to deduce. The arrows
    // are the same in the three languages, while the names of Shift, Ctrl and Space change.
    for (const Case &c : {Case{"fr", "↑ ↓", "Maj+Espace", "Ctrl+K"}, Case{"de", "↑ ↓", "Umschalt+Leertaste", "Strg+K"},
                          Case{"en", "↑ ↓", "Shift+Space", "Ctrl+K"}}) {
        SCOPED_TRACE(c.code);
        // Starts each turn as the program does, without the key names left by the previous
        // language or by the test program.
        removeTranslators();
        base::MemoryKeyValueStore store;
        chooseLanguage(store, QString::fromLatin1(c.code));
        ASSERT_EQ(app::installInterfaceLanguage(*QCoreApplication::instance(), store, {"fr-FR"}),
                  QString::fromLatin1(c.code));
        EXPECT_EQ(design::keysText({Qt::Key_Up, Qt::Key_Down}), QString::fromUtf8(c.arrows));
        EXPECT_EQ(design::keyText(Qt::ShiftModifier | Qt::Key_Space), QString::fromUtf8(c.space));
        EXPECT_EQ(design::keyText(Qt::ControlModifier | Qt::Key_K), QString::fromUtf8(c.search));
    }
}

TEST_F(InterfaceLanguageTest, EnglishAndFrenchShip)
{
    const QStringList shipped = app::shippedLanguages();
    EXPECT_TRUE(shipped.contains("fr"));
    EXPECT_TRUE(shipped.contains("en"));
    // French needs no table to count as shipped, because the source strings are already French.
    // Each other code needs a file where AppLanguage looks for it, or its texts would stay in
    // French.
    for (const auto &code : shipped)
        EXPECT_TRUE(code == "fr" || QFile::exists(AppLanguage::tablePath(code))) << code.toStdString();
}

TEST_F(InterfaceLanguageTest, ChosenLanguageIsLoadedAtStart)
{
    base::MemoryKeyValueStore store;
    chooseLanguage(store, QStringLiteral("en"));
    // German is a shipped language as well, so this shows the choice winning over the system's
    // language and not merely filling a gap.
    EXPECT_EQ(app::installInterfaceLanguage(*QCoreApplication::instance(), store, {"de-DE"}), "en");
    EXPECT_EQ(AppLanguage::current(), "en");
    // The lookup key is the French source text; if no English table were loaded it would come back
    // unchanged.
    EXPECT_EQ(QCoreApplication::translate("Gallery", "Ta stack"), "Your stack");
}

TEST_F(InterfaceLanguageTest, LearnedTextsFollowTheInterfaceLanguageButInstructionsStayEnglish)
{
    base::MemoryKeyValueStore store;
    chooseLanguage(store, QStringLiteral("en"));
    // With no system language at all, the stored choice is enough.
    ASSERT_EQ(app::installInterfaceLanguage(*QCoreApplication::instance(), store, {}), "en");

    const QDateTime now = test::utc("2026-10-26T08:00:00Z");
    QList<Topic> topics;
    // `pelko` is a score here. Each topic is corrected three points down (7 to 4, 8 to 5, 6 to 3,
    // 9 to 6), which gives the four corrections and the average of -3 expected below.
    for (const int pelko : {7, 8, 6, 9}) {
        Topic topic;
        topic.title = QStringLiteral("t");
        topic.score = pelko;
        topic.project = QStringLiteral("Kovalo");
        Correction correction;
        correction.score = pelko - 3;
        // A day before `now`, the time handed to derive(), so that the corrections are recent.
        correction.at = now.addDays(-1);
        topic.correction = correction;
        topics << topic;
    }
    const QList<Reflex> reflexes = Reflex::derive(topics, std::nullopt, now);
    ASSERT_FALSE(reflexes.isEmpty());
    EXPECT_EQ(reflexes[0].title, "Topics about Kovalo matter less to you than I thought.");
    // Text for the person uses the typographic minus sign, U+2212; the instruction below keeps a
    // plain hyphen.
    EXPECT_EQ(reflexes[0].evidence, "4 corrections, \u22123 on average");
    // The wording is fixed English whatever the interface language, so it must not go through
    // translation.
    EXPECT_EQ(reflexes[0].instruction,
              "The person corrected the score of 4 items topics about kovalo by -3 on "
              "average: score such items 3 points lower.");
    EXPECT_EQ(Reflex::groupTitle(Reflex::Group::waits), "What waits");

    // The topic's title is just "t", so the hint below can name Kovalo from the project alone.
    Topic kept = topics[0];
    EXPECT_EQ(Calibration::hint(kept, TopicStatus::program), "\u201cKovalo\u201d interests you");
    EXPECT_EQ(Calibration::label(Calibration::Fit::right), "Just right");
}

TEST_F(InterfaceLanguageTest, WithoutChoiceTheSystemsShippedLanguageIsLoaded)
{
    base::MemoryKeyValueStore store;
    // Nothing is stored. Swedish comes first but is not shipped, so the next entry is tried, and
    // en-US matches "en" without its region.
    EXPECT_EQ(app::installInterfaceLanguage(*QCoreApplication::instance(), store, {"sv-SE", "en-US"}), "en");
    EXPECT_EQ(QCoreApplication::translate("Gallery", "Ta stack"), "Your stack");
}

TEST_F(InterfaceLanguageTest, NothingShippedMatchingMeansFrenchWithoutTranslator)
{
    base::MemoryKeyValueStore store;
    // A stored choice that is not shipped is passed over; the system's Danish is not shipped
    // either, which leaves French.
    chooseLanguage(store, QStringLiteral("sv"));
    EXPECT_EQ(app::installInterfaceLanguage(*QCoreApplication::instance(), store, {"da-DK"}), "fr");
    EXPECT_EQ(AppLanguage::current(), "fr");
    EXPECT_EQ(QCoreApplication::translate("Gallery", "Ta stack"), "Ta stack");
    // Of the application's string tables, only French's own table of plural forms is installed
    // (key names are no table); Qt's own texts are in French too.
    const QList<QTranslator *> translators = QCoreApplication::instance()->findChildren<QTranslator *>();
    // The empty-path test leaves out the key names, and the comparison with qtTable() leaves out
    // Qt's table. What remains must be the single French table.
    EXPECT_EQ(
        std::count_if(translators.begin(), translators.end(),
                      [](const QTranslator *t) { return !t->filePath().isEmpty() && t->filePath() != qtTable(t); }),
        1);
    // This context belongs to Qt, so the French word proves that Qt's own table was loaded too.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annuler");
}

// Qt's own texts (standard buttons, the folder picker) speak the interface language, whatever the
// system's; a language Qt has no table for would leave them in English, never in another one.
TEST_F(InterfaceLanguageTest, QtsOwnTextsFollowTheInterfaceLanguage)
{
    const std::pair<const char *, const char *> cases[] = {
        {"fr", "Annuler"},           {"en", "Cancel"},
        {"de", "Abbrechen"},         {"es", "Cancelar"},
        {"it", "Annulla"},           {"pt-BR", "Cancelar"},
        {"nl", "Annuleren"},         {"ja", "\u30ad\u30e3\u30f3\u30bb\u30eb"},
        {"zh-Hans", "\u53d6\u6d88"}, {"ko", "\ucde8\uc18c"}};
    for (const auto &[code, cancel] : cases) {
        SCOPED_TRACE(code);
        // Clears the previous turn's tables. Otherwise a language whose Qt table was missing could
        // be answered by the one before: "en" after "fr" would give "Annuler".
        TearDown();
        base::MemoryKeyValueStore store;
        chooseLanguage(store, QString::fromLatin1(code));
        // Swedish is not shipped, so the system list cannot account for the returned code.
        ASSERT_EQ(app::installInterfaceLanguage(*QCoreApplication::instance(), store, {"sv-SE"}),
                  QString::fromLatin1(code));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(cancel));
        // The folder picker's own words.
        if (std::string(code) != "en") {
            // English is left out because the source text is itself English and would come back
            // the same. For the others it is enough that the text changed.
            EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), "Look in:");
        }
    }
}

TEST_F(InterfaceLanguageTest, RelaunchStartsTheNewProcessThenQuitsFromTheEventLoop)
{
    test::TempHome home;
    const QString marker = home.filePath("started");
    // The script writes each argument followed by "|", then the variable PELKO_RELAUNCHED_FROM,
    // into a temporary file that it renames at the end. The marker therefore appears with its
    // whole content, and waiting for it to exist is enough.
    const QString script = home.write("fake-pelko",
                                      "#!/bin/sh\nprintf '%s|' \"$@\" > \"$1.tmp\"\n"
                                      "printf '%s' \"$PELKO_RELAUNCHED_FROM\" >> \"$1.tmp\"\n"
                                      "mv \"$1.tmp\" \"$1\"\n");
    // The script is started as a program, so it needs the execute permission.
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    int quits = 0;
    // The marker's path is the first argument, which the script reads as $1. The last field is the
    // settings pane to reopen, none here.
    ASSERT_TRUE(app::relaunch({script, {marker, "--flag"}, [&] { ++quits; }, std::nullopt}));
    EXPECT_EQ(quits, 0) << "the quit waits for the event loop";
    // Waiting turns the event loop, which is what lets the queued quit run while the script does
    // its work.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker) && quits > 0; }, pelko::test::waitMs()));
    EXPECT_EQ(quits, 1);

    QFile file(marker);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // With the marker's path and "--flag" as arguments, the content is the path, "|--flag|", then
    // the id of this process, which the new one receives as the one it was started from.
    EXPECT_EQ(QString::fromUtf8(file.readAll()),
              marker + "|--flag|" + QString::number(QCoreApplication::applicationPid()));
}

// After a change of language the new instance opens on the settings pane the person was in; it
// takes that wish from its environment once, so nothing it starts later inherits it.
TEST_F(InterfaceLanguageTest, TheNewInstanceOpensOnTheSettingsPaneThePersonWasIn)
{
    test::TempHome home;
    const QString marker = home.filePath("pane");
    const QString script = home.write("fake-pelko",
                                      "#!/bin/sh\nprintf '%s' \"$PELKO_REOPEN_SETTINGS\" > \"$1.tmp\"\n"
                                      "mv \"$1.tmp\" \"$1\"\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The pane travels in the environment and not among the arguments, so the script still
    // receives the marker alone.
    ASSERT_TRUE(app::relaunch({script, {marker}, [] {}, app::SettingsPane::appearance}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }, pelko::test::waitMs()));
    QFile file(marker);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), QStringLiteral("Apparence"));

    // From here the test plays the new instance: the variable is set in this process, as a
    // relaunch would have left it.
    test::ScopedEnv env("PELKO_REOPEN_SETTINGS", "Apparence");
    // Taking the pane also unsets the variable, so the second call below finds nothing.
    EXPECT_EQ(app::takeReopenedSettings(), std::optional<app::SettingsPane>(app::SettingsPane::appearance));
    EXPECT_FALSE(qEnvironmentVariableIsSet("PELKO_REOPEN_SETTINGS"));
    EXPECT_EQ(app::takeReopenedSettings(), std::nullopt);
}

TEST_F(InterfaceLanguageTest, RelaunchThatCannotStartDoesNotQuit)
{
    test::TempHome home;
    int quits = 0;
    // The path lies in the temporary home and no such file was created. The failure must be known
    // from the return value, since the person would otherwise lose the running program with
    // nothing to replace it.
    EXPECT_FALSE(app::relaunch({home.filePath("missing-program"), {}, [&] { ++quits; }, std::nullopt}));
    // A quit would come as a queued call: deliver every posted event, then look.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(quits, 0);
}

TEST_F(InterfaceLanguageTest, CurrentProcessRelaunchUsesTheSameProgramAndArguments)
{
    const auto how = app::currentProcessRelaunch();
    EXPECT_EQ(how.program, QCoreApplication::applicationFilePath());
    // The first entry of arguments() is the program itself. Keeping it would hand the new process
    // its own path as an argument.
    EXPECT_EQ(how.arguments, QCoreApplication::arguments().mid(1));
    // The callback is checked for presence and not called, as a quit would concern the test
    // program itself.
    EXPECT_TRUE(bool(how.quit));
}

TEST_F(InterfaceLanguageTest, FrenchCountsTakeTheSingularForOne)
{
    base::MemoryKeyValueStore store;
    // The store is empty, so French comes from the system's fr-FR.
    ASSERT_EQ(app::installInterfaceLanguage(*QCoreApplication::instance(), store, {"fr-FR"}), "fr");
    struct Count {
        const char *context, *source;
        int n;
        const char *shown;
    };
    // In French, zero takes the singular like one: 0 gives "0 sujet trié", 3 gives "3 sujets
    // triés". The last argument of translate() picks the form and replaces %n, while %1 is left
    // for the caller. A form may drop the number ("Voir le réflexe ›"), and a source without %n
    // still has two forms. Context and source must match the table exactly, or the plural source
    // text comes back.
    for (const Count &c :
         {Count{"CalibrationSheet", "%n sujets triés :", 1, "1 sujet trié :"},
          Count{"CalibrationSheet", "%n sujets triés :", 0, "0 sujet trié :"},
          Count{"CalibrationSheet", "%n sujets triés :", 3, "3 sujets triés :"},
          // The section headers.
          Count{"SectionHeader", "%n sujets", 1, "1 sujet"}, Count{"SectionHeader", "%n sujets", 12, "12 sujets"},
          Count{"SectionHeader", "%n sujets à trier", 1, "1 sujet à trier"},
          Count{"SectionHeader", "%n sujets à trier", 4, "4 sujets à trier"},
          Count{"SectionHeader", "%n sujets au programme", 1, "1 sujet au programme"},
          // Counts that read wrong when a form was chosen by comparing the number.
          Count{"pelko::ui::settings::WatchPane", "%n projets", 0, "0 projet"},
          Count{"pelko::ui::settings::WatchPane", "%n sujets suivis", 1, "1 sujet suivi"},
          Count{"pelko::ui::territory::ReflexesModel", "Voir les %n ›", 1, "Voir le réflexe ›"},
          Count{"pelko::ui::territory::ReflexesModel", "Voir les %n ›", 4, "Voir les 4 ›"},
          Count{"pelko::ui::territory::ReflexesModel", "%n actifs", 1, "1 actif"},
          Count{"pelko::ui::report::RegularityCard", "%n semaines", 1, "1 semaine"},
          Count{"pelko::ui::report::ReportPending", "%n sujets faits sur %1", 1, "1 sujet fait sur %1"},
          Count{"PelkoWidget", "sujets faits", 0, "sujet fait"},
          Count{"pelko::ui::territory::AccessCard", "et %n autres ›", 1, "et 1 autre ›"},
          Count{"pelko::app::Notifier", "et %n autres sujets à trier", 1, "et 1 autre sujet à trier"},
          Count{"Insights", "+%n pts", 1, "+1 pt"}})
        EXPECT_EQ(QCoreApplication::translate(c.context, c.source, nullptr, c.n), QString::fromUtf8(c.shown))
            << c.source;
}

TEST_F(InterfaceLanguageTest, TheAgentWritesSummariesAndBriefsInTheInterfaceLanguage)
{
    const std::pair<const char *, const char *> cases[] = {
        {"fr", "French"}, {"en", "English"},  {"es", "Spanish"},
        {"de", "German"}, {"it", "Italian"},  {"pt-BR", "Brazilian Portuguese"},
        {"nl", "Dutch"},  {"ja", "Japanese"}, {"zh-Hans", "Simplified Chinese"},
        {"ko", "Korean"},
    };
    // Stops when a language is added to the options without a row here, so the new one cannot go
    // unchecked.
    ASSERT_EQ(std::size(cases), size_t(AppLanguage::options().size()));
    test::TestContext ctx;
    // The real templates are used, so rewording them in a way that loses the language also fails
    // this test.
    const QString judgeTemplate = Pipeline::resource(QStringLiteral("judge-prompt"), QStringLiteral("md"));
    const QString briefTemplate = Pipeline::resource(QStringLiteral("brief-prompt"), QStringLiteral("md"));
    const QDateTime now = test::utc("2026-10-26T08:00:00Z");
    for (const auto &[code, english] : cases) {
        base::MemoryKeyValueStore store;
        chooseLanguage(store, QString::fromUtf8(code));
        ASSERT_EQ(app::installInterfaceLanguage(*QCoreApplication::instance(), store, {"fr-FR"}), code);
        // Read back from the global state and not from `code`, so the prompts depend on what the
        // installation actually set.
        const QString language = AppLanguage::current();
        // For "de" this looks for " in German": the prompts name the language in English, not by
        // its code.
        const QString wanted = QStringLiteral(" in %1").arg(QString::fromUtf8(english));

        const BenchProfile profile = Pipeline::profile(ctx.preferences, {}, {}, {}, language);
        // The judge's prompt must have the language at the end of a sentence, hence the full stop;
        // the brief's prompt may go on after it.
        EXPECT_TRUE(Judge::prompt(judgeTemplate, profile, {}, {}, now, 3000).contains(wanted + QLatin1Char('.')))
            << code;
        const auto context =
            BriefWriter::context(test::topic("Un sujet", 7, TopicStatus::program), ctx.preferences, language);
        EXPECT_TRUE(BriefWriter::prompt(briefTemplate, now, context.language, context.profile, {}, {}).contains(wanted))
            << code;
        // Returns to French before the next turn. The fixture's own call after the test repeats
        // it, which does no harm, and covers a turn cut short by the assertion above.
        TearDown();
    }
}

} // namespace
} // namespace pelko
