#pragma once

#include <QString>

namespace pelko::app {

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

} // namespace pelko::app
