/*
 * Checks where the application's files go: under the temporary home by default, or at the place
 * named by PELKO_STORE.
 */
#include "base/Paths.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace pelko;

TEST(Paths, FollowTheTemporaryHome)
{
    test::TempHome home;
    EXPECT_EQ(base::Paths::home(), home.path());
    EXPECT_EQ(base::Paths::topicsFile(), home.filePath(".local/share/pelko/topics.json"));
    EXPECT_TRUE(QFileInfo(home.filePath(".local/share/pelko")).isDir());
    // The folder must not be readable by the group or by others; only these two read bits are
    // tested.
    const auto mode = QFileInfo(base::Paths::groupDir()).permissions();
    EXPECT_FALSE(mode & (QFileDevice::ReadGroup | QFileDevice::ReadOther));
}

TEST(Paths, StoreOverrideResolvesAgainstWorkingDirectoryWithoutCreatingFolders)
{
    test::TempHome home;
    home.setEnv("PELKO_STORE", "some/where/topics.json");
    EXPECT_EQ(base::Paths::topicsFile(), QDir::current().absoluteFilePath("some/where/topics.json"));
    // Asking for the path must leave the disk alone, so even the parent folder of the override is
    // still absent.
    EXPECT_FALSE(QFileInfo::exists(QDir::current().absoluteFilePath("some/where")));
}
