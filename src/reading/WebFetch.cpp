#include "reading/WebFetch.h"

#include "model/WebLink.h"
#include "platform/core/Log.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QPointer>
#include <memory>

#include <qcoro/qcoronetworkreply.h>

namespace pelko {

std::optional<QNetworkRequest> webRequest(const QUrl &url, int timeoutMs)
{
    if (!isWebLink(url))
        return std::nullopt;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    if (timeoutMs > 0)
        request.setTransferTimeout(timeoutMs);
    return request;
}

namespace {

struct CapState {
    QByteArray body;
    qint64 cap = 0;
    bool truncated = false;
};

} // namespace

QCoro::Task<WebResponse> readCapped(QNetworkReply *replyPtr, qint64 cap)
{
    QPointer<QNetworkReply> reply(replyPtr);
    auto state = std::make_shared<CapState>();
    state->cap = qMax<qint64>(0, cap);

    // Drain what arrived; past the cap, keep the first `cap` bytes and stop the transfer.
    auto drain = [state](QNetworkReply *r) {
        if (state->truncated)
            return;
        state->body += r->readAll();
        if (state->body.size() > state->cap) {
            state->body.truncate(state->cap);
            state->truncated = true;
            r->abort(); // last statement: abort() may finish the awaiting coroutine at once
        }
    };
    QObject::connect(replyPtr, &QIODevice::readyRead, replyPtr, [drain, replyPtr] { drain(replyPtr); });
    if (!replyPtr->isFinished())
        co_await replyPtr;

    WebResponse response;
    if (!reply) {
        response.error = QNetworkReply::UnknownNetworkError;
        co_return response;
    }
    if (!state->truncated)
        drain(reply);
    response.truncated = state->truncated;
    response.body = std::move(state->body);
    response.error = response.truncated ? QNetworkReply::NoError : reply->error();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    response.status = status.isValid() ? status.toInt() : 0;
    response.finalUrl = reply->url();
    response.contentType = reply->rawHeader("Content-Type");
    reply->deleteLater();
    co_return response;
}

QByteArray withoutCutSequence(QByteArray body)
{
    for (int back = 1; back <= 3 && back <= body.size(); ++back) {
        const auto byte = static_cast<unsigned char>(body[body.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue; // continuation byte: keep looking for the lead
        if (byte >= 0xC0) {
            const int needed = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
            if (needed > back)
                body.chop(back);
        }
        break;
    }
    return body;
}

QNetworkReply *sendThroughGate(QNetworkAccessManager *manager, QNetworkRequest request, const AccessGate &gate)
{
    if (!manager || !gate.mayFetch(request.url()))
        return nullptr;
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply *reply = manager->get(request);
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, gate](const QUrl &target) {
        const bool downgrade =
            reply->url().scheme() == QLatin1String("https") && target.scheme() != QLatin1String("https");
        if (!downgrade && gate.mayFetch(target)) {
            emit reply->redirectAllowed();
            return;
        }
        qCInfo(lcReading).noquote() << "web: a redirect was not followed:"
                                    << log::excerpt(target.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery |
                                                                    QUrl::RemoveFragment));
        // Queued: the reply is in the middle of its redirect handling here.
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    });
    return reply;
}

QCoro::Task<WebResponse> webGet(QNetworkAccessManager *manager, QNetworkRequest request, qint64 cap, AccessGate gate)
{
    QNetworkReply *reply = sendThroughGate(manager, request, gate);
    if (!reply) {
        WebResponse refused;
        refused.error = QNetworkReply::ProtocolUnknownError;
        refused.finalUrl = request.url();
        co_return refused;
    }
    co_return co_await readCapped(reply, cap);
}

} // namespace pelko
