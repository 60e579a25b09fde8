#pragma once

#include "reading/AccessGate.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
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

// Sends a GET of `request` with `manager` when `gate` lets its link through; every redirect is
// asked of the gate too and is followed only to a link it lets through, never from https down to
// http (a refused redirect ends the transfer with OperationCanceledError). Nothing when the
// gate refuses the link itself or there is no manager: the network layer never sees it.
QNetworkReply *sendThroughGate(QNetworkAccessManager *manager, QNetworkRequest request, const AccessGate &gate);

// Sends `request` through `gate` (sendThroughGate) and reads it with readCapped. A request that
// the gate refuses never reaches the network (error ProtocolUnknownError, status 0).
QCoro::Task<WebResponse> webGet(QNetworkAccessManager *manager, QNetworkRequest request, qint64 cap,
                                AccessGate gate = {});

} // namespace pelko
