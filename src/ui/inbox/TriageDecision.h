#pragma once

#include "app/AppSection.h"
#include "model/Topic.h"

#include <QList>
#include <QString>

#include <optional>

namespace pelko::ui::inbox {

// The three triage decisions, in the order of the bar: keep the topic for this week's program,
// put it off to the reserve, or set it aside.
enum class Decision { keep, later, dismiss };

namespace Decisions {

const QList<Decision> &all();
// "Garder", "Plus tard", "Pas pour moi".
QString label(Decision decision);
// What a screen reader says once the decision is made: "Gardé pour le programme.", "Mis en
// réserve.", "Mis de côté.".
QString said(Decision decision);
// The decision's key as the inbox's key table shows it: "G", "L", "X".
QString keyCap(Decision decision);
// program, reserve, dismissed.
TopicStatus target(Decision decision);
// The sidebar row that flashes once the card has flown: the program or the reserve.
std::optional<app::AppSection> pulsed(Decision decision);
// How long the leaving card flies: 620 ms (keep, later), 500 ms (dismiss), 200 ms with reduced motion.
int flightMs(Decision decision, bool reduceMotion);

} // namespace Decisions

} // namespace pelko::ui::inbox
