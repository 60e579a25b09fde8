#include "reading/WebFetch.h"

#include "model/WebLink.h"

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

QCoro::Task<WebResponse> webGet(QNetworkAccessManager *manager, QNetworkRequest request, qint64 cap)
{
    if (!manager || !isWebLink(request.url())) {
        WebResponse refused;
        refused.error = QNetworkReply::ProtocolUnknownError;
        refused.finalUrl = request.url();
        co_return refused;
    }
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = manager->get(request);
    co_return co_await readCapped(reply, cap);
}

} // namespace pelko
