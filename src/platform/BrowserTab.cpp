/*
 * Looks for a copied link in clipboard data; the overloads without arguments pass the application
 * clipboard's contents to those that take them, and the tab queries return fixed answers.
 * clipboardHasLink is a loose hint, while clipboardLink applies the web link check, so a true hint
 * can still end in no link.
 */
#include "platform/BrowserTab.h"

#include "model/WebLink.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace pelko::platform::BrowserTab {

std::optional<Tab> current()
{
    return std::nullopt;
}

bool isFirefoxFront()
{
    return false;
}

bool clipboardHasLink(const QMimeData *clipboard)
{
    if (!clipboard)
        return false;
    if (clipboard->hasUrls() && !clipboard->urls().isEmpty())
        return true;
    // Only the prefix is tested: "httpfoo" passes here and is left for webLink to judge.
    return clipboard->hasText() && clipboard->text().startsWith(QLatin1String("http"), Qt::CaseInsensitive);
}

std::optional<QUrl> clipboardLink(const QMimeData *clipboard)
{
    if (!clipboard)
        return std::nullopt;
    const QList<QUrl> urls = clipboard->hasUrls() ? clipboard->urls() : QList<QUrl>{};
    if (!urls.isEmpty() && isWebLink(urls.first()))
        return urls.first();
    if (clipboard->hasText())
        return webLink(clipboard->text());
    return std::nullopt;
}

bool clipboardHasLink()
{
    return clipboardHasLink(QGuiApplication::clipboard()->mimeData());
}

std::optional<QUrl> clipboardLink()
{
    return clipboardLink(QGuiApplication::clipboard()->mimeData());
}

} // namespace pelko::platform::BrowserTab
