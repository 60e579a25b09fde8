/*
 * Draws a chip made of a symbol, a label and an optional detail, and decides how it presents
 * itself to the pointer, the keyboard and assistive tools. Colours come from the palette given at
 * construction or, without one, from the current accent. setClickable() switches the behaviour,
 * and the focus policy it sets is what the accessibility factory reads to tell the two kinds
 * apart.
 */
#include "ui/nextsearch/ScopeChip.h"

#include "design/AccentPalette.h"
#include "design/Icons.h"
#include "design/Metrics.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Type.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace pelko::ui::nextsearch {

using design::Theme;
using design::Type;

namespace {

// A chip that only tells what the search reads (a project, an interest, the radius) is a text for
// assistive tools, not a button no one can press; a clickable one keeps Qt's button.
QAccessibleInterface *scopeChipAccessible(const QString &className, QObject *object)
{
    // Qt asks the factory about objects of other classes as well; a null answer lets it go on
    // looking for another interface.
    if (className != QLatin1String(ScopeChip::staticMetaObject.className()))
        return nullptr;
    auto *chip = qobject_cast<ScopeChip *>(object);
    return chip && chip->focusPolicy() == Qt::NoFocus ? new QAccessibleWidget(chip, QAccessible::StaticText) : nullptr;
}

} // namespace

ScopeChip::ScopeChip(const design::Environment &env, std::optional<design::GalleryColors> colors, const QString &symbol,
                     const QString &label, const QString &detail, QWidget *parent)
    : ActionButton(env, Shape::rounded(design::Radius::control), parent), m_colors(colors), m_symbol(symbol),
      m_label(label), m_detail(detail)
{
    // A static initialised by a lambda runs once, so the factory is installed with the first chip
    // and not again for the following ones.
    static const bool factory = [] {
        QAccessible::installFactory(scopeChipAccessible);
        return true;
    }();
    Q_UNUSED(factory);
    setFixedHeight(28);
    setAccessibleName(detail.isEmpty() ? label : label + QLatin1Char(' ') + detail);
    // A chip with its own palette does not depend on the accent, so it needs no repaint when that
    // changes.
    if (!m_colors)
        connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
    setClickable(false);
}

void ScopeChip::setClickable(bool clickable)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, !clickable);
    // Must be set before the interface is checked below, since the factory chooses the kind from
    // this policy. An interface is dropped when it is a static text on a chip now clickable, or a
    // button on one that no longer is.
    setFocusPolicy(clickable ? Qt::TabFocus : Qt::NoFocus);
    if (!clickable)
        unsetCursor();
    else
        setCursor(Qt::PointingHandCursor);
    // An interface made for the other kind goes: the next one asked is of the right kind.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(this);
        made && (made->role() == QAccessible::StaticText) == clickable)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void ScopeChip::setDetail(const QString &detail)
{
    // An unchanged detail costs no new layout or repaint.
    if (detail == m_detail)
        return;
    m_detail = detail;
    setAccessibleName(detail.isEmpty() ? m_label : m_label + QLatin1Char(' ') + detail);
    updateGeometry();
    update();
}

QColor ScopeChip::fillColor() const
{
    if (m_colors)
        return m_colors->background.in(*this);
    QColor fill = design::AccentPalette::of(environment().accent.value()).accent.in(*this);
    fill.setAlphaF(0.12);
    return fill;
}

QColor ScopeChip::symbolColor() const
{
    return m_colors ? m_colors->dot.in(*this) : design::AccentPalette::of(environment().accent.value()).deep.in(*this);
}

// Adds up the steps of paintContent(): padding 10, symbol 11, gap 6, label, padding 10, then gap 6
// and the detail if there is one. A label of 50 gives 87, and a detail of 20 brings it to 113.
// Measure with the fonts used for drawing.
QSize ScopeChip::sizeHint() const
{
    int width = 10 + 11 + 6 + QFontMetrics(Type::detailStrong.font()).horizontalAdvance(m_label) + 10;
    if (!m_detail.isEmpty())
        width += 6 + QFontMetrics(Type::caption.font()).horizontalAdvance(m_detail);
    return {width, 28};
}

void ScopeChip::paintContent(QPainter &painter, const QRectF &rect)
{
    painter.fillPath(design::continuousRoundedRect(rect, design::Radius::control), fillColor());
    qreal x = rect.left() + 10;
    design::Icons::paint(painter, QRectF(x, rect.center().y() - 5.5, 11, 11), m_symbol, symbolColor());
    x += 11 + 6;
    painter.setFont(Type::detailStrong.font());
    painter.setPen(m_colors ? m_colors->foreground.in(*this) : Theme::ink().in(*this));
    const int labelWidth = QFontMetrics(Type::detailStrong.font()).horizontalAdvance(m_label);
    painter.drawText(QRectF(x, rect.top(), labelWidth + 1, rect.height()), Qt::AlignVCenter | Qt::AlignLeft, m_label);
    if (m_detail.isEmpty())
        return;
    x += labelWidth + 6;
    painter.setFont(Type::caption.font());
    painter.setPen(Theme::inkSecondary().in(*this));
    painter.drawText(QRectF(x, rect.top(), rect.right() - x, rect.height()), Qt::AlignVCenter | Qt::AlignLeft,
                     m_detail);
}

} // namespace pelko::ui::nextsearch
