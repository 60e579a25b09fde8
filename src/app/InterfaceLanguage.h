#pragma once

#include "app/UiState.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QCoreApplication;
class QTranslator;

namespace pelko::base {
class KeyValueStore;
} // namespace pelko::base

namespace pelko::app {

// The languages whose string table ships with the application: French (the source language,
// which needs none) and every offered language whose compiled table is in the resources.
QStringList shippedLanguages();

// Loads the interface's string table at start: the person's choice when it ships, else the
// first of the system's languages that ships, else French. Installs the translator on `app`
// (which owns it), with Qt's own translations of its dialogs and buttons for that language when
// the system has them, records the language as the current one, makes the default QLocale that
// language's (the system's own when it speaks it) and returns its code. A table that fails to
// load leaves the interface in French.
QString installInterfaceLanguage(QCoreApplication &app, const base::KeyValueStore &store,
                                 const QStringList &systemLanguages);
QString installInterfaceLanguage(QCoreApplication &app, const base::KeyValueStore &store);

// Starts a new instance of the application so that a new language choice takes effect, and
// quits the running one only once the new process has started. The new process finds the id
// of this one in PELKO_RELAUNCHED_FROM, so it can wait for it to go, and the settings pane the
// person was in (PELKO_REOPEN_SETTINGS), so it opens there. Returns false, and quits nothing,
// when the new process could not be started.
struct Relaunch {
    QString program;
    QStringList arguments;
    std::function<void()> quit;               // called later on the main thread's event loop
    std::optional<SettingsPane> settingsPane; // the new instance opens its settings on it
};
Relaunch currentProcessRelaunch();
bool relaunch(const Relaunch &how);
bool relaunch();
// The settings pane a relaunch asked this process to open on, taken from the environment (so
// that a later process started from this one does not inherit it); nothing otherwise.
std::optional<SettingsPane> takeReopenedSettings();

} // namespace pelko::app
