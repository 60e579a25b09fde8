#pragma once

#include "model/Schedule.h"
#include "model/Topic.h"
#include "search/Discovery.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>
#include <QUrl>

#include <optional>

namespace pelko {
class TopicList;
}

namespace pelko::ui::nextsearch {

// What the next-search panel shows and adds, without pixels.
namespace NextSearchState {

// "Lundi 2 novembre · 8:05": the date's weekday, day and month in the current locale, the first
// letter upper-cased, then the schedule's own hour (no leading zero) and minute (two digits).
QString dateLabel(const QDateTime &next, const Schedule &schedule, const QTimeZone &zone = QTimeZone::systemTimeZone());

// "Dans 12 min · je fouille Ton territoire, puis j’étudie ce que tu m’as confié."
QString relativeLine(const QDateTime &next, const QDateTime &now, const QTimeZone &zone = QTimeZone::systemTimeZone());

// The footer's hint, which depends on whether something waits to be studied.
QString footerHint(bool hasPending);

// The pending items, latest found first; items found at the same instant keep the topic list's order.
QList<Topic> pendingTopics(const TopicList &topics);

// Whether "Ajouter" can be used: something besides spaces and tabs.
bool canAdd(const QString &text);

// The link a typed or pasted text names: an http or https address (the scheme in any case) with
// a host. "httpx:", "ftp:" and bare domains are ideas.
std::optional<QUrl> typedLink(const QString &text);

// The pending item a typed text becomes (a link titled by its host, else an idea titled by the
// text), or nothing for a text that is only white space.
std::optional<Topic> pendingFromText(const QString &text, const QDateTime &now);

// The pending items of a drop, in the drop's order: a web link titled by its host, a local file
// kept as the person's own capture titled by its name (never read); anything else is left out.
QList<Topic> pendingFromDrop(const QList<QUrl> &urls, const QDateTime &now);

// The radius chip's detail: the zone's name ("chez toi", "autour", "terres inconnues"), lower-cased
// except in German, whose nouns keep their capital.
QString radiusDetail(int radiusLevel, const QString &language);

// How many applications and tools the search takes into account: the installed applications not
// set aside that count by default or were taken back, plus the added tools.
int appsCount(const QList<Discovery::App> &apps, const QSet<QString> &excluded, const QSet<QString> &kept,
              const QStringList &addedTools);

// A click on an application in the editor: a counted one is set aside; one set aside, or one left
// out by default, is taken back. Returns the new (excluded, kept) pair.
std::pair<QSet<QString>, QSet<QString>> toggleApp(const Discovery::App &app, QSet<QString> excluded,
                                                  QSet<QString> kept);

} // namespace NextSearchState
} // namespace pelko::ui::nextsearch
