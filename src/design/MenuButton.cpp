/*
 * Shows the current one of a list of items and opens a popover of rows to change it. A click, F4,
 * Alt with Up or Down and the accessible actions lead to openMenu(), which builds new rows from
 * the items. A clicked row closes the menu and calls choose(), as do the plain arrow keys on the
 * closed button. choose() sets the index through setCurrentIndex(), which signals only a real
 * change, then emits activated to mark a user's pick.
 */
#include "design/MenuButton.h"

#include "design/PaintedText.h"

#include "design/AccentPalette.h"
#include "design/FocusRing.h"
#include "design/Icons.h"
#include "design/PanelField.h"
#include "design/Popover.h"
#include "design/ReadOnlyText.h"
#include "design/Shapes.h"
#include "design/Theme.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace pelko::design {

namespace {

constexpr qreal chevronSide = 9;
constexpr int chevronGap = 8;
constexpr int rowHeight = 26;
constexpr int rowPadding = 10;
constexpr qreal checkSide = 11;
constexpr int checkColumn = 20; // the check and its gap before the row's text
constexpr int listMargin = 6;

// One choice of the open list: its text after a check shown on the current choice.
class MenuRow final : public ActionButton, public PaintedTexts {
public:
    MenuRow(const Environment &env, const TextStyle &text, const QString &label, bool current, QWidget *parent)
        : ActionButton(env, Shape::rounded(Radius::small), parent), m_text(text), m_current(current)
    {
        setText(label);
        setAccessibleName(label);
        setCheckable(true);
        setChecked(current);
        setFocusPolicy(Qt::StrongFocus);
        setFixedHeight(rowHeight);
        // The weight is set on the widget itself so that sizeHint() and paintContent() both
        // measure with the font that is drawn.
        setFont(current ? text.weighted(QFont::DemiBold).font() : text.font());
    }
    QSize sizeHint() const override
    {
        // As wide as the text in the weight it is drawn in (the current choice's is bolder).
        const qreal width = QFontMetricsF(font()).horizontalAdvance(text());
        // A text 60.3 wide gives 61 + 20 for the padding + 20 for the check column = 101.
        return {int(std::ceil(width)) + 2 * rowPadding + checkColumn, rowHeight};
    }

protected:
    void nextCheckState() override {} // a row is chosen, never unchecked by a click
    void paintContent(QPainter &painter, const QRectF &rect) override
    {
        clearPaintedTexts();
        const QColor ink = Theme::ink().in(*this);
        if (m_current)
            Icons::paint(painter,
                         QRectF(rect.left() + rowPadding, rect.center().y() - checkSide / 2, checkSide, checkSide),
                         QStringLiteral("checkmark"), AccentPalette::of(environment().accent.value()).deep.in(*this));
        painter.setFont(font());
        painter.setPen(ink);
        // The check column is left free on rows without a check too, so the texts of all rows line
        // up.
        const QRectF room = rect.adjusted(rowPadding + checkColumn, 0, -rowPadding, 0);
        drawText(painter, room, Qt::AlignLeft | Qt::AlignVCenter,
                 QFontMetricsF(font()).elidedText(text(), Qt::ElideRight, room.width()), text());
    }

private:
    TextStyle m_text;
    bool m_current;
};

// The open list: Up and Down move the keyboard between its rows, Home and End to the ends.
class MenuList final : public QWidget {
public:
    using QWidget::QWidget;
    // In the order of the items, so a position here is also an item's index.
    QList<QAbstractButton *> rows;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // This is -1 when no row has the focus; Up and Down then both go to the first row.
        const int at = int(rows.indexOf(qobject_cast<QAbstractButton *>(focusWidget())));
        int next = -1;
        switch (event->key()) {
        case Qt::Key_Up: next = at <= 0 ? 0 : at - 1; break;
        // The ends don't wrap: with three rows, Down on index 2 stays on 2.
        case Qt::Key_Down: next = at < 0 ? 0 : std::min(at + 1, int(rows.size()) - 1); break;
        case Qt::Key_Home:
        case Qt::Key_PageUp: next = 0; break;
        case Qt::Key_End:
        case Qt::Key_PageDown: next = int(rows.size()) - 1; break;
        default: QWidget::keyPressEvent(event); return;
        }
        // Both bounds are needed for a list without rows, where End gives -1 and Up gives 0.
        if (next >= 0 && next < rows.size())
            FocusRing::giveFocus(rows[next]);
        event->accept();
    }
};

// The button as assistive tools see it: a combo box whose value is the current choice.
// A choice list as assistive tools see it: a combo box named by its accessible name, its choice
// the value and the text a screen reader reads out.
class MenuButtonAccessible final : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit MenuButtonAccessible(MenuButton *button) : QAccessibleWidget(button, QAccessible::ComboBox)
    {
        addControllingSignal(QStringLiteral("currentIndexChanged(int)"));
    }
    // The cast holds because the constructor accepts nothing but a MenuButton.
    MenuButton *button() const { return static_cast<MenuButton *>(widget()); }
    using ReadOnlyText::text;
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return button()->currentText();
        return QAccessibleWidget::text(t);
    }
    QString shownText() const override { return button()->currentText(); }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast to the text interface must be spelled out: the caller gets a bare void pointer,
        // and this base lies at another address than the object's first one.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString &action) override
    {
        // The action calls openMenu() directly, without the click that a disabled button would
        // refuse, so the enabled state is checked here.
        if ((action == showMenuAction() || action == pressAction()) && button()->isEnabled())
            button()->openMenu();
    }
};

// Qt asks a factory about objects of other classes as well; returning null leaves those to the
// other factories.
QAccessibleInterface *menuButtonAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(MenuButton::staticMetaObject.className()))
        if (auto *button = qobject_cast<MenuButton *>(object))
            return new MenuButtonAccessible(button);
    return nullptr;
}

} // namespace

MenuStyle MenuStyle::regular()
{
    return {};
}

MenuStyle MenuStyle::compact()
{
    return {.text = Type::caption, .height = ControlHeight::small, .padding = 8, .radius = Radius::small};
}

MenuButton::MenuButton(const Environment &env, const MenuStyle &style, QWidget *parent)
    : ActionButton(env, Shape::rounded(style.radius), parent), m_style(style)
{
    // A static local is initialised once, so the factory is installed with the first button and
    // not again for later ones.
    static const bool factory = [] {
        QAccessible::installFactory(menuButtonAccessible);
        return true;
    }();
    Q_UNUSED(factory);
    setFocusPolicy(Qt::StrongFocus);
    setFixedHeight(style.height);
    connect(this, &QAbstractButton::clicked, this, [this] { openMenu(); });
    // paintContent() takes the frame's accent from the environment, so a new accent needs a
    // repaint.
    connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
}

void MenuButton::addItem(const QString &text, const QVariant &value)
{
    m_items.append({text, value});
    // The first item added becomes the current one. That emits currentIndexChanged but not
    // activated, since nobody picked it.
    if (m_current < 0) {
        m_current = 0;
        emit currentIndexChanged(0);
    }
    updateGeometry();
    update();
}

void MenuButton::clear()
{
    m_items.clear();
    // Noted before the reset, so that the signal goes out after the index is already -1, and not
    // at all when nothing was current.
    const bool changed = m_current != -1;
    m_current = -1;
    if (changed)
        emit currentIndexChanged(-1);
    updateGeometry();
    update();
}

QString MenuButton::itemText(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items[index].text : QString();
}

QVariant MenuButton::itemData(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items[index].data : QVariant();
}

// Gives the first match when several items hold equal values, and -1 when none does.
int MenuButton::findData(const QVariant &value) const
{
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items[i].data == value)
            return i;
    return -1;
}

void MenuButton::setCurrentIndex(int index)
{
    // An index out of range means no choice: with three items, 5 and -7 both become -1. choose()
    // differs, as it ignores such an index and keeps the current one.
    if (index < 0 || index >= m_items.size())
        index = -1;
    if (index == m_current)
        return;
    // Stored before the signal, so a slot that reads the current item sees the new one.
    m_current = index;
    update();
    emit currentIndexChanged(index);
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, currentText());
        QAccessible::updateAccessibility(&event);
    }
}

// Emits activated even if the index is already current, a case in which setCurrentIndex() stays
// silent. The range check also covers a row whose item was removed while the menu was open.
void MenuButton::choose(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    setCurrentIndex(index);
    emit activated(index);
}

// Gives back the menu already open instead of opening a second one, and null when there are no
// items.
Popover *MenuButton::openMenu()
{
    if (m_menu)
        return m_menu;
    if (m_items.isEmpty())
        return nullptr;
    auto *list = new MenuList;
    list->setObjectName(QStringLiteral("menuList"));
    list->setAccessibleName(accessibleName());
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(listMargin, listMargin, listMargin, listMargin);
    column->setSpacing(0);
    // A button 200 wide gives rows of at least 188, which with the list's two margins of 6 makes
    // 200 again. It is a minimum only, so a longer text can still widen the list.
    const int width = std::max(this->width() - 2 * listMargin, 0);
    for (int i = 0; i < m_items.size(); ++i) {
        auto *row = new MenuRow(environment(), m_style.text, m_items[i].text, i == m_current, list);
        row->setMinimumWidth(width);
        // The row's index is captured by value, as the loop's variable moves on. The menu is
        // closed before choose(), so slots on its signals run after the close.
        connect(row, &QAbstractButton::clicked, this, [this, i] {
            if (m_menu)
                m_menu->close();
            choose(i);
        });
        column->addWidget(row);
        list->rows.append(row);
    }
    auto *popover = new Popover(list);
    popover->setObjectName(QStringLiteral("menu"));
    m_menu = popover;
    connect(popover, &Popover::closed, this, qOverload<>(&QWidget::update));
    popover->open(this, Popover::Side::below);
    // With no current choice the index is -1, and the focus goes to the first row.
    FocusRing::giveFocus(list->rows.value(std::max(m_current, 0)));
    return popover;
}

QList<QAbstractButton *> MenuButton::menuRows() const
{
    if (!m_menu)
        return {};
    // MenuList declares no Q_OBJECT, so qobject_cast can't be used on it.
    if (auto *list = dynamic_cast<MenuList *>(m_menu->content()))
        return list->rows;
    return {};
}

// Measures the widest item rather than the current one, so the hint stays the same when the choice
// changes. In the compact style a widest text of 50.4 gives 51 + 16 + 8 + 9 = 84.
QSize MenuButton::sizeHint() const
{
    const QFontMetricsF metrics(m_style.text.font());
    qreal widest = 0;
    for (const Item &item : m_items)
        widest = std::max(widest, metrics.horizontalAdvance(item.text));
    return {int(std::ceil(widest)) + 2 * m_style.padding + chevronGap + int(chevronSide), m_style.height};
}

void MenuButton::keyPressEvent(QKeyEvent *event)
{
    const bool alt = event->modifiers() & Qt::AltModifier;
    // Tested before the plain arrows, which change the choice without opening the list.
    if (event->key() == Qt::Key_F4 || (alt && (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up))) {
        openMenu();
        event->accept();
        return;
    }
    // Arrows on the numeric keypad carry KeypadModifier, so they are let in too; with another
    // modifier such as Ctrl the key goes to the base class.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        int next = -1;
        // With no items, Up and Home give 0, which choose() then ignores, while Down and End give
        // -1 and fall through to the base class.
        switch (event->key()) {
        case Qt::Key_Up: next = std::max(m_current - 1, 0); break;
        case Qt::Key_Down: next = std::min(m_current + 1, count() - 1); break;
        case Qt::Key_Home: next = 0; break;
        case Qt::Key_End: next = count() - 1; break;
        default: break;
        }
        if (next >= 0) {
            // At either end the key is still accepted but nothing is chosen, as choose() would
            // emit activated again for the same item.
            if (next != m_current)
                choose(next);
            event->accept();
            return;
        }
    }
    ActionButton::keyPressEvent(event);
}

void MenuButton::paintContent(QPainter &painter, const QRectF &rect)
{
    // The opacity stays on the painter, so it dims the frame, the chevron and the text alike.
    if (!isEnabled())
        painter.setOpacity(0.5);
    // The keyboard's ring is the button's own; the accent border marks the open list.
    PanelField::paintFrame(painter, rect, m_menu ? 1.0 : 0.0, environment().accent.value(), *this);
    const QRectF chevron(rect.right() - m_style.padding - chevronSide, rect.center().y() - chevronSide / 2, chevronSide,
                         chevronSide);
    Icons::paint(painter, chevron, QStringLiteral("chevron.down"), Theme::inkSecondary().in(*this));
    painter.setFont(m_style.text.font());
    painter.setPen(Theme::ink().in(*this));
    // The insets add up to the same two paddings, gap and chevron that sizeHint() counts, so at
    // the hinted width the widest text just fits.
    painter.drawText(rect.adjusted(m_style.padding, 0, -(m_style.padding + chevronGap + chevronSide), 0),
                     Qt::AlignLeft | Qt::AlignVCenter, currentText());
}

} // namespace pelko::design
