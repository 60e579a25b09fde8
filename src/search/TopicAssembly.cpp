/*
 * Turns one read item, with or without its judgment, into an inbox topic. The common fields come
 * from the item and the caller; then one of two branches fills score, minutes, kind, texts and
 * read level.
 */
#include "search/TopicAssembly.h"

#include "model/Bounds.h"

#include <QCoreApplication>

#include <algorithm>

namespace pelko::Pipeline {

Topic makeTopic(const BenchItem &item, const std::optional<Judgment> &judgment, Gallery gallery,
                const std::optional<QString> &project, const QDateTime &now)
{
    Topic topic;
    topic.id = QUuid::createUuid();
    topic.title = item.title;
    topic.gallery = gallery;
    topic.project = project;
    topic.status = TopicStatus::inbox;
    topic.postponedCount = 0;
    topic.foundAt = now;
    topic.note = item.note;
    if (item.url)
        topic.sources = {TopicSource{item.title, *item.url}};

    if (judgment) {
        const bool readable = item.readLevel == ReadLevel::full || item.readLevel == ReadLevel::seen;
        // A relevance of 12 gives 10 for a readable item and 6 for any other, 8 gives 8 or 6, and
        // -3 gives 0 for both.
        topic.score = std::min<qint64>(std::max<qint64>(judgment->relevance, 0), readable ? 10 : 6);
        topic.minutes = boundedMinutes(judgment->criteria.effortMinutes);
        topic.kind = toText(judgment->kind);
        TopicTexts texts;
        texts.tldr = judgment->tldr;
        texts.summary = judgment->summary;
        texts.why = judgment->why;
        texts.firstStep = judgment->firstStep;
        if (!judgment->changes.isEmpty())
            texts.changes = judgment->changes;
        topic.setTexts(texts);
        topic.readLevel = item.readLevel;
        // Level none leaves the topic's urgency unset instead of storing a record that says
        // nothing.
        if (judgment->urgency.level != Judgment::Urgency::Level::none)
            topic.urgency = judgment->urgency;
        topic.criteria = judgment->criteria;
    } else {
        topic.score = 0;
        topic.minutes = 15;
        topic.kind = toText(item.kind);
        TopicTexts texts;
        texts.why = item.note.value_or(QString());
        texts.firstStep =
            QCoreApplication::translate("Pipeline", "Ouvrir le lien et décider s’il vaut une recherche de plus.");
        texts.tldr = QCoreApplication::translate("Pipeline", "Je n’ai rien pu lire sur ce sujet : à creuser.");
        topic.setTexts(texts);
        // The item's own level is not copied here, even when studyTopics passes an item that has
        // one but got no judgment.
        topic.readLevel = ReadLevel::none;
    }
    return topic;
}

} // namespace pelko::Pipeline
