#include "app/WidgetPublisher.h"
#include "base/AppGroup.h"
#include "base/KeyValueStore.h"
#include "model/AccentTheme.h"
#include "model/NextSearch.h"
#include "model/Preferences.h"
#include "model/TopicList.h"
#include "model/WidgetSnapshot.h"
#include "model/file/TopicFile.h"
#include "model/file/TopicFileSync.h"
#include "support/TempHome.h"
#include "support/TopicListOnFile.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace pelko;
using test::utc;

namespace {

// A Wednesday morning; its week (French locale: Monday first) starts on 26 October.
const QDateTime kNow = utc("2026-10-28T09:15:00Z");
// The last search: that Monday at 08:00 in Paris, as scheduled.
const QDateTime kLastSearch = utc("2026-10-26T07:00:00Z");

QUuid uuid(int n)
{
    return QUuid(QStringLiteral("{00000000-0000-4000-8000-%1}").arg(n, 12, 10, QLatin1Char('0')));
}

Topic topic(int n, const QString &title, qint64 score, TopicStatus status, qint64 minutes)
{
    Topic t;
    t.id = uuid(n);
    t.title = title;
    t.score = score;
    t.status = status;
    t.minutes = minutes;
    t.setSummary(title);
    t.setWhy(QStringLiteral("Parce que"));
    t.setFirstStep(QStringLiteral("Lire"));
    t.readLevel = ReadLevel::full;
    t.foundAt = utc("2026-10-26T08:30:00Z");
    t.triagedAt = utc("2026-10-26T12:00:00Z");
    return t;
}

Topic withProject(Topic t, const QString &project)
{
    t.project = project;
    return t;
}

Topic doneAt(Topic t, const char *iso)
{
    t.doneAt = utc(iso);
    return t;
}

// The fixture's topics: five to sort (one unread, one suggestion without project), two in
// the program, two done this week, one done last week, one in reserve and one set aside.
QList<Topic> fixtureTopics()
{
    Topic unread =
        withProject(topic(3, QStringLiteral("Kotlin 2.3 : la page n’a pas pu être lue"), 9, TopicStatus::inbox, 20),
                    QStringLiteral("Kovalo"));
    unread.readLevel = ReadLevel::none;
    Topic suggestion =
        topic(4, QStringLiteral("Swift 6.2 : la concurrence stricte par défaut"), 7, TopicStatus::inbox, 30);
    suggestion.gallery = Gallery::suggestion;
    Topic noReadLevel =
        withProject(topic(5, QStringLiteral("Un article sans niveau de lecture"), 4, TopicStatus::inbox, 5),
                    QStringLiteral("brisk-anvil"));
    noReadLevel.readLevel.reset();
    return {
        withProject(topic(1, QStringLiteral("AGP 9.5 : mapping.txt corrigé"), 8, TopicStatus::inbox, 30),
                    QStringLiteral("Kovalo")),
        withProject(topic(2, QStringLiteral("Blender 4.5 : support des GPU"), 6, TopicStatus::inbox, 75),
                    QStringLiteral("brisk-anvil")),
        unread,
        suggestion,
        noReadLevel,
        withProject(topic(6, QStringLiteral("Gradle 9 : le cache de configuration"), 7, TopicStatus::program, 45),
                    QStringLiteral("Kovalo")),
        withProject(topic(7, QStringLiteral("Room 3.0 en bêta"), 5, TopicStatus::program, 90),
                    QStringLiteral("Kovalo")),
        doneAt(topic(8, QStringLiteral("Fait lundi"), 6, TopicStatus::done, 60), "2026-10-26T16:00:00Z"),
        doneAt(topic(9, QStringLiteral("Fait mardi"), 6, TopicStatus::done, 15), "2026-10-27T10:00:00Z"),
        doneAt(topic(10, QStringLiteral("Fait la semaine passée"), 6, TopicStatus::done, 120), "2026-10-23T10:00:00Z"),
        topic(11, QStringLiteral("En réserve"), 6, TopicStatus::reserve, 30),
        topic(12, QStringLiteral("Pas pour moi"), 6, TopicStatus::dismissed, 30),
    };
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A topic list on a temporary file, settings in memory, a fixed clock and a group folder.
struct Fixture {
    test::TempHome home;
    FixedClock clock{kNow};
    base::MemoryKeyValueStore defaults;
    AccentState accent;
    Preferences preferences{defaults, accent};
    std::unique_ptr<test::TopicListOnFile> onFile;
    TopicList *list = nullptr;
    TopicFileSync *topicFile = nullptr;
    base::AppGroup group{home.filePath(QStringLiteral("group"))};

    explicit Fixture(const QList<Topic> &topics = {})
    {
        const QString path = home.write(QStringLiteral("topics.json"), TopicFile::encode(topics));
        onFile = std::make_unique<test::TopicListOnFile>(path, clock);
        list = &onFile->topics;
        topicFile = &onFile->file;
    }

    WidgetSnapshot compose(bool searching = false, const std::optional<QDateTime> &lastSearch = kLastSearch)
    {
        return WidgetSnapshot::compose(*list, preferences, searching, clock.now(),
                                       nextSearch(preferences.schedule(), lastSearch, clock.now()));
    }
};

} // namespace

TEST(WidgetSnapshot, GoldenFileOfTheFixtureStore)
{
    Fixture f(fixtureTopics());
    f.preferences.setWeeklyMinutes(180);
    f.preferences.setAccent(AccentTheme::lagune);
    app::WidgetPublisher publisher(f.group, f.clock);

    ASSERT_TRUE(publisher.publish(*f.list, f.preferences, false, kLastSearch));

    const QByteArray written = readFile(f.group.widgetFile());
    const QByteArray golden = readFile(test::fixture(QStringLiteral("widget/widget.json"))).trimmed();
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(written.toStdString(), golden.toStdString());

    // The figures, read back as the widget reads them.
    const auto read = WidgetSnapshot::fromBytes(written);
    ASSERT_TRUE(read.ok()) << read.errorText().toStdString();
    EXPECT_EQ(read->toSortCount, 5);
    ASSERT_EQ(read->toSort.size(), 3);
    // Inbox order: tier first (the unread 9 is "to dig", last), then score.
    EXPECT_EQ(read->toSort.at(0).id, uuid(1));
    EXPECT_EQ(read->toSort.at(1).id, uuid(4));
    EXPECT_EQ(read->toSort.at(1).detail, QStringLiteral("Suggestion · 30 min"));
    EXPECT_EQ(read->programCount, 2);
    EXPECT_EQ(read->program.at(0).detail, QStringLiteral("Kovalo · 45 min"));
    EXPECT_EQ(read->weekDone, 75);     // 60 + 15, last week's topic left out
    EXPECT_EQ(read->weekPlanned, 105); // the plan places 135, only 105 are left
    EXPECT_EQ(read->weekDoneCount, 2);
    EXPECT_EQ(read->weekLabel, QStringLiteral("1 h 15 / 3 h"));
    EXPECT_EQ(read->weekLeftLabel, QStringLiteral("1 h 45"));
    EXPECT_EQ(read->nextSearch, utc("2026-11-02T07:00:00Z")); // Monday 08:00 in Paris (winter time)
    EXPECT_EQ(read->nextSearchScheduled, true);
    EXPECT_EQ(read->accent, QStringLiteral("Lagune"));
    EXPECT_EQ(*read, f.compose());
}

TEST(WidgetSnapshot, EdgeCases)
{
    Topic unreadCapture = topic(1, QStringLiteral("Lien"), 10, TopicStatus::inbox, 30);
    unreadCapture.readLevel = ReadLevel::none;
    Topic absentLevel = topic(2, QStringLiteral("Sans niveau"), 10, TopicStatus::inbox, 30);
    absentLevel.readLevel.reset();
    Topic metaLevel = topic(3, QStringLiteral("Méta"), 10, TopicStatus::inbox, 30);
    metaLevel.readLevel = ReadLevel::meta;
    EXPECT_TRUE(WidgetSnapshot::Item::fromTopic(unreadCapture).unread);
    EXPECT_FALSE(WidgetSnapshot::Item::fromTopic(absentLevel).unread);
    EXPECT_FALSE(WidgetSnapshot::Item::fromTopic(metaLevel).unread);
    Topic suggestion = topic(4, QStringLiteral("Suggestion"), 6, TopicStatus::inbox, 30);
    suggestion.gallery = Gallery::suggestion;
    EXPECT_EQ(WidgetSnapshot::Item::fromTopic(suggestion).detail, QStringLiteral("Suggestion · 30 min"));
    // The widget's detail line is the one the application's rows show: a suggestion from an
    // interest names the interest, a listed topic its gallery and its project.
    suggestion.interest = QStringLiteral("Rust");
    EXPECT_EQ(WidgetSnapshot::Item::fromTopic(suggestion).detail, QStringLiteral("Rust · 30 min"));
    EXPECT_EQ(WidgetSnapshot::Item::fromTopic(suggestion).detail,
              suggestion.contextLine() + QStringLiteral(" · 30 min"));

    struct Case {
        const char *name;
        QList<Topic> topics;
        int budget;
        qint64 done, planned, budgetOut;
        const char *weekLabel, *leftLabel;
    };
    const Case cases[] = {
        {"empty list", {}, 180, 0, 0, 180, "0 min / 3 h", "3 h"},
        {"budget of 0 published as 1", {}, 0, 0, 0, 1, "0 min / 1 min", "1 min"},
        {"negative budget published as 1", {}, -30, 0, 0, 1, "0 min / 1 min", "1 min"},
        {"done beyond the budget",
         {doneAt(topic(1, QStringLiteral("a"), 5, TopicStatus::done, 200), "2026-10-27T10:00:00Z"),
          topic(2, QStringLiteral("b"), 5, TopicStatus::program, 30)},
         180,
         200,
         0,
         180,
         "3 h 20 / 3 h",
         "0 min"},
        {"plan smaller than what is left",
         {topic(1, QStringLiteral("a"), 5, TopicStatus::program, 40)},
         180,
         0,
         40,
         180,
         "0 min / 3 h",
         "3 h"},
        {"first program topic alone beyond the budget",
         {topic(1, QStringLiteral("a"), 5, TopicStatus::program, 400)},
         180,
         0,
         180,
         180,
         "0 min / 3 h",
         "3 h"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(c.topics);
        f.preferences.setWeeklyMinutes(c.budget);
        const WidgetSnapshot s = f.compose();
        EXPECT_EQ(s.weekDone, c.done);
        EXPECT_EQ(s.weekPlanned, c.planned);
        EXPECT_EQ(s.weekBudget, c.budgetOut);
        EXPECT_EQ(s.weekLabel, QString::fromUtf8(c.weekLabel));
        EXPECT_EQ(s.weekLeftLabel, QString::fromUtf8(c.leftLabel));
    }

    // A schedule with no weekday: exactly one day after the last search.
    Fixture f;
    f.preferences.setSchedule(Schedule{{}, 8, 0});
    app::WidgetPublisher publisher(f.group, f.clock);
    const QDateTime yesterdayNoon = utc("2026-10-27T11:00:00Z");
    ASSERT_TRUE(publisher.publish(*f.list, f.preferences, true, yesterdayNoon));
    const auto read = WidgetSnapshot::fromBytes(readFile(f.group.widgetFile()));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->nextSearch, yesterdayNoon.addSecs(86400));
    EXPECT_EQ(read->nextSearchScheduled, true);
    EXPECT_TRUE(read->searching);
    EXPECT_TRUE(read->toSort.isEmpty());
    EXPECT_EQ(read->accent, QStringLiteral("Braise"));
}

TEST(WidgetSnapshot, NextSearchByTheLoopsRule)
{
    const struct {
        const char *name;
        std::optional<QDateTime> lastSearch;
        QDateTime shown;
        bool scheduled;
    } cases[] = {
        {"upcoming", kLastSearch, utc("2026-11-02T07:00:00Z"), true},
        // Nothing will run by itself: the schedule's next time is the date, but not shown as due.
        {"missed on Monday: offered, not run", utc("2026-10-21T09:14:00Z"), utc("2026-11-02T07:00:00Z"), false},
        {"never searched: the first search is started by hand", std::nullopt, utc("2026-11-02T07:00:00Z"), false},
        {"missed two weeks ago: offered, not run", utc("2026-10-12T06:00:00Z"), utc("2026-11-02T07:00:00Z"), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        const WidgetSnapshot s = f.compose(false, c.lastSearch);
        EXPECT_EQ(s.nextSearch, c.shown);
        EXPECT_EQ(s.nextSearchScheduled, c.scheduled);
        EXPECT_EQ(s.showsNextSearch(), c.scheduled);
    }
    // Due now (a minute ago, within the loop's two minutes): still shown, the loop starts it.
    Fixture f;
    f.preferences.setSchedule(Schedule{{4}, 10, 14}); // Wednesday 10:14 in Paris = 09:14 UTC
    const WidgetSnapshot dueNow = f.compose(false, utc("2026-10-21T09:14:00Z"));
    EXPECT_EQ(dueNow.nextSearch, utc("2026-10-28T09:14:00Z"));
    EXPECT_EQ(dueNow.nextSearchScheduled, true);
}

TEST(WidgetPublisher, TheNextSearchIsTheOneTheLoopWillRun)
{
    // Searched on Wednesday 2026-10-21 at 10:15 (Paris); the schedule says Wednesday 10:15, and it
    // is now 30 seconds past it: the loop is starting that search, so the widget shows it, not
    // next week's.
    Fixture f;
    f.preferences.setSchedule(Schedule{{4}, 10, 15});
    const QDateTime due = kNow;
    f.clock.set(due.addSecs(30));
    app::WidgetPublisher publisher(f.group, f.clock);
    ASSERT_TRUE(publisher.publish(*f.list, f.preferences, false, due.addDays(-7)));
    auto read = WidgetSnapshot::fromBytes(readFile(f.group.widgetFile()));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->nextSearch, due);
    EXPECT_TRUE(read->showsNextSearch());
    // Without a last search nothing runs by itself: the schedule's next time, not shown as due.
    ASSERT_TRUE(publisher.publish(*f.list, f.preferences, false, std::nullopt));
    read = WidgetSnapshot::fromBytes(readFile(f.group.widgetFile()));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->nextSearch, due.addDays(7));
    EXPECT_FALSE(read->showsNextSearch());
}

TEST(WidgetSnapshot, DecodingRequiresEveryKeyButTheOptionalOnes)
{
    const WidgetSnapshot full = [] {
        Fixture f(fixtureTopics());
        return f.compose();
    }();
    const QJsonObject object = full.toJson();
    for (const QString &key : object.keys()) {
        SCOPED_TRACE(key.toStdString());
        QJsonObject without = object;
        without.remove(key);
        const auto decoded = WidgetSnapshot::fromJson(without);
        const bool optional = key == QStringLiteral("weekDoneCount") || key == QStringLiteral("weekLeftLabel") ||
            key == QStringLiteral("weekBudgetLabel") || key == QStringLiteral("nextSearchScheduled");
        EXPECT_EQ(decoded.ok(), optional);
    }
    QJsonObject wrongType = object;
    wrongType.insert(QStringLiteral("toSortCount"), QStringLiteral("5"));
    EXPECT_FALSE(WidgetSnapshot::fromJson(wrongType).ok());
    EXPECT_FALSE(WidgetSnapshot::fromBytes("{").ok());
    const auto back = WidgetSnapshot::fromBytes(full.toBytes());
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(*back, full);
}

TEST(WidgetPublisher, WritesOnlyWhenTheBytesChange)
{
    Fixture f(fixtureTopics());
    app::WidgetPublisher publisher(f.group, f.clock);

    EXPECT_TRUE(publisher.publish(*f.list, f.preferences, false, kLastSearch));
    const QByteArray first = readFile(f.group.widgetFile());
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(publisher.lastWritten(), first);

    // Nothing changed: no write at all (a removed file stays removed).
    ASSERT_TRUE(QFile::remove(f.group.widgetFile()));
    f.clock.advance(60); // a tick of the loop that moves nothing the widget shows
    EXPECT_FALSE(publisher.publish(*f.list, f.preferences, false, kLastSearch));
    EXPECT_FALSE(QFile::exists(f.group.widgetFile()));

    // A triage changes the figures: written again.
    f.list->move(uuid(1), TopicStatus::program);
    EXPECT_TRUE(publisher.publish(*f.list, f.preferences, false, kLastSearch));
    const auto read = WidgetSnapshot::fromBytes(readFile(f.group.widgetFile()));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->toSortCount, 4);
    EXPECT_EQ(read->programCount, 3);

    // The running state and the accent are part of what the widget shows.
    EXPECT_TRUE(publisher.publish(*f.list, f.preferences, true, kLastSearch));
    f.preferences.setAccent(AccentTheme::indigo);
    EXPECT_TRUE(publisher.publish(*f.list, f.preferences, true, kLastSearch));
    EXPECT_FALSE(publisher.publish(*f.list, f.preferences, true, kLastSearch));

    // Asked to reload (what it reads of the settings themselves changed): the same bytes are
    // written again.
    const QByteArray last = readFile(f.group.widgetFile());
    ASSERT_TRUE(QFile::remove(f.group.widgetFile()));
    EXPECT_TRUE(publisher.rewrite());
    EXPECT_EQ(readFile(f.group.widgetFile()), last);
    EXPECT_FALSE(app::WidgetPublisher(f.group, f.clock).rewrite()) << "nothing published yet";
}

TEST(WidgetPublisher, AFailedWriteIsTriedAgainAtTheNextPublish)
{
    Fixture f(fixtureTopics());
    // The group folder's place is taken by a file: nothing can be written there.
    const QString blocker = f.group.folder();
    {
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    app::WidgetPublisher publisher(f.group, f.clock);

    EXPECT_FALSE(publisher.publish(*f.list, f.preferences, false, kLastSearch));
    EXPECT_FALSE(publisher.lastWritten().has_value());

    // The same snapshot is published again once the folder can be made: it is written.
    ASSERT_TRUE(QFile::remove(blocker));
    EXPECT_TRUE(publisher.publish(*f.list, f.preferences, false, kLastSearch));
    EXPECT_EQ(readFile(f.group.widgetFile()), f.compose().toBytes());
    EXPECT_FALSE(publisher.publish(*f.list, f.preferences, false, kLastSearch));
}

// The topics to sort it lists are the inbox's first ones, ties (same tier, same score) kept in
// stored order, and the count is every topic to sort: topic lists of a few topics and of many, with
// ties everywhere and the inbox's topics scattered among the others.
TEST(WidgetSnapshot, TheTopicsToSortAreTheInboxsFirstOnesTiesInStoredOrder)
{
    for (const int count : {0, 1, 2, 3, 4, 40, 400}) {
        QList<Topic> topics;
        for (int i = 0; i < count; ++i) {
            const TopicStatus status = i % 4 == 3 ? TopicStatus::reserve : TopicStatus::inbox;
            Topic t = topic(100 + i, QStringLiteral("Sujet %1").arg(i), 5 + (i * 7) % 3, status, 10);
            if (i % 5 == 2)
                t.readLevel = ReadLevel::none;
            topics.append(t);
        }
        Fixture f(topics);
        const QList<Topic> inbox = f.list->inbox();
        const WidgetSnapshot s = f.compose();
        EXPECT_EQ(s.toSortCount, inbox.size()) << count;
        QList<QUuid> expected, listed;
        for (qsizetype i = 0; i < std::min(inbox.size(), WidgetSnapshot::listed); ++i)
            expected.append(inbox.at(i).id);
        for (const WidgetSnapshot::Item &item : s.toSort)
            listed.append(item.id);
        EXPECT_EQ(listed, expected) << count;
    }
}
