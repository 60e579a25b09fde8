#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace pelko::app {
struct AppContext;
}
namespace pelko::design {
class ConfirmSheet;
}

namespace pelko::ui::main {

// Quitting while the topics could not all be saved (`error` says why): a sheet over the window of
// `over` says so and offers to quit anyway ("Quitter quand même"), to keep the topics in a copy
// beside the topic file ("Garder une copie") or to try again ("Réessayer", the default); "Annuler" and
// Escape stay. `quit` runs once the topics are saved or kept, or the person chose to lose them; a
// try or a copy that fails asks again, saying why. The sheet, which deletes itself once answered.
design::ConfirmSheet *askBeforeQuitting(const app::AppContext &context, QWidget *over, const QString &error,
                                        const std::function<void()> &quit);

} // namespace pelko::ui::main
