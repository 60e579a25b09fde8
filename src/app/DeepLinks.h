#pragma once

#include "app/AppSection.h"

#include <QString>
#include <QUuid>

#include <optional>

namespace pelko {
class TopicList;
}

namespace pelko::app {

// Links of Pelko's own scheme, as the widget and the desktop open them:
//   pelko://inbox           the inbox
//   pelko://program         the week's program
//   pelko://complete-week   the program, and a search unless one runs
//   pelko://topic/<uuid>    the section where that topic lives, with the topic selected
// The link is read as written: the scheme and the host are compared exactly (a URL parser
// would lower-case them); only the scheme, the host and, for "topic", the last path component
// count. Anything else is ignored.
struct DeepLink {
    AppSection section = AppSection::inbox; // the section to show
    std::optional<QUuid> topic;             // the topic to select
    bool search = false;                    // start a search unless one runs

    bool operator==(const DeepLink &) const = default;

    // What `link` asks for, or nothing when the link is to be ignored.
    static std::optional<DeepLink> interpret(const QString &link, const TopicList &topics);

    // The scheme and the host of a link exactly as written; nothing when either is missing.
    struct Parts {
        QString scheme;
        QString host;
        QString lastPathComponent;
    };
    static std::optional<Parts> split(const QString &link);
};

} // namespace pelko::app
