/*
 * Follows shared content from the moment it is handed over to the JSON file in the inbox, with
 * page titles supplied by the tests instead of the network. Command-line arguments or dropped mime
 * data become ShareItem values; ShareModel::load turns them into a title, an address, a page text
 * and a project; submit then writes the result. load is a coroutine, so a test awaits it before
 * judging the model, which reports loading and cannot submit until then. A further load on the
 * same model adds to what it holds. AppGroup is the state both ends share: projects, inbox and the
 * record of types.
 */
#include "base/AppGroup.h"
#include "base/NextSignal.h"
#include "model/Clock.h"
#include "share/ShareModel.h"
#include "share/ShareRequest.h"
#include "support/Await.h"
#include "support/TempHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace pelko;
using namespace pelko::share;

namespace {

// parse separates options from inputs. The title may follow as its own argument or after an equals
// sign. A "--" ends the options, so "--", "--title", "-" gives the two inputs "--title" and "-"
// and no title, while a lone "-" counts as an input. Help is not an error and inputs beside it are
// still collected: "-h", "x" yields help and "x". A title option without its value, or an unknown
// option, is an error.
TEST(ShareCommandLine, ReadsTheTitleTheInputsAndTheMistakes)
{
    struct Case {
        QStringList arguments;
        // Without a value when no title was given, which the comparison keeps apart from a title
        // that is an empty string.
        std::optional<QString> title;
        QStringList inputs;
        bool help;
        bool error;
    };
    const QList<Case> cases{
        {{"--title", "X", "https://example.invalid/a"}, "X", {"https://example.invalid/a"}, false, false},
        {{"--title=Un titre", "a", "b"}, "Un titre", {"a", "b"}, false, false},
        {{"--help"}, std::nullopt, {}, true, false},
        {{"-h", "x"}, std::nullopt, {"x"}, true, false},
        {{"--title"}, std::nullopt, {}, false, true},
        {{"--frobnicate", "x"}, std::nullopt, {}, false, true},
        {{"--", "--title", "-"}, std::nullopt, {"--title", "-"}, false, false},
        {{"-"}, std::nullopt, {"-"}, false, false},
        {{}, std::nullopt, {}, false, false},
    };
    for (const Case &one : cases) {
        const ShareCommandLine line = ShareCommandLine::parse(one.arguments);
        const std::string name = one.arguments.join(' ').toStdString();
        EXPECT_EQ(line.help, one.help) << name;
        EXPECT_EQ(line.error.has_value(), one.error) << name;
        // After an error the title and the inputs are left unchecked, so the empty lists in the
        // two error rows promise nothing about what parse leaves there.
        if (!one.error) {
            EXPECT_EQ(line.title, one.title) << name;
            EXPECT_EQ(line.inputs, one.inputs) << name;
        }
    }
    EXPECT_TRUE(ShareCommandLine::usage().contains("pelko-share [--title TITRE]"));
}

// One shared request read end to end: what the desktop handed over, what the sheet then holds.
struct IntakeCase {
    // Labels the row for whoever reads the table. The generated test names use the row's index
    // instead, because GoogleTest accepts only letters, digits and underscores in them.
    const char *name;
    std::optional<QString> title;
    QStringList inputs;             // "@name" is a file of that name in the test's folder
    std::optional<QString> piped;   // standard input
    // Without a value it means a page that has no title. Rows that expect no fetch put "Ignoré"
    // here, so an unwanted fetch would show in the title as well as in the count.
    std::optional<QString> fetched; // what the page says its title is
    QString expectedTitle;
    std::optional<QString> expectedUrl; // "@name" for the file
    std::optional<QString> expectedPageText;
    int expectedFetches;
    // One entry per attachment, in the order they were read and with repeats kept. Words joined
    // into one text count once.
    QStringList expectedTypes;
};

class RequestIntake : public ::testing::TestWithParam<IntakeCase> {};

TEST_P(RequestIntake, FillsTheSheetFromTheRequest)
{
    const IntakeCase &one = GetParam();
    test::TempHome home;
    QTemporaryDir folder;
    // Maps a table entry to a full path, both when the file is created and when the expected
    // address is compared: "@notes.txt" becomes notes.txt inside the temporary folder. Other
    // entries pass through unchanged.
    const auto resolve = [&](const QString &input) {
        return input.startsWith('@') ? folder.filePath(input.mid(1)) : input;
    };
    QStringList inputs;
    for (const QString &input : one.inputs) {
        if (input.startsWith('@')) {
            // The file object goes out of scope at the end of this block, which flushes and closes
            // it before the model looks at the path. Its HTML title says "Pas lu" because the
            // expected title is the file's name, not what the file contains.
            QFile file(resolve(input));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("<html><title>Pas lu</title></html>");
            inputs.append(input.mid(1)); // relative to the working folder
        } else {
            inputs.append(input);
        }
    }
    base::AppGroup group(home.filePath("group"));
    FixedClock clock(test::utc("2026-03-05T14:07:09Z"));
    // Records the addresses whose title was requested, in order. It is declared before the model
    // because the title source holds a reference to it.
    QList<QUrl> asked;
    // The title source answers without suspending, so a fetch completes inside load. The null
    // argument is the notifier, which is not needed as nothing is submitted here.
    ShareModel model(
        group,
        [&](QUrl url) -> QCoro::Task<std::optional<QString>> {
            asked.append(url);
            co_return one.fetched;
        },
        nullptr, clock);
    ShareCommandLine line;
    line.title = one.title;
    line.inputs = inputs;
    // The folder is passed in as the working folder, so relative names such as notes.txt resolve
    // there and the test process never has to change its own directory.
    test::await(model.load({ShareIntake::fromCommandLine(line, folder.path(), one.piped)}));

    EXPECT_FALSE(model.loading());
    EXPECT_EQ(model.title(), one.expectedTitle);
    if (one.expectedUrl) {
        ASSERT_TRUE(model.url().has_value());
        const QString expected = resolve(*one.expectedUrl);
        // A local file is compared by its path, since its toString() form would carry the file
        // scheme and differ from the path that resolve returns.
        EXPECT_EQ(model.url()->isLocalFile() ? model.url()->toLocalFile() : model.url()->toString(), expected);
    } else {
        // The streamed message is evaluated only when the expectation fails, that is when url()
        // holds a value, so the dereference never meets an empty optional.
        EXPECT_FALSE(model.url().has_value()) << model.url()->toString().toStdString();
    }
    EXPECT_EQ(model.pageText(), one.expectedPageText);
    EXPECT_EQ(asked.size(), one.expectedFetches);
    // No submit has happened, so this shows that load itself stores the record of types.
    EXPECT_EQ(group.lastShareTypes(), one.expectedTypes);
}

const QString https = QStringLiteral("x-scheme-handler/https");
const QString plain = QStringLiteral("text/plain");
const QString html = QStringLiteral("text/html");

INSTANTIATE_TEST_SUITE_P(
    Requests, RequestIntake,
    ::testing::Values(
        IntakeCase{"link with a title",
                   "X",
                   {"https://example.invalid/a"},
                   std::nullopt,
                   "Ignoré",
                   "X",
                   "https://example.invalid/a",
                   std::nullopt,
                   0,
                   {https}},
        IntakeCase{"bare link: the page's title",
                   std::nullopt,
                   {"https://www.example.org/a"},
                   std::nullopt,
                   "Le titre de la page",
                   "Le titre de la page",
                   "https://www.example.org/a",
                   std::nullopt,
                   1,
                   {https}},
        IntakeCase{"bare link, page without title: the host without its leading www.",
                   std::nullopt,
                   {"https://www.shop.www.example.org/b"},
                   std::nullopt,
                   std::nullopt,
                   "shop.www.example.org",
                   "https://www.shop.www.example.org/b",
                   std::nullopt,
                   1,
                   {https}},
        IntakeCase{"piped text that is a link",
                   std::nullopt,
                   {},
                   "  https://example.org/c \n",
                   "Page C",
                   "Page C",
                   "https://example.org/c",
                   std::nullopt,
                   1,
                   {plain}},
        IntakeCase{"text with a link inside is text",
                   std::nullopt,
                   {},
                   "Lire https://example.org/d ce soir",
                   std::nullopt,
                   "Lire https://example.org/d ce soir",
                   std::nullopt,
                   "Lire https://example.org/d ce soir",
                   0,
                   {plain}},
        IntakeCase{"a link written in capitals is text",
                   std::nullopt,
                   {},
                   "HTTPS://EXAMPLE.ORG/E",
                   std::nullopt,
                   "HTTPS://EXAMPLE.ORG/E",
                   std::nullopt,
                   "HTTPS://EXAMPLE.ORG/E",
                   0,
                   {plain}},
        IntakeCase{"unquoted words make one text",
                   std::nullopt,
                   {"Une", "idée", "à", "creuser"},
                   std::nullopt,
                   std::nullopt,
                   "Une idée à creuser",
                   std::nullopt,
                   "Une idée à creuser",
                   0,
                   {plain}},
        IntakeCase{"HTML file: its whole name, the extension kept",
                   std::nullopt,
                   {"@Rapport.final.html"},
                   std::nullopt,
                   "Ignoré",
                   "Rapport.final.html",
                   "@Rapport.final.html",
                   std::nullopt,
                   0,
                   {html}},
        IntakeCase{"plain file",
                   std::nullopt,
                   {"@notes.txt"},
                   std::nullopt,
                   "Ignoré",
                   "notes.txt",
                   "@notes.txt",
                   std::nullopt,
                   0,
                   {plain}},
        IntakeCase{"several: the first address and the first text win",
                   std::nullopt,
                   {"@page.html", "https://example.org/f", "un", "mot"},
                   "ce qui vient du tuyau",
                   "Ignoré",
                   "page.html",
                   "@page.html",
                   "un mot",
                   0,
                   {html, https, plain, plain}},
        IntakeCase{"several links: the first web link, its page's title",
                   std::nullopt,
                   {"https://example.org/g", "https://example.org/h"},
                   std::nullopt,
                   "G",
                   "G",
                   "https://example.org/g",
                   std::nullopt,
                   1,
                   {https, https}},
        IntakeCase{"nothing at all", std::nullopt, {}, std::nullopt, "Ignoré", "", std::nullopt, std::nullopt, 0, {}}),
    [](const ::testing::TestParamInfo<IntakeCase> &tested) { return "case" + std::to_string(tested.index); });

// The order of the members matters: the model uses the group and the clock, so it is built after
// them and destroyed before them. The title source captures this, so a Fixture must stay where it
// was built and not be copied or moved. With fetched left empty, pages have no title.
struct Fixture {
    test::TempHome home;
    base::AppGroup group{home.filePath("group")};
    FixedClock clock{test::utc("2026-03-05T14:07:09Z")};
    std::optional<QString> fetched;
    ShareModel model{group, [this](QUrl) -> QCoro::Task<std::optional<QString>> { co_return fetched; }, nullptr, clock};
};

TEST(ShareModel, LongTextIsCutByCharactersAsAPersonCountsThem)
{
    Fixture f;
    // A thumb with a skin tone is one character made of four code units.
    QString text;
    // Ten characters more than the limit, so the cut must happen. Counting code units instead
    // would stop at a quarter of the expected length, and a cut inside a character would leave
    // half a thumb.
    for (int i = 0; i < ShareModel::kPageTextLimit + 10; ++i)
        text += QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");
    ShareItem item;
    item.attachments.append(ShareAttachment::plainText(text));
    test::await(f.model.load({item}));
    ASSERT_TRUE(f.model.pageText());
    EXPECT_EQ(f.model.pageText()->size(), qsizetype(ShareModel::kPageTextLimit) * 4);
    // The length is an exact multiple of four, so the title too ends on a whole character and has
    // nothing such as an ellipsis added after it.
    EXPECT_EQ(f.model.title().size(), qsizetype(ShareModel::kTextTitleLength) * 4);
}

TEST(ShareModel, ACharacterPiledWithMarksCountsForTheRoomItTakes)
{
    Fixture f;
    // One letter under a million combining accents is a single character on screen.
    const QString text = QLatin1Char('a') + QString(1'000'000, QChar(0x0301)) + QStringLiteral(" et la suite");
    ShareItem item;
    item.attachments.append(ShareAttachment::plainText(text));
    test::await(f.model.load({item}));
    ASSERT_TRUE(f.model.pageText());
    EXPECT_TRUE(f.model.pageText()->startsWith(QLatin1Char('a')));
    // The text has 1,000,013 code units but just 13 characters: the letter with its accents, then
    // the 12 of " et la suite". A limit on characters alone would keep all of it, so a second
    // bound of kUnitsPerCharacter units for each allowed character applies, to the title as well.
    EXPECT_EQ(f.model.pageText()->size(), qsizetype(ShareModel::kPageTextLimit) * ShareModel::kUnitsPerCharacter);
    EXPECT_EQ(f.model.title().size(), qsizetype(ShareModel::kTextTitleLength) * ShareModel::kUnitsPerCharacter);
    // What is kept is written whole, within what the application reads.
    EXPECT_TRUE(f.model.submit());
}

// refusal answers before anything is loaded, with no value for inputs that may go on and a message
// otherwise. One bad input is enough to refuse the whole request, as with notes.txt followed by
// the pipe.
TEST(ShareIntake, SharesOnlyRegularFilesAndRefusesWhatWouldBeSharedAsItsPath)
{
    QTemporaryDir dir;
    // Opening a named pipe for reading normally blocks until something opens it for writing, so
    // the check has to recognise the pipe without reading from it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
    QDir(dir.path()).mkdir("src");
    QFile notes(dir.filePath("notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("des notes");
    notes.close();
    // The spelling decides between word and path. Plain "src" is accepted as a word although a
    // folder has that name, whereas "src/" can only mean the folder and is refused. "pipe" is a
    // bare word too, but it names something here that is neither a regular file nor a folder, so
    // it is refused.
    const struct {
        QStringList inputs;
        std::optional<QString> refused; // the argument the refusal names
    } cases[] = {
        {{"notes.txt"}, std::nullopt},
        {{"https://example.org/a", "un", "mot"}, std::nullopt},
        {{"src"}, std::nullopt}, // a word that happens to name a folder here
        {{"pipe"}, "pipe"},
        {{"notes.txt", dir.filePath("pipe")}, dir.filePath("pipe")},
        {{"file://" + dir.filePath("pipe")}, "file://" + dir.filePath("pipe")},
        {{"src/"}, "src/"},
        {{"/dev/null"}, "/dev/null"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.inputs.join(' ').toStdString());
        ShareCommandLine line;
        line.inputs = c.inputs;
        const std::optional<QString> refusal = ShareIntake::refusal(line, dir.path());
        // A mismatch ends the test here, so below this point c.refused holds a value whenever
        // refusal does.
        ASSERT_EQ(refusal.has_value(), c.refused.has_value()) << refusal.value_or("").toStdString();
        if (refusal) {
            // The message must open with the argument as it was typed, file scheme or trailing
            // slash included. The added space checks that the name stops there and is not the
            // start of a longer path.
            EXPECT_TRUE(refusal->startsWith(*c.refused + QLatin1Char(' '))) << refusal->toStdString();
        }
    }
}

// The first title that is present wins, even one made of spaces: presence is what counts when
// choosing, and the text is judged only in canSubmit. The first item's address wins in the same
// way over the second's.
TEST(ShareModel, TitlesOfLaterItemsNeverReplaceTheFirst)
{
    Fixture f;
    ShareItem first;
    first.title = "   ";
    first.attachments.append(ShareAttachment::webLink(QUrl("https://example.org/1")));
    ShareItem second;
    second.title = "Deuxième";
    second.contentText = "Contenu";
    second.attachments.append(ShareAttachment::webLink(QUrl("https://example.org/2")));
    test::await(f.model.load({first, second}));
    EXPECT_EQ(f.model.title(), "   ") << "a title of spaces is a title";
    EXPECT_EQ(f.model.url(), QUrl("https://example.org/1"));
    EXPECT_FALSE(f.model.canSubmit()) << "but it cannot be added";
    // A second load on the same model behaves like a later item of the first one, so its title
    // does not fill in for the blank one.
    ShareItem dropped;
    dropped.title = "Plus tard";
    test::await(f.model.load({dropped}));
    EXPECT_EQ(f.model.title(), "   ");
}

// Names are matched against the title without regard to case, and the first match in the project
// list is taken. "Nouveautés ios 18" therefore selects "iOS", listed first, although "ios" is the
// exact spelling.
TEST(ShareModel, PreselectsTheFirstProjectTheTitleNamesUnlessThePersonPicked)
{
    struct Case {
        QString title;
        std::optional<QString> picked;
        std::optional<QString> expected;
    };
    const QList<Case> cases{
        {"Nouveautés ios 18", std::nullopt, "iOS"},
        {"Le BACKEND et iOS", std::nullopt, "iOS"}, // list order decides, not the place in the title
        {"Rien à voir", std::nullopt, std::nullopt},
        {"Nouveautés ios 18", QString("Backend"), "Backend"},
        {"Nouveautés ios 18", std::optional<QString>(), std::nullopt}, // picked "none"
    };
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const Case &one = cases[i];
        test::TempHome home;
        base::AppGroup group(home.filePath("group"));
        group.setProjects({"iOS", "Backend", "ios"});
        FixedClock clock(test::utc("2026-03-05T14:07:09Z"));
        ShareModel model(group, {}, nullptr, clock);
        EXPECT_EQ(model.projects(), QStringList({"iOS", "Backend", "ios"}));
        // Rows 3 and 4 are the ones where a person picked. The index has to tell, because an empty
        // picked stands both for no pick and for picking no project. A row inserted before them
        // would shift this boundary. The pick comes before load, which must then leave it alone
        // even when it is "none".
        if (i >= 3)
            model.pickProject(one.picked);
        ShareItem item;
        item.title = one.title;
        test::await(model.load({item}));
        EXPECT_EQ(model.project(), one.expected) << one.title.toStdString() << " case " << i;
    }
}

// Counts the calls, so a test can tell one notification from none or from several.
class CountingNotifier final : public base::DropNotifier {
public:
    void notifyDropped() override { ++count; }
    int count = 0;
};

// Walks the whole way from a loaded item to the file on disk. The title source is an empty
// function, which works because the item brings its own title and no page has to be asked.
TEST(ShareModel, SubmitWritesOneItemFileAndTellsTheApplication)
{
    test::TempHome home;
    base::AppGroup group(home.filePath("group"));
    group.setProjects({"Veille"});
    FixedClock clock(test::utc("2026-03-05T14:07:09Z"));
    CountingNotifier notifier;
    ShareModel model(group, {}, &notifier, clock);
    EXPECT_FALSE(model.canSubmit()) << "still reading";
    ShareItem item;
    item.title = "  Un titre  ";
    item.attachments.append(ShareAttachment::webLink(QUrl("https://example.org/a")));
    item.attachments.append(ShareAttachment::plainText("Le texte"));
    test::await(model.load({item}));
    // Blank but not empty, to show that the reason is trimmed before submit decides whether there
    // is one.
    model.setWhy("  \n ");
    model.pickProject(QString("Veille"));
    ASSERT_TRUE(model.canSubmit());
    ASSERT_TRUE(model.submit());
    EXPECT_EQ(notifier.count, 1);
    const QStringList files = QDir(group.inboxFolder()).entryList({"*.json"}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    // The file is named after a UUID in capitals without braces, so two shares do not compete for
    // one name.
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.json$")
                    .match(files.first())
                    .hasMatch());
    QFile file(QDir(group.inboxFolder()).filePath(files.first()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(object.value("title").toString(), "Un titre");
    EXPECT_EQ(object.value("url").toString(), "https://example.org/a");
    // The key is left out altogether; an empty string under "note" would fail here.
    EXPECT_FALSE(object.contains("note")) << "a reason of spaces is no reason";
    EXPECT_EQ(object.value("project").toString(), "Veille");
    EXPECT_EQ(object.value("pageText").toString(), "Le texte");
    EXPECT_EQ(object.value("sharedAt").toString(), "2026-03-05T14:07:09Z");
    // The record of the share keeps the kinds of content, never the content.
    EXPECT_EQ(group.lastShareTypes(), QStringList({"x-scheme-handler/https", "text/plain"}));
    // The configuration file is searched as raw bytes, so the title, the address or the text would
    // be found under whatever key it was stored.
    QFile config(group.configFile());
    ASSERT_TRUE(config.open(QIODevice::ReadOnly));
    const QByteArray settings = config.readAll();
    EXPECT_FALSE(settings.contains("Un titre"));
    EXPECT_FALSE(settings.contains("example.org"));
    EXPECT_FALSE(settings.contains("Le texte"));
}

TEST(ShareModel, AFailedWriteSaysSoAndTellsNobody)
{
    test::TempHome home;
    // A regular file sits at the group's path, so no inbox can be created below it. Unlike a
    // folder without write permission, this also stops a process running as root.
    const QString blocked = home.write("group", "a file where the folder should be");
    base::AppGroup group(blocked);
    FixedClock clock(test::utc("2026-03-05T14:07:09Z"));
    CountingNotifier notifier;
    ShareModel model(group, {}, &notifier, clock);
    ShareItem item;
    item.title = "Titre";
    test::await(model.load({item}));
    EXPECT_FALSE(model.submit());
    EXPECT_EQ(model.error(), QString("Je n’ai pas pu le transmettre à pelko. Ouvre pelko une fois, puis réessaie."));
    // The notifier is told only about an item that was written; otherwise the application would
    // look for one that is not there.
    EXPECT_EQ(notifier.count, 0);
}

// fromDrop reads several formats of one drop. For a browser's link it takes the address once,
// although the same address is also offered as plain text, and uses the title that came with it.
TEST(ShareDrop, TakesLinksFilesAndTextButNotTheLinksAgainAsText)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("page.html");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    QMimeData browser;
    browser.setUrls({QUrl("https://example.org/a")});
    browser.setText("https://example.org/a");
    const QString moz = QStringLiteral("https://example.org/a\nUn article");
    // This format holds the address, a line break and the title in UTF-16. Two bytes per code unit
    // gives the length, and the bytes must be passed with it, since the zero half of each ASCII
    // character would end a C string.
    browser.setData("text/x-moz-url", QByteArray(reinterpret_cast<const char *>(moz.utf16()), moz.size() * 2));
    auto item = ShareIntake::fromDrop(browser);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->title, "Un article");
    ASSERT_EQ(item->attachments.size(), 1);
    EXPECT_EQ(item->attachments[0].url, QUrl("https://example.org/a"));

    QMimeData files;
    // Of the three addresses one survives: page.html exists, missing.txt does not, and an ftp
    // address is neither a local file nor a web link.
    files.setUrls(
        {QUrl::fromLocalFile(path), QUrl::fromLocalFile(folder.filePath("missing.txt")), QUrl("ftp://x.org/f")});
    item = ShareIntake::fromDrop(files);
    ASSERT_TRUE(item);
    ASSERT_EQ(item->attachments.size(), 1) << "only files that exist, only web links";
    EXPECT_EQ(item->attachments[0].types, QStringList{"text/html"});

    QMimeData text;
    text.setText("Une phrase choisie");
    item = ShareIntake::fromDrop(text);
    ASSERT_TRUE(item);
    // value(0) returns a default attachment if the list is empty, so a missing text fails the
    // comparison instead of reading outside the list.
    EXPECT_EQ(item->attachments.value(0).text, QString("Une phrase choisie"));

    QMimeData nothing;
    nothing.setText("   ");
    EXPECT_FALSE(ShareIntake::accepts(nothing));
}

} // namespace

namespace {

// A drop that waits for the running reading hears it end once, even when the model says "loaded"
// twice before the drop's wait comes back (as when a second drop is read at once in between).
TEST(ShareModel, ADropWaitingForTheReadingEndsOnceWhenLoadedComesTwice)
{
    test::TempHome home;
    base::AppGroup group{home.filePath("group")};
    FixedClock clock{test::utc("2026-03-05T14:07:09Z")};
    QObject gate; // its name changes when the page answers
    // The title source suspends until the gate's name changes, which keeps the reading open for as
    // long as the test wants. The gate is declared before the model so that it outlives it.
    ShareModel model{group,
                     [&gate](QUrl) -> QCoro::Task<std::optional<QString>> {
                         co_await base::nextSignal(&gate, &QObject::objectNameChanged);
                         co_return QString::fromUtf8("Titre de la page");
                     },
                     nullptr, clock};
    ShareItem link;
    link.attachments.append(ShareAttachment::webLink(QUrl("https://example.org/page")));
    ShareItem dropped;
    dropped.contentText = "Déposé pendant la lecture";

    int ended = 0;
    // A coroutine made from a lambda reaches its captures through the lambda object, so that
    // object has a name here and stays alive until the drop has finished.
    const auto dropWhileReading = [&]() -> QCoro::Task<> {
        QList<ShareItem> items{dropped}; // named: see the GCC 12 trap
        co_await model.load(items);
        ++ended;
    };
    // QCoro tasks start running at once. This call proceeds as far as the wait on the gate and
    // then returns, which is why loading() can be checked on the next line without turning the
    // event loop.
    QCoro::Task<> reading = model.load({link});
    ASSERT_TRUE(model.loading());
    // This runs up to its own wait inside load, because the first reading still has the model.
    // ended stays at 0 until that wait is resumed.
    QCoro::Task<> drop = dropWhileReading();
    emit model.loaded();
    emit model.loaded();
    // Several rounds, so that a second resumption queued by the second signal would have time to
    // run and push ended to 2.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(drop.isReady());

    // The page answers: the reading ends with the drop read into it.
    gate.setObjectName(QStringLiteral("answered"));
    // Tasks can be moved but not copied, so the reading is handed over to await.
    test::await(std::move(reading));
    EXPECT_EQ(model.title(), QStringLiteral("Titre de la page"));
    EXPECT_EQ(model.pageText(), std::nullopt);
    EXPECT_FALSE(model.loading());
    EXPECT_EQ(ended, 1);
}

} // namespace
