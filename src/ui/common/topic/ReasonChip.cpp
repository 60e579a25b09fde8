/*
 * Blends a pill's text and fill between two looks through one animated number from 0 to 1. setOn()
 * stores the state and starts the tween, whose callback asks for a repaint, and the two colour
 * functions handed to the pill read the tween's value when they are called. The stored state
 * therefore changes at once while the colours follow.
 */
#include "ui/common/topic/ReasonChip.h"

#include "design/AccentPalette.h"
#include "design/Color.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "design/Type.h"
#include "model/AccentTheme.h"
#include "platform/Motion.h"

namespace pelko::ui::common {

using namespace design;

ReasonChip::ReasonChip(const Environment &env, const QString &tag, const QString &label, QWidget *parent)
    : PillButton(env, Shape::capsule(), label, {}, parent), m_tag(tag), m_look(new Tween(
                                                                            0.0, [this] { update(); }, this))
{
    const AccentState &accent = env.accent;
    Look look;
    look.font = design::Type::detailStrong.font();
    look.height = 28;
    look.padding = 12;
    look.text = [this, &accent](const QWidget &w) {
        return mixed(Theme::ink().in(w), AccentPalette::of(accent.value()).deep.in(w), m_look->real());
    };
    look.fill = [this, &accent](const QWidget &w) {
        QColor wash = AccentPalette::of(accent.value()).accent.in(w);
        // Scales the accent's own alpha instead of replacing it: an opaque accent gives a wash of
        // 0.16, one at alpha 0.5 gives 0.08.
        wash.setAlphaF(wash.alphaF() * onWash);
        return mixed(Theme::fill().in(w), wash, m_look->real());
    };
    setLook(std::move(look));
}

void ReasonChip::setOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    m_look->animateTo(on ? 1.0 : 0.0, isVisible() ? environment().motion.control() : platform::MotionCurve{});
}

qreal ReasonChip::look() const
{
    return m_look->real();
}

bool ReasonChip::isMoving() const
{
    return m_look->running();
}

} // namespace pelko::ui::common
