#include "design/AccessibleList.h"

#include "design/PaintedParts.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QItemSelectionModel>
#include <QListView>
#include <QPointer>

namespace pelko::design {

namespace {

constexpr char kRealFocus[] = "pelkoRowsByRealFocus";
constexpr char kKeyboardHolder[] = "pelkoRowsKeyboardHolder";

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
    RowAccessible(QListView *list, int row) : PaintedPart(list), m_list(list), m_row(row) {}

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
        if (!m_list->viewport()->rect().intersects(m_list->visualRect(at)) || m_list->isRowHidden(m_row)) {
            s.invisible = true;
            s.offscreen = true;
        }
        return s;
    }

private:
    QModelIndex index() const
    {
        return m_list && m_list->model() ? m_list->model()->index(m_row, m_list->modelColumn(), m_list->rootIndex())
                                         : QModelIndex();
    }

    QPointer<QListView> m_list;
    int m_row;
};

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
    int childCount() const override { return list()->model() ? list()->model()->rowCount(list()->rootIndex()) : 0; }
    QAccessibleInterface *focusChild() const override
    {
        const QModelIndex current = list()->currentIndex();
        return holdsKeyboard(list()) && current.isValid() ? child(current.row()) : nullptr;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QModelIndex at = list()->indexAt(list()->viewport()->mapFromGlobal(QPoint(x, y)));
        return at.isValid() ? child(at.row()) : nullptr;
    }

protected:
    QAccessibleInterface *makePart(int index) const override { return new RowAccessible(list(), index); }
};

// Asked first with the list's own class: a marked list tells its rows itself.
QAccessibleInterface *listAccessible(const QString &className, QObject *object)
{
    if (!object || !object->property(kRealFocus).toBool() ||
        className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    if (auto *list = qobject_cast<QListView *>(object))
        return new ListAccessible(list);
    return nullptr;
}

} // namespace

void tellRowsByRealFocus(QListView *list, QWidget *keyboardHolder)
{
    static const bool factory = [] {
        QAccessible::installFactory(listAccessible);
        return true;
    }();
    Q_UNUSED(factory);
    list->setProperty(kRealFocus, true);
    // Qt's own interface, made while the list was set up with an assistive tool listening, goes:
    // the next one asked is this list's.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(list);
        made && !dynamic_cast<ListAccessible *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    if (!keyboardHolder)
        return;
    list->setProperty(kKeyboardHolder, QVariant::fromValue<QObject *>(keyboardHolder));
    // The list itself tells a new current row only while it has the keyboard; its holder's arrows
    // are told here.
    if (QItemSelectionModel *selection = list->selectionModel()) {
        QObject::connect(selection, &QItemSelectionModel::currentChanged, list,
                         [list, holder = QPointer<QWidget>(keyboardHolder)](const QModelIndex &current) {
                             if (!QAccessible::isActive() || !holder || !holder->hasFocus() || !current.isValid())
                                 return;
                             QAccessibleEvent event(list, QAccessible::Focus);
                             event.setChild(current.row());
                             QAccessible::updateAccessibility(&event);
                         });
    }
}

} // namespace pelko::design
