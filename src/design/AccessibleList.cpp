#include "design/AccessibleList.h"

#include "design/PaintedParts.h"
#include "design/QuietPart.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QItemSelectionModel>
#include <QListView>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTimer>

#include <utility>
#include <vector>

namespace pelko::design {

namespace {

constexpr char kRealFocus[] = "pelkoRowsByRealFocus";
constexpr char kKeyboardHolder[] = "pelkoRowsKeyboardHolder";
constexpr char kRowObjects[] = "pelkoRowObjects";
constexpr char kItemState[] = "pelkoItemState";
constexpr char kItemTeller[] = "pelkoItemTeller";
constexpr char kHeadingsApart[] = "pelkoHeadingsApart";
constexpr char kItemList[] = "pelkoItemList";

// Whether the keyboard is in `list` or in the widget that walks it.
bool holdsKeyboard(const QListView *list)
{
    if (!list)
        return false;
    if (list->hasFocus())
        return true;
    const auto *holder = qobject_cast<const QWidget *>(list->property(kKeyboardHolder).value<QObject *>());
    return holder && holder->hasFocus();
}

class RowAccessible final : public PaintedPart, public QAccessibleActionInterface {
public:
    RowAccessible(QListView *list, const QModelIndex &index) : PaintedPart(list), m_list(list), m_index(index) {}

    // The row's place now: it follows its item as rows come, go or move; none once it went.
    QModelIndex index() const { return m_list ? QModelIndex(m_index) : QModelIndex(); }

    bool isValid() const override { return m_list && index().isValid(); }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text t) const override
    {
        const QModelIndex at = index();
        if (!at.isValid())
            return {};
        if (t == QAccessible::Name) {
            const QString told = at.data(Qt::AccessibleTextRole).toString();
            return told.isEmpty() ? at.data(Qt::DisplayRole).toString() : told;
        }
        if (t == QAccessible::Description)
            return at.data(Qt::AccessibleDescriptionRole).toString();
        return {};
    }

    QRect rect() const override
    {
        const QModelIndex at = index();
        if (!m_list || !at.isValid())
            return {};
        const QRect local = m_list->visualRect(at);
        return QRect(m_list->viewport()->mapToGlobal(local.topLeft()), local.size());
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name == pressAction() && m_list && index().isValid())
            m_list->setCurrentIndex(index());
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

protected:
    QAccessible::State partState() const override
    {
        QAccessible::State s;
        const QModelIndex at = index();
        if (!m_list || !at.isValid())
            return s;
        s.selectable = true;
        s.focusable = m_list->focusPolicy() != Qt::NoFocus || m_list->property(kKeyboardHolder).value<QObject *>();
        if (const QItemSelectionModel *selection = m_list->selectionModel()) {
            s.selected = selection->isSelected(at);
            // The current row is focused only while the keyboard is in its list.
            s.focused = selection->currentIndex() == at && holdsKeyboard(m_list);
        }
        if (!m_list->viewport()->rect().intersects(m_list->visualRect(at)) || m_list->isRowHidden(at.row())) {
            s.invisible = true;
            s.offscreen = true;
        }
        return s;
    }

private:
    QPointer<QListView> m_list;
    QPersistentModelIndex m_index;
};

// The accessible objects of a list's rows, one per item of its model, made when first asked for:
// an object stays with its item as rows come, go or move (a screen reader keeps what it learnt of
// an object, its name first, by the object), and goes with it. While the keyboard is in the widget
// that walks the list, a new current row is told once the list settled, so what is told is the
// row the next key acts on, never one on its way out.
class RowObjects final : public QObject {
public:
    // From the focus told to the selection's changes that came with it.
    static constexpr int selectionAfterMs = 500;

    explicit RowObjects(QListView *list) : QObject(list), m_list(list)
    {
        setObjectName(QLatin1String(kRowObjects));
        m_selectionLater.setSingleShot(true);
        m_selectionLater.setInterval(selectionAfterMs);
        connect(&m_selectionLater, &QTimer::timeout, this, &RowObjects::tellSelection);
        if (QAbstractItemModel *model = list->model()) {
            for (auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
                connect(model, changed, this, &RowObjects::follow);
            connect(model, &QAbstractItemModel::rowsMoved, this, &RowObjects::follow);
            connect(model, &QAbstractItemModel::layoutChanged, this, &RowObjects::follow);
            connect(model, &QAbstractItemModel::modelReset, this, &RowObjects::follow);
        }
    }

    // Headings apart: the model's rows that are items, in order, and each row's item (-1 for a
    // heading). Without headings apart, rows and items are one.
    void placeItems()
    {
        m_items.clear();
        m_itemOfRow.clear();
        m_headingsApart = m_list->property(kHeadingsApart).toBool();
        const QAbstractItemModel *model = m_list->model();
        if (!m_headingsApart || !model)
            return;
        const int rows = model->rowCount(m_list->rootIndex());
        m_itemOfRow.assign(size_t(rows), -1);
        for (int row = 0; row < rows; ++row) {
            const QModelIndex index = model->index(row, m_list->modelColumn(), m_list->rootIndex());
            if (model->flags(index) & Qt::ItemIsSelectable) {
                m_itemOfRow[size_t(row)] = int(m_items.size());
                m_items.push_back(row);
            }
        }
    }
    int itemCount() const
    {
        const QAbstractItemModel *model = m_list->model();
        if (!model)
            return 0;
        return m_headingsApart ? int(m_items.size()) : model->rowCount(m_list->rootIndex());
    }
    // The item a model row stands for, -1 for a heading or no row.
    int itemOf(int row) const
    {
        if (!m_headingsApart)
            return row;
        return row >= 0 && row < int(m_itemOfRow.size()) ? m_itemOfRow[size_t(row)] : -1;
    }
    // The model row of an item, -1 for none.
    int rowOfItem(int item) const
    {
        if (!m_headingsApart)
            return item;
        return item >= 0 && item < int(m_items.size()) ? m_items[size_t(item)] : -1;
    }

    ~RowObjects() override
    {
        for (const QAccessible::Id id : std::as_const(m_ids))
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    static RowObjects *of(const QListView *list)
    {
        return list ? list->findChild<RowObjects *>(QLatin1String(kRowObjects), Qt::FindDirectChildrenOnly) : nullptr;
    }

    QAccessibleInterface *row(int row)
    {
        const QAbstractItemModel *model = m_list->model();
        if (!model || row < 0 || row >= model->rowCount(m_list->rootIndex()))
            return nullptr;
        // The list may have changed since the objects last followed it (a slot of the model's
        // change ran before theirs): they follow it now.
        if (QAccessibleInterface *made = at(row); made && static_cast<RowAccessible *>(made)->index().row() != row)
            follow();
        if (int(m_ids.size()) <= row)
            m_ids.resize(row + 1, 0);
        if (!m_ids[row]) {
            const QModelIndex index = model->index(row, m_list->modelColumn(), m_list->rootIndex());
            m_ids[row] = QAccessible::registerAccessibleInterface(new RowAccessible(m_list, index));
        }
        return QAccessible::accessibleInterface(m_ids[row]);
    }

    int rowOf(const QAccessibleInterface *part) const
    {
        for (const QAccessible::Id id : m_ids)
            if (id && QAccessible::accessibleInterface(id) == part)
                return static_cast<const RowAccessible *>(part)->index().row();
        return -1;
    }

    QList<QAccessible::Id> made() const
    {
        QList<QAccessible::Id> ids;
        for (const QAccessible::Id id : m_ids)
            if (id)
                ids.append(id);
        return ids;
    }

    // Whether the focus told now is the rows' own (the list's own, at each new current row
    // wherever the keyboard is, is never told: the rows tell it once the list settled).
    static bool &telling()
    {
        static bool now = false;
        return now;
    }

    // A change of the selection while the keyboard is in the holder: told after the row that
    // holds the keyboard (a reader works through its events in order, and says the row only once
    // it comes to its focus). The latest change of each row counts.
    void holdUntilFocus(const QAccessibleEvent *event)
    {
        QAccessibleInterface *row = event->accessibleInterface();
        if (!row)
            return;
        const QAccessible::Id id = QAccessible::uniqueId(row);
        m_held.removeIf([id](const auto &held) { return held.first == id; });
        m_held.append({id, event->type()});
        tellFocusSoon();
    }

    // Tells the current row as focused once the list settled (coalesced: one event per turn).
    void tellFocusSoon()
    {
        if (m_focusAsked)
            return;
        m_focusAsked = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_focusAsked = false;
                tellFocus();
            },
            Qt::QueuedConnection);
    }

protected:
    // The widget that walks the list takes the keyboard: its current row is where the keys act.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && QAccessible::isActive())
            tellFocusSoon();
        return false;
    }

private:
    QAccessibleInterface *at(int row) const
    {
        return row < int(m_ids.size()) && m_ids[row] ? QAccessible::accessibleInterface(m_ids[row]) : nullptr;
    }

    // Each object made goes to its item's row; those whose item went go too.
    void follow()
    {
        const QAbstractItemModel *model = m_list->model();
        std::vector<QAccessible::Id> placed(model ? size_t(model->rowCount(m_list->rootIndex())) : 0, 0);
        for (const QAccessible::Id id : std::as_const(m_ids)) {
            if (!id)
                continue;
            const auto *part = static_cast<RowAccessible *>(QAccessible::accessibleInterface(id));
            const int row = part ? part->index().row() : -1;
            if (row >= 0 && row < int(placed.size()) && !placed[row])
                placed[row] = id;
            else
                QAccessible::deleteAccessibleInterface(id);
        }
        m_ids = std::move(placed);
        placeItems();
    }

    void tellFocus()
    {
        const auto *holder = qobject_cast<const QWidget *>(m_list->property(kKeyboardHolder).value<QObject *>());
        const QModelIndex current = m_list->currentIndex();
        if (QAccessible::isActive() && holder && holder->hasFocus() && current.isValid()) {
            QAccessibleEvent event(m_list, QAccessible::Focus);
            event.setChild(current.row());
            telling() = true;
            QAccessible::updateAccessibility(&event);
            telling() = false;
        }
        // Then the selection's changes, once the reader had time to say the row: each event it
        // receives costs it a few hundredths of a second before it comes to the focus.
        if (!m_held.isEmpty())
            m_selectionLater.start();
    }

    // The selection's changes held, for the rows still in the list.
    void tellSelection()
    {
        const auto held = std::exchange(m_held, {});
        for (const auto &[id, type] : held) {
            QAccessibleInterface *row = QAccessible::accessibleInterface(id);
            if (!row || !row->isValid())
                continue;
            QAccessibleEvent event(row, type);
            tellOnwards(&event);
        }
    }

    QListView *m_list;
    std::vector<QAccessible::Id> m_ids; // by row; 0 where no object was asked for yet
    bool m_headingsApart = false;
    std::vector<int> m_items;     // headings apart: the rows of the items
    std::vector<int> m_itemOfRow; // headings apart: each row's item, -1 for a heading
    bool m_focusAsked = false;
    QList<std::pair<QAccessible::Id, QAccessible::Event>> m_held; // selection changes told after the focus
    QTimer m_selectionLater;
};

// What a list walked by another widget tells through the application's filter: never the list's
// own focus event (Qt tells each new current row, wherever the keyboard is; the rows tell it
// themselves once the list settled, while the keyboard is there), and the selection's changes
// after the focus they came with.
bool holdListEvent(QAccessibleEvent *event)
{
    auto *list = qobject_cast<QListView *>(event->object());
    if (!list || !list->property(kRealFocus).toBool())
        return false;
    const auto *holder = qobject_cast<const QWidget *>(list->property(kKeyboardHolder).value<QObject *>());
    RowObjects *rows = RowObjects::of(list);
    if (!holder || !rows)
        return false;
    switch (event->type()) {
    case QAccessible::Focus: return !RowObjects::telling();
    case QAccessible::Selection:
    case QAccessible::SelectionAdd:
    case QAccessible::SelectionRemove:
        if (!holder->hasFocus() || event->child() < 0)
            return false;
        rows->holdUntilFocus(event);
        return true;
    default: return false;
    }
}

// A list's events name their row by its place in the model (Qt's own, and the rows' own focus):
// where headings stand apart, a reader knows the row by its place among the items, and nothing
// of a heading.
bool placeListEvent(QAccessibleEvent *event)
{
    if (event->child() < 0)
        return false;
    auto *list = qobject_cast<QListView *>(event->object());
    if (!list || !list->property(kHeadingsApart).toBool())
        return false;
    const RowObjects *rows = RowObjects::of(list);
    const int item = rows ? rows->itemOf(event->child()) : -1;
    if (item < 0)
        return true;
    event->setChild(item);
    return false;
}

class ListAccessible final : public PaintedParts {
public:
    explicit ListAccessible(QListView *list) : PaintedParts(list, QAccessible::List) {}

    QListView *list() const { return static_cast<QListView *>(widget()); }
    QAccessible::State state() const override
    {
        QAccessible::State s = PaintedParts::state();
        if (!s.invisible && holdsKeyboard(list()))
            s.focused = true;
        return s;
    }
    int childCount() const override
    {
        const RowObjects *rows = RowObjects::of(list());
        return rows ? rows->itemCount() : 0;
    }
    QAccessibleInterface *focusChild() const override
    {
        const QModelIndex current = list()->currentIndex();
        return holdsKeyboard(list()) && current.isValid() ? childOfRow(current.row()) : nullptr;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QModelIndex at = list()->indexAt(list()->viewport()->mapFromGlobal(QPoint(x, y)));
        return at.isValid() ? childOfRow(at.row()) : nullptr;
    }
    QAccessibleInterface *child(int index) const override
    {
        RowObjects *rows = RowObjects::of(list());
        return rows ? rows->row(rows->rowOfItem(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const RowObjects *rows = RowObjects::of(list());
        return rows ? rows->itemOf(rows->rowOf(child)) : -1;
    }

protected:
    // The object of a model row, none for a heading.
    QAccessibleInterface *childOfRow(int row) const
    {
        RowObjects *rows = RowObjects::of(list());
        return rows && rows->itemOf(row) >= 0 ? rows->row(row) : nullptr;
    }
    // Never asked: the rows' objects are made by the list's RowObjects.
    QAccessibleInterface *makePart(int) const override { return nullptr; }
    QList<QAccessible::Id> madeParts() const override
    {
        const RowObjects *rows = RowObjects::of(list());
        return rows ? rows->made() : QList<QAccessible::Id>();
    }
};

// What a widget told as a list item asks of its screen.
class ItemState final : public QObject {
public:
    ItemState(QWidget *row, std::function<bool()> isSelected, std::function<bool()> isKeyboardHere)
        : QObject(row), selected(std::move(isSelected)), keyboardHere(std::move(isKeyboardHere))
    {
        setObjectName(QLatin1String(kItemState));
    }
    static const ItemState *of(const QObject *row)
    {
        return row ? row->findChild<const ItemState *>(QLatin1String(kItemState), Qt::FindDirectChildrenOnly) : nullptr;
    }

    std::function<bool()> selected;
    std::function<bool()> keyboardHere;
};

// What a widget told as a list of items gives as its items.
class ItemListState final : public QObject {
public:
    ItemListState(QWidget *list, std::function<QList<QWidget *>()> listItems)
        : QObject(list), items(std::move(listItems))
    {
        setObjectName(QLatin1String(kItemList));
    }
    static const ItemListState *of(const QObject *list)
    {
        return list ? list->findChild<const ItemListState *>(QLatin1String(kItemList), Qt::FindDirectChildrenOnly)
                    : nullptr;
    }
    // The nearest widget around `row` told as a list of items, if any.
    static QWidget *around(const QWidget *row)
    {
        for (QWidget *at = row ? row->parentWidget() : nullptr; at; at = at->parentWidget())
            if (of(at))
                return at;
        return nullptr;
    }

    std::function<QList<QWidget *>()> items;
};

class ItemListAccessible final : public QAccessibleWidget {
public:
    explicit ItemListAccessible(QWidget *list) : QAccessibleWidget(list, QAccessible::List) {}

    int childCount() const override { return int(items().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> rows = items();
        return index >= 0 && index < rows.size() ? QAccessible::queryAccessibleInterface(rows.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(items().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }
    QAccessibleInterface *focusChild() const override
    {
        for (QWidget *row : items())
            if (QAccessibleInterface *told = QAccessible::queryAccessibleInterface(row); told && told->state().focused)
                return told;
        return nullptr;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (QWidget *row : items())
            if (QAccessibleInterface *told = QAccessible::queryAccessibleInterface(row);
                told && told->rect().contains(x, y))
                return told;
        return nullptr;
    }

private:
    QList<QWidget *> items() const
    {
        const ItemListState *state = ItemListState::of(widget());
        return state ? state->items() : QList<QWidget *>();
    }
};

class ItemAccessible final : public QAccessibleWidget {
public:
    explicit ItemAccessible(QWidget *row) : QAccessibleWidget(row, QAccessible::ListItem) {}
    // An item of a list told as one stands in that list, whatever widget holds it.
    QAccessibleInterface *parent() const override
    {
        if (QWidget *list = ItemListState::around(widget()))
            return QAccessible::queryAccessibleInterface(list);
        return QAccessibleWidget::parent();
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const ItemState *item = ItemState::of(widget());
        if (!item || s.invisible)
            return s;
        s.selectable = true;
        s.focusable = true;
        s.selected = item->selected();
        s.focused = s.selected && item->keyboardHere();
        return s;
    }
};

// The item a holder told last, and the one it will tell at the end of the turn.
class ItemTeller final : public QObject {
public:
    explicit ItemTeller(QWidget *holder) : QObject(holder), m_holder(holder)
    {
        setObjectName(QLatin1String(kItemTeller));
        holder->installEventFilter(this);
    }
    static ItemTeller *of(QWidget *holder)
    {
        if (auto *made = holder->findChild<ItemTeller *>(QLatin1String(kItemTeller), Qt::FindDirectChildrenOnly))
            return made;
        return new ItemTeller(holder);
    }

    void tell(QWidget *item)
    {
        if (item == m_told && !m_asked)
            return;
        m_next = item;
        if (m_asked)
            return;
        m_asked = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_asked = false;
                if (!m_next || !m_holder->hasFocus() || !m_next->isVisible() || m_next == m_told)
                    return;
                m_told = m_next;
                QAccessibleEvent event(m_next.data(), QAccessible::Focus);
                QAccessible::updateAccessibility(&event);
            },
            Qt::QueuedConnection);
    }

protected:
    // The keyboard leaves the holder: the item it finds when it comes back is told again.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            m_told = nullptr;
        return false;
    }

private:
    QWidget *m_holder;
    QPointer<QWidget> m_told;
    QPointer<QWidget> m_next;
    bool m_asked = false;
};

// Asked first with the list's own class: a marked list tells its rows itself; a widget marked as
// a list item is one.
QAccessibleInterface *listAccessible(const QString &className, QObject *object)
{
    if (object && object->isWidgetType() && ItemState::of(object) &&
        className == QLatin1String(object->metaObject()->className()))
        return new ItemAccessible(static_cast<QWidget *>(object));
    if (object && object->isWidgetType() && ItemListState::of(object) &&
        className == QLatin1String(object->metaObject()->className()))
        return new ItemListAccessible(static_cast<QWidget *>(object));
    if (!object || !object->property(kRealFocus).toBool() ||
        className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    if (auto *list = qobject_cast<QListView *>(object))
        return new ListAccessible(list);
    return nullptr;
}

} // namespace

namespace {

void installFactory()
{
    static const bool factory = [] {
        QAccessible::installFactory(listAccessible);
        return true;
    }();
    Q_UNUSED(factory);
}

} // namespace

void tellAsListItem(QWidget *row, std::function<bool()> selected, std::function<bool()> keyboardHere)
{
    installFactory();
    new ItemState(row, std::move(selected), std::move(keyboardHere));
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(row);
        made && !dynamic_cast<ItemAccessible *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void tellAsItemList(QWidget *list, std::function<QList<QWidget *>()> items)
{
    installFactory();
    new ItemListState(list, std::move(items));
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(list);
        made && !dynamic_cast<ItemListAccessible *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void tellCurrentItem(QWidget *holder, QWidget *item)
{
    if (holder && item && QAccessible::isActive())
        ItemTeller::of(holder)->tell(item);
}

void tellRowsByRealFocus(QListView *list, QWidget *keyboardHolder, bool headingsApart)
{
    installFactory();
    list->setProperty(kRealFocus, true);
    list->setProperty(kHeadingsApart, headingsApart);
    if (headingsApart)
        holdAccessibleEvents(placeListEvent);
    if (RowObjects *rows = RowObjects::of(list))
        rows->placeItems();
    else
        (new RowObjects(list))->placeItems();
    // Qt's own interface, made while the list was set up with an assistive tool listening, goes:
    // the next one asked is this list's.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(list);
        made && !dynamic_cast<ListAccessible *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    if (!keyboardHolder)
        return;
    list->setProperty(kKeyboardHolder, QVariant::fromValue<QObject *>(keyboardHolder));
    holdAccessibleEvents(holdListEvent);
    // The list itself tells a new current row only while it has the keyboard; its holder's arrows
    // are told here, once the list settled: a row leaving the list moves the current one first to
    // a neighbour, then the screen makes its own choice current.
    if (QItemSelectionModel *selection = list->selectionModel()) {
        RowObjects *rows = RowObjects::of(list);
        QObject::connect(selection, &QItemSelectionModel::currentChanged, rows, [rows] {
            if (QAccessible::isActive())
                rows->tellFocusSoon();
        });
        keyboardHolder->installEventFilter(rows);
    }
}

} // namespace pelko::design
