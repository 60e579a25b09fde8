/*
 * Covers a window with a dimmed child widget holding a card, and turns the first click or key that
 * answers into one result. The constructor builds the sheet hidden, addChoice may add buttons, and
 * open() places it, shows it and moves the keyboard in. Buttons, keys and the public confirm() and
 * cancel() end in finish(), which m_answered lets run once: it hides the sheet, restores the
 * focus, emits the signals and schedules the deletion. While open, the sheet filters its window's
 * events to follow resizes.
 */
#include "design/ConfirmSheet.h"

#include "design/ElidedLabel.h"
#include "design/FocusRing.h"
#include "design/Metrics.h"
#include "design/SheetCard.h"
#include "design/Theme.h"
#include "design/Type.h"

#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace pelko::design {

namespace {

constexpr int windowMargin = 16; // the least room between the card and the window's edges

// The card itself: the sheet's rounded card.
class Card final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override { paintSheetCard(*this); }
};

// Qt asks the factory by class name for objects of many kinds; null for the others lets Qt go on
// to its usual interfaces.
QAccessibleInterface *confirmSheetAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(ConfirmSheet::staticMetaObject.className()))
        if (auto *sheet = qobject_cast<ConfirmSheet *>(object))
            return new QAccessibleWidget(sheet, QAccessible::Dialog);
    return nullptr;
}

} // namespace

ConfirmStyle ConfirmStyle::regular()
{
    return {};
}

ConfirmStyle ConfirmStyle::destructive()
{
    // Members not named here keep their defaults, such as the width of 400. Designated
    // initialisers must follow the order of declaration.
    return {.confirm = ButtonStyle::sheetDestroy(), .cancelIsDefault = true};
}

ConfirmSheet::ConfirmSheet(const Environment &env, QWidget *over, const QString &title, const QString &message,
                           const QString &confirmLabel, const QString &cancelLabel, const ConfirmStyle &style)
    : QWidget(over ? over->window() : nullptr), m_style(style), m_titleText(title), m_messageText(message),
      m_card(new Card(this))
{
    // The static's initialiser runs once per process, so further sheets do not install the factory
    // again.
    static const bool factory = [] {
        QAccessible::installFactory(confirmSheetAccessible);
        return true;
    }();
    Q_UNUSED(factory);
    setObjectName(QStringLiteral("confirmSheet"));
    setAccessibleName(title);
    setAccessibleDescription(message);
    setFocusPolicy(Qt::NoFocus);
    // Hidden explicitly, or a sheet built before its window is shown would appear along with the
    // window.
    hide();

    m_card->setObjectName(QStringLiteral("confirmCard"));
    auto *column = new QVBoxLayout(m_card);
    column->setContentsMargins(Space::sheet, Space::sheet - 2, Space::sheet, Space::sheet - 4);
    column->setSpacing(Space::item);
    auto *heading = new ElidedLabel(title, Type::cardTitle.font(), Theme::ink(), 0, m_card);
    heading->setObjectName(QStringLiteral("confirmTitle"));
    column->addWidget(heading);
    // Without a message no label is made, so the column gets no empty row with its spacing.
    if (!message.isEmpty()) {
        auto *body = new ElidedLabel(message, Type::detail.font(), Theme::inkSecondary(), 0, m_card);
        body->setObjectName(QStringLiteral("confirmMessage"));
        column->addWidget(body);
    }
    column->addSpacing(Space::block);
    m_row = new QHBoxLayout;
    m_row->setSpacing(Space::group);
    // The stretch takes the spare width and pushes the buttons to the end of the row.
    m_row->addStretch(1);
    // An empty label leaves m_cancel null, which cancel(), defaultButton() and buttons() take as
    // the sign of a notice.
    if (!cancelLabel.isEmpty()) {
        m_cancel = new Button(env, style.cancel, cancelLabel, m_card);
        m_cancel->setObjectName(QStringLiteral("confirmCancel"));
        connect(m_cancel, &QAbstractButton::clicked, this, &ConfirmSheet::cancel);
        m_row->addWidget(m_cancel);
    }
    m_confirm = new Button(env, style.confirm, confirmLabel, m_card);
    m_confirm->setObjectName(QStringLiteral("confirmAccept"));
    connect(m_confirm, &QAbstractButton::clicked, this, &ConfirmSheet::confirm);
    m_row->addWidget(m_confirm);
    column->addLayout(m_row);
    // Only the address is kept, for addChoice: the environment must still exist whenever a choice
    // is added.
    m_env = &env;
}

Button *ConfirmSheet::addChoice(const QString &label, const ButtonStyle &style)
{
    // Taken before the append, so the first choice is 0. An index of 0 or more is also what tells
    // a choice from a cancel in finish().
    const int index = int(m_choices.size());
    auto *button = new Button(*m_env, style, label, m_card);
    button->setObjectName(QStringLiteral("confirmChoice%1").arg(index));
    connect(button, &QAbstractButton::clicked, this, [this, index] { finish(false, index); });
    // Inserting at confirm's place pushes confirm along. With the stretch at 0, cancel at 1 and
    // confirm at 2, the first choice lands at 2 and the next at 3, which keeps the order added.
    m_row->insertWidget(m_row->indexOf(m_confirm), button);
    m_choices.append(button);
    return button;
}

Button *ConfirmSheet::defaultButton() const
{
    // A notice has no cancel button, so confirm is the default there even in the destructive
    // style.
    return m_style.cancelIsDefault && m_cancel ? m_cancel : m_confirm;
}

QList<Button *> ConfirmSheet::buttons() const
{
    // Must match the row's order, because focusNextPrevChild walks this list.
    QList<Button *> all;
    if (m_cancel)
        all.append(m_cancel);
    all.append(m_choices);
    all.append(m_confirm);
    return all;
}

QRect ConfirmSheet::cardRect() const
{
    return m_card->geometry();
}

void ConfirmSheet::open()
{
    QWidget *window = parentWidget();
    if (!window)
        return;
    // Noted before the focus moves, or the sheet's own button would be recorded. The QPointer
    // turns null if that widget is deleted meanwhile.
    m_returnFocus = window->focusWidget();
    window->installEventFilter(this);
    place();
    show();
    raise();
    FocusRing::giveFocus(defaultButton());
}

void ConfirmSheet::place()
{
    // The sheet takes the window's size first, since the sums below read its own width and height.
    if (QWidget *window = parentWidget())
        setGeometry(window->rect());
    // Keeps the margin on both sides: a window 800 wide gives the full 400, one 360 wide gives
    // 328, and one under 32 gives 0 rather than a negative width.
    const int width = std::max(std::min(m_style.width, this->width() - 2 * windowMargin), 0);
    // The labels wrap, so the card's height depends on the width just chosen.
    const int height = m_card->layout()->hasHeightForWidth() ? m_card->layout()->totalHeightForWidth(width)
                                                             : m_card->sizeHint().height();
    // A card taller than the window starts at its top edge, which keeps the title in view.
    const int top = std::max((this->height() - height) / 2, 0);
    m_card->setGeometry((this->width() - width) / 2, top, width, height);
}

void ConfirmSheet::confirm()
{
    finish(true);
}

void ConfirmSheet::cancel()
{
    // A notice has no cancel: putting it away acknowledges it.
    finish(m_cancel == nullptr);
}

void ConfirmSheet::finish(bool accepted, int choice)
{
    // deleteLater leaves the object alive until the event loop runs again, so another answer may
    // still arrive; it is ignored here.
    if (m_answered)
        return;
    m_answered = true;
    hide();
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    // The focus goes back before the signals, so a slot that opens another sheet records this
    // widget and not a button of the closing one. A widget hidden meanwhile is passed over.
    if (m_returnFocus && m_returnFocus->isVisible())
        m_returnFocus->setFocus(Qt::OtherFocusReason);
    if (accepted)
        emit confirmed();
    else if (choice >= 0)
        emit chosen(choice);
    else
        emit cancelled();
    // Comes after the specific signal, and is false for a choice as well as for a cancel.
    emit finished(accepted);
    // Deletion has to wait: this often runs inside the clicked signal of a button that the sheet
    // owns.
    deleteLater();
}

bool ConfirmSheet::event(QEvent *event)
{
    // While the sheet is up, the window's shortcuts of plain keys (Escape, Return, single letters)
    // do not act on what lies behind it: the keys come to the sheet.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Shift is not listed, so Shift with a letter is kept from the window too, while Ctrl, Alt
        // and Meta combinations pass. Accepting the override makes Qt deliver the key as an
        // ordinary key press.
        if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

bool ConfirmSheet::eventFilter(QObject *watched, QEvent *event)
{
    // Just a side effect on resize: the base result is returned, so the window still handles its
    // own event.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

void ConfirmSheet::keyPressEvent(QKeyEvent *event)
{
    // Keys come here once the focused button has left them. Return goes through click(), which
    // does nothing on a disabled button.
    switch (event->key()) {
    case Qt::Key_Escape: cancel(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: defaultButton()->click(); break;
    default: break; // keys the buttons leave stay here, away from the window behind
    }
    event->accept();
}

void ConfirmSheet::mousePressEvent(QMouseEvent *event)
{
    // The backdrop takes the click: the sheet waits for an answer.
    event->accept();
}

bool ConfirmSheet::focusNextPrevChild(bool next)
{
    const QList<Button *> all = buttons();
    const int at = int(all.indexOf(qobject_cast<Button *>(focusWidget())));
    const int count = int(all.size());
    // Wraps both ways: with three buttons, forward from 2 gives 3 % 3 = 0 and back from 0 gives 2
    // % 3 = 2. No focused button starts at 0. The list holds at least confirm, so count is not
    // zero.
    const int to = at < 0 ? 0 : (at + (next ? 1 : count - 1)) % count;
    FocusRing::giveFocus(all[to]);
    // True tells Qt the focus has been dealt with, so it does not look for a further widget in the
    // window behind.
    return true;
}

void ConfirmSheet::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::backdrop().in(*this));
}

} // namespace pelko::design
