/*
 * Draws the project row of the share sheet and reports taps on it. A tap does not change the row
 * itself: it emits `picked` with the choice worked out by afterTap, and the chips change when
 * setSelection is called. That call also sets the state against which the next tap is judged. Each
 * chip runs a tween between 0 and 1 that blends its resting and chosen colours.
 */
#include "share/ProjectChips.h"

#include "design/Color.h"
#include "design/ElidedLabel.h"
#include "design/FlowLayout.h"
#include "design/GalleryColors.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "design/Type.h"
#include "platform/Motion.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace pelko::share {

using design::GalleryColors;
using design::Theme;
using design::Type;

namespace {

QFont chipFont()
{
    return design::Type::label.font();
}

const GalleryColors &green()
{
    // Built on the first call and shared by the chips; each chip takes its actual colours from it
    // with in(*this) while painting.
    static const GalleryColors colors = GalleryColors::of(Gallery::stack);
    return colors;
}

} // namespace

ProjectChip::ProjectChip(const design::Environment &env, const QString &name, QWidget *parent)
    : ActionButton(env, Shape::capsule(), parent), m_name(name), m_look(new design::Tween(
                                                                     0.0, [this] { update(); }, this))
{
    setFont(chipFont());
    setAccessibleName(name);
    // The chosen state is m_chosen, set from outside. A checkable button would toggle itself on
    // each click and drift away from the selection.
    setCheckable(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ProjectChip::setChosen(bool chosen)
{
    if (m_chosen == chosen)
        return;
    m_chosen = chosen;
    setAccessibleDescription(chosen ? tr("Choisi") : QString());
    m_look->animateTo(chosen ? 1.0 : 0.0, isVisible() ? environment().motion.control() : platform::MotionCurve{});
    // The dot adds 6 + 5 = 11 to the size hint, so the layout has to ask for it again.
    updateGeometry();
}

QString ProjectChip::shownName() const
{
    // At a width of 100 the name gets 100 - 10 - 10 = 80 at rest and 69 when chosen; below the
    // fixed parts the width is held at 0.
    const qreal lead = padding + (m_chosen ? dotSize + dotGap : 0);
    return QFontMetricsF(font()).elidedText(m_name, Qt::ElideRight, std::max<qreal>(0, width() - lead - padding));
}

QSize ProjectChip::sizeHint() const
{
    const qreal text = QFontMetricsF(font()).horizontalAdvance(m_name);
    const qreal lead = padding + (m_chosen ? dotSize + dotGap : 0);
    // Rounded up, because a width even a fraction too small would make shownName() cut a name that
    // should fit.
    return QSize(int(std::ceil(lead + text + padding)), int(height));
}

QSize ProjectChip::minimumSizeHint() const
{
    // Room for a letter and the ellipsis.
    const QFontMetricsF metrics(font());
    const qreal text = metrics.horizontalAdvance(m_name.left(1)) + metrics.horizontalAdvance(QChar(0x2026));
    const qreal lead = padding + (m_chosen ? dotSize + dotGap : 0);
    // A very short name can be narrower than its first letter with an ellipsis; taking the smaller
    // keeps the minimum from exceeding the size hint.
    return QSize(std::min(sizeHint().width(), int(std::ceil(lead + text + padding))), int(height));
}

void ProjectChip::paintContent(QPainter &painter, const QRectF &rect)
{
    const qreal t = m_look->real();
    painter.fillPath(design::capsule(rect), design::mixed(Theme::fill().in(*this), green().background.in(*this), t));
    qreal x = rect.left() + padding;
    // The dot and its room follow m_chosen, not t: when chosen the dot fades in, and when released
    // it goes at once while the colours are still blending.
    if (m_chosen) {
        const QRectF dot(x, rect.center().y() - dotSize / 2, dotSize, dotSize);
        const QColor fill = design::withOpacity(green().dot.in(*this), t);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(dot);
        x += dotSize + dotGap;
    }
    painter.setFont(font());
    painter.setPen(design::mixed(Theme::ink().in(*this), green().foreground.in(*this), t));
    // shownName() measures against width() with the same lead and padding as here, so the two
    // calculations must change together.
    painter.drawText(QRectF(x, rect.top(), rect.right() - padding - x, rect.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     shownName());
}

ProjectChips::ProjectChips(const design::Environment &env, const QStringList &projects, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(headingGap);
    auto *heading =
        new design::ElidedLabel(tr("Pour quel projet ?"), Type::label.font(), Theme::inkSecondary(), 1, this);
    column->addWidget(heading);
    auto *row = new QWidget(this);
    auto *flow = new design::FlowLayout(row);
    flow->setWrapping(false);
    flow->setHorizontalSpacing(spacing);
    for (const QString &name : shown(projects)) {
        auto *chip = new ProjectChip(env, name, row);
        flow->addWidget(chip);
        m_chips.append(chip);
        // m_selection is read at the time of the click, while the name is copied because the loop
        // variable is gone by then.
        connect(chip, &QAbstractButton::clicked, this, [this, name] { emit picked(afterTap(m_selection, name)); });
    }
    column->addWidget(row);
    setAccessibleName(tr("Pour quel projet ?"));
}

QStringList ProjectChips::shown(const QStringList &projects)
{
    return projects.mid(0, shownLimit);
}

std::optional<QString> ProjectChips::afterTap(const std::optional<QString> &current, const QString &tapped)
{
    // An empty optional never equals a string, so with no selection a tap always chooses.
    if (current == tapped)
        return std::nullopt;
    return tapped;
}

void ProjectChips::setSelection(const std::optional<QString> &project)
{
    // Kept even when no chip bears the name, as for a sixth project; a tap on a chip then chooses
    // that chip.
    m_selection = project;
    for (ProjectChip *chip : m_chips)
        chip->setChosen(project && *project == chip->name());
}

} // namespace pelko::share
