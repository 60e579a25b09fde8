#pragma once

#include "app/TopicListModel.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QMouseEvent>
#include <QUuid>

#include <optional>

namespace pelko::ui::common {

// What an event on a topic list's viewport says of the row under the pointer: the topic moved
// over (`idAt(row)`: none between rows or past the last), none when the pointer left, and nothing
// to say for any other event. The list's delegate passes it to its hover look.
template <typename IdAt>
std::optional<std::optional<QUuid>> hoveredRow(const QAbstractItemView &view, const QEvent &event, IdAt idAt)
{
    switch (event.type()) {
    case QEvent::MouseMove: {
        const QPoint pos = static_cast<const QMouseEvent &>(event).position().toPoint();
        return std::optional<QUuid>(idAt(view.indexAt(pos).row()));
    }
    case QEvent::Leave: return std::optional<QUuid>();
    default: return std::nullopt;
    }
}

// The same for a list of the topic list model.
inline std::optional<std::optional<QUuid>> hoveredTopic(const QAbstractItemView &view, const app::TopicListModel &model,
                                                        const QEvent &event)
{
    return hoveredRow(view, event, [&model](int row) -> std::optional<QUuid> {
        const Topic *topic = model.topicAt(row);
        return topic ? std::optional<QUuid>(topic->id) : std::nullopt;
    });
}

} // namespace pelko::ui::common
