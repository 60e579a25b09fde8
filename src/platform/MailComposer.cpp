/*
 * Passes a draft to xdg-email, opens links and shows files, each through a function held in a
 * Desktop, which system() fills with the real ones. compose() looks the program up, builds its
 * argument list and starts it detached, while openLink() filters the URL before handing it on.
 * Showing files asks the file manager over D-Bus without waiting, and opens a folder when that
 * fails.
 */
#include "platform/MailComposer.h"

#include "model/WebLink.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace pelko::platform {

namespace {

constexpr char xdgEmail[] = "xdg-email";

void showInFileManager(const QStringList &files)
{
    // The folder fallback below reads files.first(), which needs a non-empty list.
    if (files.isEmpty())
        return;
    QStringList uris;
    for (const QString &file : files)
        uris << QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded);
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << uris << QString();
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(files.first()).absolutePath());
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        QDesktopServices::openUrl(folder);
        return;
    }
    // The call returns at once, so the interface does not freeze. No answer within 5000 ms counts
    // as an error and leads to the fallback.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 5000));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [watcher, folder] {
        // Without a file manager service, the folder itself opens.
        if (watcher->isError())
            QDesktopServices::openUrl(folder);
        // The watcher has no parent, so it must free itself; deleteLater() waits until its own
        // signal has finished.
        watcher->deleteLater();
    });
}

} // namespace

MailComposer::Desktop MailComposer::system()
{
    return Desktop{
        [](const QString &program) { return QStandardPaths::findExecutable(program); },
        [](const QString &program, const QStringList &arguments) {
            return QProcess::startDetached(program, arguments);
        },
        [](const QUrl &url) { return QDesktopServices::openUrl(url); },
        showInFileManager,
    };
}

MailComposer::MailComposer(Desktop desktop) : m_desktop(std::move(desktop)) {}

bool MailComposer::hasMailClient() const
{
    return !m_desktop.findProgram(QLatin1String(xdgEmail)).isEmpty();
}

QStringList MailComposer::composeArguments(const MailDraft &draft)
{
    // Each value is its own list element, so spaces and quotes in it need no escaping.
    QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--subject"), draft.subject,
                          QStringLiteral("--body"), draft.body};
    for (const QString &file : draft.attachments)
        arguments << QStringLiteral("--attach") << file;
    arguments << draft.to;
    return arguments;
}

bool MailComposer::compose(const MailDraft &draft) const
{
    const QString program = m_desktop.findProgram(QLatin1String(xdgEmail));
    if (program.isEmpty())
        return false;
    // True means the process started, not that a message was sent.
    return m_desktop.startDetached(program, composeArguments(draft));
}

bool MailComposer::openLink(const QUrl &url) const
{
    // A mailto link needs a recipient in its path: "mailto:?subject=x" has an empty one and does
    // not count as mail.
    const bool mail = url.scheme() == QLatin1String("mailto") && !url.path().isEmpty();
    if (!mail && !isWebLink(url))
        return false;
    return m_desktop.openUrl(url);
}

void MailComposer::showFiles(const QStringList &files) const
{
    // Calling an empty std::function throws, so a Desktop may leave showFiles unset; the other
    // three functions are called unchecked.
    if (!files.isEmpty() && m_desktop.showFiles)
        m_desktop.showFiles(files);
}

} // namespace pelko::platform
