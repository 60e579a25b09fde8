/*
 * Wraps a frameless plain text editor in a painted field frame whose height follows the text. An
 * edit calls updateGeometry, the layout then asks heightForWidth, which counts wrapped lines, and
 * the resize places the editor inside the padding. The event filter on the editor drives the focus
 * animation and turns Return into a submission.
 */
#include "share/WhyField.h"

#include "design/PanelField.h"
#include "design/SlimScrollBar.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "design/Type.h"
#include "model/AccentTheme.h"
#include "platform/Motion.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextLayout>

#include <cmath>

namespace pelko::share {

using design::PanelField;

namespace {

// The editor's document is laid out at the editor's width; this measures the text at any width.
int wrappedLines(const QString &text, const QFont &font, qreal width)
{
    // Each paragraph is laid out on its own with the editor's wrap mode, so the count agrees with
    // what the editor shows. An empty paragraph still counts as one line: "a\n\nb" gives three at
    // a large width.
    int lines = 0;
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (const QString &paragraph : paragraphs) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        int count = 0;
        while (true) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            // A field narrower than its padding would give a negative width; one point is the
            // least used.
            line.setLineWidth(std::max<qreal>(1, width));
            ++count;
        }
        layout.endLayout();
        lines += std::max(1, count);
    }
    return std::max(1, lines);
}

} // namespace

WhyField::WhyField(const design::Environment &env, QWidget *parent)
    : QWidget(parent), m_env(env), m_editor(new QPlainTextEdit(this)), m_focus(new design::Tween(
                                                                           0.0, [this] { update(); }, this))
{
    m_editor->setFrameShape(QFrame::NoFrame);
    m_editor->setFont(design::Type::body.font());
    m_editor->setTabChangesFocus(true);
    m_editor->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editor->setVerticalScrollBar(new design::SlimScrollBar(m_editor));
    // No document margin, since heightForWidth adds nothing but the frame's padding to the lines.
    m_editor->document()->setDocumentMargin(0);
    QPalette clear = m_editor->palette();
    // The editor's background is clear so that the frame painted by this widget shows through.
    clear.setColor(QPalette::Base, Qt::transparent);
    m_editor->setPalette(clear);
    m_editor->viewport()->setAutoFillBackground(false);
    m_editor->installEventFilter(this);
    // Focus given to the field goes to the editor, which is where keys are handled.
    setFocusProxy(m_editor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_editor, &QPlainTextEdit::textChanged, this, [this] {
        updateGeometry();
        emit textEdited(text());
    });
    connect(&m_env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
}

QString WhyField::text() const
{
    return m_editor->toPlainText();
}

void WhyField::setText(const QString &text)
{
    // Setting the text resets the cursor and the undo history and emits textChanged, so an equal
    // text is left alone; this also stops a loop when a listener of textEdited writes the same
    // text back.
    if (text != m_editor->toPlainText())
        m_editor->setPlainText(text);
}

void WhyField::setPlaceholderText(const QString &text)
{
    m_editor->setPlaceholderText(text);
    // The field itself carries the name: it is what takes the keyboard.
    setAccessibleName(text);
    m_editor->setAccessibleName(text);
}

int WhyField::linesAt(int width) const
{
    const qreal textWidth = width - 2 * PanelField::horizontalPadding;
    // The padding is taken off first, then the count is capped: five wrapped lines give maxLines,
    // that is 3.
    return std::min(maxLines, wrappedLines(text(), m_editor->font(), textWidth));
}

int WhyField::shownLines() const
{
    return linesAt(width());
}

int WhyField::heightForWidth(int width) const
{
    const qreal line = QFontMetricsF(m_editor->font()).lineSpacing();
    // Rounded up so the last line is not cut: two lines spaced 16.5 apart take 33, three take 49.5
    // and so 50, plus the padding above and below.
    return int(std::ceil(linesAt(width) * line)) + 2 * PanelField::verticalPadding;
}

QSize WhyField::sizeHint() const
{
    // Before the first layout the width can be zero, which would wrap at nearly every character;
    // 200 stands in for it.
    return QSize(200, heightForWidth(width() > 0 ? width() : 200));
}

QSize WhyField::minimumSizeHint() const
{
    return QSize(80, heightForWidth(width() > 0 ? width() : 200));
}

void WhyField::resizeEvent(QResizeEvent *)
{
    m_editor->setGeometry(rect().adjusted(PanelField::horizontalPadding, PanelField::verticalPadding,
                                          -PanelField::horizontalPadding, -PanelField::verticalPadding));
    // Switched on from the third line, not the fourth: a fourth line leaves the height as it is,
    // so no resize would come to switch it on then. Below that the bar stays off, so it cannot
    // take width from text that fits.
    m_editor->setVerticalScrollBarPolicy(linesAt(width()) >= maxLines ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void WhyField::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PanelField::paintFrame(painter, rect(), m_focus->real(), m_env.accent.value(), *this);
}

bool WhyField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor) {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            // A hidden field gets a default curve instead of the control motion.
            m_focus->animateTo(event->type() == QEvent::FocusIn ? 1.0 : 0.0,
                               isVisible() ? m_env.motion.control() : platform::MotionCurve{});
            break;
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (enter && !(key->modifiers() & Qt::ShiftModifier)) {
                emit submitted();
                // Consumed here, so the editor does not also insert a line break.
                return true;
            }
            if (enter) {
                // The editor's own Shift+Return would insert a line separator inside the
                // paragraph; a newline starts a real paragraph.
                m_editor->insertPlainText(QStringLiteral("\n"));
                return true;
            }
            break;
        }
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace pelko::share
