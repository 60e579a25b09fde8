/*
 * Turns a topic into an editable draft and a draft back into an optional correction, using nothing
 * but the arguments.
 */
#include "ui/common/judgment/CorrectionRules.h"

namespace pelko::ui::common {

CorrectionDraft CorrectionDraft::of(const Topic &topic)
{
    CorrectionDraft draft;
    draft.score = topic.correction ? topic.correction->score : topic.score;
    if (topic.correction) {
        draft.tags = QSet<QString>(topic.correction->tags.begin(), topic.correction->tags.end());
        draft.text = topic.correction->text.value_or(QString());
    }
    return draft;
}

std::optional<Correction> correctionToSave(const Topic &topic, const CorrectionDraft &draft, const QDateTime &now)
{
    const QString text = draft.text.trimmed();
    // All three must hold: an unchanged 7 with one reason is still a correction, while text made
    // of spaces counts as empty.
    if (draft.score == topic.score && draft.tags.isEmpty() && text.isEmpty())
        return std::nullopt;
    Correction correction;
    correction.score = draft.score;
    // Walks the fixed list because a QSet has no dependable order.
    for (const QString &tag : Correction::reasonTags()) {
        if (draft.tags.contains(tag))
            correction.tags << tag;
    }
    if (!text.isEmpty())
        correction.text = text;
    correction.at = now;
    return correction;
}

} // namespace pelko::ui::common
