/*
 * Checks how search results, failures and a weekly reminder become desktop notifications. The
 * wording of a result and the score picture are tested through static calls that need no bus. The
 * remaining tests share a fixture that puts a fake notification server and a client on a private
 * D-Bus, so a test can read what arrived and send a click back. Time comes from a fixed clock that
 * a test moves by hand, and whether the app is active is asked through a callback, so both can
 * change in the middle of a test.
 */
#include "app/Notifier.h"

#include "base/KeyValueStore.h"
#include "platform/DesktopNotifications.h"
#include "support/Await.h"
#include "support/PrivateSession.h"
#include "support/TempHome.h"
#include "support/Waits.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::app;
using pelko::test::utc;
using Mode = Preferences::NotifyMode;

namespace {

// Leaves the urgency unset unless urgentNow is true, so a case can show that score and kind alone
// make a topic urgent, as "Trou" does with 9 and "faille".
Topic topic(const char *title, int score, std::optional<QString> project = std::nullopt, bool urgentNow = false,
            std::optional<QString> kind = std::nullopt)
{
    Topic t;
    t.title = title;
    t.score = score;
    t.project = std::move(project);
    t.kind = std::move(kind);
    if (urgentNow)
        t.urgency = Judgment::Urgency{Judgment::Urgency::Level::now, std::nullopt, std::nullopt};
    return t;
}

struct ResultCase {
    const char *name;
    QList<Topic> topics;
    Mode mode;
    // Empty when the topics and mode must produce no notification at all.
    std::optional<Notifier::Content> expected;
};

class ResultTable : public ::testing::TestWithParam<ResultCase> {};

} // namespace

TEST_P(ResultTable, SaysWhatTheSearchBrought)
{
    const ResultCase &c = GetParam();
    SCOPED_TRACE(c.name);
    const std::optional<Notifier::Content> got = Notifier::resultContent(c.topics, c.mode);
    // Stops the test when only one side has content. Past this line both are full or both are
    // empty, so testing got alone is enough before c.expected is dereferenced.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (!got)
        return;
    EXPECT_EQ(got->title, c.expected->title);
    EXPECT_EQ(got->body, c.expected->body);
    EXPECT_EQ(got->category, c.expected->category);
    EXPECT_EQ(got->score, c.expected->score);
}

// Topics are given out of order on purpose: Quatre (4) and Huit (8) must come out as
// "Huit\nQuatre" with score 8. With three topics the title still counts 3, but the body holds only
// the best two. An urgent topic leads whatever its score: Faille (6) goes ahead of Calme (8),
// gives the notification its score of 6, and Calme becomes the "1 autres" of the second line. A
// missing project is worded "ta stack".
INSTANTIATE_TEST_SUITE_P(
    Results, ResultTable,
    ::testing::Values(ResultCase{"nothing added", {}, Mode::everySearch, std::nullopt},
                      ResultCase{"never", {topic("A", 9, "api", true)}, Mode::never, std::nullopt},
                      ResultCase{"urgent only, none urgent",
                                 {topic("A", 8), topic("B", 7), topic("C", 3)},
                                 Mode::urgentOnly,
                                 std::nullopt},
                      ResultCase{"two, highest first",
                                 {topic("Quatre", 4), topic("Huit", 8)},
                                 Mode::everySearch,
                                 Notifier::Content{"2 sujets à trier", "Huit\nQuatre", "ready", 8}},
                      ResultCase{"three: the first two titles",
                                 {topic("Cinq", 5), topic("Sept", 7), topic("Six", 6)},
                                 Mode::everySearch,
                                 Notifier::Content{"3 sujets à trier", "Sept\nSix", "ready", 7}},
                      ResultCase{"one urgent without project",
                                 {topic("Faille", 6, std::nullopt, true)},
                                 Mode::urgentOnly,
                                 Notifier::Content{"Urgent · ta stack", "Faille", "urgent", 6}},
                      ResultCase{"urgent among two",
                                 {topic("Calme", 8), topic("Faille", 6, QString("api"), true)},
                                 Mode::everySearch,
                                 Notifier::Content{"Urgent · api", "Faille\net 1 autres sujets à trier", "urgent", 6}},
                      ResultCase{"score 9 and kind faille is urgent",
                                 {topic("Trou", 9, QString("web"), false, QString("faille"))},
                                 Mode::urgentOnly,
                                 Notifier::Content{"Urgent · web", "Trou", "urgent", 9}},
                      ResultCase{"score 9 and kind article is not",
                                 {topic("Article", 9, QString("web"), false, QString("article"))},
                                 Mode::urgentOnly,
                                 std::nullopt}));

TEST(ScoreBadge, AccentFromNineGreyBelow)
{
    // Scores 9 and 8 sit on either side of the change of colour, so a shifted threshold fails
    // here.
    const QImage high = Notifier::scoreBadge(9, AccentTheme::lagune);
    const QImage low = Notifier::scoreBadge(8, AccentTheme::lagune);
    EXPECT_EQ(high.size(), QSize(256, 256));
    // Column 20 at mid-height is inside the rounded shape but near its left edge, away from the
    // digits, so this pixel shows the background.
    const QColor grey = low.pixelColor(20, 128);
    // Colour channels are stored in 8 bits, so an exact 0.35 cannot be expected: the tolerance
    // accepts stored values from 87 to 91.
    EXPECT_NEAR(grey.redF(), 0.35, 0.01);
    EXPECT_EQ(grey.red(), grey.blue());
    EXPECT_NE(high.pixelColor(20, 128), grey);
    // Corners stay clear (rounded), the middle carries the white digits.
    EXPECT_EQ(qAlpha(high.pixel(1, 1)), 0);
}

// The picture reads as a score out of ten, not as a count beside "6 sujets à trier": under the
// figure, "/10". Each score shows its own figure.
TEST(ScoreBadge, TheFigureReadsOutOfTen)
{
    // Counts the opaque, nearly white pixels in rows top to bottom - 1. Asking for full opacity
    // and more than 200 per channel leaves out the background and the blended edges of the digits.
    const auto whiteIn = [](const QImage &picture, int top, int bottom) {
        int white = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                white += c.alpha() == 255 && c.red() > 200 && c.green() > 200 && c.blue() > 200;
            }
        return white;
    };
    const QImage eight = Notifier::scoreBadge(8, AccentTheme::lagune);
    const QImage six = Notifier::scoreBadge(6, AccentTheme::lagune);
    EXPECT_GT(whiteIn(eight, 180, 240), 50) << "the \"/10\" under the figure";
    EXPECT_GT(whiteIn(eight, 20, 180), 400) << "the figure";
    // Different figures with an identical count in the lower band show that the label does not
    // depend on the score. The comparison below then makes sure the pictures as a whole still
    // differ.
    EXPECT_EQ(whiteIn(eight, 180, 240), whiteIn(six, 180, 240)) << "the same \"/10\" under every figure";
    EXPECT_NE(eight, six);
    const QString folder = QStringLiteral(PELKO_BINARY_DIR "/screenshots/notifications");
    // QImage::save does not create folders, so the path has to exist before the two pictures are
    // written.
    QDir().mkpath(folder);
    EXPECT_TRUE(eight.save(folder + QStringLiteral("/score-8.png")));
    EXPECT_TRUE(Notifier::scoreBadge(9, AccentTheme::braise).save(folder + QStringLiteral("/score-9.png")));
}

// Against a notification server on the test's own bus.
class NotifierOnBus : public ::testing::Test {
protected:
    // The server must own its name on the bus before the client and the notifier are built.
    // Without a running bus the test is skipped rather than failed, and the pointers below stay
    // null.
    void SetUp() override
    {
        if (!bus.isRunning())
            GTEST_SKIP() << "dbus-daemon is not installed";
        server = std::make_unique<test::FakeNotificationServer>(bus.connect("server"));
        ASSERT_TRUE(server->isRegistered());
        desktop = std::make_unique<platform::DesktopNotifications>(bus.connect("client"));
        // The lambda reads the fixture's flag at each call, so a test can switch between
        // foreground and background without building another notifier.
        notifier = std::make_unique<Notifier>(*desktop, clock, [this] { return active; });
    }

    // Declaration order matters. Preferences is built from defaults and accent, so they come
    // first, and members are destroyed in reverse, so the notifier goes before the desktop object
    // and the clock it was given, and the bus outlives its users.
    test::TempHome home;
    test::PrivateBus bus;
    FixedClock clock{utc("2026-12-10T09:00:00Z")}; // Thursday
    bool active = false;
    base::MemoryKeyValueStore defaults;
    AccentState accent;
    Preferences preferences{defaults, accent};
    std::unique_ptr<test::FakeNotificationServer> server;
    std::unique_ptr<platform::DesktopNotifications> desktop;
    std::unique_ptr<Notifier> notifier;
};

TEST_F(NotifierOnBus, ResultsArriveWithTheirPictureAndActionAndTitlesEscaped)
{
    preferences.setNotifyMode(Mode::everySearch);
    test::await(notifier->notifyResults({topic("<b>Rust & co</b>", 8), topic("Deux", 4)}, preferences));
    ASSERT_EQ(server->received().size(), 1);
    const auto &r = server->received().first();
    EXPECT_EQ(r.summary, "2 sujets à trier");
    EXPECT_EQ(r.body, "&lt;b&gt;Rust &amp; co&lt;/b&gt;\nDeux");
    EXPECT_TRUE(r.actions.contains("sort"));
    // The actions form one flat list of key followed by label, so the label of "sort" is the entry
    // right after it.
    EXPECT_EQ(r.actions.at(r.actions.indexOf("sort") + 1), "Trier maintenant");
    EXPECT_EQ(r.image.size(), QSize(256, 256));

    // A second result takes the place of the first.
    test::await(notifier->notifyResults({topic("Trois", 3)}, preferences));
    ASSERT_EQ(server->received().size(), 2);
    // The second result must carry the id of the first, which tells the server to replace it
    // instead of stacking another one.
    EXPECT_EQ(server->received().last().replaces, r.id);

    // "Trier maintenant" (or a click) asks for the inbox.
    QSignalSpy open(notifier.get(), &Notifier::openSection);
    server->invoke(server->received().last().id, "sort");
    ASSERT_TRUE(open.wait(pelko::test::waitMs()));
    EXPECT_EQ(open.first().first().toString(), "À trier");

    // Another program's notification is not ours to open.
    server->invoke(999, "default");
    // Absence can only be shown by waiting: false means 300 ms went by without a signal.
    EXPECT_FALSE(open.wait(300));
}

TEST_F(NotifierOnBus, UrgentOnlyStaysQuietWithoutUrgencyAndFailuresOnlyInTheBackground)
{
    preferences.setNotifyMode(Mode::urgentOnly);
    test::await(notifier->notifyResults({topic("A", 8), topic("B", 7)}, preferences));
    EXPECT_TRUE(server->received().isEmpty());
    test::await(notifier->notifyResults({topic("Faille", 9, QString("api"), true)}, preferences));
    ASSERT_EQ(server->received().size(), 1);
    EXPECT_EQ(server->received().last().summary, "Urgent · api");

    // A failure raised while the app is active is dropped, not held back: the same message sent
    // again in the background brings the count to 2, not 3.
    active = true;
    test::await(notifier->notifyFailure("Claude n’est plus connecté."));
    EXPECT_EQ(server->received().size(), 1);
    active = false;
    test::await(notifier->notifyFailure("Claude n’est plus connecté."));
    ASSERT_EQ(server->received().size(), 2);
    EXPECT_EQ(server->received().last().summary, "Je n’ai pas pu fouiller");
    EXPECT_EQ(server->received().last().body, "Claude n’est plus connecté.");
}

TEST_F(NotifierOnBus, TheReminderFiresOnceThenIsArmedForTheNextWeekday)
{
    // Monday and Friday at 17:00 (Paris); today is Thursday.
    notifier->scheduleReminder(3, true, Schedule{{2, 6}, 17, 0});
    // In the schedule 2 is Monday and 6 is Friday, so days count from Sunday as 1. From Thursday
    // the 10th the nearest is Friday the 11th, and 17:00 in Paris in winter is 16:00 UTC.
    ASSERT_EQ(notifier->reminderDue(), std::optional<QDateTime>(utc("2026-12-11T16:00:00Z")));

    notifier->checkReminder(); // too early: nothing
    EXPECT_TRUE(server->received().isEmpty());

    // Twenty seconds late on purpose: a check must fire once the due time has passed, not only at
    // the exact instant.
    clock.set(utc("2026-12-11T16:00:20Z"));
    QSignalSpy posted(notifier.get(), &Notifier::posted);
    notifier->checkReminder();
    ASSERT_TRUE(posted.wait(pelko::test::waitMs()));
    ASSERT_EQ(server->received().size(), 1);
    EXPECT_EQ(server->received().first().summary, "Ton programme de la semaine");
    EXPECT_EQ(server->received().first().body, "3 sujets t’attendent encore. Un créneau avant le week-end ?");
    // Re-armed at the earliest next occurrence over its weekdays: Monday, not next Friday.
    EXPECT_EQ(notifier->reminderDue(), std::optional<QDateTime>(utc("2026-12-14T16:00:00Z")));
    // The clock still stands at Friday 16:00:20, before the newly armed Monday, so a second check
    // must post nothing.
    notifier->checkReminder();
    EXPECT_FALSE(posted.wait(300));

    // A click on the reminder opens the program.
    QSignalSpy open(notifier.get(), &Notifier::openSection);
    server->invoke(server->received().first().id, "default");
    ASSERT_TRUE(open.wait(pelko::test::waitMs()));
    EXPECT_EQ(open.first().first().toString(), "Programme");

    // Off, or an empty program: nothing stays pending.
    notifier->scheduleReminder(0, true, Schedule{{2, 6}, 17, 0});
    // Each call replaces the earlier schedule, so a count of 0 also clears the Monday reminder
    // armed above.
    EXPECT_FALSE(notifier->reminderDue().has_value());
    notifier->scheduleReminder(3, false, Schedule{{2, 6}, 17, 0});
    EXPECT_FALSE(notifier->reminderDue().has_value());

    // No weekday: Friday.
    notifier->scheduleReminder(1, true, Schedule{{}, 9, 30});
    // The clock is at Friday the 11th, 17:00:20 in Paris, already past 9:30. The reminder
    // therefore goes to Friday the 18th, and 9:30 there is 08:30 UTC.
    EXPECT_EQ(notifier->reminderDue(), std::optional<QDateTime>(utc("2026-12-18T08:30:00Z")));
}

TEST_F(NotifierOnBus, PermissionIsGrantedWhenAServiceAnswersAndDeniedWhenNone)
{
    EXPECT_TRUE(test::await(notifier->requestAuthorization()));
    server.reset(); // the service leaves the bus
    // A new connection and a new notifier are used, so an answer obtained by the first pair cannot
    // carry over. The callback returns false, so the failure posted below is not dropped on
    // account of an active app and posting is really tried.
    platform::DesktopNotifications lonely(bus.connect("lonely"));
    Notifier alone(lonely, clock, [] { return false; });
    EXPECT_FALSE(test::await(alone.requestAuthorization()));
    // Posting without a service fails quietly.
    test::await(alone.notifyFailure("x"));
}
