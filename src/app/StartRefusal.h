#pragma once

#include <QString>

namespace pelko::app {

// Each says why in a window when a display can show one (closed, the process ends), else in a
// desktop notification, and always in a line on the terminal.

// Tells the person that Pelko does not start because other accounts may write in its data folder
// `folder` (they could change the topics, or plant a lock that keeps Pelko from starting): a
// desktop notification and a line on the terminal, in the interface's language, saying what to
// do. `problem` is the English reason for the log. Waits a few seconds at most for the
// notification server; the code to exit with.
int refuseStart(const QString &folder, const QString &problem);
// Tells the person, the same way, that Pelko does not start because another Pelko runs on the
// data folder `folder` but did not answer (it is still starting, or hangs): two never run on one
// folder.
int refuseSecondStart(const QString &folder, const QString &problem);
// Tells the person that Pelko does not start because it cannot use its data folder `folder`: the
// system's `error` opening, making or locking it (a file at its name, no right to write, a disk
// read-only or full), in the person's words.
int refuseUnusableFolder(const QString &folder, int error, const QString &problem);

} // namespace pelko::app
