#include "Journey.h"

#include "base/KeyValueStore.h"
#include "model/AccentTheme.h"
#include "model/file/TopicFile.h"
#include "support/FakeAgentTool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <cstdio>

#include <gtest/gtest.h>

namespace pelko::journeys {

namespace {

// Saves the screen at each failed check of the test running, as the failure left it.
class FailureWitness final : public ::testing::EmptyTestEventListener {
public:
    explicit FailureWitness(const Journey &journey) : m_journey(journey) {}

    void OnTestPartResult(const ::testing::TestPartResult &result) override
    {
        if (!result.failed())
            return;
        const ::testing::TestInfo *running = ::testing::UnitTest::GetInstance()->current_test_info();
        // (A parameterised test's names hold slashes.)
        const QString test = QStringLiteral("%1.%2-%3")
                                 .arg(QString::fromUtf8(running ? running->test_suite_name() : "journey"),
                                      QString::fromUtf8(running ? running->name() : "check"))
                                 .arg(++m_failures)
                                 .replace(u'/', u'_');
        std::printf("the screen at this failure (%s:%d): %s\n", result.file_name() ? result.file_name() : "?",
                    result.line_number(), qPrintable(m_journey.screenshot(QStringLiteral("failed/") + test)));
    }

private:
    const Journey &m_journey;
    int m_failures = 0;
};

} // namespace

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

Journey::Journey(const test::DesktopOptions &options) : desktop(options), m_witness(new FailureWitness(*this))
{
    ::testing::UnitTest::GetInstance()->listeners().Append(m_witness);
    site.start();
    test::installFakeAgentTool(home.filePath(QStringLiteral(".local/bin/claude")));
    QDir().mkpath(agentFolder());
    home.write(QStringLiteral(".claude.json"), R"({"oauthAccount": {"emailAddress": "me@example.org"}})");
}

Journey::~Journey()
{
    delete ::testing::UnitTest::GetInstance()->listeners().Release(m_witness);
}

QString Journey::unavailable() const
{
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
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::optional<QList<Topic>> Journey::storedTopics() const
{
    auto decoded = TopicFile::decode(storeBytes());
    if (!decoded)
        return std::nullopt;
    return std::move(decoded).value();
}

bool Journey::waitForStore(const std::function<bool(const QList<Topic> &)> &check, int timeoutMs) const
{
    return test::waitFor(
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
    pelko->waitForLog("ready");
    return pelko;
}

QString Journey::screenshot(const QString &name) const
{
    const QString path = QStringLiteral(PELKO_BINARY_DIR "/screenshots/journeys/") + name + QStringLiteral(".png");
    QDir().mkpath(QFileInfo(path).path());
    const QImage screen = desktop.grabScreen();
    if (screen.isNull() || !screen.save(path))
        return QStringLiteral("(no picture of the screen: %1)")
            .arg(desktop.unavailable().isEmpty() ? QStringLiteral("it could not be read") : desktop.unavailable());
    return path;
}

std::optional<Topic> titled(const QList<Topic> &topics, const QString &title)
{
    for (const Topic &topic : topics)
        if (topic.title == title)
            return topic;
    return std::nullopt;
}

} // namespace pelko::journeys
