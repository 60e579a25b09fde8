#include "ui/nextsearch/PendingList.h"

#include "app/AppContext.h"
#include "design/Metrics.h"
#include "design/MoreBelowHint.h"
#include "design/PictureFade.h"
#include "design/SlimScrollBar.h"
#include "design/Tween.h"
#include "platform/Motion.h"
#include "ui/nextsearch/PendingItems.h"
#include "ui/nextsearch/PendingRow.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace pelko::ui::nextsearch {

namespace {

constexpr int bottomMargin = 8;
// Rows are made for at least this height of list, so a list not laid out yet (a panel built
// before it shows) has its first rows.
constexpr int leastWindow = 480;

} // namespace

PendingList::PendingList(const app::AppContext &context, const PendingItems &items, QWidget *parent)
    : QAbstractScrollArea(parent), m_context(context), m_items(items), m_slide(new design::Tween(
                                                                           1.0, [this] { place(); }, this))
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBar(new design::SlimScrollBar(this));
    // The rows sit on the card itself.
    QPalette clear = palette();
    clear.setColor(QPalette::Base, Qt::transparent);
    setPalette(clear);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(24);

    connect(&items, &QAbstractItemModel::modelReset, this, [this] { changed(0, int(m_items.items().size()) - 1); });
    connect(&items, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &from, const QModelIndex &to) { changed(from.row(), to.row()); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { followFocus(now); });
    changed(0, int(items.items().size()) - 1);
}

QList<PendingRow *> PendingList::rows() const
{
    QList<PendingRow *> live;
    for (PendingRow *row : m_live)
        live.append(row);
    std::sort(live.begin(), live.end(), [this](PendingRow *a, PendingRow *b) {
        return m_items.rowOf(a->topicId()) < m_items.rowOf(b->topicId());
    });
    return live;
}

void PendingList::animateNextChange()
{
    m_animateNext = true;
    // Only a change made before the event is over.
    QTimer::singleShot(0, this, [this] { m_animateNext = false; });
}

int PendingList::shownTop(int row) const
{
    const int top = m_tops[row];
    if (!m_slide->running())
        return top;
    const auto from = m_fromTops.constFind(m_items.items().at(row).id);
    if (from == m_fromTops.cend())
        return top;
    return *from + int(std::round((top - *from) * m_slide->real()));
}

void PendingList::setStudyEnabled(bool enabled)
{
    m_studyEnabled = enabled;
    for (PendingRow *row : std::as_const(m_live))
        row->setStudyEnabled(enabled);
}

int PendingList::heightOf(const PendingItem &item)
{
    // A row's height depends only on its note, and the note only on the item's host.
    const QString &host = item.host;
    if (const auto known = m_heightByHost.constFind(host); known != m_heightByHost.cend())
        return *known;
    const Topic topic = item.topic();
    if (!m_measure) {
        m_measure = new PendingRow(m_context, topic, this);
        m_measure->setAttribute(Qt::WA_DontShowOnScreen);
        m_measure->hide();
        m_measure->ensurePolished();
    }
    m_measure->update(topic);
    const int height = m_measure->rowHeight(m_measuredWidth);
    m_heightByHost.insert(host, height);
    return height;
}

QSize PendingList::minimumSizeHint() const
{
    return {QAbstractScrollArea::minimumSizeHint().width(), m_firstHeight};
}

void PendingList::remeasure()
{
    if (const int width = std::max(1, viewport()->width()); width != m_measuredWidth) {
        m_measuredWidth = width;
        m_heightByHost.clear();
    }
    const QList<PendingItem> &items = m_items.items();
    m_tops.resize(items.size() + 1);
    m_ids.resize(items.size());
    for (qsizetype row = 0; row < items.size(); ++row)
        m_ids[row] = items[row].id;
    int top = 0;
    for (qsizetype row = 0; row < items.size(); ++row) {
        m_tops[row] = top;
        top += heightOf(items[row]) + design::Space::item;
    }
    m_tops.back() = items.isEmpty() ? 0 : top - design::Space::item + bottomMargin;
    const int first = items.isEmpty() || m_measuredWidth <= 1 ? 0 : heightOf(items.first());
    if (first != m_firstHeight) {
        m_firstHeight = first;
        updateGeometry();
    }
    QScrollBar *bar = verticalScrollBar();
    bar->setPageStep(viewport()->height());
    bar->setRange(0, std::max(0, m_tops.back() - viewport()->height()));
}

void PendingList::changed(int first, int last)
{
    const QList<PendingItem> &items = m_items.items();
    const bool animated = m_animateNext && isVisible();
    m_animateNext = false;
    const platform::MotionCurve curve = m_context.design.motion.control();
    // Where each row stood, for the rows to slide from.
    QHash<QUuid, int> before;
    if (animated) {
        for (qsizetype row = 0; row < m_ids.size(); ++row)
            before.insert(m_ids[row], shownTop(int(row)));
    }
    // The live rows of items that left go once the current event is over: one may be ending an
    // edit right now, and its late edit then finds the item no longer waiting. Animated, a
    // picture of it stays and fades out.
    for (auto it = m_live.begin(); it != m_live.end();) {
        if (m_items.rowOf(it.key()) < 0) {
            PendingRow *gone = it.value();
            if (animated)
                design::PictureFade::out(gone, viewport(), curve);
            gone->hide();
            gone->setParent(nullptr);
            gone->deleteLater();
            it = m_live.erase(it);
        } else {
            ++it;
        }
    }
    for (int row = std::max(0, first); row <= last && row < items.size(); ++row) {
        if (PendingRow *live = m_live.value(items[row].id))
            live->update(items[row].topic());
    }
    remeasure();
    if (animated) {
        m_fromTops = before;
        m_slide->setNow(0.0);
        m_slide->animateTo(1.0, curve);
    }
    place();
    // Rows of items that were not there before come in as their pictures.
    if (animated) {
        for (auto it = m_live.cbegin(); it != m_live.cend(); ++it) {
            if (!before.contains(it.key()))
                design::PictureFade::in(it.value(), viewport(), curve);
        }
    }
}

PendingRow *PendingList::liveRow(const PendingItem &item)
{
    if (PendingRow *live = m_live.value(item.id))
        return live;
    auto *row = new PendingRow(m_context, item.topic(), viewport());
    row->setStudyEnabled(m_studyEnabled);
    connect(row, &PendingRow::studyRequested, this, &PendingList::studyRequested);
    connect(row, &PendingRow::removing, this, &PendingList::animateNextChange);
    m_live.insert(item.id, row);
    row->show();
    return row;
}

void PendingList::place()
{
    const QList<PendingItem> &items = m_items.items();
    const int offset = verticalScrollBar()->value();
    const int window = std::max(viewport()->height(), leastWindow);
    const int width = viewport()->width();
    // The rows in sight: from the last one starting at or above the top edge.
    const auto begin = std::upper_bound(m_tops.cbegin(), m_tops.cend() - 1, offset);
    const int first = std::max(0, int(begin - m_tops.cbegin()) - 1);
    QSet<QUuid> wanted;
    QList<PendingRow *> order;
    for (int row = first; row < items.size() && m_tops[row] < offset + window; ++row) {
        PendingRow *live = liveRow(items[row]);
        wanted.insert(items[row].id);
        live->setGeometry(0, shownTop(row) - offset, width, m_tops[row + 1] - m_tops[row] - design::Space::item);
        order.append(live);
    }
    // Rows out of sight go, but for one holding the keyboard: it stays where it belongs, out of
    // sight, so the person's edit goes on.
    QWidget *focus = QApplication::focusWidget();
    for (auto it = m_live.begin(); it != m_live.end();) {
        PendingRow *row = it.value();
        if (wanted.contains(it.key())) {
            ++it;
            continue;
        }
        if (focus && row->isAncestorOf(focus)) {
            const int index = m_items.rowOf(it.key());
            row->setGeometry(0, m_tops[index] - offset, width, m_tops[index + 1] - m_tops[index] - design::Space::item);
            ++it;
            continue;
        }
        row->hide();
        row->deleteLater();
        it = m_live.erase(it);
    }
    // Tab walks the rows in the list's order.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

bool PendingList::scrollTo(const QUuid &id)
{
    const int row = m_items.rowOf(id);
    if (row < 0)
        return false;
    // The row shows whole, clear of the fade at the bottom.
    QScrollBar *bar = verticalScrollBar();
    const int top = m_tops[row];
    const int bottom = m_tops[row + 1] - design::Space::item;
    const int content = bar->maximum() - bar->minimum() + viewport()->height();
    bar->setValue(bar->minimum() +
                  design::MoreBelowHint::clearValue(top, bottom - 1, bar->value() - bar->minimum(),
                                                    viewport()->height(), content));
    return true;
}

void PendingList::followFocus(QWidget *now)
{
    // The keyboard moving into a row (Tab) brings the row into sight.
    for (auto it = m_live.cbegin(); now && it != m_live.cend(); ++it) {
        if (it.value()->isAncestorOf(now)) {
            scrollTo(it.key());
            return;
        }
    }
}

void PendingList::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    remeasure();
    place();
}

void PendingList::scrollContentsBy(int, int)
{
    place();
}

bool PendingList::viewportEvent(QEvent *event)
{
    // The rows paint themselves; the viewport has nothing of its own to draw.
    if (event->type() == QEvent::Paint)
        return true;
    return QAbstractScrollArea::viewportEvent(event);
}

} // namespace pelko::ui::nextsearch
