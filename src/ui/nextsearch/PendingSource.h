#pragma once

#include "design/SourceBadge.h"
#include "model/Topic.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <optional>

namespace pelko::ui::nextsearch::PendingSource {

// The host of the item's link with every "www." taken out; "" for an idea or a link without host.
QString host(const Topic &topic);
QString host(const QUrl &link);

struct Badge {
    design::SourceBadge::Kind kind;
    QString label; // "" for the idea's light bulb
    bool operator==(const Badge &) const = default;
};

// The badge: an idea's light bulb, a video, photo-network or code-hosting mark, "PDF", or the
// host's first letter.
Badge badge(const Topic &topic);

// What the search does with a site it cannot read as it stands.
struct Note {
    QString title;
    QString text;
    bool warns = false;
    bool operator==(const Note &) const = default;
};
std::optional<Note> note(const Topic &topic);

// "Idée · ajouté hier", "lwn.net · ajouté à 9:05"…
QString caption(const Topic &topic, const QDateTime &now, const QTimeZone &zone = QTimeZone::systemTimeZone());

} // namespace pelko::ui::nextsearch::PendingSource
