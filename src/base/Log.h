#pragma once

// Pelko's log: one logging category per layer of the code, so a run can turn an area's lines on
// or off (QT_LOGGING_RULES="pelko.search.info=false"). Every category shows warnings and info
// lines; debug lines are off unless a rule turns them on.
//
// A line reads "pelko: <area or step>: <what happened>": the message starts with its area or
// step ("topics: cannot save …") and the programs' log format (installLogFormat) writes the
// "pelko: " in front of the lines of these categories.

#include <QLoggingCategory>
#include <QString>

namespace pelko {

Q_DECLARE_LOGGING_CATEGORY(lcTopics)   // pelko.topics: the topics, their file and the records (model)
Q_DECLARE_LOGGING_CATEGORY(lcAgent)    // pelko.agent: agent tools, their setup and processes
Q_DECLARE_LOGGING_CATEGORY(lcReading)  // pelko.reading: web fetches, pages and files read
Q_DECLARE_LOGGING_CATEGORY(lcJudging)  // pelko.judging: the judge, learning, reading briefs
Q_DECLARE_LOGGING_CATEGORY(lcSearch)   // pelko.search: the search engine and its steps
Q_DECLARE_LOGGING_CATEGORY(lcPlatform) // pelko.platform: the desktop layers (settings, keys, D-Bus)
Q_DECLARE_LOGGING_CATEGORY(lcDesign)   // pelko.design: fonts, pictures, animations
Q_DECLARE_LOGGING_CATEGORY(lcApp)      // pelko.app: language, notifications, the application's services
Q_DECLARE_LOGGING_CATEGORY(lcShell)    // pelko.shell: the window, the tray and links coming in
Q_DECLARE_LOGGING_CATEGORY(lcUi)       // pelko.ui: the screens
Q_DECLARE_LOGGING_CATEGORY(lcShare)    // pelko.share: the share helper and the shared items it leaves
Q_DECLARE_LOGGING_CATEGORY(lcWidget)   // pelko.widget: the desktop widget and what it is given

namespace log {

// The line written for a message of the given category: "pelko: " and the message for Pelko's
// own categories, the message as it is for any other (Qt's own).
QString line(const char *category, const QString &message);

// Makes the process write Pelko's lines as line() says; other lines keep Qt's own format. Each
// program calls it once, before it logs anything.
void installLogFormat();

// Text from outside (an agent's answer, a page, a server's error) as a log line may quote it: on
// one line (line breaks and other control characters become spaces) and cut after `limit`
// characters, the cut said at its end. Logs never keep a whole outside answer.
QString excerpt(const QString &outside, qsizetype limit = 300);

} // namespace log

} // namespace pelko
