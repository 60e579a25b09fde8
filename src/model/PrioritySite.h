#pragma once

#include "model/Json.h"

#include <QUrl>

#include <optional>

namespace pelko {

// A trusted site of the territory: its address in normal form (lower-case host without
// "www.", then the path without trailing slashes; no scheme), the address of its news feed
// when one is known, whether the feed look-up has given a final answer, and whether the person
// said the site lies on their own network (a machine at home or at work: only then may its
// host resolve to a private or loopback address when it is read).
// Identified by its address; equal when all fields are equal.
// JSON: {"address": "...", "feed": "...", "checked": true, "ownNetwork": true}; "feed" is left
// out when there is none, and a missing or null "feed" reads as none; "ownNetwork" is written
// only when set (older versions ignore it) and reads as false when missing; "address" and
// "checked" are required.
struct PrioritySite {
    QString address;
    std::optional<QUrl> feed;
    bool checked = false;
    bool ownNetwork = false;

    const QString &id() const { return address; }

    // How a feed look-up ended. Only found and noneFound are final: after a failure (no
    // network, a server error) the site stays unchecked and is looked up again next time.
    enum class Lookup { found, noneFound, failed };
    // This site after a look-up; `foundFeed` is the feed when the look-up found one.
    PrioritySite afterLookup(Lookup outcome, const QUrl &foundFeed = {}) const;
    // Not yet answered: a search looks it up before anything else.
    bool needsLookup() const { return !checked; }

    static Decoded<PrioritySite> fromJson(const QJsonValue &value);
    QJsonObject toJson() const;
    bool operator==(const PrioritySite &) const = default;

    // The settings' stored form of a list: a compact JSON array in list order.
    static QByteArray encodeList(const QList<PrioritySite> &sites);
    static Decoded<QList<PrioritySite>> decodeList(const QByteArray &json);
};

} // namespace pelko
