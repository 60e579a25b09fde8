// The inbox's promise: from a decision key to the next card painted within one frame, with
// 10,000 and 50,000 topics in the store (2,000 of them still to sort). One iteration is one key
// press G on the inbox screen (the store move, the list updated row by row, the next card on
// show) and the paint of the whole screen; the decision is then undone outside the timing.
//
// Settled (third argument 1): between two decisions the screen has its quiet moment, in which it
// makes the next card ahead (a person reads a card before deciding). Back to back (0): keys come
// faster than that, every card is made after its key.
//
// Apart: the list model alone taking a decision (the store move and the rows following it), and
// the key Down (next row, its card) with the paint of the screen.
#include "BenchMain.h"
#include "app/AppContext.h"
#include "app/TopicListModel.h"
#include "model/TopicFile.h"
#include "model/TopicStore.h"
#include "support/TestContext.h"
#include "support/Topics.h"
#include "ui/inbox/InboxScreen.h"

#include <QApplication>
#include <QFile>
#include <QNetworkProxy>
#include <QTest>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace pelko;

QList<Topic> store(int total, int inbox)
{
    const TopicStatus others[] = {TopicStatus::program, TopicStatus::reserve, TopicStatus::done,
                                  TopicStatus::dismissed};
    QList<Topic> topics;
    topics.reserve(total);
    for (int i = 0; i < total; ++i) {
        Topic t = test::topic(QStringLiteral("Sujet numéro %1 avec un titre de longueur ordinaire").arg(i), i % 11,
                              i < inbox ? TopicStatus::inbox : others[i % 4]);
        t.tldr = QStringLiteral("Ce qui change, en une ligne, pour le sujet %1.").arg(i);
        t.criteria = Judgment::Criteria{4, 3, 2, 5, 20};
        t.readLevel = ReadLevel::full;
        t.sources = {TopicSource{QStringLiteral("Annonce"), QUrl(QStringLiteral("https://example.org/%1").arg(i))}};
        topics << t;
    }
    return topics;
}

// The inbox screen over a store of state.range(0) topics, state.range(1) of them in the inbox,
// read from its file as at start-up, shown and painted once (the list laid out at its width, as
// on screen before any key).
struct ShownInbox {
    explicit ShownInbox(const benchmark::State &state)
    {
        ctx.network.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 1));
        ctx.preferences.setCalibrated(true);
        QFile file(ctx.store.filePath());
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(TopicFile::encode(store(int(state.range(0)), int(state.range(1))))) < 0)
            qFatal("cannot write the store's file");
        file.close();
        ctx.store.load();
        screen = std::make_unique<ui::inbox::InboxScreen>(ctx);
        screen->setAttribute(Qt::WA_DontShowOnScreen);
        screen->resize(1300, 820);
        screen->show();
        QCoreApplication::processEvents();
        screen->repaint();
    }
    test::TestContext ctx;
    std::unique_ptr<ui::inbox::InboxScreen> screen;
};

void BM_DecisionToNextCard(benchmark::State &state)
{
    ShownInbox shown(state);
    auto &ctx = shown.ctx;
    auto &screen = *shown.screen;
    const bool settled = state.range(2) != 0;
    for (auto _ : state) {
        QTest::keyClick(&screen, Qt::Key_G);
        screen.repaint();
        state.PauseTiming();
        ctx.store.undo();
        QCoreApplication::processEvents();
        if (settled && !QTest::qWaitFor([&screen] { return screen.spare() != nullptr; }, 5000)) {
            state.SkipWithError("the next card was not made ahead");
            break;
        }
        state.ResumeTiming();
    }
    ctx.store.flush();
}

void BM_DecisionInTheList(benchmark::State &state)
{
    test::TestContext ctx;
    ctx.addTopics(store(int(state.range(0)), int(state.range(1))));
    app::TopicListModel model(ctx.store, app::TopicListModel::inbox());
    for (auto _ : state) {
        ctx.store.move(model.topics().at(model.rowCount() / 2).id, TopicStatus::program);
        state.PauseTiming();
        ctx.store.undo();
        // The writer's thread done and its encodings back, as between two keys of a person.
        ctx.store.flush();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_NextRow(benchmark::State &state)
{
    ShownInbox shown(state);
    auto &screen = *shown.screen;
    for (auto _ : state) {
        QTest::keyClick(&screen, Qt::Key_Down);
        screen.repaint();
        state.PauseTiming();
        QTest::keyClick(&screen, Qt::Key_Up);
        QCoreApplication::processEvents();
        if (!QTest::qWaitFor([&screen] { return screen.spare() != nullptr; }, 5000)) {
            state.SkipWithError("the next card was not made ahead");
            break;
        }
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_DecisionInTheList)
    ->ArgNames({"topics", "inbox"})
    ->Args({10000, 2000})
    ->Args({50000, 2000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

BENCHMARK(BM_NextRow)
    ->ArgNames({"topics", "inbox"})
    ->Args({10000, 2000})
    ->Args({50000, 2000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);

BENCHMARK(BM_DecisionToNextCard)
    ->ArgNames({"topics", "inbox", "settled"})
    ->Args({10000, 2000, 1})
    ->Args({10000, 2000, 0})
    ->Args({50000, 2000, 1})
    ->Args({50000, 2000, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return pelko::bench::run(argc, argv);
}
