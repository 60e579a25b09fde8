/*
 * Builds a three-part form over the preferences and keeps it in step with them. Moving the slider
 * writes the weekly budget, and showBudget then reads the stored value back into both the figure
 * and the slider, as it does when the budget changes elsewhere. The day chips and the time field
 * are handed the preferences directly. The territory row is only a summary, recomputed on change
 * signals, with a button that leaves the settings for that section.
 */
#include "ui/settings/WatchPane.h"

#include "app/AppContext.h"
#include "app/AppSection.h"
#include "app/Commands.h"
#include "app/UiState.h"
#include "design/ElidedLabel.h"
#include "design/Metrics.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/DurationText.h"
#include "model/Preferences.h"
#include "ui/common/schedule/ScheduleEdits.h"
#include "ui/settings/SettingsForm.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace pelko::ui::settings {

using design::Theme;
using design::Type;

WatchPane::WatchPane(const app::AppContext &context, QWidget *parent) : QWidget(parent), m_context(context)
{
    Preferences &prefs = context.preferences;
    auto *form = SettingsForm::fill(this);

    // Ton temps.
    SettingsSection *time = form->addSection(tr("Ton temps"));
    auto *budget = new QWidget;
    auto *budgetColumn = new QVBoxLayout(budget);
    budgetColumn->setContentsMargins(0, 0, 0, 0);
    budgetColumn->setSpacing(design::Space::tight);
    m_budget = new design::ElidedLabel(QString(), Type::budgetFigure.font(), Theme::ink(), 1, budget);
    m_budget->setObjectName(QStringLiteral("budget"));
    budgetColumn->addWidget(m_budget, 0, Qt::AlignRight);
    auto *sliderRow = new QHBoxLayout;
    sliderRow->setSpacing(design::Space::small);
    sliderRow->addWidget(new design::ElidedLabel(tr("1 h"), Type::note.font(), Theme::inkSecondary(), 1));
    m_slider = new design::Slider(context.design, design::SliderStyle::stepped());
    m_slider->setFixedWidth(280);
    // The slider counts in minutes, 60 to 600 for the 1 h to 10 h written at its ends. The range
    // is set before valueChanged is connected, so that fitting the initial value into it cannot
    // overwrite the stored budget.
    m_slider->setRange(60, 600);
    m_slider->setSingleStep(60);
    m_slider->setPageStep(60);
    m_slider->setAccessibleName(tr("Temps de veille par semaine"));
    m_slider->setValueText([](int minutes) { return durationText(minutes); });
    connect(m_slider, &QAbstractSlider::valueChanged, this, [this](int minutes) {
        // ScheduleEdits works in hours, so 150 minutes is passed as 2.5. The direct showBudget
        // call puts the figure and the slider on the stored value whether or not the preferences
        // signal a change.
        m_context.preferences.setWeeklyMinutes(common::ScheduleEdits::budgetMinutes(minutes / 60.0));
        showBudget();
    });
    sliderRow->addWidget(m_slider);
    sliderRow->addWidget(new design::ElidedLabel(tr("10 h"), Type::note.font(), Theme::inkSecondary(), 1));
    budgetColumn->addLayout(sliderRow);
    time->addRow(new SettingsRow(tr("Temps de veille par semaine"),
                                 tr("Fixe la taille du programme : ce qui dépasse passe à la semaine suivante."),
                                 budget, SettingsRow::Control::below));
    connect(&prefs, &Preferences::weeklyMinutesChanged, this, &WatchPane::showBudget);
    // Needs both m_budget and m_slider, so it comes after the two are made.
    showBudget();

    // Passages du pelko.
    SettingsSection *runs = form->addSection(tr("Passages du pelko"));
    m_days = new common::WeekdayChips(context.design, prefs);
    runs->addRow(new SettingsRow(tr("Jours"), QString(), m_days));
    m_time = common::searchTimeField(context.design, prefs);
    m_time->setAccessibleName(tr("Heure"));
    runs->addRow(new SettingsRow(tr("Heure"),
                                 tr("Ton ordi doit être allumé ; sinon je te propose la fouille au réveil."), m_time));

    // Ce qu'il cherche.
    SettingsSection *territory = form->addSection(tr("Ce qu’il cherche"));
    auto *open = SettingsForm::button(context.design, tr("Ouvrir Ton territoire"));
    open->setObjectName(QStringLiteral("openTerritory"));
    connect(open, &QAbstractButton::clicked, this, [this] {
        // The section is asked for through the interface state, so this pane needs no link to the
        // main window that shows it.
        m_context.commands.closePanel(app::Panel::settings);
        m_context.ui.setRequestedSection(app::AppSection::territory);
    });
    m_territory = new SettingsRow(tr("Projets, sujets, rayon de fouille"), territorySummary(), open);
    territory->addRow(m_territory);
    // The connections below use this pane as their context, so they end with it and the lambda
    // never runs on a destroyed row.
    auto refreshSummary = [this] { m_territory->setHelp(territorySummary()); };
    connect(&prefs, &Preferences::projectsChanged, this, refreshSummary);
    connect(&prefs, &Preferences::projectDescriptionsChanged, this, refreshSummary);
    connect(&prefs, &Preferences::interestsChanged, this, refreshSummary);
}

QString WatchPane::budgetText() const
{
    return m_budget->text();
}

QString WatchPane::territorySummary() const
{
    const int projects = int(m_context.preferences.projectNames().size());
    const int interests = int(m_context.preferences.interests().size());
    // Each count is passed to tr as its number, which lets a translation choose the plural form: 3
    // projects and 12 interests read "3 projets · 12 sujets suivis".
    return tr("%n projets", nullptr, projects) + QStringLiteral(" · ") + tr("%n sujets suivis", nullptr, interests);
}

void WatchPane::showBudget()
{
    const int minutes = m_context.preferences.weeklyMinutes();
    m_budget->setText(durationText(minutes));
    // Blocks the slider's signals until the function returns. Otherwise setValue would run the
    // valueChanged handler, which writes the budget and calls showBudget again.
    const QSignalBlocker block(m_slider);
    // Hours go back to minutes by rounding, because a product such as 149.999 would be cut to 149
    // by a plain conversion.
    m_slider->setValue(int(std::lround(common::ScheduleEdits::sliderHours(minutes) * 60)));
}

QList<common::DayChip *> WatchPane::dayChips() const
{
    return m_days->chips();
}

} // namespace pelko::ui::settings
