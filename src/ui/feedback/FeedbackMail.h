#pragma once

#include "model/Preferences.h"
#include "platform/MailComposer.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace pelko::ui::feedback {

// What the feedback is about, in the order of the form's segments.
enum class FeedbackKind { bug, idea, score };
// How the e-mail is prepared when a mail client can be asked directly: the Gmail compose page
// in the browser, or the mail client itself (the only road that carries the images). A setting.
using FeedbackRoute = Preferences::FeedbackRoute;

// The e-mail a feedback form prepares: its subject, its body with the optional info line, the
// links of the two roads that cannot carry files, and the choice of road.
class FeedbackMail {
public:
    static const QList<FeedbackKind> &kinds();
    // "Un problème", "Une idée", "Un sujet mal noté".
    static QString title(FeedbackKind kind);
    static QString placeholder(FeedbackKind kind);

    // "pelko · Une idée".
    static QString subject(FeedbackKind kind);
    // The message as typed; with the info line, two line breaks, an em dash, a line break and it.
    static QString body(const QString &message, bool joinInfo, const QString &infoLine);
    // "pelko 1.4.2 (318) · Debian GNU/Linux 12 (bookworm) · Claude Code · fr"; a missing version
    // or build reads "?".
    static QString infoLine(const QString &version, const QString &build, const QString &system, const QString &agent,
                            const QString &language);

    // The Gmail compose page, every "+" of its query written "%2B" (Gmail reads "+" as a space).
    static QUrl gmailComposeUrl(const QString &to, const QString &subject, const QString &body);
    static QUrl mailtoUrl(const QString &to, const QString &subject, const QString &body);

    enum class Road { gmail, mailClient, mailLink };
    // Hands the draft over: with a mail client and `gmail`, the compose page (the files shown in
    // the file manager); with a mail client and `mail`, the client's compose window with the
    // files attached; otherwise (or when the client does not start) a mailto link, the files
    // shown. Returns the road taken.
    static Road send(const platform::MailComposer &composer, FeedbackRoute route, const platform::MailDraft &draft);
};

} // namespace pelko::ui::feedback
