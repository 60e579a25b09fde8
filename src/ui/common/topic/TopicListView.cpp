#include "ui/common/topic/TopicListView.h"

#include "app/TopicListModel.h"
#include "app/UiState.h"
#include "design/Metrics.h"
#include "design/MoreBelowHint.h"
#include "design/SlimScrollBar.h"
#include "ui/common/topic/PileRowDelegate.h"

#include <QApplication>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTimer>

namespace pelko::ui::common {

TopicListView::TopicListView(const design::Environment &env, app::TopicListModel *model, const QString &name,
                             QWidget *parent)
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
    viewport()->setAutoFillBackground(false);
    setModel(model);
    design::MoreBelowHint::attach(env, this);
    connect(this, &QAbstractItemView::pressed, this, [this, model](const QModelIndex &index) {
        if (const Topic *topic = model->topicAt(index.row()))
            emit topicPressed(topic->id);
    });
}

void TopicListView::measureRowsWhenShown(RowMeasure measure)
{
    m_measure = std::move(measure);
    scheduleDelayedItemsLayout();
}

void TopicListView::doItemsLayout()
{
    QListView::doItemsLayout();
    if (!m_measure || m_measuring)
        return;
    layOutMeasured(false);
}

void TopicListView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    measureAround(index);
    QListView::scrollTo(index, hint);
}

void TopicListView::bringClearOfFade(const QModelIndex &index)
{
    m_clearOfFade = index;
    if (!isVisible() || !index.isValid())
        return;
    m_clearOfFade = QPersistentModelIndex();
    // Measured with the rows around it first: the rows a list has not shown stand at a guess.
    measureAround(index);
    verticalScrollBar()->setValue(design::MoreBelowHint::clearValue(this, visualRect(index)));
}

void TopicListView::showEvent(QShowEvent *event)
{
    QListView::showEvent(event);
    if (!m_clearOfFade.isValid())
        return;
    // Once the rows are laid out at the size the list shows at.
    QTimer::singleShot(0, this, [this] {
        if (m_clearOfFade.isValid())
            bringClearOfFade(m_clearOfFade);
    });
}

void TopicListView::paintEvent(QPaintEvent *event)
{
    // A row paints past its rectangle (the selected row's shadow): the rows that reach into the
    // part to paint are painted too, the painter clipped to that part. Otherwise a part painted
    // alone (the strip a scroll brings in, the scroll bar's place as it fades) would lack the
    // shadow of a row just outside it.
    const QMargins reach = PileRowDelegate::paintedReach();
    QPaintEvent wider(event->rect().marginsAdded(QMargins(reach.right(), reach.bottom(), reach.left(), reach.top())));
    QListView::paintEvent(&wider);
}

void TopicListView::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    // Scrolling up, the rows coming in at the top may grow or shrink upwards.
    if (m_measure && !m_measuring)
        layOutMeasured(dy > 0);
}

std::pair<int, int> TopicListView::shownRows() const
{
    const int rows = model()->rowCount();
    if (rows == 0)
        return {0, -1};
    const int height = viewport()->height();
    const auto rectOf = [this](int row) { return visualRect(model()->index(row, 0)); };
    // The first row reaching into view (rows stand one under the other).
    int first = 0;
    for (int last = rows - 1; first < last;) {
        const int middle = (first + last) / 2;
        if (rectOf(middle).bottom() < 0)
            first = middle + 1;
        else
            last = middle;
    }
    int last = first;
    while (last + 1 < rows && rectOf(last + 1).top() < height)
        ++last;
    return {first, last};
}

void TopicListView::layOutMeasured(bool keepLowerRows)
{
    m_measuring = true;
    // A row measured shorter than its guess may bring more rows into view: measured in turn.
    for (int pass = 0; pass < 8; ++pass) {
        const auto [first, last] = shownRows();
        // The row held in place on screen: the first one on show, or scrolling up, the first one
        // that kept its height (the rows that were on show stay put).
        int anchor = -1;
        bool passChanged = false;
        for (int row = first; row <= last; ++row) {
            const bool moved = m_measure(row);
            passChanged = moved || passChanged;
            if (anchor < 0 && (!keepLowerRows || !moved))
                anchor = row;
        }
        if (!passChanged)
            break;
        layOutHolding(anchor);
    }
    m_measuring = false;
}

void TopicListView::layOutHolding(int anchor)
{
    const int before = anchor >= 0 ? visualRect(model()->index(anchor, 0)).top() : 0;
    QListView::doItemsLayout();
    if (anchor < 0)
        return;
    const int shift = visualRect(model()->index(anchor, 0)).top() - before;
    if (shift != 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + shift);
}

void TopicListView::measureAround(const QModelIndex &index)
{
    if (!m_measure || m_measuring || !index.isValid())
        return;
    m_measuring = true;
    const int shown = shownRows().first;
    bool changed = m_measure(index.row());
    const int rows = model()->rowCount();
    for (const int step : {-1, 1}) {
        int room = viewport()->height();
        for (int row = index.row() + step; row >= 0 && row < rows && room > 0; row += step) {
            changed = m_measure(row) || changed;
            room -= visualRect(model()->index(row, 0)).height() + spacing();
        }
    }
    // The rows on show stay put until the list scrolls.
    if (changed)
        layOutHolding(shown);
    m_measuring = false;
    if (changed)
        layOutMeasured(false);
}

bool TopicListView::takeRequestedTopic(app::UiState &ui, const app::TopicListModel &model,
                                       std::optional<QUuid> &selection)
{
    const auto requested = ui.requestedTopic();
    if (!requested || model.rowOf(*requested) < 0)
        return false;
    selection = *requested;
    ui.setRequestedTopic(std::nullopt);
    return true;
}

void TopicListView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    const QWidget *focus = QApplication::focusWidget();
    const bool keyboardHere = focus && (focus == this || focus->isAncestorOf(this));
    if (keyboardHere) {
        QListView::currentChanged(current, previous);
        return;
    }
    // The list's own step sends the focus event; the view's base keeps the rest.
    QAbstractItemView::currentChanged(current, previous); // NOLINT(bugprone-parent-virtual-call)
}

} // namespace pelko::ui::common
