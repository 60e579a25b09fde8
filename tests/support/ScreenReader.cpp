#include "support/ScreenReader.h"

#include "support/AccessibilityRegistry.h"
#include "support/Desktop.h"
#include "support/TempHome.h"
#include "support/Waits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace pelko::test {

namespace {

constexpr char kOrcaStarter[] = "/usr/bin/orca";
constexpr char kPython[] = "/usr/bin/python3";

// The speech server's settings: one voice, the dummy module, which says nothing aloud, through
// libao's null driver (the test machine has no sound).
constexpr char kSpeechSettings[] = R"(AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
DefaultLanguage "fr"
AudioOutputMethod "libao"
)";
constexpr char kNullSound[] = "default_driver=null\n";

// Orca's settings as a person who just installed it would have them, less the echo of each key
// (what the program says is what counts here) and braille (no display). Their being there is
// what keeps Orca from treating the start as its first.
constexpr char kOrcaSettings[] = R"({
    "general": {
        "enableKeyEcho": false,
        "enableEchoByCharacter": false,
        "enableEchoByWord": false,
        "enableBraille": false,
        "enableBrailleMonitor": false,
        "enableSound": false,
        "startingProfile": ["Default", "default"],
        "activeProfile": ["Default", "default"]
    },
    "profiles": {"default": {"profile": ["Default", "default"]}},
    "pronunciations": {},
    "keybindings": {}
}
)";

// "07:25:08.757896 - SPEECH OUTPUT: 'Lecteur d’écran activé.'{'established': False}": the time,
// then what was said between the first quote and the last one before the voice.
const QRegularExpression kRecord(QStringLiteral(R"(^(\d\d:\d\d:\d\d\.\d{6}) - (.*)$)"));
const QRegularExpression kSpeech(QStringLiteral(R"(^SPEECH OUTPUT: '(.*)'( voice=\S+)?(\{.*\}|ACSS.*)?$)"),
                                 QRegularExpression::DotMatchesEverythingOption);
// A text over several lines goes on under its first one, indented this much.
constexpr int kContinuation = 18;

} // namespace

ScreenReader::ScreenReader(const Desktop &desktop, const TempHome &home)
{
    for (const char *program : {kOrcaStarter, kPython})
        if (!QFileInfo(QString::fromLatin1(program)).isExecutable()) {
            m_unavailable =
                QStringLiteral("%1 is not installed (see tools/setup.sh)").arg(QString::fromLatin1(program));
            return;
        }
    if (QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher")).isEmpty() ||
        !QFileInfo::exists(QStringLiteral("/usr/lib/speech-dispatcher-modules/sd_dummy"))) {
        m_unavailable = QStringLiteral("speech-dispatcher and its dummy module are not installed (see tools/setup.sh)");
        return;
    }
    if (!desktop.unavailable().isEmpty()) {
        m_unavailable = desktop.unavailable();
        return;
    }
    if (!m_folder.isValid()) {
        m_unavailable = QStringLiteral("no folder for the screen reader");
        return;
    }
    const auto write = [&](const QString &relative, const QByteArray &content) {
        const QString path = m_folder.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    };
    if (!write(QStringLiteral("speech/speechd.conf"), kSpeechSettings) ||
        !write(QStringLiteral("orca/user-settings.conf"), kOrcaSettings) ||
        !write(QStringLiteral(".libao"), kNullSound)) {
        m_unavailable = QStringLiteral("the screen reader's settings could not be written");
        return;
    }
    QDir().mkpath(m_folder.filePath(QStringLiteral("speech/modules")));
    QDir().mkpath(m_folder.filePath(QStringLiteral("speech-log")));

    m_registry = std::make_unique<AccessibilityRegistry>(desktop, home);
    if (!m_registry->unavailable().isEmpty()) {
        m_unavailable = m_registry->unavailable();
        return;
    }
    // The reader runs as the person's own programs do: their desktop, their language, the
    // registry's bus.
    m_environment = m_registry->environment();
    // The times of its log in UTC, to compare with a test's own clock.
    m_environment.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
    // The test's home hides the system's data folders; Orca needs the system's settings schemas,
    // icons and Python data.
    m_environment.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral("/usr/local/share:/usr/share"));
    const QString socket = m_folder.filePath(QStringLiteral("speech.sock"));
    m_environment.insert(QStringLiteral("SPEECHD_ADDRESS"), QStringLiteral("unix_socket:") + socket);
    // Orca's own windows are no part of what it reads.
    m_environment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));

    // The speech server finds libao's settings in its home: the reader's folder. It stops at once
    // in a locale the system lacks (the desktop's may be one): it runs in C, its voice in French.
    const QProcessEnvironment reader = m_environment;
    m_environment.insert(QStringLiteral("HOME"), m_folder.path());
    m_environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    m_environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    const bool speech = startProcess(m_speech, QStringLiteral("speech-dispatcher"),
                                     {QStringLiteral("--run-single"), QStringLiteral("--timeout"), QStringLiteral("0"),
                                      QStringLiteral("--communication-method"), QStringLiteral("unix_socket"),
                                      QStringLiteral("--socket-path"), socket, QStringLiteral("--config-dir"),
                                      m_folder.filePath(QStringLiteral("speech")), QStringLiteral("--log-dir"),
                                      m_folder.filePath(QStringLiteral("speech-log")), QStringLiteral("--pid-file"),
                                      m_folder.filePath(QStringLiteral("speech.pid"))});
    m_environment = reader;
    if (!speech || !QTest::qWaitFor([&] { return QFileInfo::exists(socket); }, waitMs())) {
        QFile out(m_folder.filePath(QStringLiteral("speech-dispatcher.out")));
        m_unavailable = QStringLiteral("speech-dispatcher did not start: ") +
            (out.open(QIODevice::ReadOnly) ? QString::fromUtf8(out.readAll()) : QString());
        return;
    }
    m_logPath = m_folder.filePath(QStringLiteral("orca-debug.log"));
    if (!startProcess(m_orca, QString::fromLatin1(kPython),
                      {QStringLiteral(PELKO_SOURCE_DIR "/tests/support/screen-reader/run-orca.py"),
                       m_folder.filePath(QStringLiteral("orca")), m_logPath})) {
        m_unavailable = QStringLiteral("Orca did not start");
        return;
    }
    // Ready once it said it is on (in the desktop's language): from then on it hears every
    // program that starts.
    if (waitFor(
            0, [](const QString &) { return true; }, waitMs()) < 0) {
        QFile out(m_folder.filePath(QStringLiteral("python3.out")));
        m_unavailable = QStringLiteral("Orca said nothing when it started:\n") + log() +
            (out.open(QIODevice::ReadOnly) ? QString::fromUtf8(out.readAll()) : QString());
    }
}

ScreenReader::~ScreenReader()
{
    stopProcess(m_orca);
    stopProcess(m_speech);
}

bool ScreenReader::startProcess(QProcess &process, const QString &program, const QStringList &arguments)
{
    process.setProcessEnvironment(m_environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardOutputFile(m_folder.filePath(QFileInfo(program).fileName() + QStringLiteral(".out")));
    process.start(program, arguments);
    return process.waitForStarted(waitMs());
}

void ScreenReader::stopProcess(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(10000))
        process.kill();
    process.waitForFinished(5000);
}

QList<Utterance> ScreenReader::spoken()
{
    QFile file(m_logPath);
    if (m_logPath.isEmpty() || !file.open(QIODevice::ReadOnly) || !file.seek(m_readUpTo))
        return m_spoken;
    const QByteArray more = file.readAll();
    m_readUpTo += more.size();
    m_partial += more;
    // Whole lines only; a text over several lines goes on its record's utterance as it comes.
    QList<QByteArray> lines = m_partial.split('\n');
    m_partial = lines.takeLast();
    for (const QByteArray &raw : std::as_const(lines)) {
        const QString line = QString::fromUtf8(raw);
        const QRegularExpressionMatch match = kRecord.match(line);
        bool continued = false;
        if (match.hasMatch()) {
            m_record = match.captured(2);
            m_recordAt = QTime::fromString(match.captured(1).left(12), QStringLiteral("HH:mm:ss.zzz"));
            m_recordSpoken = false;
        } else if (!m_record.isEmpty() && line.startsWith(QString(kContinuation, u' '))) {
            m_record += u'\n' + line.mid(kContinuation);
            continued = true;
        } else {
            continue;
        }
        const QRegularExpressionMatch speech = kSpeech.match(m_record);
        if (!speech.hasMatch())
            continue;
        if (continued && m_recordSpoken)
            m_spoken.last().text = speech.captured(1);
        else
            m_spoken.append({m_recordAt, speech.captured(1)});
        m_recordSpoken = true;
    }
    return m_spoken;
}

QList<Utterance> ScreenReader::since(int mark)
{
    return spoken().mid(mark);
}

int ScreenReader::waitFor(int mark, const std::function<bool(const QString &)> &heard, int timeoutMs)
{
    int found = -1;
    (void)QTest::qWaitFor(
        [&] {
            const QList<Utterance> all = spoken();
            for (int i = mark; i < all.size(); ++i)
                if (heard(all[i].text)) {
                    found = i;
                    return true;
                }
            return m_orca.state() == QProcess::NotRunning;
        },
        timeoutMs);
    return found;
}

QString ScreenReader::transcript(int mark)
{
    QString text;
    for (const Utterance &utterance : since(mark))
        text += QStringLiteral("  %1  %2\n").arg(utterance.at.toString(QStringLiteral("HH:mm:ss.zzz")), utterance.text);
    return text;
}

QString ScreenReader::log() const
{
    QFile file(m_logPath);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace pelko::test
