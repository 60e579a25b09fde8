/*
 * Prepares a private home, runs the programs in it and reads back what they leave on disk.
 * Building a Journey starts the loopback site and puts the agent and its sign-in file in the home.
 * The seeding methods then write topics and settings, before the start of the program meant to
 * find them. environment() ties home, desktop and agent folder to a started process, and the store
 * waits poll the topics file rather than ask the program.
 */
#include "Journey.h"

#include "base/KeyValueStore.h"
#include "model/AccentTheme.h"
#include "model/file/TopicFile.h"
#include "support/FakeAgentTool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace pelko::journeys {

QString pelkoProgram()
{
    return QStringLiteral(PELKO_BINARY_DIR "/pelko");
}

QString shareProgram()
{
    return QStringLiteral(PELKO_BINARY_DIR "/pelko-share");
}

QString widgetProgram()
{
    return QStringLiteral(PELKO_BINARY_DIR "/pelko-widget");
}

Journey::Journey(const test::DesktopOptions &options) : desktop(options)
{
    site.start();
    test::installFakeAgentTool(home.filePath(QStringLiteral(".local/bin/claude")));
    QDir().mkpath(agentFolder());
    home.write(QStringLiteral(".claude.json"), R"({"oauthAccount": {"emailAddress": "me@example.org"}})");
}

QString Journey::unavailable() const
{
    // The first program that is missing or not executable is the reason given; the desktop is
    // asked once all three are there.
    for (const QString &program : {pelkoProgram(), shareProgram(), widgetProgram()})
        if (!QFileInfo(program).isExecutable())
            return program + QStringLiteral(" is not built");
    return desktop.unavailable();
}

void Journey::signOut() const
{
    QFile::remove(home.filePath(QStringLiteral(".claude.json")));
}

void Journey::seedTopics(const QList<Topic> &topics) const
{
    home.write(QStringLiteral("data/pelko/topics.json"), TopicFile::encode(topics));
}

void Journey::seedSettings(const std::function<void(Preferences &)> &change) const
{
    base::IniKeyValueStore settings(settingsFile());
    AccentState accent;
    Preferences preferences(settings, accent);
    change(preferences);
    // Written out before returning, so that a program started next finds the change in the file.
    settings.sync();
}

void Journey::seedOnboarded() const
{
    seedSettings([](Preferences &preferences) {
        preferences.setOnboarded(true);
        preferences.setCalibrated(true);
        preferences.setInterests({QStringLiteral("Rust")});
    });
}

QByteArray Journey::storeBytes() const
{
    QFile file(topicFile());
    // A file that does not open gives the same empty bytes as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::optional<QList<Topic>> Journey::storedTopics() const
{
    auto decoded = TopicFile::decode(storeBytes());
    // Bytes that do not decode give nothing, which waitForStore() takes as "not yet" and reads
    // again.
    if (!decoded)
        return std::nullopt;
    return std::move(decoded).value();
}

bool Journey::waitForStore(const std::function<bool(const QList<Topic> &)> &check, int timeoutMs) const
{
    return QTest::qWaitFor(
        [&] {
            const auto topics = storedTopics();
            return topics && check(*topics);
        },
        timeoutMs);
}

bool Journey::waitForTopic(const QString &title, const std::function<bool(const Topic &)> &check, int timeoutMs) const
{
    return waitForStore(
        [&](const QList<Topic> &topics) {
            // A title not stored yet keeps the wait going; of two topics with the same title, the
            // first alone is checked.
            const auto topic = titled(topics, title);
            return topic && check(*topic);
        },
        timeoutMs);
}

QProcessEnvironment Journey::environment() const
{
    QProcessEnvironment env = desktop.environment(home);
    env.insert(QStringLiteral("FAKE_DIR"), agentFolder());
    // The loopback site is reached directly.
    for (const char *name : {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("no_proxy"), QStringLiteral("127.0.0.1,localhost"));
    // The loopback site stands for the web: the programs may read it although it is on this machine.
    env.insert(QStringLiteral("PELKO_OWN_NETWORK_HOSTS"), QStringLiteral("127.0.0.1"));
    return env;
}

std::unique_ptr<test::Program> Journey::start(const QString &program, const QStringList &arguments) const
{
    return std::make_unique<test::Program>(program, arguments, environment());
}

std::unique_ptr<test::Program> Journey::startPelko(const QStringList &arguments)
{
    auto pelko = start(pelkoProgram(), arguments);
    // The result is dropped: after a timeout the program is returned all the same, so a test asks
    // waitForLog("ready") again to fail with the log at hand.
    pelko->waitForLog("ready", kWaitMs);
    return pelko;
}

void Journey::screenshot(const QString &name) const
{
    const QString folder = QStringLiteral(PELKO_BINARY_DIR "/screenshots/journeys");
    QDir().mkpath(folder);
    // A picture that cannot be saved does not fail the journey.
    desktop.grabScreen().save(folder + u'/' + name + QStringLiteral(".png"));
}

std::optional<Topic> titled(const QList<Topic> &topics, const QString &title)
{
    for (const Topic &topic : topics)
        if (topic.title == title)
            return topic;
    return std::nullopt;
}

} // namespace pelko::journeys
