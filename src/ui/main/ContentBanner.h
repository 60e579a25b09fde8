#pragma once

#include "agent/EngineAgent.h"
#include "model/Schedule.h"
#include "model/file/TopicFileSync.h"
#include "search/SearchEngine.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace pelko::ui::main {

// The one banner above the content, or none, chosen anew from the live state; the first case
// that holds wins:
//   1. the last save of the topics failed (nothing is lost: the file on disk is the last good one);
//   2. the topic file could not be read and was kept aside (until the person closes the banner);
//   3. sample data are shown (demo or judging preview);
//   4. the last search failed;
//   5. the agent of the search is not ready;
//   6. a scheduled search was missed (the phase is idle).
struct BannerChoice {
    enum class Kind { error, info };
    // What a control does; the content area carries it out.
    enum class Does {
        retrySave,      // save the topic file again
        openFolder,     // show the folder that holds the file named in the banner
        forgetSetAside, // close the set-aside banner for this session
        leaveDemo,      // back to the person's own topics
        dismissFailure, // the phase back to idle
        searchNow,      // a search with the current agent
        searchWith,     // a search with `otherAgent`, this time
        reconnect,      // the phase back to idle, then the settings on "Lancement"
    };
    struct Control {
        QString label;
        Does does;
        bool operator==(const Control &) const = default;
    };

    Kind kind = Kind::info;
    QString title;
    QString message;
    std::optional<Control> link;   // the quiet text link
    std::optional<Control> action; // the capsule button
    std::optional<EngineAgent> otherAgent;
    QString folder; // the folder openFolder shows

    struct Inputs {
        QString saveError;    // empty: the last save succeeded
        QString topicFile;    // the topic file
        QString setAsidePath; // empty: nothing was kept aside, or the person closed the banner
        TopicFileSync::SetAside setAsideReason = TopicFileSync::SetAside::unreadable;
        QStringList conflictTitles;    // changedOnBothSides: the topics whose later change was kept
        bool fileBeingWritten = false; // another program is still writing it: the list waits
        bool demo = false;
        bool preview = false;
        SearchPhase phase;
        std::function<bool(EngineAgent)> isReady; // whether an agent can be used now
        std::optional<QDateTime> lastSearch;
        Schedule schedule;
        QDateTime now;
    };

    static std::optional<BannerChoice> choose(const Inputs &inputs);

    bool operator==(const BannerChoice &) const = default;
};

} // namespace pelko::ui::main
