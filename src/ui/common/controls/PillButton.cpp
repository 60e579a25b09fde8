/*
 * Draws a fixed-size button whose colours, font, padding and extras come from a Look value that
 * can be replaced at run time. sizeHint and paintContent each add up the same row of symbol, label
 * and key cap, so a change to one needs the same change in the other.
 */
#include "ui/common/controls/PillButton.h"

#include "design/Icons.h"
#include "design/KeyText.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/AccentTheme.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace pelko::ui::common {

using namespace design;

PillButton::PillButton(const Environment &env, Shape shape, const QString &label, Look look, QWidget *parent)
    : ActionButton(env, shape, parent), m_label(label), m_look(std::move(look))
{
    setAccessibleName(label);
    // Reads m_look, since the parameter was moved from in the initialiser list.
    if (m_look.keyCap)
        design::markKeyText(this, *m_look.keyCap);
    // The look's colour functions may depend on the accent and setLook can swap them later, so the
    // repaint is connected for every look.
    connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PillButton::setLabel(const QString &label)
{
    m_label = label;
    setAccessibleName(label);
    updateGeometry();
    update();
}

void PillButton::setLook(Look look)
{
    m_look = std::move(look);
    updateGeometry();
    update();
}

QSize PillButton::sizeHint() const
{
    const QFontMetricsF metrics(m_look.font);
    qreal width = m_look.padding * 2 + metrics.horizontalAdvance(m_label);
    if (m_look.keyCap)
        width += gap + keyCapSide;
    // 10 for the symbol and 6 after it. A label 50 wide with padding 12 and a symbol, but no cap,
    // gives 24 + 50 + 16 = 90.
    if (m_look.leadingSymbol)
        width += 6 + 10;
    return QSize(int(std::ceil(width)), int(std::ceil(m_look.height)));
}

void PillButton::paintContent(QPainter &painter, const QRectF &rect)
{
    // The colour functions are optional: without a fill the background stays bare, and without a
    // text colour the theme's ink is used.
    if (m_look.fill)
        painter.fillPath(shape().path(rect), m_look.fill(*this));
    const QColor ink = m_look.text ? m_look.text(*this) : Theme::ink().in(*this);
    const QFontMetricsF metrics(m_look.font);
    qreal content = metrics.horizontalAdvance(m_label);
    if (m_look.keyCap)
        content += gap + keyCapSide;
    if (m_look.leadingSymbol)
        content += 6 + 10;
    // Padding is left out of the content, so at the hinted width the row starts at the padding: 45
    // - 66 / 2 = 12 in the example of sizeHint.
    qreal x = rect.center().x() - content / 2;
    if (m_look.leadingSymbol) {
        Icons::paint(painter, QRectF(x, rect.center().y() - 5, 10, 10), *m_look.leadingSymbol, ink);
        x += 16;
    }
    painter.setFont(m_look.font);
    painter.setPen(ink);
    painter.drawText(QRectF(x, rect.top(), metrics.horizontalAdvance(m_label) + 1, rect.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, m_label);
    if (m_look.keyCap) {
        x += metrics.horizontalAdvance(m_label) + gap;
        const QRectF cap(x, rect.center().y() - keyCapSide / 2, keyCapSide, keyCapSide);
        // Without a cap fill the key is drawn as plain text in the same square, using the label's
        // pen.
        if (m_look.keyCapFill)
            painter.fillPath(continuousRoundedRect(cap, keyCapRadius), m_look.keyCapFill(*this));
        painter.setFont(design::Type::fineBold.font());
        painter.drawText(cap, Qt::AlignCenter, *m_look.keyCap);
    }
}

} // namespace pelko::ui::common
