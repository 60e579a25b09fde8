#pragma once

#include "app/TopicListModel.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QMouseEvent>
#include <QUuid>

#include <optional>

namespace pelko::ui::common {

// What an event on a topic list's viewport says of the row under the pointer: the topic moved
// over (none between rows or past the last), none when the pointer left, and nothing to say for
// any other event. The list's delegate passes it to its hover look.
inline std::optional<std::optional<QUuid>> hoveredTopic(const QAbstractItemView &view, const app::TopicListModel &model,
                                                        const QEvent &event)
{
    switch (event.type()) {
    case QEvent::MouseMove: {
        const QPoint pos = static_cast<const QMouseEvent &>(event).position().toPoint();
        const Topic *topic = model.topicAt(view.indexAt(pos).row());
        return topic ? std::optional<QUuid>(topic->id) : std::nullopt;
    }
    case QEvent::Leave: return std::optional<QUuid>();
    default: return std::nullopt;
    }
}

} // namespace pelko::ui::common
