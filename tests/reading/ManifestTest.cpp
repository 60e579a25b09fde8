/*
 * Runs Manifest against real files in temporary folders and against values built in place.
 * Manifest::read goes through known file names in a fixed order, passes over a candidate it can't
 * accept, and returns the first good one with its name and prepared content; dependencyNames and
 * dependencyCount then work on that content alone. The tests therefore fall into two groups: those
 * that write files to check choice, trimming and refusal, and those that fill in a Manifest
 * directly to check the parsing rules.
 */
#include "reading/Manifest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using pelko::Manifest;

namespace {

// A project folder that lives as long as the object: QTemporaryDir deletes it, with its content,
// on destruction. Tests that need an empty start create another Folder instead of clearing one.
class Folder {
public:
    QString path() const { return m_dir.path(); }
    // Creates missing parent folders first, so names such as gradle/libs.versions.toml work.
    // WriteOnly truncates, so a second write under the same name replaces the content. The file is
    // flushed and closed when the local QFile goes out of scope, before the caller reads it.
    QString write(const QString &relative, const QByteArray &content) const
    {
        QString file = m_dir.filePath(relative);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        // EXPECT and not ASSERT, because the fatal form returns without a value and can't be used
        // in a function that returns one.
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
        return file;
    }

private:
    QTemporaryDir m_dir;
};

} // namespace

TEST(ManifestRead, TheFirstReadableFileWins)
{
    Folder folder;
    EXPECT_FALSE(Manifest::read(folder.path()));
    folder.write("build.gradle", "implementation 'a:b:1'\n");
    // Written after build.gradle, so the win can't come from the order in which the files were
    // created.
    folder.write("package.json", "{\"dependencies\": {\"react\": \"18\"}}");
    auto manifest = Manifest::read(folder.path());
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->name, "package.json");

    // Not UTF-8: skipped for the next name; a folder bearing a manifest's name too.
    folder.write("package.json", "{\"name\": \"caf\xE9\"}");
    // In the text above, 0xE9 opens a three-byte UTF-8 sequence that the closing quote breaks,
    // which makes the file undecodable.
    QDir(folder.path()).mkpath("pyproject.toml");
    manifest = Manifest::read(folder.path());
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->name, "build.gradle");

    // A name with a folder part is looked up in that folder, and comes first.
    folder.write("gradle/libs.versions.toml", "[libraries]\ncore = \"x\"\n");
    // The name keeps its folder part, so it is a path relative to the project and not just a file
    // name.
    EXPECT_EQ(Manifest::read(folder.path())->name, "gradle/libs.versions.toml");
    EXPECT_FALSE(Manifest::read(folder.path() + "/missing"));
}

TEST(ManifestRead, VersionsSectionAndLengthCut)
{
    struct Case {
        const char *what;
        const char *name;
        QByteArray text;
        QString content;
    };
    // In a .toml file the lines under an exact [versions] header replace the whole text: blank
    // lines are dropped, indentation stays, and the rest is joined without a final line break. If
    // that leaves nothing, or no header matches, the full text is kept with its line ends as LF.
    // In the first case, five lines follow the header before [libraries], two of them blank or
    // spaces, and kotlin and agp remain.
    const Case cases[] = {
        {"versions only", "gradle/libs.versions.toml",
         "[versions]\nkotlin = \"2.0\"\n\n   \n  agp = \"8.5\"\n[libraries]\ncore = { module = \"x\" }\n",
         "kotlin = \"2.0\"\n  agp = \"8.5\""},
        {"reopened section", "gradle/libs.versions.toml",
         "[versions]\na = \"1\"\n[plugins]\np = \"x\"\n[versions]\nb = \"2\"\n", "a = \"1\"\nb = \"2\""},
        {"header with a trailing space", "gradle/libs.versions.toml", "[versions] \na = \"1\"\n",
         "[versions] \na = \"1\"\n"},
        {"blank section keeps the whole text", "Cargo.toml", "[versions]\n  \n[package]\nname = \"x\"\n",
         "[versions]\n  \n[package]\nname = \"x\"\n"},
        {"no section", "pyproject.toml", "[project]\nname = \"x\"\n", "[project]\nname = \"x\"\n"},
        {"not a toml file", "requirements.txt", "[versions]\nrequests\n", "[versions]\nrequests\n"},
        {"CR LF read like LF", "gradle/libs.versions.toml", "[versions]\r\na = \"1\"\r\n[libraries]\r\nb = \"2\"\r\n",
         "a = \"1\""},
        {"lone CR read like LF", "requirements.txt", "requests\rflask\r", "requests\nflask\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, or an earlier case's file could win over the one under test.
        Folder folder;
        folder.write(c.name, c.text);
        const auto manifest = Manifest::read(folder.path());
        ASSERT_TRUE(manifest);
        EXPECT_EQ(manifest->name, c.name);
        EXPECT_EQ(manifest->content, c.content);
    }

    Folder big;
    QByteArray text;
    // Each line is five ASCII bytes, so the loop stops at 6,000 lines, and bytes and characters
    // are the same count. The cut at 12,000 characters keeps the first 2,400 lines.
    for (int i = 0; text.size() < 30'000; ++i)
        text += "dep" + QByteArray::number(i % 10) + "\n";
    text.truncate(30'000);
    big.write("requirements.txt", text);
    EXPECT_EQ(Manifest::read(big.path())->content, QString::fromUtf8(text.left(12'000)));

    // Characters as a reader sees them: an e with a combining accent counts once.
    Folder accents;
    QString decomposed;
    for (int i = 0; i < 13'000; ++i)
        decomposed += QStringLiteral("e\u0301");
    accents.write("Gemfile", decomposed.toUtf8());
    const auto cut = Manifest::read(accents.path());
    ASSERT_TRUE(cut);
    // Each pair is two UTF-16 units, so 12,000 visible characters give 24,000 units out of the
    // 26,000 written.
    EXPECT_EQ(cut->content.size(), 24'000);
}

TEST(ManifestRead, OnlyRegularFilesInsideTheFolderUpToTheCap)
{
    QTemporaryDir outside;
    QFile secret(outside.filePath("package.json"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("{\"dependencies\": {\"secret\": \"1\"}}");
    // Closing flushes the content to disk, so the links and the copy below lead to a complete
    // file.
    secret.close();

    Folder folder;
    ASSERT_TRUE(QFile::link(secret.fileName(), folder.path() + "/package.json"));
    EXPECT_FALSE(Manifest::read(folder.path()));
    // A refused link doesn't end the search: go.mod is still found after it.
    folder.write("go.mod", "module example.com/app\n");
    EXPECT_EQ(Manifest::read(folder.path())->name, "go.mod");

    // A link that stays inside the folder is fine.
    Folder linked;
    linked.write("real/Podfile", "pod 'Alamofire'\n");
    ASSERT_TRUE(QFile::link(linked.path() + "/real/Podfile", linked.path() + "/Podfile"));
    EXPECT_EQ(Manifest::read(linked.path())->name, "Podfile");

    // A folder linked out of the project is refused too.
    Folder viaFolder;
    // Here the file is a regular one and its parent folder is the link, so looking at the last
    // part of the path would not be enough to refuse it.
    QDir(outside.path()).mkpath("app");
    QFile::copy(secret.fileName(), outside.filePath("app/build.gradle.kts"));
    ASSERT_TRUE(QFile::link(outside.filePath("app"), viaFolder.path() + "/app"));
    EXPECT_FALSE(Manifest::read(viaFolder.path()));

    Folder huge;
    // The limit is inclusive: one byte over is refused, exactly kMaxFileSize is read.
    huge.write("requirements.txt", QByteArray(Manifest::kMaxFileSize + 1, 'a'));
    EXPECT_FALSE(Manifest::read(huge.path()));
    huge.write("requirements.txt", QByteArray(Manifest::kMaxFileSize, 'a'));
    EXPECT_TRUE(Manifest::read(huge.path()));
}

TEST(ManifestNames, LineRulesAndJsonSections)
{
    struct Case {
        const char *name;
        QString line;
        QStringList names;
    };
    // What counts as a name depends on the file. A requirement ends at its version operator but
    // keeps its extras, a double-quoted Gradle coordinate is kept whole, and a TOML line gives its
    // key. The rules see one line at a time, so "module" and "name" come out as names too.
    const Case cases[] = {
        {"requirements.txt", "requests>=2.31", {"requests"}},
        {"pyproject.toml", "  \"fastapi[all]>=0.110\",", {"fastapi[all]"}},
        {"build.gradle.kts", "implementation(\"androidx.core:core-ktx:1.12.0\")", {"androidx.core:core-ktx:1.12.0"}},
        {"build.gradle", "implementation 'androidx.core:core-ktx:1.12.0'", {}},
        {"Cargo.toml", "serde = { version = \"1\" }", {"serde"}},
        {"gradle/libs.versions.toml", "compose = \"1.6.0\"", {"compose"}},
        {"go.mod", "\tgithub.com/x/y v1.2.3", {"github.com/x/y"}},
        {"go.mod", "require (", {}},
        {"Gemfile", "gem \"rails\"", {}},
        {"go.mod", "module example.com/app", {"module"}},
        {"Cargo.toml", "name = \"x\"", {"name"}},
        {"requirements.txt", "# comment", {}},
        {"Package.swift", "// comment", {}},
        {"Cargo.toml", "[dependencies]", {}},
        {"requirements.txt", "x", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        EXPECT_EQ((Manifest{c.name, c.line}.dependencyNames()), c.names);
    }

    const Manifest json{
        "package.json",
        R"({"dependencies": {"react": "18", "axios": "1"}, "devDependencies": {"vite": "5", "axios": "1"},
                            "peerDependencies": "not an object"})"};
    // Names are merged and sorted, while the count adds up the sections: axios stands in both,
    // giving three names but 2 + 2 = 4 entries. The section that isn't an object adds nothing.
    EXPECT_EQ(json.dependencyNames(), QStringList({"axios", "react", "vite"}));
    EXPECT_EQ(json.dependencyCount(), 4);
    const Manifest empty{"package.json", R"({"name": "x"})"};
    EXPECT_TRUE(empty.dependencyNames().isEmpty());
    EXPECT_EQ(empty.dependencyCount(), 0);
    // A top-level array has no sections to look in, yet its quoted entries are named and counted.
    const Manifest array{"package.json", "[\n\"left-pad\",\n\"lodash\"\n]"};
    EXPECT_EQ(array.dependencyNames(), QStringList({"left-pad", "lodash"}));
    EXPECT_EQ(array.dependencyCount(), 2);

    QString many;
    for (int i = 0; i < 120; ++i)
        many += QStringLiteral("package%1==1.0\n").arg(i);
    const QStringList names = Manifest{"requirements.txt", many}.dependencyNames();
    // The list stops at 80 names and keeps the order of the file; sorting would have put package10
    // right after package1.
    ASSERT_EQ(names.size(), 80);
    EXPECT_EQ(names.first(), "package0");
    EXPECT_EQ(names.last(), "package79");
    EXPECT_EQ((Manifest{"requirements.txt", "a1\nb2\na1\n"}.dependencyNames()), QStringList({"a1", "b2"}));
}

TEST(ManifestCount, DeclaringLines)
{
    // A bare word declares nothing; a spaced equals sign, ">=" or a colon does, but ">" alone
    // doesn't. A line that ends by opening a bracket is refused even with an equals sign in it.
    EXPECT_FALSE(Manifest::declaresDependency("pandas"));
    EXPECT_TRUE(Manifest::declaresDependency("name = \"x\""));
    EXPECT_TRUE(Manifest::declaresDependency("  requests>=2"));
    EXPECT_FALSE(Manifest::declaresDependency("requests>2"));
    EXPECT_TRUE(Manifest::declaresDependency("flutter: sdk"));
    EXPECT_FALSE(Manifest::declaresDependency("dependencies {"));
    EXPECT_FALSE(Manifest::declaresDependency("deps = ["));
    EXPECT_FALSE(Manifest::declaresDependency("# a = 1"));
    EXPECT_FALSE(Manifest::declaresDependency("\t"));
    EXPECT_EQ((Manifest{"requirements.txt", "pandas\nrequests==2\n\n# x=1\nflask>=3\n"}.dependencyCount()), 2);
    // Text that doesn't parse as JSON is counted by lines: the first has no declaration, the
    // second has one.
    EXPECT_EQ((Manifest{"package.json", "{ not json\n\"a\": 1\n"}.dependencyCount()), 1);

    // CR LF files count line by line once read.
    Folder folder;
    folder.write("requirements.txt", "requests==2.31\r\ndjango>=5\r\n\r\nfastapi==0.110\r\n");
    const auto manifest = Manifest::read(folder.path());
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->dependencyCount(), 3);
    EXPECT_EQ(manifest->dependencyNames(), QStringList({"requests", "django", "fastapi"}));
}

TEST(ManifestRead, AClosedFolderIsNeverRead)
{
    Folder home;
    const QString project =
        QFileInfo(home.write("work/app/package.json", "{\"dependencies\": {\"open\": \"1\"}}")).absolutePath();
    home.write("work/app/secret/Cargo.toml", "[dependencies]\nsecret = \"1\"\n");
    // The temporary folder may itself be reached through a link, so the gate gets the resolved
    // path as its home.
    const QString base = QDir(home.path()).canonicalPath();

    // The project itself closed, or a folder it lies in.
    for (const QString &closed : {QStringLiteral("~/work/app"), QStringLiteral("~/work"), base + "/work/app/"}) {
        const pelko::AccessGate gate({closed}, base);
        EXPECT_FALSE(Manifest::read(project, gate)) << closed.toStdString();
        EXPECT_FALSE(Manifest::find(project, gate)) << closed.toStdString();
    }
    // A dependency file that leads into a closed folder inside the project is refused; the next
    // name is tried.
    const pelko::AccessGate secretClosed({QStringLiteral("~/work/app/secret")}, base);
    // package.json has to go first, or it would win before the linked Cargo.toml is tried.
    QFile::remove(project + "/package.json");
    ASSERT_TRUE(QFile::link(project + "/secret/Cargo.toml", project + "/Cargo.toml"));
    EXPECT_FALSE(Manifest::read(project, secretClosed));
    // The link stays inside the project, so without the closed folder it is accepted; the refusal
    // above comes from the gate.
    EXPECT_TRUE(Manifest::read(project)) << "an open gate reads it";
    home.write("work/app/go.mod", "module example.com/app\n");
    EXPECT_EQ(Manifest::read(project, secretClosed)->name, "go.mod");
    // Closed sites say nothing about folders.
    EXPECT_EQ(Manifest::read(project, pelko::AccessGate({QStringLiteral("example.com")}, base))->name, "Cargo.toml");
}
