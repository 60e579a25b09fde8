/*
 * Turns a link into the title its page declares, in stages that feed one another: a capped GET
 * gives bytes, the bytes become text, two patterns look for a candidate and the candidate is
 * cleaned. Only the first stage uses the network, so the others can be called on content already
 * at hand. An empty optional stands for every failure up to the last step, where an empty string
 * means there is no usable title.
 */
#include "reading/PageTitle.h"

#include "model/WebLink.h"
#include "reading/WebFetch.h"

#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTimer>

#include <memory>

namespace pelko::PageTitle {

QCoro::Task<std::optional<QString>> fetch(QNetworkAccessManager *manager, QUrl url, AccessGate gate, int timeoutMs)
{
    if (!manager || !gate.mayFetch(url))
        co_return std::nullopt;
    auto request = webRequest(url, timeoutMs);
    if (!request)
        co_return std::nullopt;
    // Servers that honour it send less; the cap below holds for those that do not.
    request->setRawHeader("Range", "bytes=0-" + QByteArray::number(kReadCap - 1));
    // One deadline for the whole read, look-ups and redirects included.
    const QDeadlineTimer deadline(timeoutMs);
    WebGetHooks hooks;
    hooks.stopped = [deadline] { return deadline.hasExpired(); };
    // The time left is worked out anew for each reply: with 4000 ms in all, a hop sent after 3000
    // ms is aborted 1000 ms later. The reply is the timer's context, so a reply deleted earlier
    // takes its timer with it.
    hooks.onSend = [deadline](QNetworkReply *reply) {
        QTimer::singleShot(std::max<qint64>(0, deadline.remainingTime()), reply, &QNetworkReply::abort);
    };
    const WebResponse response = co_await webGet(manager, *request, kReadCap, std::move(gate), std::move(hooks));
    // An abort after the headers leaves a status such as 200 with half a body, so the deadline is
    // checked as well as the status.
    if (deadline.hasExpired() || response.status == 0)
        co_return std::nullopt;
    // A redirect that was not followed (to another scheme, down to http, too many) is no page.
    if (response.status >= 300 && response.status <= 399)
        co_return std::nullopt;
    co_return fromBytes(response.body);
}

std::optional<QString> fromBytes(const QByteArray &bytes)
{
    // If the cap falls between the two bytes of "é" (C3 A9), the lone C3 is dropped; left in, it
    // would count as an error and turn the whole page into Latin-1.
    const QByteArray kept = withoutCutSequence(bytes.left(kReadCap));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(kept);
    if (utf8.hasError())
        text = QString::fromLatin1(kept);
    return find(text);
}

std::optional<QString> find(const QString &text)
{
    static const QRegularExpression patterns[] = {
        QRegularExpression(
            QStringLiteral(R"re(<meta[^>]+property=["']og:title["'][^>]+content=(?:"([^"]+)"|'([^']+)'))re"),
            QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral("<title[^>]*>([^<]+)</title>"), QRegularExpression::CaseInsensitiveOption),
    };
    for (const QRegularExpression &pattern : patterns) {
        const QRegularExpressionMatch match = pattern.match(text);
        if (!match.hasMatch())
            continue;
        QString captured;
        // Group 1 holds a double-quoted content and group 2 a single-quoted one; for the latter,
        // group 1 is empty and the loop moves on.
        for (int group = 1; group <= match.lastCapturedIndex() && captured.isEmpty(); ++group)
            captured = match.captured(group);
        // A blank Open Graph title is empty once trimmed, so the title element still gets its
        // turn.
        const QString title = clean(captured);
        if (!title.isEmpty())
            return title;
    }
    return std::nullopt;
}

QString clean(QString title)
{
    title.replace(QLatin1String("&#39;"), QStringLiteral("\u2019"));
    title.replace(QLatin1String("&quot;"), QStringLiteral("\""));
    title.replace(QLatin1String("&amp;"), QStringLiteral("&"));
    return title.trimmed();
}

} // namespace pelko::PageTitle
