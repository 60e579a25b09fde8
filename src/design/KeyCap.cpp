/*
 * Draws a key's text centred on a rounded fill, and also exposes it as the accessible name and as
 * a property markedKeyText can read.
 */
#include "design/KeyCap.h"

#include "design/KeyText.h"
#include "design/Shapes.h"
#include "design/Theme.h"

#include <QPainter>

#include <cmath>

namespace pelko::design {

namespace {

QFont capFont()
{
    return Theme::systemFont(12, QFont::DemiBold);
}

} // namespace

KeyCap::KeyCap(const QString &keys, QWidget *parent) : QWidget(parent), m_keys(keys)
{
    setAccessibleName(keys);
    markKeyText(this, keys);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize KeyCap::sizeHint() const
{
    // Must use the font paintEvent uses, or the text may not fit. An advance of 40.3 gives 41 + 16
    // = 57, raised to the minimum of 70.
    const QFontMetricsF metrics(capFont());
    const int width = int(std::ceil(metrics.horizontalAdvance(m_keys))) + 2 * padding;
    return {std::max(width, minimumWidth), std::max(int(std::ceil(metrics.height())), minimumHeight)};
}

void KeyCap::paintEvent(QPaintEvent *)
{
    clearPaintedTexts();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(continuousRoundedRect(rect(), 6), Theme::fill().in(*this));
    p.setFont(capFont());
    p.setPen(Theme::ink().in(*this));
    drawText(p, rect(), Qt::AlignCenter, m_keys);
}

} // namespace pelko::design
