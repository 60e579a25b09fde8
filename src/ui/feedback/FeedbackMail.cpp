/*
 * Puts together the text of a feedback e-mail and picks how it leaves the application. The title
 * for a kind feeds the subject, and the info line feeds the body when asked for. `send` takes the
 * finished draft and tries the roads in order, ending with the mailto link when neither of the
 * others is taken. No state is kept between calls.
 */
#include "ui/feedback/FeedbackMail.h"

#include <QCoreApplication>
#include <QUrlQuery>

namespace pelko::ui::feedback {

namespace {

// Gives these free-standing texts a tr() in the context "FeedbackMail"; translations are looked up
// under that name, so renaming it loses them.
struct Strings {
    Q_DECLARE_TR_FUNCTIONS(FeedbackMail)
};

const char gmailBase[] = "https://mail.google.com/mail/";

} // namespace

const QList<FeedbackKind> &FeedbackMail::kinds()
{
    static const QList<FeedbackKind> all{FeedbackKind::bug, FeedbackKind::idea, FeedbackKind::score};
    return all;
}

QString FeedbackMail::title(FeedbackKind kind)
{
    switch (kind) {
    case FeedbackKind::bug: return Strings::tr("Un problème");
    case FeedbackKind::idea: return Strings::tr("Une idée");
    case FeedbackKind::score: return Strings::tr("Un sujet mal noté");
    }
    return {};
}

QString FeedbackMail::placeholder(FeedbackKind kind)
{
    switch (kind) {
    case FeedbackKind::bug: return Strings::tr("Ce que tu faisais, ce qui s’est passé, ce que tu attendais.");
    case FeedbackKind::idea: return Strings::tr("Ce qui te manque, ou ce qui serait mieux autrement.");
    case FeedbackKind::score: return Strings::tr("Le sujet, la note qu’il a eue, celle qu’il méritait, et pourquoi.");
    }
    return {};
}

QString FeedbackMail::subject(FeedbackKind kind)
{
    return QStringLiteral("pelko · ") + title(kind);
}

QString FeedbackMail::body(const QString &message, bool joinInfo, const QString &infoLine)
{
    // `infoLine` is ignored here. When it is joined, an empty message still gets the separator, so
    // the body then starts with the line breaks.
    if (!joinInfo)
        return message;
    return message + QStringLiteral("\n\n\u2014\n") + infoLine;
}

QString FeedbackMail::infoLine(const QString &version, const QString &build, const QString &system,
                               const QString &agent, const QString &language)
{
    // Only version and build get the "?": an empty version with build 318 reads "pelko ? (318)",
    // while an empty system, agent or language leaves its place blank between the dots.
    const QString unknown = QStringLiteral("?");
    return QStringLiteral("pelko ") + (version.isEmpty() ? unknown : version) + QStringLiteral(" (") +
        (build.isEmpty() ? unknown : build) + QStringLiteral(") · ") + system + QStringLiteral(" · ") + agent +
        QStringLiteral(" · ") + language;
}

QUrl FeedbackMail::gmailComposeUrl(const QString &to, const QString &subject, const QString &body)
{
    QUrl url(QString::fromLatin1(gmailBase));
    QUrlQuery query;
    query.setQueryItems({{QStringLiteral("view"), QStringLiteral("cm")},
                         {QStringLiteral("fs"), QStringLiteral("1")},
                         {QStringLiteral("to"), to},
                         {QStringLiteral("su"), subject},
                         {QStringLiteral("body"), body}});
    QString encoded = query.query(QUrl::FullyEncoded);
    // Spaces are already "%20" by now, so a "+" left in the string is a typed one: "a+b" becomes
    // "a%2Bb". Doing this before the encoding would turn the new "%" into "%25".
    encoded.replace(QLatin1Char('+'), QLatin1String("%2B"));
    url.setQuery(encoded, QUrl::StrictMode);
    return url;
}

QUrl FeedbackMail::mailtoUrl(const QString &to, const QString &subject, const QString &body)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(to);
    QUrlQuery query;
    query.setQueryItems({{QStringLiteral("subject"), subject}, {QStringLiteral("body"), body}});
    url.setQuery(query);
    return url;
}

FeedbackMail::Road FeedbackMail::send(const platform::MailComposer &composer, FeedbackRoute route,
                                      const platform::MailDraft &draft)
{
    const bool client = composer.hasMailClient();
    // The Gmail setting counts only when a mail client exists; without one it falls through to the
    // mailto link.
    if (client && route == FeedbackRoute::gmail) {
        composer.showFiles(draft.attachments);
        composer.openLink(gmailComposeUrl(draft.to, draft.subject, draft.body));
        return Road::gmail;
    }
    if (client && composer.compose(draft))
        return Road::mailClient;
    // Also reached when `compose` returned false. The link has no attachments, so the files are
    // shown beside it.
    composer.showFiles(draft.attachments);
    composer.openLink(mailtoUrl(draft.to, draft.subject, draft.body));
    return Road::mailLink;
}

} // namespace pelko::ui::feedback
