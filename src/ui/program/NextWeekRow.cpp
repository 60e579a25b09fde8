/*
 * Fills a selectable row of fixed height with badge, title and duration, once, from the topic it
 * copies. Selection and clicks belong to the base class; the accessible item asks for the selected
 * and keyboard states through callbacks, so no second copy has to be kept in step.
 */
#include "ui/program/NextWeekRow.h"

#include "design/AccessibleList.h"
#include "design/ElidedLabel.h"
#include "design/Metrics.h"
#include "design/ScoreBadge.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/DurationText.h"
#include "ui/program/InkText.h"

#include <QHBoxLayout>

namespace pelko::ui::program {

using namespace design;

NextWeekRow::NextWeekRow(const Environment &env, const Topic &topic, QWidget *parent)
    : SelectableRow(env, parent), m_topic(topic)
{
    setObjectName(QStringLiteral("nextWeekRow"));
    setAccessibleName(topic.title);
    design::tellAsListItem(
        this, [this] { return isSelected(); }, [this] { return hasKeyboard(); });
    setCornerRadius(radius);
    setRest(Theme::surfaceLow());
    setFixedHeight(height);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(design::Space::row, 0, design::Space::row, 0);
    layout->setSpacing(design::Space::row);
    layout->addWidget(
        new ScoreBadge(env, topic.score, topic.gallery, badgeSize, false, topic.readLevel == ReadLevel::none, this));
    auto *title = new ElidedLabel(topic.title, design::Type::leadStrong.font(), Theme::ink(), 1, this);
    // The title takes the spare width and is the part that gives way in a narrow row.
    title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    layout->addWidget(title, 1, Qt::AlignVCenter);
    auto *duration = new InkText(durationText(topic.minutes), Theme::captionFont(), Theme::inkTertiary(),
                                 Qt::AlignRight | Qt::AlignVCenter, this);
    // Fixed at the hint so the title cannot squeeze it. Measured once, which holds because the
    // duration text is not changed afterwards.
    duration->setFixedWidth(duration->sizeHint().width());
    layout->addWidget(duration);
}

} // namespace pelko::ui::program
