/*
 * Writes a shell script that poses as a command-line tool, with plain files in one temporary
 * folder as the channel between test and script. The setters leave files that the script looks for
 * when it runs, so they must be called before that point; calling one again replaces its file. The
 * getters read what the script recorded.
 */
#include "support/FakeAgent.h"

#include <QFile>

namespace pelko::test {

FakeAgent::FakeAgent(const QString &raw)
{
    m_executable = m_dir.filePath(raw);
    const QByteArray d = m_dir.path().toUtf8();
    // The script empties "args" before anything else, so the file exists even for a call without
    // arguments. It then reads standard input to its end before printing, so a caller that keeps
    // the input open gets no output. "script" is sourced rather than started, so its traps hold
    // for the tool itself and an exit in it wins over "exit".
    const QByteArray script = "#!/bin/sh\n"
                              "d='" +
        d +
        "'\n"
        ": > \"$d/args\"\n"
        "for a in \"$@\"; do printf '%s\\0' \"$a\" >> \"$d/args\"; done\n"
        "pwd > \"$d/pwd\"\n"
        "prev=''\n"
        "for a in \"$@\"; do\n"
        "  case \"$prev\" in\n"
        "    --output-last-message) answer=\"$a\"; printf '%s' \"$a\" > \"$d/answer-path\" ;;\n"
        "    --output-schema) cp \"$a\" \"$d/schema\"; printf '%s' \"$a\" > \"$d/schema-path\" ;;\n"
        "  esac\n"
        "  prev=\"$a\"\n"
        "done\n"
        "cat > \"$d/stdin\"\n"
        "if [ -f \"$d/answer\" ] && [ -n \"$answer\" ]; then cp \"$d/answer\" \"$answer\"; fi\n"
        "if [ -f \"$d/stdout\" ]; then cat \"$d/stdout\"; fi\n"
        "if [ -f \"$d/stderr\" ]; then cat \"$d/stderr\" >&2; fi\n"
        "if [ -f \"$d/script\" ]; then . \"$d/script\"; fi\n"
        "if [ -f \"$d/exit\" ]; then exit \"$(cat \"$d/exit\")\"; fi\n"
        "exit 0\n";
    put(raw, script);
    QFile::setPermissions(m_executable, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

FakeAgent &FakeAgent::printOut(const QByteArray &bytes)
{
    put(QStringLiteral("stdout"), bytes);
    return *this;
}

FakeAgent &FakeAgent::printErr(const QByteArray &bytes)
{
    put(QStringLiteral("stderr"), bytes);
    return *this;
}

FakeAgent &FakeAgent::answerFile(const QByteArray &bytes)
{
    put(QStringLiteral("answer"), bytes);
    return *this;
}

FakeAgent &FakeAgent::exitWith(int status)
{
    put(QStringLiteral("exit"), QByteArray::number(status));
    return *this;
}

FakeAgent &FakeAgent::run(const QByteArray &shell)
{
    put(QStringLiteral("script"), shell);
    return *this;
}

QStringList FakeAgent::recordedArguments() const
{
    // Arguments a and b are stored as "a\0b\0" and split into "a", "b" and an empty tail, which is
    // dropped. An empty or missing file splits into one empty part and so gives an empty list.
    const QByteArray bytes = read(QStringLiteral("args"));
    QStringList args;
    for (const QByteArray &part : bytes.split('\0'))
        args << QString::fromUtf8(part);
    if (!args.isEmpty())
        args.removeLast(); // after the last NUL
    return args;
}

QByteArray FakeAgent::recordedInput() const
{
    return read(QStringLiteral("stdin"));
}

QString FakeAgent::recordedWorkingFolder() const
{
    return QString::fromUtf8(read(QStringLiteral("pwd"))).trimmed();
}

QByteArray FakeAgent::recordedSchema() const
{
    return read(QStringLiteral("schema"));
}

bool FakeAgent::wasRun() const
{
    // Already true while the tool is still running, since "args" is made first.
    return QFile::exists(m_dir.filePath(QStringLiteral("args")));
}

QByteArray FakeAgent::read(const QString &name) const
{
    QFile file(m_dir.filePath(name));
    // A missing file reads the same as an empty one; wasRun tells the two apart for a tool that
    // never started.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void FakeAgent::put(const QString &name, const QByteArray &bytes)
{
    QFile file(m_dir.filePath(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

} // namespace pelko::test
