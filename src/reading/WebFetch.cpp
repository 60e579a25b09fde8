#include "reading/WebFetch.h"

#include "base/Log.h"
#include "model/WebLink.h"
#include "reading/AddressPolicy.h"

#include <QDebug>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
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

// What one request gave, with what the read needs to follow a redirect.
struct HopResult {
    WebResponse response;
    QByteArray location;           // the "Location" header, as sent
    QList<QNetworkCookie> cookies; // the cookies the answer set
};

QCoro::Task<HopResult> readReply(QNetworkReply *replyPtr, qint64 cap)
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

    HopResult hop;
    WebResponse &response = hop.response;
    if (!reply) {
        response.error = QNetworkReply::UnknownNetworkError;
        co_return hop;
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
    hop.location = reply->rawHeader("Location");
    hop.cookies = reply->header(QNetworkRequest::SetCookieHeader).value<QList<QNetworkCookie>>();
    reply->deleteLater();
    co_return hop;
}

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// A failure before any answer came: another address of the same host may do better.
bool connectionFailed(const WebResponse &response)
{
    if (response.status != 0)
        return false;
    switch (response.error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError: return true;
    default: return false;
    }
}

// The most addresses of one host tried, one after another, when connections fail.
constexpr int kAddressesTried = 3;

// The "Host" header of a link, as the server expects it when the connection goes to its address.
QByteArray hostHeader(const QUrl &url)
{
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    if (url.port() != -1)
        host += ':' + QByteArray::number(url.port());
    return host;
}

// The request for `url` sent to `address`: the link's host stays in the Host header and is the
// name the server's certificate is checked against (and the TLS server name); HTTP/2 is left out
// because it would name the address in place of the host. Redirects and cookies are the read's.
QNetworkRequest requestTo(const QNetworkRequest &base, const QUrl &url, const QHostAddress &address,
                          QNetworkCookieJar &cookies)
{
    QNetworkRequest request(base);
    QUrl target = url;
    QHostAddress literal;
    if (!(literal.setAddress(url.host()) && literal == address)) {
        target.setHost(address.toString());
        request.setRawHeader("Host", hostHeader(url));
        request.setPeerVerifyName(url.host(QUrl::FullyEncoded));
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    }
    request.setUrl(target);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    const QList<QNetworkCookie> sent = cookies.cookiesForUrl(url);
    if (!sent.isEmpty()) {
        QByteArrayList pairs;
        for (const QNetworkCookie &cookie : sent)
            pairs.append(cookie.toRawForm(QNetworkCookie::NameAndValueOnly));
        request.setRawHeader("Cookie", pairs.join("; "));
    }
    return request;
}

// A link as the log shows it: without user name, password nor query, cut to one short line.
QString logged(const QUrl &url)
{
    return log::excerpt(url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment));
}

WebResponse refusedResponse(const QUrl &url, QNetworkReply::NetworkError error, int status = 0)
{
    WebResponse response;
    response.error = error;
    response.status = status;
    response.refused = true;
    response.finalUrl = url;
    return response;
}

WebResponse stoppedResponse(const QUrl &url)
{
    WebResponse response;
    response.error = QNetworkReply::OperationCanceledError;
    response.finalUrl = url;
    return response;
}

} // namespace

QCoro::Task<WebResponse> readCapped(QNetworkReply *reply, qint64 cap)
{
    HopResult hop = co_await readReply(reply, cap);
    co_return std::move(hop.response);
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

QCoro::Task<WebResponse> webGet(QNetworkAccessManager *manager, QNetworkRequest request, qint64 cap, AccessGate gate,
                                WebGetHooks hooks)
{
    QUrl url = request.url();
    if (!manager || !gate.mayFetch(url))
        co_return refusedResponse(url, QNetworkReply::ProtocolUnknownError);
    const std::shared_ptr<const AddressPolicy> policy = AddressPolicy::of(manager);
    const QPointer<QNetworkAccessManager> network(manager);
    const auto stopped = [&hooks] { return hooks.stopped && hooks.stopped(); };
    QNetworkCookieJar cookies;

    for (int redirects = 0;; ++redirects) {
        if (stopped())
            co_return stoppedResponse(url);
        const AddressPolicy::Check check = co_await policy->check(url.host(), gate.onOwnNetwork(url));
        if (stopped() || !network)
            co_return stoppedResponse(url);
        if (!check.ok() && check.unresolved && redirects == 0) {
            // A name that does not resolve now may tomorrow: a failure of the network, not a refusal.
            qCInfo(lcReading).noquote() << "web: not read," << check.refusal + QLatin1Char(':') << logged(url);
            WebResponse response;
            response.error = QNetworkReply::HostNotFoundError;
            response.finalUrl = url;
            co_return response;
        }
        if (!check.ok()) {
            qCInfo(lcReading).noquote() << "web: not read," << check.refusal + QLatin1Char(':') << logged(url);
            co_return redirects == 0 ? refusedResponse(url, QNetworkReply::ProtocolUnknownError)
                                     : refusedResponse(url, QNetworkReply::OperationCanceledError);
        }

        HopResult hop;
        for (int tried = 0; tried < check.addresses.size() && tried < kAddressesTried; ++tried) {
            if (tried > 0 && (stopped() || !network))
                co_return stoppedResponse(url);
            QNetworkReply *reply = network->get(requestTo(request, url, check.addresses[tried], cookies));
            if (hooks.onSend)
                hooks.onSend(reply);
            hop = co_await readReply(reply, cap);
            if (!connectionFailed(hop.response))
                break;
        }
        hop.response.finalUrl = url;
        if (!hop.cookies.isEmpty())
            cookies.setCookiesFromUrl(hop.cookies, url);
        if (!isRedirect(hop.response.status) || hop.location.isEmpty())
            co_return std::move(hop.response);

        const QUrl target = url.resolved(QUrl(QString::fromUtf8(hop.location).trimmed(), QUrl::TolerantMode));
        if (redirects >= kMaxRedirects) {
            qCInfo(lcReading).noquote() << "web: too many redirects:" << logged(url);
            hop.response.error = QNetworkReply::TooManyRedirectsError;
            co_return std::move(hop.response);
        }
        const bool downgrade =
            url.scheme().toLower() == QLatin1String("https") && target.scheme().toLower() != QLatin1String("https");
        if (downgrade || !gate.mayFetch(target)) {
            qCInfo(lcReading).noquote() << "web: a redirect was not followed:" << logged(target);
            co_return refusedResponse(url, QNetworkReply::OperationCanceledError, hop.response.status);
        }
        url = target;
    }
}

} // namespace pelko
