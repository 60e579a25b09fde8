#pragma once

#include "model/AccentTheme.h"
#include "model/WidgetSnapshot.h"

#include <QCoreApplication>
#include <QList>
#include <QSize>
#include <QString>
#include <QUrl>

#include <optional>

namespace pelko::widget {

// The widget's texts in the interface language: WidgetText::tr("…") (the "PelkoWidget" context).
struct WidgetText {
    Q_DECLARE_TR_FUNCTIONS(PelkoWidget)
};

// What the widget says about one snapshot: its mode, its link, its figures and its texts.
// Pure functions of the snapshot; the views only lay them out.

// The two sizes of the widget.
enum class Family { small, medium };

// "small" / "medium" (the command line and the remembered choice); nothing for other texts.
std::optional<Family> familyFromText(QStringView text);
QString familyText(Family family);
// The window's size: 170 × 170 or 364 × 170.
QSize familySize(Family family);
// The inner margin between the widget's edge and its content.
constexpr int contentMargin = 16;

// How the week stands, first match wins: something to sort; something planned; the budget
// reached; nothing done yet or a search running (asleep); else some time left to fill.
enum class Mode { waiting, planned, weekFull, asleep, weekOpen };

Mode modeOf(const WidgetSnapshot &snapshot);
// The mascot rests when the week is full or nothing waits.
bool sleeping(Mode mode);
// Where a click outside a row leads: the inbox while something waits, completing the week
// while time is left, the program otherwise.
QUrl widgetUrl(Mode mode);
// The widget's name for a screen reader: what that click does ("Trier tes sujets dans pelko").
QString linkName(Mode mode);
// The account's accent of the snapshot (Braise for a name of no accent).
AccentTheme accentOf(const WidgetSnapshot &snapshot);

// The ring's arcs over the budget (a budget below 1 counts as 1): done, and done + planned,
// each at most 1; 0 or less draws no arc.
struct RingFractions {
    qreal done = 0;
    qreal planned = 0;
};
RingFractions ringFractions(const WidgetSnapshot &snapshot);

// The items listed under the figures: the topics to sort while some wait, else the planned ones
// while some are planned; none otherwise.
QList<WidgetSnapshot::Item> listedItems(const WidgetSnapshot &snapshot);

// Small family: the figure and its caption at the top right.
struct StatusText {
    QString figure;  // "5", the time left, or empty for the check mark
    QString caption; // "à trier", "à lire", "à remplir", "Semaine remplie", "Tout est trié"
    bool checkmark = false;
};
StatusText statusText(const WidgetSnapshot &snapshot, Mode mode);

// Medium family: the heading of the list column ("5 à trier", "Semaine remplie ✓"…).
QString heading(const WidgetSnapshot &snapshot, Mode mode);

// Medium family without list: the text under the heading and its call to action (in bold and
// accent, empty when none).
struct EmptyStateText {
    QString text;
    QString callToAction;
};
EmptyStateText emptyState(const WidgetSnapshot &snapshot, Mode mode);

// Medium family without list: the two tiles under the text.
struct TileText {
    QString value;
    QString caption;
    bool operator==(const TileText &) const = default;
};
QList<TileText> weekTiles(const WidgetSnapshot &snapshot);

} // namespace pelko::widget
