/*
 * Exercises the folder through which the application, its widget and its share helper exchange
 * data: the paths and their permissions, the shared settings, the widget file and the watcher that
 * signals changes. Separate AppGroup objects over the same folder stand for separate processes, so
 * what one writes must reach the other through the disk. The watcher test needs a running event
 * loop, since its signals are awaited there.
 */
#include "base/AppGroup.h"
#include "base/Paths.h"
#include "support/TempHome.h"
#include "support/Waits.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace pelko;
using base::AppGroup;
using base::AppGroupWatcher;

namespace {

// Mode 0700; the execute bit is what lets the owner enter the folder.
constexpr auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr auto everyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
    QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser | QFileDevice::ReadGroup |
    QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther |
    QFileDevice::ExeOther;

// For mode 0700 Qt reports 0x7700, owner and user bits together; dropping the user bits leaves
// 0x7000, which is ownerOnly.
QFileDevice::Permissions modeBits(const QString &path)
{
    // The user bits mirror the owner bits for our own files; compare owner, group and other.
    return QFileInfo(path).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

} // namespace

TEST(AppGroup, LivesUnderTheDataFolderAndIsPrivate)
{
    // Comes before the group, whose default paths lie under this temporary home.
    test::TempHome home;
    AppGroup group;
    EXPECT_EQ(group.folder(), home.filePath(".local/share/pelko/group"));
    EXPECT_EQ(group.inboxFolder(), home.filePath(".local/share/pelko/group/Inbox"));
    EXPECT_EQ(group.widgetFile(), home.filePath(".local/share/pelko/group/widget.json"));
    EXPECT_EQ(group.configFile(), home.filePath(".local/share/pelko/group/group.conf"));
    EXPECT_FALSE(QFileInfo::exists(group.folder())) << "naming the group creates nothing";

    // A folder left open by something else is made private again.
    QDir().mkpath(group.folder());
    // The folder now exists with mode 0777, so ensure() cannot pass by creating it: it has to
    // tighten what it finds.
    QFile::setPermissions(group.folder(), everyone);
    ASSERT_TRUE(group.ensure());
    EXPECT_EQ(modeBits(group.folder()), ownerOnly);
    EXPECT_EQ(modeBits(group.inboxFolder()), ownerOnly);
}

TEST(AppGroup, SharedSettingsReachAnotherProcessView)
{
    test::TempHome home;
    {
        AppGroup app;
        EXPECT_TRUE(app.projects().isEmpty());
        EXPECT_FALSE(app.accent());
        // The comma inside the second name must not split it: two projects go in and two come out.
        app.setProjects({"Kovalo", "Site perso, v2"});
        app.setAccent("Lagune");
        app.setLastShareTypes({"url", "text"});
    }
    // The share helper opens the same folder afresh.
    AppGroup helper;
    EXPECT_EQ(helper.projects(), (QStringList{"Kovalo", "Site perso, v2"}));
    EXPECT_EQ(helper.accent(), QString("Lagune"));
    EXPECT_EQ(helper.lastShareTypes(), (QStringList{"url", "text"}));
    EXPECT_TRUE(QFileInfo(helper.configFile()).isFile());

    // An empty list has to replace the stored one, seen by yet another fresh object.
    helper.setProjects({});
    EXPECT_TRUE(AppGroup().projects().isEmpty());
}

TEST(AppGroup, WidgetFileIsReplacedWhole)
{
    test::TempHome home;
    AppGroup group;
    EXPECT_FALSE(group.readWidget());
    ASSERT_TRUE(group.writeWidget(R"({"count":3})"));
    ASSERT_TRUE(group.writeWidget(R"({"count":4})"));
    EXPECT_EQ(group.readWidget(), QByteArray(R"({"count":4})"));
}

TEST(AppGroup, WatcherTellsOfNewInboxFilesAndWidgetChanges)
{
    test::TempHome home;
    AppGroup group;
    // Nothing here calls ensure(), so the open below succeeds only if the inbox folder exists once
    // the watcher is built.
    AppGroupWatcher watcher(group);
    QSignalSpy inbox(&watcher, &AppGroupWatcher::inboxChanged);
    QSignalSpy widget(&watcher, &AppGroupWatcher::widgetChanged);

    QFile file(QDir(group.inboxFolder()).filePath("A.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{}");
    file.close();
    EXPECT_TRUE(inbox.wait(pelko::test::waitMs()));

    ASSERT_TRUE(group.writeWidget("{}"));
    EXPECT_TRUE(widget.wait(pelko::test::waitMs()));
    // Every later replacement is told too, not only the first file.
    for (const QByteArray &next : {QByteArray("{\"a\":1}"), QByteArray("{\"a\":2}")}) {
        widget.clear();
        ASSERT_TRUE(group.writeWidget(next));
        // Unlike the spy's own wait(), which needs a further signal, this also passes when the
        // signal has already come.
        EXPECT_TRUE(QTest::qWaitFor([&] { return widget.count() > 0; }, pelko::test::waitMs()));
    }

    // A hint from the bus is coalesced with the folder's own change.
    inbox.clear();
    // Both hints are given before the loop runs again, so they must end in a single signal.
    watcher.hint();
    watcher.hint();
    EXPECT_TRUE(inbox.wait(pelko::test::waitMs()));
    // Gives a second signal already queued the chance to arrive before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(inbox.count(), 1);
}
