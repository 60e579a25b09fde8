/*
 * Turns priority sites into their stored JSON and back, and works out a site's state after a feed
 * look-up. A key renamed in toJson must be renamed in fromJson too, or sites already stored lose
 * that field or fail to decode.
 */
#include "model/PrioritySite.h"

namespace pelko {

PrioritySite PrioritySite::afterLookup(Lookup outcome, const QUrl &foundFeed) const
{
    PrioritySite next = *this;
    switch (outcome) {
    case Lookup::found:
        // foundFeed is stored as given: with `found`, a caller must pass the feed, since the
        // default argument would leave a feed that is set but empty.
        next.feed = foundFeed;
        next.checked = true;
        break;
    case Lookup::noneFound:
        next.feed.reset();
        next.checked = true;
        break;
    case Lookup::failed: break; // the last known state stands; the site is asked again at the next search
    }
    return next;
}

Decoded<PrioritySite> PrioritySite::fromJson(const QJsonValue &value)
{
    JsonReader in(value);
    PrioritySite site;
    site.address = in.required<QString>("address");
    site.feed = in.optional<QUrl>("feed");
    site.checked = in.required<bool>("checked");
    site.ownNetwork = in.optional<bool>("ownNetwork").value_or(false);
    return in.finish(std::move(site));
}

QJsonObject PrioritySite::toJson() const
{
    JsonWriter out;
    out.add("address", address).add("feed", feed).add("checked", checked);
    if (ownNetwork)
        out.add("ownNetwork", true);
    return out.object();
}

QByteArray PrioritySite::encodeList(const QList<PrioritySite> &sites)
{
    return QJsonDocument(encodeJson(sites).toArray()).toJson(QJsonDocument::Compact);
}

Decoded<QList<PrioritySite>> PrioritySite::decodeList(const QByteArray &json)
{
    return decodeJsonBytes<QList<PrioritySite>>(json);
}

} // namespace pelko
