#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace pelko::platform {

// A message prepared for the person to send from their own mail client.
struct MailDraft {
    QString to;
    QString subject;
    QString body;
    QStringList attachments; // absolute paths of files
};

// The desktop's ways of handing a message over: the mail client through `xdg-email` (started
// with an argument list, attachments included), a web or mailto link opened by the desktop,
// and the file manager showing files. Nothing is ever sent from here.
class MailComposer {
public:
    // What it reaches on the desktop (tests replace it).
    struct Desktop {
        std::function<QString(const QString &program)> findProgram;
        std::function<bool(const QString &program, const QStringList &arguments)> startDetached;
        std::function<bool(const QUrl &url)> openUrl;
        std::function<void(const QStringList &files)> showFiles;
    };

    // The session's: PATH, detached processes, the desktop's link handlers, and the file manager
    // over D-Bus (org.freedesktop.FileManager1, else the files' folder opened).
    static Desktop system();

    explicit MailComposer(Desktop desktop = system());

    // Whether a mail client can be asked directly (xdg-email is installed).
    bool hasMailClient() const;
    // Opens the mail client's compose window with the draft; false when xdg-email is missing or
    // did not start.
    bool compose(const MailDraft &draft) const;
    // Opens a web (http, https) or mailto link; any other link is refused.
    bool openLink(const QUrl &url) const;
    void showFiles(const QStringList &files) const;

    // xdg-email's arguments: --utf8, --subject, --body, one --attach per file, then the address.
    static QStringList composeArguments(const MailDraft &draft);

private:
    Desktop m_desktop;
};

} // namespace pelko::platform
