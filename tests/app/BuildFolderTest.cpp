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
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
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
