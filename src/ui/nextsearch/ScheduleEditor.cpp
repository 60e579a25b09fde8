/*
 * Lays out a small form with a title, the weekday chips and a labelled time field, and hands the
 * same preferences to both controls, keeping no schedule of its own.
 */
#include "ui/nextsearch/ScheduleEditor.h"

#include "design/Metrics.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "ui/common/schedule/ScheduleFields.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace pelko::ui::nextsearch {

using design::Theme;
using design::Type;

ScheduleEditor::ScheduleEditor(const design::Environment &env, Preferences &preferences, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("scheduleEditorForm"));
    setFixedWidth(260);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(design::Space::row);
    auto *title = new QLabel(tr("Passages du pelko"), this);
    title->setFont(Type::bodyBold.font());
    column->addWidget(title);
    m_days = new common::WeekdayChips(env, preferences, this);
    column->addWidget(m_days);
    auto *timeRow = new QHBoxLayout;
    auto *hour = new QLabel(tr("Heure"), this);
    hour->setFont(Type::detail.font());
    timeRow->addWidget(hour);
    timeRow->addStretch(1);
    // The stretch before it pushes the field to the right edge. The visible label is a separate
    // widget with no buddy link to the field, so the field gets an accessible name of its own.
    m_time = common::searchTimeField(env, preferences, this);
    m_time->setAccessibleName(tr("Heure de la fouille"));
    timeRow->addWidget(m_time);
    column->addLayout(timeRow);
}

} // namespace pelko::ui::nextsearch
