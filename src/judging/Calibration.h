#pragma once

#include "model/Topic.h"

#include <QList>
#include <QString>

#include <optional>

namespace pelko::Calibration {

// The person's verdict on how far the first topics were from their stack.
enum class Fit { tooClose, right, tooFar };

QList<Fit> allFits();
QString label(Fit fit);  // "Trop près", "Justes", "Trop loin"
QString answer(Fit fit); // the one-sentence reply

// One thing learned from the first triage, shown on the calibration screen.
struct Lesson {
    QString effect;         // "+2", "−2", "−1" (U+2212) or "→ réserve"
    std::optional<bool> up; // rises, falls, or only waits
    QString text;
    QString why;

    friend bool operator==(const Lesson &, const Lesson &) = default;
};

// The one-line hint shown under the triage card for a decision; nothing for a decision that
// leaves the topic in the inbox or pending.
std::optional<QString> hint(const Topic &topic, TopicStatus decision);

// At most three lessons from the triaged topics: provenance lessons, then kind lessons, then
// the long-topic lesson.
QList<Lesson> lessons(const QList<Topic> &topics);

} // namespace pelko::Calibration
