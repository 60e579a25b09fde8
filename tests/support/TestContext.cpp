/*
 * Wires up the objects behind a screen in one initialiser list, then settles motion, appearance
 * and commands in the constructor body. Members are built in the order the class declares them,
 * not the order written here, so moving a declaration can hand a constructor an object that does
 * not exist yet.
 */
#include "support/TestContext.h"

#include "design/Theme.h"
#include "reading/AccessGate.h"

#include <QApplication>

namespace pelko::test {

namespace {

// Runs while topicFile's arguments are evaluated, so whatever prepare writes is on disk before the
// sync is constructed.
QString preparedStore(const QTemporaryDir &folder, const TestContext::FileStart &start)
{
    QString path = folder.filePath(QStringLiteral("topics.json"));
    if (start.prepare)
        start.prepare(path);
    return path;
}

} // namespace

TestContext::TestContext(const FileStart &start)
    : clock(utc("2026-10-28T09:15:00Z")), ticker(clock), topics(clock),
      topicFile(topics, preparedStore(folder, start), clock, nullptr, {}, start.beforeRead), searchIndex(topics),
      preferences(defaults, accent), agent(AgentEngine::fromPreferences(preferences)),
      engine(topics, topicFile, preferences, backend, notifier, clock, QStringLiteral("fr")),
      briefs(agent, clock, &network, BriefWriterOptions{QStringLiteral(":"), 15, QStringLiteral("fr"), folder.path()}),
      group(folder.filePath(QStringLiteral("group"))),
      pictures(&network, folder.filePath(QStringLiteral("images")), [this] { return AccessGate::of(preferences); }),
      commands(app::DataWriters{topics, topicFile, engine, briefs}),
      reportFigures(topics, ui, preferences, clock, ticker),
      context{topics,   topicFile, searchIndex,   preferences, engine,
              briefs,   agent,     group,         appearance,  design::Environment{motion, accent, animations},
              pictures, clock,     ticker,        ui,          commands,
              nullptr,  nullptr,   &reportFigures}
{
    motion.setReduceMotion(true);
    appearance.setChoice(platform::Appearance::Choice::Light);
    // The context is built from commands and commands needs the context, so this link can only be
    // closed once both exist.
    commands.attach(context);
}

TestContext::~TestContext() = default;

void TestContext::setDark(bool dark)
{
    appearance.setChoice(dark ? platform::Appearance::Choice::Dark : platform::Appearance::Choice::Light);
}

} // namespace pelko::test
