// Journey 4: what goes wrong on a person's computer, met by the real program under a real X
// server: a topic file that does not read, a topic file that cannot be written, an agent that
// signed out.

#include "Journey.h"

#include "base/KeyValueStore.h"
#include "support/Topics.h"
#include "support/Waits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::journeys;

// The damaged file is planted before the start, and its exact bytes are compared twice: right
// after the start, and again once a capture has made a new list. The second comparison is what
// proves that saving the new list does not reach the set-aside copy.
TEST(FaultsJourney, ATopicFileThatDoesNotReadIsKeptAsideUntouchedAndTheBannerSaysWhere)
{
    Journey journey;
    PELKO_SKIP_WITHOUT_DESKTOP(journey);
    journey.seedOnboarded();
    // The JSON array breaks off right after a key, so a parser has to refuse it as a whole. The
    // bytes stay in a variable because both later comparisons need them.
    const QByteArray broken = "[{\"id\": \"not a topic\", \"title\": ";
    journey.home.write(QStringLiteral("data/pelko/topics.json"), broken);

    auto pelko = journey.startPelko();
    ASSERT_TRUE(pelko->waitForLog("ready")) << pelko->log().toStdString();
    test::AccessibleTree screen = journey.desktop.accessible(pelko->pid());
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Ton fichier de sujets était illisible."), {}, kWaitMs))
        << screen.describe().toStdString();
    journey.screenshot(QStringLiteral("broken-file"));

    const QDir data(journey.home.filePath(QStringLiteral("data/pelko")));
    // The wildcard leaves the end of the name open, so the test does not depend on how the copy is
    // numbered or dated. The count is asserted because kept.first() needs at least one entry.
    const QStringList kept = data.entryList({QStringLiteral("topics.json.broken-*")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1) << data.entryList().join(u' ').toStdString();
    // A file that cannot be opened gives an empty array. Since the planted bytes are not empty, a
    // missing or unreadable copy fails the comparison instead of passing unnoticed.
    const auto bytes = [&](const QString &name) {
        QFile file(data.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    EXPECT_EQ(bytes(kept.first()), broken);

    // The person goes on: a capture lands in a new list; the kept file stays as it was.
    ASSERT_TRUE(journey.desktop.key(QStringLiteral("ctrl+n")));
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Colle, glisse ou tape une idée…"), {}, kWaitMs))
        << screen.describe().toStdString();
    ASSERT_TRUE(journey.desktop.type(QStringLiteral("Relire la doc de Qt 6.8")));
    // The first Return leads from the idea to the question about its reason; the second one,
    // below, answers with nothing typed, so a reason is not required for the topic to be stored.
    ASSERT_TRUE(journey.desktop.key(QStringLiteral("Return")));
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Pourquoi ?"), {}, kWaitMs));
    ASSERT_TRUE(journey.desktop.key(QStringLiteral("Return")));
    // Exactly one topic is expected: the new list holds the capture and nothing salvaged from the
    // damaged file.
    ASSERT_TRUE(journey.waitForStore([](const QList<Topic> &topics) {
        return topics.size() == 1 && topics[0].status == TopicStatus::pending;
    })) << journey.storeBytes().toStdString();
    EXPECT_EQ(bytes(kept.first()), broken);
    // The whole list of names is compared, so a second set-aside copy or a renamed one fails here
    // even if the first copy's bytes are intact.
    EXPECT_EQ(data.entryList({QStringLiteral("topics.json.broken-*")}, QDir::Files), kept);
}

// A data folder Pelko cannot use (a file stands at its name: a sync tool's conflict, a copy gone
// wrong) stops the start; a window says why and where, and closing it ends the process.
TEST(FaultsJourney, AStartOnADataFolderItCannotUseShowsAWindowThatSaysWhy)
{
    Journey journey;
    PELKO_SKIP_WITHOUT_DESKTOP(journey);
    journey.seedOnboarded();
    const QString folder = journey.home.filePath(QStringLiteral("data/pelko"));
    // A file cannot be created under a name that a directory holds, so the folder has to go before
    // the write below.
    QDir(folder).removeRecursively();
    journey.home.write(QStringLiteral("data/pelko"), "pas un dossier");

    // This start is not followed by a wait for the "ready" line, as in the other tests; the
    // window's text is the sign that the program has got as far as it will.
    auto pelko = journey.start(pelkoProgram());
    test::AccessibleTree screen = journey.desktop.accessible(pelko->pid());
    ASSERT_TRUE(
        screen.waitFor(QStringLiteral("Pelko ne démarre pas : son dossier de données est inutilisable"), {}, kWaitMs))
        << screen.describe().toStdString() << pelko->log().toStdString();
    // One description is taken and searched twice, so both checks speak of the same moment of the
    // window.
    const QString said = screen.describe();
    EXPECT_TRUE(said.contains(folder)) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("Un fichier occupe la place de ce dossier"))) << said.toStdString();
    journey.screenshot(QStringLiteral("unusable-data-folder"));
    ASSERT_TRUE(journey.desktop.key(QStringLiteral("Return")));
    ASSERT_TRUE(pelko->waitForExit(kWaitMs));
    // The exit code means something only once the process has ended, hence the wait before it. The
    // value 1 tells this refused start from an ordinary quit.
    EXPECT_EQ(pelko->process().exitCode(), 1);
    // Reading the file back shows that the program did not clear the way for itself: had it put a
    // folder there, the open would fail, and had it written to the file, the bytes would differ.
    QFile kept(folder);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("pas un dossier"));
}

// Three decisions are made, two while saving fails and one after it works again. The last save
// must carry the earlier two as well, so they have to survive in memory in the meantime.
TEST(FaultsJourney, DecisionsMadeWhileTheTopicFileIsReadOnlyAreKeptAndSavedOnceItIsWritable)
{
    Journey journey;
    PELKO_SKIP_WITHOUT_DESKTOP(journey);
    journey.seedOnboarded();
    // The seeds are listed from the highest score to the lowest, and the steps below expect to
    // meet them in that order. The fourth is never decided on and serves as the control.
    journey.seedTopics({test::topic(QStringLiteral("Sortie de Rust 1.90"), 9),
                        test::topic(QStringLiteral("Cargo et les espaces de travail"), 8),
                        test::topic(QStringLiteral("Un billet sans intérêt"), 6),
                        test::topic(QStringLiteral("Le dernier du lot"), 4)});

    auto pelko = journey.startPelko();
    ASSERT_TRUE(pelko->waitForLog("ready")) << pelko->log().toStdString();
    test::AccessibleTree screen = journey.desktop.accessible(pelko->pid());
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Sortie de Rust 1.90"), {}, kWaitMs)) << screen.describe().toStdString();

    const QByteArray before = journey.storeBytes();
    // The owner loses the right to write but keeps the right to read, which storeBytes still needs
    // while the file is locked.
    ASSERT_TRUE(QFile::setPermissions(journey.topicFile(), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    // Into the inbox, keep the first topic and put the next off.
    ASSERT_TRUE(journey.desktop.key(QStringLiteral("Right")));
    ASSERT_TRUE(journey.desktop.key(QStringLiteral("g")));
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Je n’arrive pas à enregistrer tes sujets."), {}, kWaitMs))
        << screen.describe().toStdString() << pelko->log().toStdString();
    // The next topic comes up although the save has just failed: a decision is not rolled back and
    // does not hold up the sorting.
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Cargo et les espaces de travail"), {}, kWaitMs));
    ASSERT_TRUE(journey.desktop.key(QStringLiteral("l")));
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Un billet sans intérêt"), {}, kWaitMs))
        << screen.describe().toStdString();
    journey.screenshot(QStringLiteral("read-only-file"));
    // Equal bytes show that the two failed saves left neither a partial write nor an emptied file.
    EXPECT_EQ(journey.storeBytes(), before);

    // Writable again: the next decision saves all three.
    ASSERT_TRUE(QFile::setPermissions(journey.topicFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_TRUE(journey.desktop.key(QStringLiteral("x")));
    // A title that is not found counts as pending, a status that none of the four comparisons
    // below accepts. A lost topic therefore makes the wait fail rather than reading an empty
    // optional.
    const auto statusOf = [](const QList<Topic> &topics, const QString &title) {
        const auto topic = titled(topics, title);
        return topic ? topic->status : TopicStatus::pending;
    };
    // The four statuses must hold in the same reading of the store: g gave program, l gave
    // reserve, x gave dismissed, and the untouched topic is still in the inbox.
    EXPECT_TRUE(journey.waitForStore([&](const QList<Topic> &topics) {
        return statusOf(topics, QStringLiteral("Sortie de Rust 1.90")) == TopicStatus::program &&
            statusOf(topics, QStringLiteral("Cargo et les espaces de travail")) == TopicStatus::reserve &&
            statusOf(topics, QStringLiteral("Un billet sans intérêt")) == TopicStatus::dismissed &&
            statusOf(topics, QStringLiteral("Le dernier du lot")) == TopicStatus::inbox;
    })) << journey.storeBytes().toStdString();
    // The banner goes with the error.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Here the wait is for an absence, so the shown nodes are fetched anew at each try and
            // a single node still bearing the message keeps the wait going.
            for (const test::AccessibleNode &node : screen.shown())
                if (node.name == QStringLiteral("Je n’arrive pas à enregistrer tes sujets."))
                    return false;
            return true;
        },
        kWaitMs));
}

TEST(FaultsJourney, AnAgentSignedOutAtSearchTimeSaysSoAndStoresNothing)
{
    Journey journey;
    PELKO_SKIP_WITHOUT_DESKTOP(journey);
    journey.seedOnboarded();
    journey.seedTopics({test::topic(QStringLiteral("Un sujet qui attend"), 7)});
    journey.signOut();
    // The bytes are taken after the seeding and before the start, so whatever the program writes
    // during its whole run would show in the comparison at the end.
    const QByteArray before = journey.storeBytes();

    auto pelko = journey.startPelko();
    ASSERT_TRUE(pelko->waitForLog("ready")) << pelko->log().toStdString();
    test::AccessibleTree screen = journey.desktop.accessible(pelko->pid());
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Un sujet qui attend"), {}, kWaitMs)) << screen.describe().toStdString();

    // The person works in another application (Pelko tells failures by notification only then),
    // and asks the tray for a search.
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.inFront(); }, kWaitMs)) << screen.describe().toStdString();
    // Turning away comes after the window has been seen in front; otherwise it could still come
    // forward later and undo the step.
    ASSERT_TRUE(journey.desktop.turnAway());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.inFront(); }, kWaitMs)) << screen.describe().toStdString();
    ASSERT_TRUE(journey.desktop.chooseInTrayMenu(QStringLiteral("Fouiller maintenant")));

    // One notification says why, and so does the main window.
    const test::FakeNotificationServer &notifications = journey.desktop.notifications();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !notifications.received().isEmpty(); }, kWaitMs))
        << pelko->log().toStdString();
    EXPECT_EQ(notifications.received().first().summary, QStringLiteral("Je n’ai pas pu fouiller"));
    EXPECT_EQ(notifications.received().first().body,
              QStringLiteral("Claude Code n’est plus connecté. Ouvre pelko pour te reconnecter."));
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Claude Code n’est plus connecté."), {}, kWaitMs))
        << screen.describe().toStdString() << pelko->log().toStdString();
    journey.screenshot(QStringLiteral("agent-signed-out"));

    // The process is ended before the counts and files are checked, so a late second notification
    // or a late write cannot slip in after the checks.
    ASSERT_TRUE(pelko->stop());
    EXPECT_EQ(notifications.received().size(), 1);
    EXPECT_EQ(journey.storeBytes(), before);
    EXPECT_FALSE(QFile::exists(journey.agentFolder() + QStringLiteral("/calls"))) << "the agent was called";
    const base::IniKeyValueStore settings(journey.settingsFile());
    // A search that could not run leaves no trace of having taken place; the first-run journey
    // checks the opposite after a search that worked.
    EXPECT_FALSE(settings.contains(QStringLiteral("lastSearch")));
}

TEST(FaultsJourney, QuitEndsAnAgentThatIgnoresTheRequestToStopAndRemovesItsFolder)
{
    Journey journey;
    PELKO_SKIP_WITHOUT_DESKTOP(journey);
    journey.seedOnboarded();
    journey.seedTopics({test::topic(QStringLiteral("Un sujet qui attend"), 7)});
    // Opening for writing creates the file, and it is closed with nothing in it: its presence is
    // the signal, not its content.
    QFile stubborn(journey.agentFolder() + QStringLiteral("/stubborn"));
    ASSERT_TRUE(stubborn.open(QIODevice::WriteOnly));
    stubborn.close();

    auto pelko = journey.startPelko();
    ASSERT_TRUE(pelko->waitForLog("ready")) << pelko->log().toStdString();
    ASSERT_TRUE(journey.desktop.chooseInTrayMenu(QStringLiteral("Fouiller maintenant")));
    QFile started(journey.agentFolder() + QStringLiteral("/stubborn.1"));
    // A file that does not exist yet has size 0, so this one condition waits both for the file to
    // appear and for something to be written in it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.size() > 0; }, kWaitMs)) << pelko->log().toStdString();
    ASSERT_TRUE(started.open(QIODevice::ReadOnly));
    // The line holds two process ids and a folder, for example "4101 4100 /tmp/x", which splits
    // into three fields. A folder path with a space in it would give more and stop the test at the
    // count.
    const QList<QByteArray> fields = started.readAll().trimmed().split(' ');
    ASSERT_EQ(fields.size(), 3);
    const qint64 child = fields[0].toLongLong();
    const qint64 tool = fields[1].toLongLong();
    const QString folder = QString::fromUtf8(fields[2]);
    // The folder has to be seen while the agent runs; without this, its absence after Quit would
    // prove nothing.
    ASSERT_TRUE(QFileInfo(folder).isDir());

    ASSERT_TRUE(journey.desktop.chooseInTrayMenu(QStringLiteral("Quitter")));
    ASSERT_TRUE(pelko->waitForExit(kWaitMs)) << pelko->log().toStdString();
    const auto gone = [](qint64 pid) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return true;
        const QByteArray line = stat.readAll();
        // The process name stands in parentheses and may itself contain spaces or a closing
        // parenthesis, so the last one is looked for. In "4101 (sh) Z 1" it is at index 8, and the
        // state letter is at 8 + 2 = 10. An empty read gives -1, which counts as not gone.
        const qsizetype close = line.lastIndexOf(')');
        return close > 0 && line.mid(close + 2, 1) == "Z"; // ended, not yet reaped
    };
    // The two processes are given time of their own, because the end of the program does not by
    // itself mean that they have vanished from the process table.
    EXPECT_TRUE(QTest::qWaitFor([&] { return gone(tool) && gone(child); }, pelko::test::waitMs()));
    EXPECT_FALSE(QFileInfo::exists(folder)) << "the call's folder stays after Quit";
}
