/*
 * Draws one selectable score with its two marks at fixed places inside a fixed-size widget.
 * setChosen() keeps the selection in m_chosen, mirrors it into the button's checked state and
 * starts the tween whose value ring() turns into the ring's stroke width. Clearing the chip chosen
 * before is left to the caller. Focus that arrives by Tab is passed on to the chosen sibling.
 */
#include "ui/common/topic/ScoreChip.h"

#include "design/Metrics.h"
#include "design/ScoreBadge.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "design/Type.h"
#include "platform/Motion.h"
#include "platform/PlainToolTip.h"

#include <QFocusEvent>
#include <QPainter>

namespace pelko::ui::common {

using namespace design;

ScoreChip::ScoreChip(const Environment &env, qint64 score, Gallery gallery, bool judges, QWidget *parent)
    : ActionButton(env, Shape::rounded(11), parent), m_score(score), m_gallery(gallery), m_judges(judges),
      m_ring(new Tween(
          0.0, [this] { update(); }, this))
{
    setFixedSize(sizeHint());
    setToolTip(judges ? tr("La note du pelko") : platform::plainToolTip(tr("%1 sur 10").arg(score)));
    setAccessibleName(tr("%1 sur 10").arg(score));
    // One choice among the eleven: radio buttons for assistive technologies (and the arrow keys).
    setCheckable(true);
    setAutoExclusive(true);
}

void ScoreChip::setChosen(bool chosen)
{
    if (m_chosen == chosen)
        return;
    m_chosen = chosen;
    // Qt refuses to uncheck the checked button of an auto-exclusive group, so a chip cleared first
    // stays checked until another is checked. The ring and isChosen() follow m_chosen and do not
    // depend on that order.
    setChecked(chosen);
    // The ring comes and goes with the selection animation (none before the chip is on screen).
    m_ring->animateTo(chosen ? 1.0 : 0.0, isVisible() ? environment().motion.control() : platform::MotionCurve{});
}

void ScoreChip::focusInEvent(QFocusEvent *event)
{
    const bool tabbed = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    // Focus from a click or an arrow key stays here. The chosen chip fails this test itself, so
    // the hand-over cannot loop.
    if (tabbed && !m_chosen && parentWidget()) {
        const auto siblings = parentWidget()->findChildren<ScoreChip *>(Qt::FindDirectChildrenOnly);
        for (ScoreChip *chip : siblings) {
            if (chip->isChosen()) {
                chip->setFocus(event->reason());
                return;
            }
        }
    }
    ActionButton::focusInEvent(event);
}

qreal ScoreChip::ring() const
{
    return std::clamp(m_ring->real(), 0.0, 1.0);
}

QSize ScoreChip::sizeHint() const
{
    // Room for the ring around the chip and the judge's dot under it.
    return QSize(int(side + 2 * ringGrowth), int(side + 2 * ringGrowth + 8));
}

void ScoreChip::paintContent(QPainter &painter, const QRectF &)
{
    const QRectF chip(ringGrowth, ringGrowth, side, side);
    if (m_score == 0) {
        painter.fillPath(continuousRoundedRect(chip, 11), Theme::fill().in(*this));
        painter.setFont(design::Type::panelTitle.font());
        painter.setPen(Theme::inkSecondary().in(*this));
        painter.drawText(chip, Qt::AlignCenter, QStringLiteral("0"));
    } else {
        ScoreBadge::paint(painter, chip, ScoreBadge::Look{m_score, false, false}, schemeOf(*this), -1, false);
    }
    if (const qreal width = 2 * ring(); width > 0) {
        const QRectF around = chip.adjusted(-ringGrowth, -ringGrowth, ringGrowth, ringGrowth);
        painter.strokePath(continuousRoundedRect(insetForStroke(around, width), design::Radius::large),
                           QPen(Theme::ink().in(*this), width));
    }
    if (m_judges) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::inkSecondary().in(*this));
        // The chip spans 3 to 37 vertically, so the dot lies from 41 to 45: under the ring's box,
        // which ends at 40, and inside the widget's height of 48.
        painter.drawEllipse(QRectF(chip.center().x() - 2, chip.bottom() + 8 - 4, 4, 4));
    }
}

} // namespace pelko::ui::common
