#include "support/TempHome.h"
#include "support/Waits.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A checkout of a few files built by run.sh's pelko_build: its one target copies word.txt from
// the sources into the build folder, so the built file says which checkout it was built from.
class TinyCheckout {
public:
    explicit TinyCheckout(QString root) : m_root(std::move(root)) {}

    void create() const
    {
        QDir().mkpath(m_root + "/src");
        QDir().mkpath(m_root + "/tests");
        write("src/one.h", "#pragma once\n");
        write("CMakeLists.txt",
              "cmake_minimum_required(VERSION 3.20)\n"
              "project(tiny NONE)\n"
              "add_custom_target(word ALL COMMAND ${CMAKE_COMMAND} -E copy\n"
              "  ${CMAKE_SOURCE_DIR}/word.txt ${CMAKE_BINARY_DIR}/word.txt)\n");
        setWord("first");
    }

    void setWord(const QByteArray &word) const { write("word.txt", word); }

    // pelko_build as run.sh calls it; the exit status and what it wrote.
    std::pair<int, QString> build() const
    {
        QProcess bash;
        bash.setProcessChannelMode(QProcess::MergedChannels);
        bash.start("bash",
                   {"-c",
                    QString("source '%1/tools/setup.sh' && PELKO_JOBS=1 pelko_build \"$0\"").arg(PELKO_SOURCE_DIR),
                    m_root});
        if (!bash.waitForFinished(120000))
            return {-1, "pelko_build did not end"};
        return {bash.exitCode(), QString::fromUtf8(bash.readAll())};
    }

    // The checkout as run.sh needs it beside a build: run.sh and tools/setup.sh (the project's
    // own), the desktop entries' templates and the icon, and a build whose three programs are a
    // script that says which checkout's sources it was built from and where it runs from.
    void createRunnable() const
    {
        create();
        QDir().mkpath(m_root + "/tools");
        QDir().mkpath(m_root + "/resources/desktop");
        for (const QString &file : {QStringLiteral("run.sh"), QStringLiteral("tools/setup.sh"),
                                    QStringLiteral("resources/desktop/pelko.desktop.in"),
                                    QStringLiteral("resources/desktop/pelko-widget.desktop.in"),
                                    QStringLiteral("resources/desktop/pelko-share.desktop.in"),
                                    QStringLiteral("resources/desktop/pelko.svg")})
            ASSERT_TRUE(QFile::copy(QStringLiteral(PELKO_SOURCE_DIR "/") + file, m_root + '/' + file))
                << file.toStdString();
        write("program.sh", "#!/bin/sh\necho \"started $0 from $(cat \"$(dirname \"$0\")/word.txt\") $*\"\n");
        QFile::setPermissions(m_root + "/program.sh", QFile::permissions(m_root + "/program.sh") | QFile::ExeOwner);
        write("CMakeLists.txt",
              "cmake_minimum_required(VERSION 3.20)\n"
              "project(tiny NONE)\n"
              "add_custom_target(word ALL COMMAND ${CMAKE_COMMAND} -E copy\n"
              "  ${CMAKE_SOURCE_DIR}/word.txt ${CMAKE_BINARY_DIR}/word.txt)\n"
              "foreach(name pelko pelko-widget pelko-share)\n"
              "  add_custom_target(${name} ALL COMMAND ${CMAKE_COMMAND} -E copy\n"
              "    ${CMAKE_SOURCE_DIR}/program.sh ${CMAKE_BINARY_DIR}/${name})\n"
              "endforeach()\n");
    }

    // ./run.sh with a link, as a person starts it, in `home` (a package tool it would call
    // instead fails, so nothing is ever installed); the exit status and what it wrote.
    std::pair<int, QString> runScript(const pelko::test::TempHome &home) const
    {
        QDir().mkpath(home.filePath("bin"));
        for (const char *tool : {"apt-get", "sudo"}) {
            QFile fake(home.filePath(QString("bin/") + tool));
            if (!fake.open(QIODevice::WriteOnly))
                return {-1, "no fake package tool"};
            fake.write("#!/bin/sh\necho \"package tool asked: $*\"\nexit 1\n");
            fake.close();
            fake.setPermissions(fake.permissions() | QFile::ExeOwner);
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.remove("XDG_DATA_HOME");
        env.remove("XDG_CONFIG_HOME");
        env.insert("PATH", home.filePath("bin") + ":/usr/bin:/bin");
        env.insert("PELKO_JOBS", "1");
        QProcess run;
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.setWorkingDirectory(m_root);
        run.start("./run.sh", {"pelko://inbox"});
        if (!run.waitForFinished(120000))
            return {-1, "run.sh did not end"};
        return {run.exitCode(), QString::fromUtf8(run.readAll())};
    }

    QByteArray built() const
    {
        QFile file(m_root + "/build/word.txt");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }

    QString root() const { return m_root; }

private:
    void write(const QString &relative, const QByteArray &content) const
    {
        QFile file(m_root + '/' + relative);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    QString m_root;
};

bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(pelko::test::waitMs()) && process.exitStatus() == QProcess::NormalExit &&
        process.exitCode() == 0;
}

} // namespace

// A checkout copied with its build (cp -a) or moved elsewhere builds again where it now stands,
// from its own sources: the build folder made for the old place is configured afresh.
TEST(BuildFolder, ACopiedOrMovedCheckoutBuildsFromItsOwnSources)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const TinyCheckout first(dir.filePath("first"));
    first.create();
    auto [status, output] = first.build();
    ASSERT_EQ(status, 0) << output.toStdString();
    ASSERT_EQ(first.built(), "first");

    // A copy beside the original, which stays in place.
    const TinyCheckout copy(dir.filePath("copy"));
    ASSERT_TRUE(run("cp", {"-a", first.root(), copy.root()}));
    copy.setWord("copy");
    std::tie(status, output) = copy.build();
    EXPECT_EQ(status, 0) << output.toStdString();
    EXPECT_EQ(copy.built(), "copy") << output.toStdString();
    EXPECT_EQ(first.built(), "first") << "the copy's build wrote into the original's";

    // The copy moved: its old place is gone.
    const TinyCheckout moved(dir.filePath("moved"));
    ASSERT_TRUE(QDir().rename(copy.root(), moved.root()));
    moved.setWord("moved");
    std::tie(status, output) = moved.build();
    EXPECT_EQ(status, 0) << output.toStdString();
    EXPECT_EQ(moved.built(), "moved") << output.toStdString();

    // Built again in place, nothing is configured afresh.
    std::tie(status, output) = moved.build();
    EXPECT_EQ(status, 0) << output.toStdString();
    EXPECT_FALSE(output.contains("afresh")) << output.toStdString();
}

// ./run.sh in a built checkout copied with cp -a, then moved, starts the program built from
// that checkout's own sources, and makes it the person's Pelko: its desktop entry (and the
// widget's and the share's) names the program where the checkout now stands, and it takes
// pelko:// links.
TEST(BuildFolder, RunScriptStartsACopiedOrMovedCheckoutAndInstallsItsEntries)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const TinyCheckout first(dir.filePath("first"));
    first.createRunnable();
    pelko::test::TempHome home;
    auto [status, output] = first.runScript(home);
    if (output.contains("package tool asked"))
        GTEST_SKIP() << "run.sh wants packages this machine lacks: " << output.toStdString();
    ASSERT_EQ(status, 0) << output.toStdString();
    ASSERT_TRUE(output.contains("started " + first.root() + "/build/pelko from first pelko://inbox"))
        << output.toStdString();

    const auto entryOf = [&home](const QString &name) {
        QFile entry(home.filePath(".local/share/applications/" + name + ".desktop"));
        return entry.open(QIODevice::ReadOnly) ? QString::fromUtf8(entry.readAll()) : QString();
    };
    const auto checkInstalled = [&](const TinyCheckout &checkout) {
        for (const QString name : {"pelko", "pelko-widget", "pelko-share"})
            EXPECT_TRUE(entryOf(name).contains("\nExec=" + checkout.root() + "/build/" + name))
                << name.toStdString() << ": " << entryOf(name).toStdString();
        QFile handlers(home.filePath(".config/mimeapps.list"));
        ASSERT_TRUE(handlers.open(QIODevice::ReadOnly));
        EXPECT_TRUE(handlers.readAll().contains("x-scheme-handler/pelko=pelko.desktop"));
    };
    checkInstalled(first);

    const TinyCheckout copy(dir.filePath("copy"));
    ASSERT_TRUE(run("cp", {"-a", first.root(), copy.root()}));
    copy.setWord("copy");
    std::tie(status, output) = copy.runScript(home);
    EXPECT_EQ(status, 0) << output.toStdString();
    EXPECT_TRUE(output.contains("started " + copy.root() + "/build/pelko from copy pelko://inbox"))
        << output.toStdString();
    checkInstalled(copy);

    const TinyCheckout moved(dir.filePath("moved"));
    ASSERT_TRUE(QDir().rename(copy.root(), moved.root()));
    moved.setWord("moved");
    std::tie(status, output) = moved.runScript(home);
    EXPECT_EQ(status, 0) << output.toStdString();
    EXPECT_TRUE(output.contains("started " + moved.root() + "/build/pelko from moved pelko://inbox"))
        << output.toStdString();
    checkInstalled(moved);
}
