// The layout check of the widget: both families in every mode, with and without a snapshot, in
// the ten languages of the interface. The widget draws its own texts; each piece keeps a record
// of what it painted, which the check reads as it reads a label (support/LayoutFaults.h).

#include "Snapshots.h"
#include "design/AnimationCache.h"
#include "model/Clock.h"
#include "support/InterfaceLanguage.h"
#include "support/LayoutFaults.h"
#include "support/Screens.h"
#include "widget/WidgetView.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

using namespace pelko;
using namespace pelko::widget;
using test::busy;
using test::item;
using test::planned;
using test::weekFull;
using test::weekOpen;

namespace {

WidgetSnapshot asleep()
{
    WidgetSnapshot s = weekOpen();
    s.weekDone = 0;
    s.weekLabel = QStringLiteral("0 min / 5 h");
    s.weekLeftLabel = QStringLiteral("5 h");
    s.weekDoneCount = 0;
    s.searching = true;
    return s;
}

// Many to sort and long names: the figures grow, the titles reach past their line.
WidgetSnapshot crowded()
{
    WidgetSnapshot s = busy();
    s.toSortCount = 1248;
    s.toSort.first().title = QStringLiteral(
        "Un très long titre d’article qui ne tient jamais sur une seule ligne du widget, ni même sur deux");
    s.toSort.first().detail = QStringLiteral("Un site au nom bien trop long pour la ligne · 45 min");
    s.weekLabel = QStringLiteral("12 h 45 / 20 h");
    return s;
}

class WidgetLayout : public ::testing::TestWithParam<QString> {};

TEST_P(WidgetLayout, BothFamiliesInEveryMode)
{
    test::InterfaceLanguage language(GetParam());
    ASSERT_TRUE(language.loaded());
    FixedClock clock(test::widgetNow);
    design::AnimationCache animations;
    const struct {
        const char *name;
        std::optional<WidgetSnapshot> snapshot;
    } states[] = {{"waiting", busy()},  {"planned", planned()}, {"week open", weekOpen()},    {"week full", weekFull()},
                  {"asleep", asleep()}, {"crowded", crowded()}, {"no snapshot", std::nullopt}};
    QStringList faults;
    int texts = 0;
    for (const Family family : {Family::small, Family::medium}) {
        for (const auto &state : states) {
            const QString where = QStringLiteral("%1, %2, %3")
                                      .arg(QLatin1String(family == Family::small ? "small" : "medium"),
                                           QLatin1String(state.name), GetParam());
            WidgetView view(family, clock, animations);
            view.setAttribute(Qt::WA_DontShowOnScreen);
            view.setSnapshot(state.snapshot);
            view.show();
            test::settle(view);
            const QList<test::ShownText> shown = test::shownTexts(view);
            texts += int(shown.size());
            // Every text the widget says is among those the check saw.
            for (const QString &said : view.texts()) {
                const bool seen = std::any_of(shown.begin(), shown.end(), [&](const test::ShownText &t) {
                    return t.text == said || said.contains(t.text);
                });
                if (!said.trimmed().isEmpty() && !seen)
                    faults << where + QStringLiteral(": not seen by the check \"%1\"").arg(said);
            }
            // Only what comes from the topics (titles, details) may lose its end: the widget's own
            // words (a count's caption, a heading, a line of its own) show whole in every language.
            QStringList fromTopics, titles;
            if (state.snapshot)
                for (const QList<WidgetSnapshot::Item> &items : {state.snapshot->toSort, state.snapshot->program})
                    for (const WidgetSnapshot::Item &item : items) {
                        fromTopics << item.title << item.detail;
                        titles << item.title;
                    }
            // A title keeps one line and may be cut like any title from outside, a version in it
            // ("Blender 4.5 : …") too; a detail's duration never is.
            for (const QString &fault : test::layoutFaults(view)) {
                const bool titleCut = std::any_of(titles.begin(), titles.end(), [&](const QString &title) {
                    return fault.startsWith(QStringLiteral("figure elided \"%1\": ").arg(title));
                });
                if (!titleCut)
                    faults << where + QStringLiteral(": ") + fault;
            }
            const auto fromTopic = [&](const QString &text) {
                return std::any_of(fromTopics.begin(), fromTopics.end(),
                                   [&](const QString &said) { return said.contains(text); });
            };
            for (const test::ShownText &text : shown)
                if (text.elided && !fromTopic(text.text))
                    faults << where +
                            QStringLiteral(": its own words cut \"%1\": %2")
                                .arg(text.text, test::widgetPath(text.widget));
        }
    }
    for (const QString &fault : faults)
        std::printf("layout fault: %s\n", qPrintable(fault));
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults, printed above";
    EXPECT_GE(texts, 40) << "the check read the widget's painted texts";
}

// The medium widget lists three topics when three are published, in every language, with titles
// and details written in that language (a Japanese title sets its line taller than a French one).
TEST_P(WidgetLayout, TheMediumWidgetListsThreeTopics)
{
    test::InterfaceLanguage language(GetParam());
    ASSERT_TRUE(language.loaded());
    const std::map<QString, std::pair<const char *, const char *>> written{
        {QStringLiteral("ja"), {"Rust 2.0 の新しい借用チェッカー", "Kovalo · 30 分"}},
        {QStringLiteral("zh_Hans"), {"Rust 2.0 的新借用检查器", "Kovalo · 30 分钟"}},
        {QStringLiteral("ko"), {"Rust 2.0의 새 빌림 검사기", "Kovalo · 30분"}},
    };
    WidgetSnapshot snapshot = busy();
    if (const auto found = written.find(GetParam()); found != written.end())
        for (WidgetSnapshot::Item &listed : snapshot.toSort) {
            listed.title = QString::fromUtf8(found->second.first);
            listed.detail = QString::fromUtf8(found->second.second);
        }
    FixedClock clock(test::widgetNow);
    design::AnimationCache animations;
    WidgetView view(Family::medium, clock, animations);
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.setSnapshot(snapshot);
    view.show();
    test::settle(view);
    EXPECT_EQ(view.rows().size(), 3);
}

INSTANTIATE_TEST_SUITE_P(Languages, WidgetLayout, ::testing::ValuesIn(test::InterfaceLanguage::all()),
                         [](const ::testing::TestParamInfo<QString> &tested) { return tested.param.toStdString(); });

} // namespace
