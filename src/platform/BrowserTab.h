#pragma once

#include <QString>
#include <QUrl>

#include <optional>

class QMimeData;

namespace pelko::platform {

// What the capture can offer without the person typing: the page they are looking at and a
// link they just copied. No desktop browser lets another program read its current tab here, so
// `current()` always gives nothing and the capture relies on the copied link.
namespace BrowserTab {

// A browser's current tab.
struct Tab {
    QString title;
    QUrl url;        // always a web link
    QString browser; // the browser's display name

    bool operator==(const Tab &) const = default;
};

// The front browser's current tab: nothing here (no browser answers such a request).
std::optional<Tab> current();
// Whether the front application is Firefox (its hint): unknown here, so false.
bool isFirefoxFront();

// Whether the clipboard holds a link, decided from what it announces (link items, or plain text
// that begins with "http"), without taking the link itself.
bool clipboardHasLink(const QMimeData *clipboard);
// The link on the clipboard, read when the person asks to paste it: the first web link of its
// link items, else its plain text (trimmed) when that is a web link; nothing otherwise.
std::optional<QUrl> clipboardLink(const QMimeData *clipboard);

// The same two questions about the desktop's clipboard.
bool clipboardHasLink();
std::optional<QUrl> clipboardLink();

} // namespace BrowserTab

} // namespace pelko::platform
