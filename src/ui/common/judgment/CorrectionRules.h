#pragma once

#include "model/Topic.h"

#include <QDateTime>
#include <QSet>
#include <QString>

#include <optional>

namespace pelko::ui::common {

// What the score-correction editor holds while the person fills it in.
struct CorrectionDraft {
    qint64 score = 0;
    QSet<QString> tags;
    QString text;

    // The editor's start: the topic's correction when it has one, else the judge's score.
    static CorrectionDraft of(const Topic &topic);
    bool operator==(const CorrectionDraft &) const = default;
};

// What saving a draft writes: none (the judge's score without a reason removes any correction),
// or a correction whose tags follow the five reasons' fixed order (others dropped) and whose
// text is trimmed (absent when blank).
std::optional<Correction> correctionToSave(const Topic &topic, const CorrectionDraft &draft, const QDateTime &now);

} // namespace pelko::ui::common
