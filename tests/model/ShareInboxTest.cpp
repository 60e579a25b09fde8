/*
 * Exercises the hand-over of shared items through a folder: a helper writes one JSON file per item
 * and the application drains them. drain() returns the decoded items but leaves their files in
 * place; the caller then confirms the batch, which deletes them, or releases it, which makes them
 * available again. The two sides meet only on disk, so several tests play them with separate
 * ShareInbox objects on one AppGroup. Files that do not decode are set aside, an unsuitable link
 * is dropped from an otherwise good item, and an oversized item is refused when written.
 */
#include "model/ShareInbox.h"
#include "base/AppGroup.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace pelko;
using base::AppGroup;

namespace {

// Stands in for the real notifier so that a test can count the calls: one for each item written,
// none when the write is refused.
class CountingNotifier final : public base::DropNotifier {
public:
    void notifyDropped() override { ++count; }
    int count = 0;
};

class ShareInboxTest : public ::testing::Test {
protected:
    // Must stay declared before group: members are built in declaration order, and group takes its
    // path from home.
    test::TempHome home;
    AppGroup group{home.filePath("group")};

    // Puts raw content in the inbox without going through write(), so a test can choose the file
    // name and use content that does not decode. ensure() comes first because the inbox folder may
    // not exist yet. The file is flushed and closed when the QFile goes out of scope.
    QString put(const QString &name, const QByteArray &content)
    {
        group.ensure();
        QString path = QDir(group.inboxFolder()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    // Sorted by name, so comparing with a fixed list does not depend on the file system's order. A
    // folder that does not exist gives an empty list.
    QStringList inboxFiles() const { return QDir(group.inboxFolder()).entryList(QDir::Files, QDir::Name); }
};

// Fills in only the title and the time; a test that needs a link, note, project or page text sets
// it on the result.
ShareInbox::Item item(const QString &title, const char *sharedAt)
{
    ShareInbox::Item item;
    item.title = title;
    item.sharedAt = test::utc(sharedAt);
    return item;
}

} // namespace

TEST_F(ShareInboxTest, MissingInboxGivesNothingAndCreatesNothing)
{
    ShareInbox inbox(group);
    EXPECT_TRUE(inbox.drain().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(group.folder()));
}

TEST_F(ShareInboxTest, WrittenItemsComeBackOldestFirstAndStayUntilConfirmed)
{
    // write() returns a failure or nothing, so ASSERT_FALSE on its result means the item was
    // stored.
    ShareInbox helper(group);
    CountingNotifier notifier;
    ShareInbox::Item late = item("Plus tard", "2026-10-26T08:00:40Z");
    late.url = QUrl("https://example.org/a?x=1");
    late.note = "Pour Kovalo";
    late.project = "Kovalo";
    late.pageText = "Le texte vu";
    // Written first but shared last, then two items of the same minute in reverse order.
    ASSERT_FALSE(helper.write(late, &notifier));
    ASSERT_FALSE(helper.write(item("Deuxième", "2026-10-26T08:00:20Z"), &notifier));
    ASSERT_FALSE(helper.write(item("Premier", "2026-10-26T08:00:05Z"), &notifier));
    EXPECT_EQ(notifier.count, 3);
    EXPECT_EQ(inboxFiles().size(), 3);
    // The names are UUIDs, so items shared close together do not overwrite each other. They say
    // nothing about order, which is why the order checked below has to come from sharedAt:
    // 08:00:05, then :20, then :40.
    for (const QString &name : inboxFiles())
        EXPECT_TRUE(QRegularExpression("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.json$")
                        .match(name)
                        .hasMatch())
            << name.toStdString();

    ShareInbox app(group);
    const ShareInbox::Batch batch = app.drain();
    ASSERT_EQ(batch.items.size(), 3);
    EXPECT_EQ(batch.items[0].title, "Premier");
    EXPECT_EQ(batch.items[1].title, "Deuxième");
    EXPECT_EQ(batch.items[2], late);
    EXPECT_EQ(inboxFiles().size(), 3) << "nothing is deleted before the topic file saved";

    // Handed-out files are not handed out twice while the save is pending.
    EXPECT_TRUE(app.drain().isEmpty());

    app.confirm(batch);
    EXPECT_TRUE(inboxFiles().isEmpty());
    EXPECT_TRUE(app.drain().isEmpty());
    // A new object has no memory of what was handed out, so an empty result here shows that the
    // files are really gone.
    EXPECT_TRUE(ShareInbox(group).drain().isEmpty());
}

TEST_F(ShareInboxTest, ReleasedItemsAreDeliveredAgain)
{
    ShareInbox app(group);
    ASSERT_FALSE(app.write(item("Un", "2026-10-26T08:00:00Z")));
    ShareInbox::Batch first = app.drain();
    ASSERT_EQ(first.items.size(), 1);
    app.release(first); // the save failed
    // The handed-out mark lives in the ShareInbox object, not on disk. release() clears it for
    // app, and the new object at the end sees the file even though app is holding the item again.
    ShareInbox::Batch again = app.drain();
    ASSERT_EQ(again.items.size(), 1);
    EXPECT_EQ(again.items[0].title, "Un");
    // An application that stopped before confirming finds the item at its next start too.
    EXPECT_EQ(ShareInbox(group).drain().items.size(), 1);
}

TEST_F(ShareInboxTest, UndecodableFilesAreSetAsideAndOtherNamesLeftAlone)
{
    // The extension is matched by case: this file holds a valid item, yet it is neither read nor
    // set aside.
    put("x.JSON", R"({"title":"a","sharedAt":"2026-10-26T08:00:00Z"})");
    put("x.txt", "note");
    // Each entry breaks a different rule. The time in nozone.json is well formed but lacks the
    // final Z, so it names no definite instant and is refused.
    const struct {
        const char *name;
        QByteArray content;
    } bad[] = {
        {"broken.json", "{not json"},
        {"notitle.json", R"({"sharedAt":"2026-10-26T08:00:00Z"})"},
        {"nozone.json", R"({"title":"a","sharedAt":"2026-10-26T08:00:00"})"},
        {"wrongtype.json", R"({"title":3,"sharedAt":"2026-10-26T08:00:00Z"})"},
        {"array.json", R"([])"},
    };
    for (const auto &one : bad)
        put(one.name, one.content);
    // An unknown key such as "extra" must not cause a refusal.
    put("good.json", R"({"title":"Bon","sharedAt":"2026-10-26T08:00:00Z","extra":1})");

    ShareInbox app(group);
    const ShareInbox::Batch batch = app.drain();
    ASSERT_EQ(batch.items.size(), 1);
    EXPECT_EQ(batch.items[0].title, "Bon");
    EXPECT_FALSE(batch.items[0].note);
    app.confirm(batch);

    EXPECT_EQ(inboxFiles(), (QStringList{"x.JSON", "x.txt"}));
    const QStringList rejected = QDir(group.rejectedFolder()).entryList(QDir::Files, QDir::Name);
    for (const auto &one : bad)
        EXPECT_TRUE(rejected.contains(one.name)) << one.name;
    // Set-aside files still hold what someone shared, so other users must not be able to read the
    // folder.
    EXPECT_EQ(QFileInfo(group.rejectedFolder()).permissions() & QFileDevice::ReadOther, 0);
    // Set-aside files are not read again.
    EXPECT_TRUE(app.drain().isEmpty());
}

TEST_F(ShareInboxTest, OnlyWebLinksAndSharedFilesAreKept)
{
    const QString shared = home.write("Documents/l'article.pdf", "%PDF");
    const struct {
        QString url;
        std::optional<QUrl> kept;
    } cases[] = {
        {"https://example.org/page", QUrl("https://example.org/page")},
        {"http://example.org", QUrl("http://example.org")},
        {QUrl::fromLocalFile(shared).toString(), QUrl::fromLocalFile(shared)},
        {"file:///etc", std::nullopt}, // a folder
        {QUrl::fromLocalFile(home.filePath("missing.pdf")).toString(), std::nullopt},
        {"file://server/share/doc.pdf", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {"qrc:/prompts/judge-prompt.md", std::nullopt},
        {"ftp://example.org/f", std::nullopt},
        {"https:///nohost", std::nullopt},
        {"relative/page", std::nullopt},
        {"http://[broken", std::nullopt},
    };
    int n = 0;
    for (const auto &one : cases) {
        // The seconds carry the row index, padded to two digits, so sorting by time returns the
        // items in table order and items[i] lines up with cases[i]. The title repeats the raw link
        // to prove that match. n++ has already run when the file is named, so row 0 goes into
        // 1.json.
        QJsonObject object{{"title", one.url},
                           {"url", one.url},
                           {"sharedAt", QString("2026-10-26T08:00:%1Z").arg(n++, 2, 10, QChar('0'))}};
        put(QString("%1.json").arg(n), QJsonDocument(object).toJson(QJsonDocument::Compact));
    }
    ShareInbox app(group);
    const ShareInbox::Batch batch = app.drain();
    // Has to be an ASSERT, because the loop below indexes cases by position in the batch.
    ASSERT_EQ(batch.items.size(), std::size(cases)) << "a refused link drops the link, not the item";
    for (qsizetype i = 0; i < batch.items.size(); ++i) {
        EXPECT_EQ(batch.items[i].title, cases[i].url);
        EXPECT_EQ(batch.items[i].url, cases[i].kept) << cases[i].url.toStdString();
    }
}

TEST_F(ShareInboxTest, ProjectsArePublishedForTheHelper)
{
    ShareInbox app(group);
    EXPECT_TRUE(ShareInbox(group).sharedProjects().isEmpty());
    app.publishProjects({"Kovalo", "Blog"});
    // Built from the folder path alone, so the names can only have come through the disk, in the
    // order they were published.
    AppGroup other(group.folder());
    EXPECT_EQ(ShareInbox(other).sharedProjects(), (QStringList{"Kovalo", "Blog"}));
}

TEST_F(ShareInboxTest, ItemFileHasOnlyThePresentKeys)
{
    ShareInbox helper(group);
    ASSERT_FALSE(helper.write(item("Titre", "2026-10-26T08:00:00Z")));
    const QStringList files = inboxFiles();
    ASSERT_EQ(files.size(), 1);
    QFile file(QDir(group.inboxFolder()).filePath(files[0]));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compares exact bytes: compact JSON, keys sorted as QJsonObject keeps them, and no null
    // entries for the unset fields.
    EXPECT_EQ(file.readAll(), QByteArray(R"({"sharedAt":"2026-10-26T08:00:00Z","title":"Titre"})"));
}

// The application leaves item files over its size limit unread: the helper refuses such an item
// before it is taken, rather than writing what would never arrive.
TEST_F(ShareInboxTest, AnItemTooLargeForTheApplicationIsRefusedBeforeItIsWritten)
{
    ShareInbox helper(group);
    CountingNotifier notifier;
    ShareInbox::Item large = item("Titre", "2026-10-26T08:00:00Z");
    // Just over the limit once encoded (the other keys take some room too).
    large.note = QString(int(ShareInbox::maxItemFileSize) - 40, QLatin1Char('n'));
    // Around the note, whose letters take one byte each, the compact JSON needs 61 bytes for the
    // braces, keys, time and title. A note of the limit minus 40 therefore ends 21 bytes over, and
    // the limit minus 100 used below ends 39 under.
    const auto failure = helper.write(large, &notifier);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, ShareInbox::WriteFailure::Kind::tooLarge);
    EXPECT_TRUE(inboxFiles().isEmpty());
    EXPECT_EQ(notifier.count, 0);

    // Just under it, the item is written and read back whole.
    large.note = QString(int(ShareInbox::maxItemFileSize) - 100, QLatin1Char('n'));
    ASSERT_FALSE(helper.write(large, &notifier));
    EXPECT_EQ(notifier.count, 1);
    ShareInbox app(group);
    const ShareInbox::Batch batch = app.drain();
    ASSERT_EQ(batch.items.size(), 1);
    EXPECT_EQ(batch.items[0].note, large.note);
}

TEST(ShareInboxItem, AnItemFileReadsBackAsTheSameItemOnceWrittenAgain)
{
    // A "#" inside the fragment is kept raw by a plain parse and written encoded: the item read
    // from the helper's file must be the one Pelko writes and reads back.
    const QByteArray file =
        R"({"title":"Une page","url":"https://site.example/page#a#b","sharedAt":"2026-05-04T08:00:00Z"})";
    const Decoded<ShareInbox::Item> item = ShareInbox::Item::fromJson(QJsonDocument::fromJson(file).object());
    ASSERT_TRUE(item.ok()) << item.errorText().toStdString();
    // Without this check, two items that had both lost their link would still compare equal below.
    ASSERT_TRUE(item->url.has_value());
    const Decoded<ShareInbox::Item> again = ShareInbox::Item::fromJson(item->toJson());
    ASSERT_TRUE(again.ok());
    // This holds only if the first read already has the link in its encoded form; with a raw
    // second "#" there and "%23" after rewriting, the two URLs would differ.
    EXPECT_EQ(*again, *item);
    EXPECT_EQ(again->url, item->url);
}
