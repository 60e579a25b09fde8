/*
 * Condenses the topic list, preferences and search state into one flat value, and converts that
 * value to and from JSON. compose() derives every count, minute total and label from the same
 * `now` and budget, so the figures of one snapshot agree. toBytes() goes through toJson(), and
 * fromJson() reads the same keys back, so a key renamed on one side must be renamed on the other.
 */
#include "model/WidgetSnapshot.h"

#include "model/AccentTheme.h"
#include "model/DurationText.h"
#include "model/NextSearch.h"
#include "model/Plan.h"
#include "model/Preferences.h"
#include "model/Topic.h"
#include "model/TopicList.h"

#include <QJsonDocument>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace pelko {

namespace {

// In minutes, the unit compose() uses for weekBudget.
constexpr qint64 kEmptyBudget = 300;

// Keeps the order it is given, so the caller passes a sorted list; one shorter than `listed` is
// taken whole.
QList<WidgetSnapshot::Item> firstItems(const QList<Topic> &topics)
{
    QList<WidgetSnapshot::Item> items;
    for (qsizetype i = 0; i < std::min(topics.size(), WidgetSnapshot::listed); ++i)
        items.append(WidgetSnapshot::Item::fromTopic(topics.at(i)));
    return items;
}

// The first topics to sort in the inbox's order (ties in stored order) and how many there are,
// without sorting or copying the others: the widget is written at launch and at every change,
// and the inbox may hold thousands.
std::pair<QList<WidgetSnapshot::Item>, qsizetype> firstToSort(const TopicList &topics)
{
    // Pointers into the list's own storage, usable only because the list stays unchanged until the
    // items are built below.
    std::vector<const Topic *> picked;
    for (const Topic &topic : topics.topics()) {
        if (topic.status == TopicStatus::inbox)
            picked.push_back(&topic);
    }
    // The list holds its topics one after the other: their addresses are their stored order.
    const auto before = [](const Topic *a, const Topic *b) {
        if (TopicList::inboxOrder(*a, *b))
            return true;
        // Neither topic sorts before the other here, so the lower address wins. partial_sort is
        // not stable, and without this tie-break equal topics could swap places from one snapshot
        // to the next.
        return !TopicList::inboxOrder(*b, *a) && a < b;
    };
    // With fewer picked topics than `listed`, this is the end of the vector and everything gets
    // sorted.
    const auto shown = picked.begin() + std::min<qsizetype>(qsizetype(picked.size()), WidgetSnapshot::listed);
    std::partial_sort(picked.begin(), shown, picked.end(), before);
    QList<WidgetSnapshot::Item> items;
    for (auto topic = picked.begin(); topic != shown; ++topic)
        items.append(WidgetSnapshot::Item::fromTopic(**topic));
    // The count covers every inbox topic, not just the items shown.
    return {items, qsizetype(picked.size())};
}

} // namespace

WidgetSnapshot::Item WidgetSnapshot::Item::fromTopic(const Topic &topic)
{
    Item item;
    item.id = topic.id;
    item.title = topic.title;
    item.score = topic.score;
    item.gallery = topic.gallery;
    // The same line the application's rows show under a title: where the topic comes from, then its time.
    item.detail = topic.contextLine() + QStringLiteral(" · ") + durationText(topic.minutes);
    item.unread = topic.readLevel == ReadLevel::none;
    return item;
}

Decoded<WidgetSnapshot::Item> WidgetSnapshot::Item::fromJson(const QJsonValue &value)
{
    JsonReader in(value);
    Item item;
    item.id = in.required<QUuid>("id");
    item.title = in.required<QString>("title");
    item.score = in.required<qint64>("score");
    item.gallery = in.required<Gallery>("gallery");
    item.detail = in.required<QString>("detail");
    item.unread = in.required<bool>("unread");
    return in.finish(std::move(item));
}

QJsonObject WidgetSnapshot::Item::toJson() const
{
    return JsonWriter()
        .add("id", id)
        .add("title", title)
        .add("score", score)
        .add("gallery", gallery)
        .add("detail", detail)
        .add("unread", unread)
        .object();
}

WidgetSnapshot WidgetSnapshot::empty(const QDateTime &now)
{
    // Lists, counts and the remaining labels keep their defaults; only what is set below differs
    // from a default snapshot.
    WidgetSnapshot snapshot;
    snapshot.weekBudget = kEmptyBudget;
    snapshot.nextSearch = now;
    snapshot.accent = toText(AccentTheme::braise);
    return snapshot;
}

WidgetSnapshot WidgetSnapshot::compose(const TopicList &topics, const Preferences &preferences, bool searching,
                                       const QDateTime &now, const NextSearch &next)
{
    WidgetSnapshot snapshot;
    // A weekly setting of zero or less becomes one minute, so the plan and the labels always work
    // with a positive budget.
    const qint64 budget = std::max<qint64>(preferences.weeklyMinutes(), 1);
    const qint64 done = topics.doneMinutes(now);
    // The full sorted program is needed, not just its first items: the plan below and programCount
    // both cover all of it.
    const QList<Topic> program = topics.program();
    // Never negative: a budget of 300 with 340 done leaves 0, not -40.
    const qint64 left = std::max<qint64>(budget - done, 0);

    std::tie(snapshot.toSort, snapshot.toSortCount) = firstToSort(topics);
    snapshot.program = firstItems(program);
    snapshot.programCount = program.size();
    snapshot.weekDone = done;
    // The plan is made against the full budget, without the minutes already done, so its total is
    // capped by what is left. With a budget of 300, 200 done and 180 planned, this gives 100, and
    // done plus planned stays at 300.
    snapshot.weekPlanned = std::min(left, Plan(program, budget).thisWeekMinutes);
    snapshot.weekBudget = budget;
    snapshot.weekDoneCount = topics.doneThisWeek(now).size();
    // Uses the uncapped minutes, so the done part can exceed the budget while weekLeftLabel shows
    // zero time.
    snapshot.weekLabel = durationText(done) + QStringLiteral(" / ") + durationText(budget);
    snapshot.weekLeftLabel = durationText(left);
    snapshot.weekBudgetLabel = durationText(budget);
    snapshot.nextSearch = next.shown;
    // The shown time is set either way; this flag tells whether a search really lies ahead.
    snapshot.nextSearchScheduled = next.ahead().has_value();
    snapshot.searching = searching;
    snapshot.accent = toText(preferences.accent());
    return snapshot;
}

Decoded<WidgetSnapshot> WidgetSnapshot::fromJson(const QJsonValue &value)
{
    JsonReader in(value);
    WidgetSnapshot s;
    s.toSort = in.required<QList<Item>>("toSort");
    s.toSortCount = in.required<qint64>("toSortCount");
    s.program = in.required<QList<Item>>("program");
    s.programCount = in.required<qint64>("programCount");
    s.weekDone = in.required<qint64>("weekDone");
    s.weekPlanned = in.required<qint64>("weekPlanned");
    s.weekBudget = in.required<qint64>("weekBudget");
    // Read as optional, like the two labels and nextSearchScheduled below, whereas the other
    // fields are required. toJson() adds all of them.
    s.weekDoneCount = in.optional<qint64>("weekDoneCount");
    s.weekLabel = in.required<QString>("weekLabel");
    s.weekLeftLabel = in.optional<QString>("weekLeftLabel");
    s.weekBudgetLabel = in.optional<QString>("weekBudgetLabel");
    s.nextSearch = in.required<QDateTime>("nextSearch");
    s.nextSearchScheduled = in.optional<bool>("nextSearchScheduled");
    s.searching = in.required<bool>("searching");
    s.accent = in.required<QString>("accent");
    return in.finish(std::move(s));
}

QJsonObject WidgetSnapshot::toJson() const
{
    return JsonWriter()
        .add("toSort", toSort)
        .add("toSortCount", toSortCount)
        .add("program", program)
        .add("programCount", programCount)
        .add("weekDone", weekDone)
        .add("weekPlanned", weekPlanned)
        .add("weekBudget", weekBudget)
        .add("weekDoneCount", weekDoneCount)
        .add("weekLabel", weekLabel)
        .add("weekLeftLabel", weekLeftLabel)
        .add("weekBudgetLabel", weekBudgetLabel)
        .add("nextSearch", nextSearch)
        .add("nextSearchScheduled", nextSearchScheduled)
        .add("searching", searching)
        .add("accent", accent)
        .object();
}

QByteArray WidgetSnapshot::toBytes() const
{
    return QJsonDocument(toJson()).toJson(QJsonDocument::Compact);
}

Decoded<WidgetSnapshot> WidgetSnapshot::fromBytes(const QByteArray &bytes)
{
    return decodeJsonBytes<WidgetSnapshot>(bytes);
}

} // namespace pelko
