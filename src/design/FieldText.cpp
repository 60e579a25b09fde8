/*
 * Gives line edits an accessible interface that answers for their text, selection, caret and
 * editing. It keeps no copy of the text: each answer is read from the field when asked, and
 * changes are made on the field itself. The echo mode decides what may be read out, and read-only
 * fields refuse changes of text. A factory, installed once, hands these interfaces to Qt.
 */
#include "design/FieldText.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleTextInterface>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

namespace pelko::design {

namespace {

// A text field as assistive tools read it: one run of attributes over its whole text.
class FieldAccessible final : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface {
public:
    explicit FieldAccessible(QLineEdit *field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    // Each base class sits at its own address within the object, so the cast to the exact
    // interface must come before the pointer becomes untyped.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (field()->isReadOnly())
            state.readOnly = true;
        else
            state.editable = true;
        state.passwordEdit = field()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    // The value comes from the field; an empty answer falls back to the base class, and a
    // description still empty falls back to the placeholder.
    QString text(QAccessible::Text kind) const override
    {
        QString said;
        if (kind == QAccessible::Value)
            said = shown();
        if (said.isEmpty())
            said = QAccessibleWidget::text(kind);
        if (said.isEmpty() && kind == QAccessible::Description)
            said = field()->placeholderText();
        return said;
    }

    void setText(QAccessible::Text kind, const QString &text) override
    {
        if (kind != QAccessible::Value) {
            QAccessibleWidget::setText(kind, text);
            return;
        }
        if (!field()->isReadOnly())
            field()->setText(text);
    }

    // ---- its text -----------------------------------------------------------------------------

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // A line edit has a single selection, numbered 0; other numbers give an empty range.
        if (selectionIndex != 0)
            return;
        // None: -1, which the platform's bridge reads as the caret.
        *startOffset = field()->selectionStart();
        *endOffset = *startOffset + int(field()->selectedText().size());
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            field()->deselect();
    }
    // Callers give a start and an end, while the field takes a start and a length: 3 and 8 become
    // 3 and 5.
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            field()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }

    QString text(int startOffset, int endOffset) const override
    {
        // The end is exclusive: 2 and 5 give three characters. Text that is not echoed normally is
        // withheld, whatever the range.
        if (startOffset > endOffset || field()->echoMode() != QLineEdit::Normal)
            return {};
        return field()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(field()->text().size()); }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                             int *endOffset) const override
    {
        // Hidden text is answered before the base class looks for words or sentences in it; -1 for
        // both offsets says there is no such piece. The two methods below do the same.
        if (field()->echoMode() != QLineEdit::Normal) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                            int *endOffset) const override
    {
        if (field()->echoMode() != QLineEdit::Normal) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override
    {
        if (field()->echoMode() != QLineEdit::Normal) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
    }

    QRect characterRect(int offset) const override
    {
        // From the caret's place, moved by the width of the text between the caret and `offset`.
        const QString all = field()->text();
        const int at = std::clamp(offset, 0, int(all.size()));
        const int caret = std::clamp(field()->cursorPosition(), 0, int(all.size()));
        const QFontMetrics metrics(field()->font());
        const QRect caretRect = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // With the caret at x 100 after 40 pixels of text, an offset that has 16 pixels before it
        // lands at 100 + 16 - 40 = 76. Starting from the caret takes the field's margins and
        // scrolling into account.
        const int x = caretRect.center().x() + metrics.horizontalAdvance(all.left(at)) -
            metrics.horizontalAdvance(all.left(caret));
        // Past the last character there is nothing to measure, so the place is one pixel wide.
        const int width = at < all.size() ? metrics.horizontalAdvance(all.at(at)) : 1;
        const QRect local(x, caretRect.top(), width, caretRect.height());
        return QRect(field()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        // Assistive tools speak in screen coordinates, the field in its own.
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // Going to the end first brings it into view, then the start, which wins when both do not
        // fit. The caret stays at the start.
        field()->setCursorPosition(endIndex);
        field()->setCursorPosition(startIndex);
    }

    // What makes the field read whole: no attributes, over the whole text.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // ---- its editing --------------------------------------------------------------------------

    void deleteText(int startOffset, int endOffset) override
    {
        // Removing 2 to 5 from "abcdefg" leaves "abfg". The whole text is set anew, here and in
        // the two methods below, so the caret moves to the end and textChanged is emitted, but not
        // textEdited.
        if (!field()->isReadOnly())
            field()->setText(field()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString &text) override
    {
        if (!field()->isReadOnly())
            field()->setText(field()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        if (!field()->isReadOnly())
            field()->setText(field()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    // The constructor accepts nothing but a line edit, which makes the unchecked cast valid.
    QLineEdit *field() const { return static_cast<QLineEdit *>(object()); }

    // The value as shown: the text, or one star a character when it is hidden.
    QString shown() const
    {
        switch (field()->echoMode()) {
        case QLineEdit::Normal: return field()->text();
        case QLineEdit::NoEcho: return {};
        default: return QString(field()->text().size(), u'*');
        }
    }
};

QAccessibleInterface *fieldAccessible(const QString &, QObject *object)
{
    // Returning null leaves the object to Qt's other factories.
    auto *field = qobject_cast<QLineEdit *>(object);
    // A spin box reads its own field as part of itself.
    if (!field || field->objectName() == QLatin1String("qt_spinbox_lineedit"))
        return nullptr;
    return new FieldAccessible(field);
}

} // namespace

void readFieldsWhole()
{
    // A static local is initialised once, so repeated calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(fieldAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace pelko::design
