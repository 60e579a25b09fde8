#pragma once

#include "reading/AccessGate.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

class QNetworkAccessManager;

namespace pelko {

// The browser Pelko introduces itself as when it reads pages and feeds, so that sites serve the
// page a person would see.
inline constexpr char kBrowserUserAgent[] = "Mozilla/5.0 (X11; Linux x86_64; rv:133.0) Gecko/20100101 Firefox/133.0";

// A GET request for a web link (see isWebLink): redirects are followed only when they keep to
// http/https and never go from https down to http; `timeoutMs` (> 0) ends a transfer that
// stalls that long. Nothing for a link that is not a web link, so no other scheme ever
// reaches the network layer.
std::optional<QNetworkRequest> webRequest(const QUrl &url, int timeoutMs);

// What one GET gave.
struct WebResponse {
    // The reply's error (a transport failure, or the error of a status outside 2xx); NoError when
    // the body was only cut at the cap.
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;         // HTTP status code, 0 when no response came
    QByteArray body;        // at most the cap
    bool truncated = false; // the body went past the cap and the transfer was stopped there
    bool refused = false;   // the gate or the address policy refused a link: nothing was sent for it
                            // (a name without address is no refusal: HostNotFoundError, tried again later)
    QUrl finalUrl;          // the address after redirects
    QByteArray contentType; // the "Content-Type" header as sent

    // A response arrived with a status in 200..299 and no transport error.
    bool ok() const { return error == QNetworkReply::NoError && status >= 200 && status <= 299; }
};

// Reads the body of `reply` as it arrives and stops the transfer as soon as more than `cap`
// bytes came (keeping the first `cap`). Takes ownership of the reply (deleted later).
QCoro::Task<WebResponse> readCapped(QNetworkReply *reply, qint64 cap);

// A body cut at a byte cap may end inside a UTF-8 sequence: the bytes without that broken end,
// so the cut never makes the whole text undecodable.
QByteArray withoutCutSequence(QByteArray body);

// What a caller may add to one web read.
struct WebGetHooks {
    // Called with the reply of every request as it is sent (each redirect hop, each address
    // tried), so that the caller can end it early (its own time-out, a cancel): an aborted
    // reply ends the read.
    std::function<void(QNetworkReply *)> onSend;
    // Asked before each request; true ends the read without sending it (OperationCanceledError).
    std::function<bool()> stopped;
};

// The most redirects one read follows.
inline constexpr int kMaxRedirects = 10;

// Reads `request`'s link with a GET through `manager`, the way every reader of the web does:
//   - the gate decides first (web links only, off the closed sites); a link it refuses never
//     reaches the network;
//   - the host is resolved once through the manager's AddressPolicy and every address is checked
//     (a host on the person's own network is refused unless the gate says the person put it
//     there); the connection goes to a checked address, the name kept in the Host header and
//     for TLS (certificate and server name), so a name that answers differently the second time
//     cannot lead the connection elsewhere;
//   - redirects are followed here, at most kMaxRedirects, each hop asked of the gate and the
//     policy like the first, never from https down to http; a refused hop ends the read with
//     OperationCanceledError and `refused` set;
//   - cookies live for the one read only (a site may set one on a redirect), never shared
//     between reads nor between sites that share an address;
//   - the body is read with readCapped.
// `finalUrl` is the address after redirects, by name.
QCoro::Task<WebResponse> webGet(QNetworkAccessManager *manager, QNetworkRequest request, qint64 cap,
                                AccessGate gate = {}, WebGetHooks hooks = {});

} // namespace pelko
