#pragma once

#include "judging/Learning.h"
#include "model/Topic.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace pelko {

// A rule learned from the person's recent decisions and corrections. It carries what the
// person sees (effect, French title and evidence) and what the judge reads (the English
// instruction). Reflexes are derived anew each time; `id` is the key the person switches
// a reflex off with.
struct Reflex {
    QString id;
    QString effect;      // "+2", "−3" (U+2212), or "→ réserve"
    QString title;       // French, localizable
    QString evidence;    // French, localizable
    QString instruction; // English, never translated

    friend bool operator==(const Reflex &, const Reflex &) = default;

    // The sections reflexes are listed in, in this order.
    enum class Group { up, down, waits };

    // "+…" rises, "→…" waits, anything else falls.
    Group group() const;
    static QString groupTitle(Group group);
    static QString groupValue(Group group); // "up", "down", "waits"

    // Every reflex the decisions support: the correction reflexes (projects, sites, kinds), then,
    // with at least 10 decided topics in the window, "stack-first", the "kind-" reflexes,
    // "long-later" and the "project-" reflexes. Decisions at or before `since` no longer count;
    // the learned family only looks at the last 60 days.
    static QList<Reflex> derive(const QList<Topic> &topics, const std::optional<QDateTime> &since,
                                const QDateTime &now);

    // The reflexes the person did not switch off, in their order.
    static QList<Reflex> enabled(const QList<Reflex> &reflexes, const QSet<QString> &disabledIds);

    // The instruction of each reflex, in order.
    static QStringList instructions(const QList<Reflex> &reflexes);
};

namespace Learning {

// The reflexes learned from corrections and from "Pépite"/"Bof" ratings of the last 60 days,
// grouped by project, by site and by kind.
QList<Reflex> correctionReflexes(const QList<Case> &cases, const QDateTime &now);

} // namespace Learning

} // namespace pelko
