#include "ui/common/topic/RowSummaries.h"

#include "model/Topic.h"

#include <QCache>
#include <QUuid>

namespace pelko::ui::common {

namespace {

struct Line {
    PackedBytes texts; // held, so that the block cannot go and another take its place
    QString text;
};

QCache<QUuid, Line> &lines()
{
    static QCache<QUuid, Line> cache(RowSummaries::kept);
    return cache;
}

} // namespace

QString RowSummaries::of(const Topic &topic)
{
    const PackedBytes &texts = topic.packedTexts();
    if (texts.isEmpty())
        return {};
    if (const Line *line = lines().object(topic.id); line && line->texts.sharesWith(texts))
        return line->text;
    QString text = topic.decodeTexts().tldr.value_or(QString());
    lines().insert(topic.id, new Line{texts, text});
    return text;
}

} // namespace pelko::ui::common
