#pragma once

#include "design/Color.h"
#include "design/PaintedText.h"

#include <QFont>
#include <QWidget>

class QTextLayout;

namespace pelko::widget {

// A text of the widget: plain text, wrapped up to a number of lines (0 = no limit), first made
// smaller down to a fraction of its size when it does not fit, then cut with an ellipsis.
// An emphasised run (bold, in its own colour) may follow the text in the same paragraph.
// It keeps a record of the lines it painted.
class FitText : public QWidget, public design::PaintedTexts {
    Q_OBJECT

public:
    FitText(const QString &text, const QFont &font, const design::DynamicColor &color, int maxLines = 1,
            qreal minScale = 1.0, QWidget *parent = nullptr);

    // Lines from the left (default), centred or from the right (Qt::AlignLeft, AlignHCenter, AlignRight).
    void setHorizontalAlignment(Qt::Alignment alignment);
    // Extra space between lines.
    void setLineGap(qreal gap);
    // Lines the text may take beyond its number when it does not fit even at its smallest size
    // (a caption that says a word or two, longer in some languages): it wraps onto them at its
    // full size again, then shrinks, before it is cut.
    void setSpareLines(int lines);
    void setEmphasis(const QString &text, const design::DynamicColor &color);

    // Everything the text says, emphasis included.
    QString text() const { return m_text + m_emphasis; }
    // The factor the text is drawn at in the current width (1 when it fits at full size).
    qreal shownScale() const;
    // Whether the text had to be cut in the current width.
    bool isElided() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Shape;
    // The text laid out in `width`; the emphasis is drawn in `emphasis` when it is valid.
    Shape shape(qreal width, const QColor &emphasis = QColor()) const;

    QString m_text;
    QString m_emphasis;
    design::DynamicColor m_color;
    design::DynamicColor m_emphasisColor;
    int m_maxLines;
    qreal m_minScale;
    qreal m_lineGap = 0;
    int m_spareLines = 0;
    Qt::Alignment m_alignment = Qt::AlignLeft;
};

} // namespace pelko::widget
