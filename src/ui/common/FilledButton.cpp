/*
 * Draws a bold title on the accent's colour and sizes itself around it. The title is kept as the
 * button's own text, which measuring and painting both read. The accent and the enabled state are
 * looked up at each paint, so a change in either only has to ask for a repaint.
 */
#include "ui/common/FilledButton.h"

#include "design/AccentPalette.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "model/AccentTheme.h"

#include <QEvent>
#include <QPainter>

namespace pelko::ui::common {

using design::Theme;

FilledButton::FilledButton(const design::Environment &env, const QString &title, qreal fontSize, int height,
                           QWidget *parent)
    : design::ActionButton(env, Shape::rounded(8), parent), m_fontSize(fontSize)
{
    setText(title);
    setAccessibleName(title);
    setFocusPolicy(Qt::StrongFocus);
    setFixedHeight(height);
    connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
}

void FilledButton::setTitle(const QString &title)
{
    setText(title);
    setAccessibleName(title);
    // The width comes from the text, so the layout has to ask for the size hint again.
    updateGeometry();
    update();
}

QSize FilledButton::sizeHint() const
{
    // Must stay the font paintContent() draws with, or the padding would no longer be even; a
    // title 60 wide gives 60 + 28 = 88.
    const QFontMetrics metrics(Theme::systemFont(m_fontSize, QFont::Bold));
    return {metrics.horizontalAdvance(text()) + 28, height()};
}

void FilledButton::paintContent(QPainter &painter, const QRectF &rect)
{
    painter.setOpacity(isEnabled() ? 1.0 : 0.4);
    painter.fillPath(design::continuousRoundedRect(rect, 8),
                     design::AccentPalette::fixedColor(environment().accent.value()));
    painter.setFont(Theme::systemFont(m_fontSize, QFont::Bold));
    painter.setPen(Theme::onAccent());
    painter.drawText(rect, Qt::AlignCenter, text());
}

void FilledButton::changeEvent(QEvent *event)
{
    ActionButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        update();
}

} // namespace pelko::ui::common
