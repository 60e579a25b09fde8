/*
 * Maps each section, panel and sheet to a plain function that builds its widget. Nothing is built
 * here: the caller gets a function pointer and runs it later with the context and a parent. Most
 * entries are instances of make; the next search panel has its own function because it needs a
 * connection as well. Each lookup ends in a fallback, so the pointer returned is never null.
 */
#include "ui/main/ScreenRegistry.h"

#include "app/AppContext.h"
#include "app/Commands.h"
#include "design/ComingSoon.h"
#include "ui/feedback/FeedbackForm.h"
#include "ui/inbox/InboxScreen.h"
#include "ui/main/ShortcutsSheet.h"
#include "ui/nextsearch/NextSearchPanel.h"
#include "ui/onboarding/CalibrationSheet.h"
#include "ui/onboarding/OnboardingFlow.h"
#include "ui/program/ProgramScreen.h"
#include "ui/program/ShelfScreen.h"
#include "ui/report/ReportScreen.h"
#include "ui/settings/SettingsPanel.h"
#include "ui/territory/ReflexesSheet.h"
#include "ui/territory/TerritoryScreen.h"
#include "ui/updates/UpdateNotesSheet.h"

#include <QCoreApplication>

namespace pelko::ui::main {

namespace {

// The section is a template argument because a ScreenFactory is a bare function pointer and can't
// carry a captured value; the unnamed context is there to fit that signature.
template <app::AppSection section>
QWidget *soon(const app::AppContext &, QWidget *parent)
{
    return new design::ComingSoon(app::Sections::title(section), parent);
}

template <Panel panel>
QWidget *soon(const app::AppContext &, QWidget *parent)
{
    // Indexed by the panel's numeric value, so the order must follow the enumerators of Panel. The
    // macro only marks the names for translation; translate() looks them up under the same
    // context.
    const char *names[] = {QT_TRANSLATE_NOOP("ScreenRegistry", "Réglages"),
                           QT_TRANSLATE_NOOP("ScreenRegistry", "Calibrage"),
                           QT_TRANSLATE_NOOP("ScreenRegistry", "Prochaine fouille")};
    return design::ComingSoon::card(QCoreApplication::translate("ScreenRegistry", names[int(panel)]), parent);
}

QWidget *nextSearchPanel(const app::AppContext &context, QWidget *parent)
{
    auto *panel = new nextsearch::NextSearchPanel(context, parent);
    // The panel only signals that it wants to close; the commands object does the closing.
    QObject::connect(panel, &nextsearch::NextSearchPanel::closeRequested, &context.commands,
                     &app::Commands::closePanels);
    return panel;
}

} // namespace

ScreenFactory ScreenRegistry::section(app::AppSection section)
{
    using app::AppSection;
    switch (section) {
    case AppSection::inbox: return make<inbox::InboxScreen>;
    case AppSection::program: return make<program::ProgramScreen>;
    case AppSection::reserve: return make<program::ReserveScreen>;
    case AppSection::library: return make<program::LibraryScreen>;
    case AppSection::territory: return make<territory::TerritoryScreen>;
    case AppSection::report: return make<report::ReportScreen>;
    }
    // Reached only by a value outside the cases above.
    return soon<AppSection::inbox>;
}

ScreenFactory ScreenRegistry::panel(Panel panel)
{
    switch (panel) {
    case Panel::settings: return make<ui::settings::SettingsPanel>;
    case Panel::calibration: return make<onboarding::CalibrationSheet>;
    case Panel::nextSearch: return nextSearchPanel;
    }
    return soon<Panel::settings>;
}

ScreenFactory ScreenRegistry::sheet(Sheet sheet)
{
    switch (sheet) {
    case Sheet::shortcuts: return make<ShortcutsSheet>;
    case Sheet::feedback: return make<feedback::FeedbackForm>;
    case Sheet::releaseNotes: return make<updates::UpdateNotesSheet>;
    case Sheet::reflexes: return make<territory::ReflexesSheet>;
    }
    return make<ShortcutsSheet>;
}

ScreenFactory ScreenRegistry::onboarding()
{
    return make<onboarding::OnboardingFlow>;
}

} // namespace pelko::ui::main
