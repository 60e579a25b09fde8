#pragma once

#include "design/Color.h"
#include "judging/Calibration.h"
#include "model/Topic.h"

#include <QDateTime>
#include <QList>

#include <optional>

namespace pelko::ui::common {

// What the first triage decided: the topics triaged since the calibration start (neither in the
// inbox nor pending, triaged at or after the start; no date counts as the distant past), how
// many were kept, put aside for later or set aside, and what was learned from them.
struct CalibrationSummary {
    int triaged = 0;
    int kept = 0;
    int later = 0;
    int setAside = 0;
    QList<Calibration::Lesson> lessons;

    static bool isTriagedSince(const Topic &topic, const std::optional<QDateTime> &start);
    static QList<Topic> triagedSince(const QList<Topic> &topics, const std::optional<QDateTime> &start);
    static CalibrationSummary of(const QList<Topic> &topics, const std::optional<QDateTime> &start);

    // The radius after the answer: two further (at most 6), the same, or two closer (at least 0).
    static int newLevel(Calibration::Fit fit, int level);
    // "5 sujets triés : 3 gardés, 1 pour plus tard, 1 écartés. Voici ce que j’en retiens…"
    QString sentence() const;
    // The colour of a lesson that lowers something (rose).
    static design::DynamicColor fallingColour();
};

// The progress of the first triage in the triage hint: decided topics against decided plus
// waiting (at least 1), shown as at most 12 dots of which done × dots ÷ total are filled.
struct HintProgress {
    int done = 0;
    int total = 1;
    int dots = 1;
    int filled = 0;

    static HintProgress of(int done, int waiting);
};

} // namespace pelko::ui::common
