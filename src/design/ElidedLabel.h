#pragma once

#include "design/Color.h"
#include "design/PaintedText.h"

#include <QWidget>

namespace pelko::design {

// A label for text that comes from outside (titles, summaries, messages): always plain text,
// word-wrapped, cut after a number of lines with an ellipsis (0 = never cut). Its height
// follows its width. The colour is a theme colour resolved where it is drawn.
class ElidedLabel : public QWidget, public PaintedTexts {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget *parent = nullptr);
    ElidedLabel(const QString &text, const QFont &font, const DynamicColor &color, int maxLines,
                QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    void setTextFont(const QFont &font);
    void setColor(const DynamicColor &color);
    int maxLines() const { return m_maxLines; }
    void setMaxLines(int maxLines);
    // How each line sits in the width: leading (the default), centred or trailing.
    void setAlignment(Qt::Alignment alignment);
    // Room added between two lines of a reading text (none by default).
    void setLineSpacing(qreal spacing);
    qreal lineSpacing() const { return m_lineSpacing; }
    // The lines shown at the current width (what a person reads).
    QStringList visibleLines() const;
    bool isElided() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void textChanged();

    QString m_text;
    DynamicColor m_color;
    int m_maxLines = 0;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    qreal m_lineSpacing = 0;
};

} // namespace pelko::design
