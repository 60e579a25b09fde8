#pragma once

#include <QFont>
#include <QMargins>
#include <QSize>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class QLabel;
class QTextDocument;

namespace pelko::design {

// A word-wrapped label's size hints as QLabel gives them, at a fraction of their cost. QLabel works
// each one out on the document it draws: laid out at the width asked, then laid out again at the
// width it draws at, and its two hints ask five widths between them; a layout asks a label its height
// at one width several times over, and every layout shapes the whole text anew. Here each answer
// is one layout of a document of its own, and the heights are kept per width while the label's text,
// font, alignment, margins and least size stay as they are.
//
// Only for a label drawn through a document (rich text, or selectable text) with no frame or indent;
// any other label is measured by QLabel itself.
class LabelMeasure {
public:
    LabelMeasure();
    ~LabelMeasure();
    LabelMeasure(const LabelMeasure &) = delete;
    LabelMeasure &operator=(const LabelMeasure &) = delete;

    // QLabel::sizeHint().
    QSize sizeHint(const QLabel &label);
    // The width of QLabel::minimumSizeHint() (its longest word), with one line of the label's font
    // as its height.
    QSize minimumSizeHint(const QLabel &label);
    // QLabel::heightForWidth().
    int heightForWidth(const QLabel &label, int width);

    // Whether `label` is one this measures the way QLabel does.
    static bool measures(const QLabel &label);

private:
    struct Known {
        int width = -1;
        int height = -1;
    };
    // The label's document as QLabel would lay it out, made anew once the label changed.
    QTextDocument &document(const QLabel &label);
    QSize extra(const QLabel &label) const;

    std::unique_ptr<QTextDocument> m_document;
    QString m_text;
    QFont m_font;
    int m_alignment = 0;
    int m_format = -1;
    QSize m_extra;
    QSize m_least;
    std::optional<QSize> m_hint;
    std::optional<int> m_minimumWidth;
    std::array<Known, 6> m_known{};
    int m_next = 0;
};

} // namespace pelko::design
