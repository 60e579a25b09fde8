/*
 * Sizes a plain text edit to its wrapped text and paints the shared panel frame around it. Changes
 * to the document call fit() directly, and resizes queue it; fit() measures with lineCount(), sets
 * the scroll bar policy and, when the clamped count differs from m_lines, the fixed height. Focus
 * moves a tween that feeds PanelField::paintFrame().
 */
#include "design/PanelTextArea.h"
#include "design/SlimScrollBar.h"

#include "design/PanelField.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "model/AccentTheme.h"
#include "platform/Motion.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <cmath>

namespace pelko::design {

PanelTextArea::PanelTextArea(const Environment &env, QWidget *parent)
    : QPlainTextEdit(parent), m_env(env), m_focus(new Tween(
                                              0.0, [this] { update(); }, this))
{
    setFont(Theme::systemFont(13));
    setFrameShape(QFrame::NoFrame);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBar(new SlimScrollBar(this));
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The document's own margin of 4 makes up the rest: 6 + 4 = 10 at the sides and 3 + 4 = 7
    // above and below, the same padding as PanelField.
    setViewportMargins(PanelField::horizontalPadding - 4, PanelField::verticalPadding - 4,
                       PanelField::horizontalPadding - 4, PanelField::verticalPadding - 4);
    document()->setDocumentMargin(4);
    QPalette clear = palette();
    clear.setColor(QPalette::Base, Qt::transparent);
    setPalette(clear);
    viewport()->setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(document(), &QTextDocument::contentsChanged, this, &PanelTextArea::fit);
    connect(&m_env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
    setFixedHeight(sizeHint().height());
}

int PanelTextArea::lineCount() const
{
    // Measured as the text wraps at the width the text has (the document's own layout is made
    // lazily, on painting).
    const int width = std::max(1, viewport()->width() - 2 * int(document()->documentMargin()));
    const QFontMetrics metrics(font());
    // Empty, it shows its placeholder, whole: the field is as high as the placeholder's lines.
    QString text = toPlainText();
    // The single space stands in for empty text so that there is still one line to measure.
    if (text.isEmpty())
        text = placeholderText().isEmpty() ? QStringLiteral(" ") : placeholderText();
    const QRect bounds = metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text);
    // The measured height may leave out the leading after the last line, so the quotient is
    // rounded, not cut: 47 over a spacing of 16 is 2.94 and counts as 3. The result can exceed
    // maxLines; fit() clamps it.
    return std::max(1, int(std::lround(double(bounds.height()) / metrics.lineSpacing())));
}

int PanelTextArea::shownLines() const
{
    return m_lines;
}

QSize PanelTextArea::sizeHint() const
{
    const int lineHeight = QFontMetrics(font()).lineSpacing();
    // Uses the stored m_lines, so fit() must update that before asking for the new height. Two
    // lines of 16 give 32 + 14 + 2 = 48.
    return {200, m_lines * lineHeight + 2 * PanelField::verticalPadding + 2};
}

void PanelTextArea::fit()
{
    const int lines = std::clamp(lineCount(), 1, maxLines);
    // Set before the early return: going from three lines to four leaves the clamped count at 3,
    // yet the text now has to scroll.
    setVerticalScrollBarPolicy(lineCount() > maxLines ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // Also ends the round trip in which setFixedHeight() causes a resize, which queues fit()
    // again.
    if (lines == m_lines)
        return;
    m_lines = lines;
    setFixedHeight(sizeHint().height());
    updateGeometry();
    emit linesChanged(lines);
}

void PanelTextArea::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    // The wrapping follows the width: the height is worked out again after the layout.
    QMetaObject::invokeMethod(this, &PanelTextArea::fit, Qt::QueuedConnection);
}

void PanelTextArea::keyPressEvent(QKeyEvent *event)
{
    // Catches the main and the keypad key, with or without modifiers. Pasted text and setText() do
    // not pass here as Return presses, so the text can still hold line breaks.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit returnPressed();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

bool PanelTextArea::event(QEvent *event)
{
    // The frame is drawn on the field itself, around the (transparent) text area.
    if (event->type() == QEvent::Paint) {
        // The viewport's paint events reach the scroll area by another route, viewportEvent(), so
        // this branch handles just the outer widget and the text is still drawn. Returning true
        // skips the base class's own frame.
        QPainter painter(this);
        PanelField::paintFrame(painter, rect(), m_focus->real(), m_env.accent.value(), *this);
        return true;
    }
    return QPlainTextEdit::event(event);
}

void PanelTextArea::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    // As in PanelField, the control curve is used just while the area is visible.
    m_focus->animateTo(1.0, isVisible() ? m_env.motion.control() : platform::MotionCurve{});
}

void PanelTextArea::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    m_focus->animateTo(0.0, isVisible() ? m_env.motion.control() : platform::MotionCurve{});
}

} // namespace pelko::design
