// What a blind person waits for in the four lists (the inbox, the program, the reserve and the
// library): with Debian's Orca reading the real Pelko on a test desktop, the time from an arrow key
// (↓, then ↑ back, over and over) to the first word Orca says, and how many accessibility events
// Pelko sends for that one row change besides the focus. The goal: a median within 0.3 s in the
// inbox, the other lists within 1.2 times the inbox's, and no more than a handful of events
// besides the focus in any of them.
//   bench_screenreader                     (PELKO_BENCH_PROGRAM=<another pelko> to compare)
//   PELKO_BENCH_SOURCES=1                  which objects each list's first key's events came from
//   PELKO_BENCH_ORCA_LOG=<file>            Orca's debug log kept there at the end
// One Pelko serves every case: each case opens its list by its section's key (Ctrl+1 to Ctrl+4)
// before its first key. Each of the 21 repetitions is one key; its time is the key-to-speech time
// (the median is among the aggregates). Counters: events (all the events Pelko sent until it fell
// quiet), besides_focus (those that are not the focus), the most frequent kinds in the label of
// the last iteration.
#include "support/ScreenReader.h"
#include "BenchHome.h"
#include "BenchMain.h"
#include "model/file/TopicFile.h"
#include "support/AccessibilityEvents.h"
#include "support/Desktop.h"
#include "support/TempHome.h"
#include "support/Topics.h"

#include <QApplication>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QTest>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

using namespace pelko;

constexpr int kWaitMs = 60000;
// Pelko has said all it had to once no event came for this long.
constexpr int kQuietMs = 700;

// Twenty topics in each list, of every tier, with their cards' whole text.
QList<Topic> everyList()
{
    QList<Topic> topics;
    const TopicStatus statuses[] = {TopicStatus::inbox, TopicStatus::program, TopicStatus::reserve, TopicStatus::done};
    for (const TopicStatus status : statuses) {
        for (int i = 0; i < 20; ++i) {
            Topic topic = test::judged(
                QStringLiteral("Sujet %1.%2 : une nouvelle version à lire").arg(int(status)).arg(i + 1), 9 - i / 3);
            topic.status = status;
            topics << topic;
        }
    }
    return topics;
}

// The lists measured: each one's section key and the title Orca names as it opens.
struct List {
    const char *key;
    const char *title;
};

// Pelko started on the test desktop with Orca listening, its window heard.
struct Listened {
    Listened()
    {
        bench::settleHome(home, everyList(), bench::TopicFileWrittenBy::another);
        if (!desktop.unavailable().isEmpty()) {
            why = desktop.unavailable();
            return;
        }
        reader = std::make_unique<test::ScreenReader>(desktop, home);
        if (!reader->unavailable().isEmpty()) {
            why = reader->unavailable();
            return;
        }
        events = std::make_unique<test::AccessibilityEvents>(desktop.bus().connect(QStringLiteral("bench-events")));
        const int start = reader->mark();
        // Another build of Pelko to compare with: PELKO_BENCH_PROGRAM.
        const QString program = qEnvironmentVariable("PELKO_BENCH_PROGRAM", QStringLiteral(PELKO_BINARY_DIR "/pelko"));
        pelko = std::make_unique<test::Program>(program, QStringList(), desktop.environment(home));
        if (!pelko->waitForLog("ready", kWaitMs) ||
            reader->waitFor(
                start, [](const QString &text) { return text.startsWith(QStringLiteral("pelko")); }, kWaitMs) < 0) {
            why = QStringLiteral("Pelko did not start with its inbox heard:\n") + reader->transcript(start);
            return;
        }
        quiet();
    }

    // Lets Pelko and Orca finish what they are doing.
    void quiet() const
    {
        int seen = -1;
        while (seen != events->mark()) {
            seen = events->mark();
            QTest::qWait(kQuietMs);
        }
    }

    test::TempHome home;
    test::Desktop desktop;
    std::unique_ptr<test::ScreenReader> reader;
    std::unique_ptr<test::AccessibilityEvents> events;
    std::unique_ptr<test::Program> pelko;
    // Opens the list of `title` by its section's key, unless it is open; false when Orca did not
    // name it.
    bool open(const List &list)
    {
        if (shown == QString::fromUtf8(list.title))
            return true;
        const int said = reader->mark();
        if (!desktop.key(QString::fromLatin1(list.key)))
            return false;
        const QString title = QString::fromUtf8(list.title);
        if (reader->waitFor(
                said, [&](const QString &text) { return text.contains(title); }, kWaitMs) < 0)
            return false;
        quiet();
        shown = title;
        presses = 0;
        return true;
    }

    QString why;
    QString shown = QStringLiteral("À trier"); // the list Pelko opens on
    int presses = 0;
};

// The one Pelko listened to, for every repetition; it goes before the application object does.
std::unique_ptr<Listened> &listenedPelko()
{
    static std::unique_ptr<Listened> listened;
    return listened;
}

void BM_ArrowToSpeech(benchmark::State &state, const List &list)
{
    std::unique_ptr<Listened> &listened = listenedPelko();
    if (!listened)
        listened = std::make_unique<Listened>();
    if (!listened->why.isEmpty()) {
        state.SkipWithError(listened->why.toStdString().c_str());
        return;
    }
    if (!listened->open(list)) {
        state.SkipWithError("Orca did not name the list its key opened");
        return;
    }
    for (auto _ : state) {
        // Five down, five back up, over all the repetitions: never past the list's end.
        const QString key = (listened->presses++ / 5) % 2 == 0 ? QStringLiteral("Down") : QStringLiteral("Up");
        const int said = listened->reader->mark();
        const int sent = listened->events->mark();
        const QTime pressed = QDateTime::currentDateTimeUtc().time();
        if (!listened->desktop.key(key)) {
            state.SkipWithError("xdotool failed");
            break;
        }
        const int heard = listened->reader->waitFor(
            said, [](const QString &) { return true; }, kWaitMs);
        if (heard < 0) {
            state.SkipWithError("Orca said nothing after the key");
            break;
        }
        const QTime spoken = listened->reader->spoken().at(heard).at;
        state.SetIterationTime(std::max(0, pressed.msecsTo(spoken)) / 1000.0);
        listened->quiet();
        const QList<test::AccessibilityEvent> events = listened->events->since(sent);
        QHash<QString, int> kinds;
        int focus = 0;
        for (const test::AccessibilityEvent &event : events) {
            ++kinds[event.kind];
            focus += event.isFocus() || event.kind == QLatin1String("focus:") ? 1 : 0;
        }
        state.counters["events"] = double(events.size());
        state.counters["besides_focus"] = double(events.size() - focus);
        QList<std::pair<int, QString>> ranked;
        for (auto it = kinds.cbegin(); it != kinds.cend(); ++it)
            ranked.append({it.value(), it.key()});
        std::sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        QStringList top;
        for (int i = 0; i < std::min<qsizetype>(4, ranked.size()); ++i)
            top << QStringLiteral("%1×%2").arg(ranked[i].first).arg(ranked[i].second);
        state.SetLabel(top.join(QStringLiteral(", ")).toStdString());
        // Which objects the events other than the focus came from, once a list: its first key's.
        if (listened->presses == 1 && qEnvironmentVariableIsSet("PELKO_BENCH_SOURCES")) {
            std::fprintf(stderr, "%s:\n", list.title);
            QDBusConnection bus = listened->desktop.bus().connect(QStringLiteral("bench-names"));
            for (const test::AccessibilityEvent &event : events) {
                QDBusMessage get = QDBusMessage::createMethodCall(event.sender, event.path,
                                                                  QStringLiteral("org.a11y.atspi.Accessible"),
                                                                  QStringLiteral("GetRoleName"));
                const QDBusMessage role = bus.call(get, QDBus::Block, 5000);
                QDBusMessage name = QDBusMessage::createMethodCall(
                    event.sender, event.path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
                name.setArguments({QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name")});
                const QDBusMessage named = bus.call(name, QDBus::Block, 5000);
                std::fprintf(
                    stderr, "%s %s %s \"%s\"\n", qPrintable(event.kind), qPrintable(event.path),
                    qPrintable(role.arguments().value(0).toString()),
                    qPrintable(named.arguments().isEmpty()
                                   ? QString()
                                   : qvariant_cast<QDBusVariant>(named.arguments().first()).variant().toString()));
            }
        }
    }
}

const List kInbox{"ctrl+1", "À trier"};
const List kProgram{"ctrl+2", "Programme"};
const List kReserve{"ctrl+3", "Réserve"};
const List kLibrary{"ctrl+4", "Bibliothèque"};

// Each repetition one key, timed by the bench itself.
void asKeys(benchmark::internal::Benchmark *keys)
{
    keys->Iterations(1)
        ->Repetitions(bench::repetitions(21))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->ComputeStatistics("max", [](const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); });
}

} // namespace

BENCHMARK_CAPTURE(BM_ArrowToSpeech, inbox, kInbox)->Apply(asKeys);
BENCHMARK_CAPTURE(BM_ArrowToSpeech, program, kProgram)->Apply(asKeys);
BENCHMARK_CAPTURE(BM_ArrowToSpeech, reserve, kReserve)->Apply(asKeys);
BENCHMARK_CAPTURE(BM_ArrowToSpeech, library, kLibrary)->Apply(asKeys);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int status = pelko::bench::run(argc, argv);
    // Orca's debug log, for what it did between the key and its speech (PELKO_BENCH_ORCA_LOG=<file>).
    if (const QString path = qEnvironmentVariable("PELKO_BENCH_ORCA_LOG");
        !path.isEmpty() && listenedPelko() && listenedPelko()->reader) {
        QFile log(path);
        if (log.open(QIODevice::WriteOnly))
            log.write(listenedPelko()->reader->log().toUtf8());
    }
    // Pelko, Orca and the desktop stop while the application that drives them still lives.
    listenedPelko().reset();
    return status;
}
