// The whole report over a topic list of 10,000 topics spread over two years of use, as the main
// window computes it each time it draws the report section: a week, a month and a year, the
// current one and the one before (args: topics, period 0/1/2 = week/month/year, offset).
#include "BenchMain.h"
#include "judging/Insights.h"

#include <QCoreApplication>
#include <QTimeZone>
#include <benchmark/benchmark.h>

using namespace pelko;

namespace {

const QDateTime kNow = QDateTime(QDate(2026, 11, 4), QTime(10, 0), QTimeZone("Europe/Paris"));

// Two years of topics found every ~1.75 hours: most decided, a third of the kept ones done and
// some rated, a few corrected; eight projects and the galleries for the others.
QList<Topic> generatedTopics(int count)
{
    static const char *const projects[] = {"Kovalo", "Blog", "Atelier", "Phare", "Nébuleuse", "Quai", "Tisse", "Orme"};
    static const char *const kinds[] = {"article", "version", "faille", "outil",
                                        "video",   "casse",   "tool",   "discussion"};
    static const TopicStatus statuses[] = {TopicStatus::inbox, TopicStatus::program,   TopicStatus::reserve,
                                           TopicStatus::done,  TopicStatus::dismissed, TopicStatus::done,
                                           TopicStatus::done,  TopicStatus::dismissed, TopicStatus::pending};
    const qint64 span = qint64(2) * 365 * 24 * 3600;
    QList<Topic> topics;
    topics.reserve(count);
    for (int i = 0; i < count; ++i) {
        Topic t;
        t.title = QStringLiteral("Sujet %1").arg(i);
        t.score = (i * 7) % 11;
        t.gallery = Gallery(i % 4);
        if (i % 5 != 0)
            t.project = QString::fromUtf8(projects[i % 8]);
        t.kind = QString::fromUtf8(kinds[(i / 3) % 8]);
        t.minutes = 5 + (i * 13) % 90;
        t.foundAt = kNow.addSecs(-span + span * i / count).toUTC();
        t.status = statuses[i % 9];
        if (t.status != TopicStatus::inbox && t.status != TopicStatus::pending)
            t.triagedAt = t.foundAt.addSecs(qint64(3600) * (1 + i % 20));
        if (t.status == TopicStatus::done) {
            t.keptAt = t.triagedAt;
            t.doneAt = t.triagedAt->addSecs(qint64(3600) * 24 * (i % 9));
            if (i % 3 == 0)
                t.worth = Worth(i % 3);
        }
        if (i % 17 == 0)
            t.correction = Correction{(i * 3) % 11, {}, std::nullopt, t.foundAt.addSecs(7200)};
        topics << t;
    }
    return topics;
}

void BM_Report(benchmark::State &state)
{
    const QList<Topic> topics = generatedTopics(int(state.range(0)));
    const auto period = ReportPeriod(state.range(1));
    const ReportCalendar calendar = ReportCalendar::current();
    for (auto _ : state) {
        Insights insights = Insights::compute(topics, period, 300, int(state.range(2)), kNow, calendar);
        benchmark::DoNotOptimize(insights);
    }
}

} // namespace

BENCHMARK(BM_Report)
    ->ArgsProduct({{10000}, {int(ReportPeriod::week), int(ReportPeriod::month), int(ReportPeriod::year)}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return pelko::bench::run(argc, argv);
}
