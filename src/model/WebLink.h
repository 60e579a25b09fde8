#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace pelko {

// The one rule for links that leave the machine: only an absolute http or https link with a
// host is fetched, opened or stored as a web link. Everything else (file:, qrc:, data:,
// javascript:, relative or host-less links) is refused, wherever the link comes from.
bool isWebLink(const QUrl &url);

// The web link that a text names (surrounding white space ignored), or nothing when the text is
// not an absolute http or https link with a host.
std::optional<QUrl> webLink(const QString &text);

} // namespace pelko
