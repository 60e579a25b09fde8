#pragma once

#include "model/Preferences.h"
#include "model/Topic.h"
#include "support/Desktop.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempHome.h"
#include "support/Waits.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace pelko::journeys {

// The suite's one deadline: the journeys run beside the whole suite on a loaded machine.
inline const int kWaitMs = test::waitMs();

QString pelkoProgram();
QString shareProgram();
QString widgetProgram();

// One person's computer for a journey: a private home, a desktop of the test's own, the agent
// tool (a stand-in that plays every search step, installed in ~/.local/bin as npm would and
// signed in) and the web (a loopback site).
class Journey {
public:
    explicit Journey(const test::DesktopOptions &options = {});

    // Why the journey cannot run here, or nothing.
    QString unavailable() const;

    test::TempHome home;
    test::Desktop desktop;
    test::LoopbackHttpServer site;

    // The agent tool's folder of answers and records.
    QString agentFolder() const { return home.filePath(QStringLiteral("agent")); }
    QString topicFile() const { return home.filePath(QStringLiteral("data/pelko/topics.json")); }
    QString settingsFile() const { return home.filePath(QStringLiteral("config/pelko/pelko.conf")); }
    QString widgetFile() const { return home.filePath(QStringLiteral("data/pelko/group/widget.json")); }

    // The agent signs out (its sign-in file goes).
    void signOut() const;
    // Writes the person's topics, as an earlier Pelko would have.
    void seedTopics(const QList<Topic> &topics) const;
    // Changes the settings file as an earlier Pelko would have.
    void seedSettings(const std::function<void(Preferences &)> &change) const;
    // The settings of a person who went through onboarding and follows Rust.
    void seedOnboarded() const;
    // The topics in the file, or nothing when it does not read.
    std::optional<QList<Topic>> storedTopics() const;
    QByteArray storeBytes() const;
    // Waits until the stored topics satisfy `check`.
    bool waitForStore(const std::function<bool(const QList<Topic> &)> &check, int timeoutMs = kWaitMs) const;
    // Waits until the stored topic titled `title` satisfies `check`.
    bool waitForTopic(const QString &title, const std::function<bool(const Topic &)> &check,
                      int timeoutMs = kWaitMs) const;

    QProcessEnvironment environment() const;
    std::unique_ptr<test::Program> start(const QString &program, const QStringList &arguments = {}) const;
    // Starts Pelko and waits until it is ready with its main window on screen.
    std::unique_ptr<test::Program> startPelko(const QStringList &arguments = {});

    // The whole screen under build/screenshots/journeys/<name>.png, for a person to look at.
    void screenshot(const QString &name) const;
};

// The first topic of `topics` titled `title`.
std::optional<Topic> titled(const QList<Topic> &topics, const QString &title);

} // namespace pelko::journeys

#define PELKO_SKIP_WITHOUT_DESKTOP(journey)                                                                            \
    do {                                                                                                               \
        if (const QString why = (journey).unavailable(); !why.isEmpty())                                               \
            GTEST_SKIP() << why.toStdString();                                                                         \
    } while (false)
