#pragma once

#include "reading/AccessGate.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

#include <qcoro/qcorotask.h>

class QNetworkAccessManager;

namespace pelko {

// The title a web page declares, for a link that came without one (a share, a capture): one GET of the page's
// first 64 KiB, then its Open Graph title or else its title element. Never reports an error:
// anything that goes wrong gives nothing and the caller falls back to the host name.
namespace PageTitle {

inline constexpr qint64 kReadCap = 65'536; // bytes looked at, whatever the server sends
inline constexpr int kTimeoutMs = 4'000;   // the whole request, redirects included

// Fetches `url` when `gate` lets it through (an http/https link with a host on no closed site,
// on a public address; anything else gives nothing without a request). Redirects are followed
// only to links the gate lets through, never from https down to http. A status that
// is not a redirect is read like any page (an error page gives its own title); no answer
// within `timeoutMs` gives nothing.
QCoro::Task<std::optional<QString>> fetch(QNetworkAccessManager *manager, QUrl url, AccessGate gate = {},
                                          int timeoutMs = kTimeoutMs);

// The title in the first kReadCap bytes of a page. Bytes cut inside a UTF-8 sequence lose that
// broken end; a page that is not UTF-8 at all is read as Latin-1.
std::optional<QString> fromBytes(const QByteArray &bytes);

// The title declared in a page's text: the Open Graph title (property before content, in one
// meta tag) or else the title element; the first whose cleaned text is not empty.
std::optional<QString> find(const QString &text);

// "&#39;" -> "’", "&quot;" -> '"', then "&amp;" -> "&" (last, so "&amp;quot;" reads "&quot;"),
// then trimmed. No other reference is decoded.
QString clean(QString title);

} // namespace PageTitle

} // namespace pelko
