#pragma once

#include "model/Gallery.h"
#include "model/Json.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace pelko {

class Preferences;
class TopicList;
struct NextSearch;
struct Topic;

// What the desktop widget (pelko-widget, its own process) shows: the application writes it as
// "widget.json" in the group folder and the widget only ever reads that file.
//
// File form: one compact JSON object, keys equal to the field names, dates as ISO-8601 UTC with
// whole seconds. "weekDoneCount", "weekLeftLabel", "weekBudgetLabel" and "nextSearchScheduled" are
// optional (always written by the application, accepted missing by the widget); every other key
// is required, and a file missing one of them does not decode at all.
struct WidgetSnapshot {
    // One listed topic.
    struct Item {
        QUuid id;
        QString title;
        qint64 score = 0;
        Gallery gallery = Gallery::stack;
        // The project (or the gallery's title without one), " · " and the topic's duration.
        QString detail;
        // Nothing of the topic's page could be read.
        bool unread = false;

        static Item fromTopic(const Topic &topic);
        static Decoded<Item> fromJson(const QJsonValue &value);
        QJsonObject toJson() const;
        bool operator==(const Item &) const = default;
    };

    // Items listed per kind: at most this many topics to sort and planned topics.
    static constexpr qsizetype listed = 3;

    QList<Item> toSort;      // the first inbox topics, in inbox order
    qint64 toSortCount = 0;  // every inbox topic
    QList<Item> program;     // the first program topics, in program order
    qint64 programCount = 0; // every program topic
    qint64 weekDone = 0;     // minutes of the topics done this week
    qint64 weekPlanned = 0;  // minutes the plan still places this week, within what is left
    qint64 weekBudget = 1;   // the weekly budget in minutes, at least 1
    std::optional<qint64> weekDoneCount;
    QString weekLabel; // "2 h 15 / 5 h"
    std::optional<QString> weekLeftLabel;
    std::optional<QString> weekBudgetLabel;
    QDateTime nextSearch; // when the next search is due (NextSearch::shown)
    // Whether a search will start by itself at `nextSearch`: false before the first search and
    // after a missed one (the main window offers it); absent counts as true.
    std::optional<bool> nextSearchScheduled;
    bool searching = false; // a search runs at publishing time
    QString accent;         // the accent's name: "Braise", "Framboise", "Lagune" or "Indigo"

    // What the widget shows while it has no file to read: nothing waiting or planned, a budget
    // of 300 minutes, the next search at `now`, accent "Braise".
    static WidgetSnapshot empty(const QDateTime &now);

    // The snapshot of the topics and the settings at `now` (its week is the calendar week that
    // holds `now`, in the system time zone and the locale's first day of the week), with the
    // next search as the loop sees it.
    static WidgetSnapshot compose(const TopicList &topics, const Preferences &preferences, bool searching,
                                  const QDateTime &now, const NextSearch &next);

    // Whether the widget shows a time for the next search: a search is due by itself.
    bool showsNextSearch() const { return nextSearchScheduled.value_or(true); }

    static Decoded<WidgetSnapshot> fromJson(const QJsonValue &value);
    QJsonObject toJson() const;
    // The file's bytes (compact JSON) and back.
    QByteArray toBytes() const;
    static Decoded<WidgetSnapshot> fromBytes(const QByteArray &bytes);

    bool operator==(const WidgetSnapshot &) const = default;
};

} // namespace pelko
