/*
 * Checks that the test process has been given its own home, by reading HOME and testing where Qt's
 * standard folders and Pelko's own paths point. Each path goes through one containment helper that
 * compares names only, so nothing is created or written here.
 */
#include "base/KeyValueStore.h"
#include "base/Paths.h"

#include <QDir>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace pelko;

namespace {

// Accepts the folder itself or anything below it. The slash in the prefix matters: "/tmp/ab" is
// not inside "/tmp/a".
bool inside(const QString &path, const QString &folder)
{
    // Cleaning folds ".." first, so "/tmp/a/../b" becomes "/tmp/b" and does not pass as inside
    // "/tmp/a".
    const QString cleaned = QDir::cleanPath(path);
    // A folder reached through a symbolic link has two spellings, and either may begin the path.
    // canonicalPath() is empty for a folder that does not exist, hence the isEmpty() test.
    for (const QString &root : {QDir(folder).canonicalPath(), QDir::cleanPath(folder)}) {
        if (!root.isEmpty() && (cleaned == root || cleaned.startsWith(root + QLatin1Char('/'))))
            return true;
    }
    return false;
}

} // namespace

// Every test runs in a private home: whatever Pelko or Qt writes for "the user" lands in a
// temporary folder, never in the developer's own files.
TEST(TestMain, EveryUserFolderIsAPrivateTemporaryHome)
{
    const QString home = qEnvironmentVariable("HOME");
    ASSERT_FALSE(home.isEmpty());
    EXPECT_NE(QDir(home).canonicalPath(), QDir(qEnvironmentVariable("PELKO_TEST_REAL_HOME")).canonicalPath());
    EXPECT_TRUE(QDir(home).exists());
    EXPECT_TRUE(inside(QDir::homePath(), home));
    for (const auto location : {QStandardPaths::ConfigLocation, QStandardPaths::GenericDataLocation,
                                QStandardPaths::CacheLocation, QStandardPaths::RuntimeLocation})
        EXPECT_TRUE(inside(QStandardPaths::writableLocation(location), home)) << int(location);
    EXPECT_TRUE(inside(base::Paths::home(), home));
    EXPECT_TRUE(inside(base::Paths::topicsFile(), home));
    EXPECT_TRUE(inside(base::Paths::groupDir(false), home));
    EXPECT_TRUE(inside(base::IniKeyValueStore().filePath(), home));
    EXPECT_TRUE(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").isEmpty()) << "no test reaches the desktop's bus";
}
