/*
 * Runs the feed-based update framework against a loopback HTTP server and checks what the updater
 * then offers or says to the person. A test builds a FeedWorld, serves a JSON feed, names it
 * through PELKO_UPDATE_FEED or the built-in option, and triggers a check. Results are read from
 * the updater (phase, version, message, notes), from the pages handed to the browser callback and
 * from the server's hit counts. The feed has to be served and named before the check starts.
 */
#include "app/FeedUpdateFramework.h"

#include "base/KeyValueStore.h"
#include "base/Updater.h"
#include "model/AccentTheme.h"
#include "model/Preferences.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempHome.h"
#include "support/TestNetwork.h"
#include "support/Waits.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::base;
using pelko::app::FeedUpdateFramework;

namespace {

// The body is plain concatenation with no escaping, so a quote or backslash in an argument would
// break the JSON. The default notes are an HTML list of two items, which the notes test expects
// back as two plain strings.
QByteArray feed(const char *version, const char *page = "https://example.org/pelko/download",
                const char *notes = "<ul><li>Un tri plus rapide</li><li>Moins de bruit</li></ul>")
{
    return QByteArray(R"({"version": ")") + version + R"(", "page": ")" + page + R"(", "notes": ")" + notes + R"("})";
}

// A feed-only framework on a loopback feed, driven by the real driver, running version 1.4.2.
struct FeedWorld {
    // Members are destroyed in reverse order: the updater, and the framework it owns, go before
    // the network, preferences and settings that the framework was built on. Keep those declared
    // above it.
    test::LoopbackHttpServer server;
    pelko::test::LoopbackNetwork network;
    MemoryKeyValueStore settings;
    AccentState accent;
    Preferences preferences{settings, accent};
    // Records each address given to openPage, also when browserOpens makes the opening fail.
    QList<QUrl> opened;
    // Read when the page is opened, not when the world is built, so a test can switch it off after
    // construction.
    bool browserOpens = true;
    // Borrowed from the updater, which owns the framework; it is valid as long as `updater` holds
    // it.
    FeedUpdateFramework *framework = nullptr;
    std::unique_ptr<Updater> updater;
    // Empty until useFeed() is called, so a world that relies on the built-in feed leaves the
    // variable to the test.
    std::optional<test::ScopedEnv> env;

    // `running` reaches the framework alone; the updater is told 1.4.2 in each case. An empty
    // `running` therefore tests how the framework itself behaves without a version.
    explicit FeedWorld(const QString &builtInFeed = {}, const QString &running = QStringLiteral("1.4.2"))
    {
        EXPECT_TRUE(server.start());
        FeedUpdateFramework::Options options;
        options.runningVersion = running;
        options.builtInFeed = builtInFeed;
        // The callback keeps a pointer to this world, so the world must stay where it was built.
        options.openPage = [this](const QUrl &url) {
            opened << url;
            return browserOpens;
        };
        options.firstCheck = std::chrono::hours(1); // the test checks by itself
        options.timeoutMs = 5000;
        auto owned = std::make_unique<FeedUpdateFramework>(&network, preferences, options);
        // Taken before the move below, after which `owned` is null.
        framework = owned.get();
        updater = std::make_unique<Updater>(std::move(owned), QStringLiteral("1.4.2"));
    }

    // Works after construction because the framework looks at the variable when it is asked to
    // check, not when it is built.
    void useFeed(const QString &path) { env.emplace("PELKO_UPDATE_FEED", server.url(path).toString().toUtf8()); }

    // Runs one check (the person's or a background one) to its end.
    void check(bool byPerson)
    {
        // The spy is connected before the check starts, so a check that ends at once is counted
        // too. That is why the count is tested first: wait() returns true for a new signal, not
        // for one already received.
        QSignalSpy done(framework, &FeedUpdateFramework::checked);
        if (byPerson)
            updater->checkForUpdates();
        else
            framework->checkInBackground();
        ASSERT_TRUE(done.count() > 0 || done.wait(pelko::test::waitMs()));
    }
};

// One row: the server's answer, who asked, and what the updater must hold once the check is over.
struct FeedCase {
    const char *name;
    QByteArray body;
    int status;
    bool byPerson;
    UpdatePhase::Kind phase;
    const char *message; // nullptr: none
    const char *version; // the version the driver holds afterwards
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in FeedCase's namespace;
// without it a failure would print the raw bytes of the row.
void PrintTo(const FeedCase &c, std::ostream *os)
{
    *os << c.name;
}

// Versions compare part by part as numbers: 1.4.10 is newer than 1.4.2 because 10 > 2, though as
// text it would sort before it. A background check with nothing to offer stays silent, whether the
// feed is current or the server fails, while the same outcome asked for by the person gives a
// message.
const FeedCase feedCases[] = {
    {"newerInBackground", feed("1.5.0"), 200, false, UpdatePhase::Kind::available, nullptr, "1.5.0"},
    {"newerPatch", feed("1.4.10"), 200, false, UpdatePhase::Kind::available, nullptr, "1.4.10"},
    {"sameVersionInBackground", feed("1.4.2"), 200, false, UpdatePhase::Kind::none, nullptr, ""},
    {"sameVersionAskedFor", feed("1.4.2"), 200, true, UpdatePhase::Kind::none, "Tu es à jour", ""},
    {"olderVersionAskedFor", feed("1.3.9"), 200, true, UpdatePhase::Kind::none, "Tu es à jour", ""},
    {"malformedJson", "{\"version\": ", 200, true, UpdatePhase::Kind::none, "Je n’ai pas pu vérifier les mises à jour",
     ""},
    {"versionNotNumbers", feed("bientôt"), 200, true, UpdatePhase::Kind::none,
     "Je n’ai pas pu vérifier les mises à jour", ""},
    {"pageNotWebLink", feed("2.0", "file:///usr/bin/pelko"), 200, true, UpdatePhase::Kind::none,
     "Je n’ai pas pu vérifier les mises à jour", ""},
    {"serverErrorInBackgroundShowsNothing", feed("2.0"), 500, false, UpdatePhase::Kind::none, nullptr, ""},
    {"serverErrorAskedFor", feed("2.0"), 404, true, UpdatePhase::Kind::none, "Je n’ai pas pu vérifier les mises à jour",
     ""},
};

class FeedCheck : public testing::TestWithParam<FeedCase> {};

TEST_P(FeedCheck, ReportsWhatTheFeedSays)
{
    const FeedCase &c = GetParam();
    FeedWorld world;
    world.server.route(QStringLiteral("/feed.json"), {c.status, {{"Content-Type", "application/json"}}, c.body, false});
    world.useFeed(QStringLiteral("/feed.json"));
    world.check(c.byPerson);
    EXPECT_EQ(world.updater->phase().kind, c.phase);
    // A row with "" passes for a null version as well, since Qt treats null and empty strings as
    // equal.
    EXPECT_EQ(world.updater->version(), QString::fromUtf8(c.version));
    EXPECT_EQ(world.updater->message().has_value(), c.message != nullptr);
    // A missing message has already been reported by the line above; this guard keeps the test
    // from reading an empty optional.
    if (c.message && world.updater->message()) {
        EXPECT_EQ(world.updater->message()->title, QString::fromUtf8(c.message));
    }
    // One request per check, also for errors and bad bodies: a failure is not retried.
    EXPECT_EQ(world.server.hits(QStringLiteral("/feed.json")), 1);
    EXPECT_TRUE(world.opened.isEmpty());
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, FeedCheck, testing::ValuesIn(feedCases),
                         [](const testing::TestParamInfo<FeedCase> &tested) { return std::string(tested.param.name); });

TEST(FeedUpdateFramework, NewerVersionAskedForOpensTheNotesAndInstallOpensItsPage)
{
    FeedWorld world;
    world.server.serve(QStringLiteral("/feed.json"), feed("1.5.0", "https://example.org/pelko/1.5.0"),
                       "application/json");
    world.useFeed(QStringLiteral("/feed.json"));
    world.check(true);
    // A check the person asked for shows the notes at once; after a background check they stay
    // closed, as a later test asserts.
    EXPECT_TRUE(world.updater->showingNotes());
    EXPECT_EQ(world.updater->notes(),
              (QStringList{QStringLiteral("Un tri plus rapide"), QStringLiteral("Moins de bruit")}));
    world.updater->install();
    EXPECT_EQ(world.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/pelko/1.5.0"))});
    // Nothing is downloaded: the cycle ends once the page is open.
    EXPECT_EQ(world.updater->phase(), UpdatePhase::none());
    EXPECT_FALSE(world.updater->message());
    EXPECT_FALSE(world.updater->showingNotes());
}

TEST(FeedUpdateFramework, ABrowserThatDoesNotOpenIsAnInstallFailure)
{
    FeedWorld world;
    // The opening callback now returns false, which install() must report instead of ending the
    // cycle quietly.
    world.browserOpens = false;
    world.server.serve(QStringLiteral("/feed.json"), feed("1.5.0"), "application/json");
    world.useFeed(QStringLiteral("/feed.json"));
    world.check(false);
    world.updater->install();
    ASSERT_TRUE(world.updater->message());
    EXPECT_EQ(world.updater->message()->title, QStringLiteral("La mise à jour n’a pas pu s’installer"));
    // Once acknowledged, the phase is none: the offer does not come back by itself.
    world.updater->acknowledgeMessage();
    EXPECT_EQ(world.updater->phase(), UpdatePhase::none());
}

TEST(FeedUpdateFramework, SkippedVersionIsNotOfferedAgainInBackgroundButIsWhenAskedFor)
{
    FeedWorld world;
    world.server.serve(QStringLiteral("/feed.json"), feed("1.5.0"), "application/json");
    world.useFeed(QStringLiteral("/feed.json"));
    world.check(false);
    ASSERT_EQ(world.updater->phase(), UpdatePhase::available());
    world.updater->skip();
    // The skip is kept in the settings under this key; renaming it would bring back versions
    // people have already skipped.
    EXPECT_EQ(world.settings.string(QStringLiteral("updateSkippedVersion")), QStringLiteral("1.5.0"));
    world.check(false);
    EXPECT_EQ(world.updater->phase(), UpdatePhase::none());
    // The skip silences background checks alone; the same feed is offered again when the person
    // asks.
    world.check(true);
    EXPECT_EQ(world.updater->phase(), UpdatePhase::available());
}

TEST(FeedUpdateFramework, PersonsCheckWhileAnUpdateWaitsBringsItBack)
{
    FeedWorld world;
    world.server.serve(QStringLiteral("/feed.json"), feed("1.5.0"), "application/json");
    world.useFeed(QStringLiteral("/feed.json"));
    world.check(false);
    ASSERT_FALSE(world.updater->showingNotes());
    // Called directly, since check() waits for a check to finish: the update already found is
    // shown again and the feed is not fetched a second time.
    world.updater->checkForUpdates();
    EXPECT_TRUE(world.updater->showingNotes());
    EXPECT_EQ(world.server.hits(QStringLiteral("/feed.json")), 1);
}

TEST(FeedUpdateFramework, BuiltInFeedServesWhenTheVariableIsUnsetOrRefused)
{
    // Null means unset; the file address is set but refused. The cast gives both list elements one
    // type, which the loop needs to deduce it.
    for (const char *value : {static_cast<const char *>(nullptr), "file:///tmp/feed.json"}) {
        test::LoopbackHttpServer other;
        ASSERT_TRUE(other.start());
        other.serve(QStringLiteral("/built-in.json"), feed("9.0"), "application/json");
        FeedWorld world(other.url(QStringLiteral("/built-in.json")).toString());
        auto env = value ? test::ScopedEnv("PELKO_UPDATE_FEED", value) : test::ScopedEnv::unset("PELKO_UPDATE_FEED");
        world.check(false);
        EXPECT_EQ(world.updater->version(), QStringLiteral("9.0"));
        EXPECT_EQ(other.hits(QStringLiteral("/built-in.json")), 1);
    }
}

// A build without an update feed offers no check: none that could only fail and blame the
// connection. A feed named in the environment makes the same build check again.
TEST(FeedUpdateFramework, WithoutAnyFeedThereIsNoCheckToFail)
{
    // Declared before the world, so it outlives the world's own setting of the same variable and
    // the two are undone in reverse order.
    auto env = test::ScopedEnv::unset("PELKO_UPDATE_FEED");
    FeedWorld world;
    EXPECT_FALSE(world.updater->canCheck());
    world.updater->checkForUpdates();
    EXPECT_FALSE(world.framework->isChecking());
    EXPECT_FALSE(world.updater->message().has_value());

    world.server.serve(QStringLiteral("/feed.json"), feed("1.4.2"), "application/json");
    world.useFeed(QStringLiteral("/feed.json"));
    EXPECT_TRUE(world.updater->canCheck());
    world.check(true);
    ASSERT_TRUE(world.updater->message());
    EXPECT_EQ(world.updater->message()->title, QStringLiteral("Tu es à jour"));
}

TEST(FeedUpdateFramework, WithoutARunningVersionNothingIsOffered)
{
    // The framework gets an empty running version, so it has nothing to compare the feed with.
    FeedWorld world({}, QString());
    world.server.serve(QStringLiteral("/feed.json"), feed("0.0.1"), "application/json");
    world.useFeed(QStringLiteral("/feed.json"));
    world.check(false);
    EXPECT_EQ(world.updater->phase(), UpdatePhase::none());
    world.check(true);
    ASSERT_TRUE(world.updater->message());
    // The person is told that the check failed, not that they are up to date, which nothing here
    // could establish.
    EXPECT_EQ(world.updater->message()->title, QStringLiteral("Je n’ai pas pu vérifier les mises à jour"));
}

TEST(FeedUpdateFramework, AFeedPastTheCapIsRefused)
{
    FeedWorld world;
    QByteArray huge = feed("2.0", "https://example.org/d", "x");
    // The 409,600 spaces go just before the closing brace, where JSON allows them. The feed stays
    // well formed and names a newer version, so its size is the one reason left to refuse it.
    huge.insert(huge.size() - 1, QByteArray(qsizetype(400) * 1024, ' '));
    world.server.serve(QStringLiteral("/feed.json"), huge, "application/json");
    world.useFeed(QStringLiteral("/feed.json"));
    world.check(true);
    EXPECT_EQ(world.updater->phase(), UpdatePhase::none());
    ASSERT_TRUE(world.updater->message());
    EXPECT_EQ(world.updater->message()->title, QStringLiteral("Je n’ai pas pu vérifier les mises à jour"));
}

TEST(FeedUpdateFramework, KeepsTheAutomaticSettingAndNeverInstallsInPlace)
{
    FeedWorld world;
    EXPECT_FALSE(world.framework->installsInPlace());
    EXPECT_FALSE(world.framework->automaticallyDownloads());
    // The choice is stored and read back although this framework does not install in place.
    world.framework->setAutomaticallyDownloads(true);
    EXPECT_TRUE(world.framework->automaticallyDownloads());
}

} // namespace

namespace {

// The update feed is read like any web page: a feed address on the person's machine or network
// is never asked, and nothing is offered from it.
TEST(FeedUpdateFramework, OnlyAFeedOnAPublicAddressIsRead)
{
    for (const test::AddressCase &entry : test::addressCases()) {
        SCOPED_TRACE(entry.name.toStdString());
        FeedWorld world;
        test::routeToLoopback(world.network, test::addressTable());
        world.server.serve(QStringLiteral("/feed.json"), feed("1.5.0"), "application/json");
        // Set here instead of through useFeed(), because the address must carry the host name of
        // the case.
        test::ScopedEnv env("PELKO_UPDATE_FEED",
                            world.server.urlOn(entry.name, QStringLiteral("/feed.json")).toString().toUtf8());
        world.check(false);
        EXPECT_EQ(world.updater->phase().kind, entry.readable ? UpdatePhase::Kind::available : UpdatePhase::Kind::none);
        // Zero hits shows that a refused address is turned down before any request reaches the
        // server, not that its answer was thrown away.
        EXPECT_EQ(world.server.hitsOn(entry.name), entry.readable ? 1 : 0);
    }
}

} // namespace
