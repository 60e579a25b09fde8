/*
 * Answers a label's size questions from one text document of its own, kept between calls together
 * with the answers already worked out. Each of the three measuring methods first goes through
 * document(), which compares the label with the stored inputs and, on any difference, rebuilds the
 * document and drops the kept answers. Callers ask measures() first, as MeasuredLabel does. The
 * document's text width is shared scratch state: an answer that isn't kept sets its own width
 * before reading the size.
 */
#include "design/LabelMeasure.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextOption>

#include <cmath>

namespace pelko::design {

LabelMeasure::LabelMeasure() = default;
LabelMeasure::~LabelMeasure() = default;

bool LabelMeasure::measures(const QLabel &label)
{
    const bool rich =
        label.textFormat() == Qt::RichText || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    const bool drawnThroughDocument = rich ||
        (label.textFormat() == Qt::PlainText &&
         (label.textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)));
    // With a negative indent and no frame QLabel adds no indent of its own, so extra() has only
    // margins to count.
    return drawnThroughDocument && label.wordWrap() && label.indent() < 0 && label.frameWidth() == 0 &&
        label.pixmap().isNull();
}

QTextDocument &LabelMeasure::document(const QLabel &label)
{
    const QString text = label.text();
    const QFont &font = label.font();
    const int alignment = int(label.alignment());
    const int format = int(label.textFormat());
    const QSize around = extra(label);
    const QSize least = label.minimumSize();
    // Margins and least size don't shape the document, but they are part of the kept answers, so a
    // change in them must drop those too.
    if (m_document && text == m_text && font == m_font && alignment == m_alignment && format == m_format &&
        around == m_extra && least == m_least)
        return *m_document;
    m_extra = around;
    m_least = least;
    m_text = text;
    m_font = font;
    m_alignment = alignment;
    m_format = format;
    m_hint.reset();
    m_minimumWidth.reset();
    m_known.fill(Known{});
    m_next = 0;
    // As QLabel lays its own out: its font, its text, wrapped at words, no margin around it.
    m_document = std::make_unique<QTextDocument>();
    m_document->setUndoRedoEnabled(false);
    m_document->setDefaultFont(font);
    if (label.textFormat() == Qt::PlainText)
        m_document->setPlainText(text);
    else
        m_document->setHtml(text);
    QTextOption option = m_document->defaultTextOption();
    option.setAlignment(label.alignment());
    option.setWrapMode(QTextOption::WordWrap);
    m_document->setDefaultTextOption(option);
    // A document's root frame has a margin by default, which would otherwise be added to each
    // size.
    QTextFrameFormat frame = m_document->rootFrame()->frameFormat();
    frame.setMargin(0);
    m_document->rootFrame()->setFrameFormat(frame);
    return *m_document;
}

QSize LabelMeasure::extra(const QLabel &label) const
{
    const QMargins margins = label.contentsMargins();
    const int around = 2 * label.margin();
    return {around + margins.left() + margins.right(), around + margins.top() + margins.bottom()};
}

namespace {

// Rounds up, as 40.2 cut to 40 would leave the last word too little room and wrap it.
QSize ceiled(const QSizeF &size)
{
    return {int(std::ceil(size.width())), int(std::ceil(size.height()))};
}

} // namespace

QSize LabelMeasure::sizeHint(const QLabel &label)
{
    QTextDocument &doc = document(label);
    if (!m_hint) {
        doc.adjustSize();
        m_hint = (ceiled(doc.size()) + extra(label)).expandedTo(label.minimumSize());
    }
    return *m_hint;
}

QSize LabelMeasure::minimumSizeHint(const QLabel &label)
{
    QTextDocument &doc = document(label);
    if (!m_minimumWidth) {
        // A text width of 0 breaks at each allowed place, so the document ends up as wide as its
        // longest unbreakable piece.
        doc.setTextWidth(0);
        m_minimumWidth = std::max(ceiled(doc.size()).width() + extra(label).width(), label.minimumWidth());
    }
    return {*m_minimumWidth, label.fontMetrics().height()};
}

int LabelMeasure::heightForWidth(const QLabel &label, int width)
{
    QTextDocument &doc = document(label);
    for (const Known &known : m_known) {
        if (known.width == width && known.height >= 0)
            return known.height;
    }
    const QSize around = extra(label);
    // Held at 0 because a negative text width means no wrapping at all to QTextDocument.
    doc.setTextWidth(std::max(width - around.width(), 0));
    const int height = std::max(ceiled(doc.size()).height() + around.height(), label.minimumHeight());
    // The slots are filled in a ring: a seventh width replaces the oldest of the six.
    m_known[m_next] = {width, height};
    m_next = (m_next + 1) % int(m_known.size());
    return height;
}

} // namespace pelko::design
