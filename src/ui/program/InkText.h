/*
 * Paints one string with the widget's own font and a colour looked up at each paint, so a theme
 * change needs a repaint and no stored colour to renew. The text is also the accessible name.
 */
#pragma once

#include "design/Color.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>

#include <cmath>

namespace pelko::ui::program {

// A line of text painted in a theme colour, aligned in its box.
class InkText : public QWidget {
public:
    InkText(const QString &text, const QFont &font, const design::DynamicColor &color, Qt::Alignment alignment,
            QWidget *parent)
        : QWidget(parent), m_text(text), m_color(color), m_alignment(alignment)
    {
        setFont(font);
        setAccessibleName(text);
    }
    QString text() const { return m_text; }
    void setText(const QString &text)
    {
        m_text = text;
        setAccessibleName(text);
        // The size hint follows the text, so the layout has to ask again; a width the owner fixed
        // stays.
        updateGeometry();
        update();
    }
    QSize sizeHint() const override
    {
        const QFontMetricsF metrics(font());
        // Rounded up with a spare pixel in width: an advance of 41.2 gives 43.
        return QSize(int(std::ceil(metrics.horizontalAdvance(m_text))) + 1, int(std::ceil(metrics.height())));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(m_color.in(*this));
        painter.drawText(rect(), int(m_alignment), m_text);
    }

private:
    QString m_text;
    design::DynamicColor m_color;
    Qt::Alignment m_alignment;
};

} // namespace pelko::ui::program
