#include "design/FocusFirst.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

namespace pelko::design {

namespace {

// Seen before the field's own handling of its focus.
class FocusTeller final : public QObject {
public:
    static constexpr char kName[] = "pelkoFocusFirst";

    explicit FocusTeller(QLineEdit *field) : QObject(field), m_field(field)
    {
        setObjectName(QLatin1String(kName));
        field->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusIn || watched != m_field || m_resending)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // What the field does itself on Tab: it selects its text, moving its caret first.
        const bool selects =
            (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) &&
            m_field->inputMask().isEmpty() && !m_field->hasSelectedText();
        QTimer::singleShot(0, this, [this, selects] { afterFocus(selects); });
        if (!selects)
            return false;
        // The field takes the keyboard as from elsewhere, without selecting; the toolkit then
        // tells its focus, and the selection comes on the next turn.
        m_resending = true;
        QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(m_field, &plain);
        m_resending = false;
        return true;
    }

private:
    void afterFocus(bool select)
    {
        if (!m_field->hasFocus())
            return;
        if (select) {
            m_field->selectAll();
            return;
        }
        if (QAccessible::isActive()) {
            QAccessibleTextCursorEvent caret(m_field, m_field->cursorPosition());
            QAccessible::updateAccessibility(&caret);
        }
    }

    QLineEdit *m_field;
    bool m_resending = false;
};

} // namespace

void tellFocusFirst(QLineEdit *field)
{
    if (field && !field->findChild<QObject *>(QLatin1String(FocusTeller::kName), Qt::FindDirectChildrenOnly))
        new FocusTeller(field);
}

} // namespace pelko::design
