/*
 * Sets up a list view over one model and folds six of that model's change signals into the single
 * rowsChanged, while a static helper moves a pending topic request from the UI state into a
 * screen's selection.
 */
#include "ui/common/topic/TopicList.h"

#include "app/TopicListModel.h"
#include "app/UiState.h"
#include "design/Metrics.h"
#include "design/MoreBelowHint.h"
#include "design/SlimScrollBar.h"

namespace pelko::ui::common {

TopicList::TopicList(const design::Environment &env, app::TopicListModel *model, const QString &name, QWidget *parent)
    : QListView(parent)
{
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBar(new design::SlimScrollBar(this)); // before the hint, which follows the bar
    setMouseTracking(true);
    setSpacing(design::Space::hairline); // 2 between rows
    // Rows are as high as their lines at the list's width: laid out again when the width changes.
    setResizeMode(QListView::Adjust);
    setAutoFillBackground(false);
    // The viewport is a widget of its own, so turning off the view's fill alone would not cover
    // it.
    viewport()->setAutoFillBackground(false);
    setModel(model);
    design::MoreBelowHint::attach(env, this);
    // Connected after setModel, so the view's own handlers run before rowsChanged goes out. These
    // connections stay with this model: a later setModel would not move them.
    connect(model, &QAbstractItemModel::rowsInserted, this, &TopicList::rowsChanged);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &TopicList::rowsChanged);
    connect(model, &QAbstractItemModel::rowsMoved, this, &TopicList::rowsChanged);
    connect(model, &QAbstractItemModel::dataChanged, this, &TopicList::rowsChanged);
    connect(model, &QAbstractItemModel::layoutChanged, this, &TopicList::rowsChanged);
    connect(model, &QAbstractItemModel::modelReset, this, &TopicList::rowsChanged);
    // Sent on button down, before any release; a row without a topic sends nothing.
    connect(this, &QAbstractItemView::pressed, this, [this, model](const QModelIndex &index) {
        if (const Topic *topic = model->topicAt(index.row()))
            emit topicPressed(topic->id);
    });
}

bool TopicList::takeRequestedTopic(app::UiState &ui, const app::TopicListModel &model, std::optional<QUuid> &selection)
{
    const auto requested = ui.requestedTopic();
    // Row 0 counts as listed; only a negative row leaves the request pending.
    if (!requested || model.rowOf(*requested) < 0)
        return false;
    selection = *requested;
    ui.setRequestedTopic(std::nullopt);
    return true;
}

} // namespace pelko::ui::common
