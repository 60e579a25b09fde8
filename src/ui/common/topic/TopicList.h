#pragma once

#include "design/Environment.h"

#include <QListView>
#include <QUuid>

#include <optional>

namespace pelko::app {
class TopicListModel;
class UiState;
} // namespace pelko::app

namespace pelko::ui::common {

// The list of a section screen's topics (the inbox, the reserve, the library): rows painted by
// the screen's delegate on the screen's own surface (no frame, no horizontal bar, a slim vertical
// one, see-through),
// scrolled by the pixel, 2 between rows, with the "Suite" hint at the bottom. It never takes the
// keyboard, the screen walks it; a press on a row tells which topic.
class TopicList : public QListView {
    Q_OBJECT
public:
    TopicList(const design::Environment &env, app::TopicListModel *model, const QString &name, QWidget *parent);

    // A topic asked for elsewhere (a search result, a link to a topic) that `model` lists becomes
    // `selection` and the request is served: true then. A topic of another list stays asked for.
    static bool takeRequestedTopic(app::UiState &ui, const app::TopicListModel &model, std::optional<QUuid> &selection);

signals:
    void topicPressed(const QUuid &id);
    // The rows changed in any way (a decision, an undo, a search adding topics, a field).
    void rowsChanged();
};

} // namespace pelko::ui::common
