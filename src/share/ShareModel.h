#pragma once

#include "share/ShareRequest.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

namespace pelko {

class Clock;

namespace base {
class AppGroup;
class DropNotifier;
} // namespace base

namespace share {

// What the share sheet edits: the shared item as read from the request (title, link, page
// text), the person's reason and project, and whether the reading still runs. Every setter
// tells `changed` only when the value changes.
class ShareModel final : public QObject {
    Q_OBJECT

public:
    // Asks a page for its title (PageTitle::fetch in the helper, a stand-in in tests).
    using PageTitleSource = std::function<QCoro::Task<std::optional<QString>>(QUrl)>;

    static constexpr int kPageTextLimit = 40'000; // characters of shared text kept
    static constexpr int kTextTitleLength = 80;   // characters of the text that make a title
    // A character seen on screen is at most this many UTF-16 units in what is kept (a family
    // emoji joined from several takes 11; one letter piled up with thousands of combining marks
    // counts as more than one character).
    static constexpr int kUnitsPerCharacter = 12;

    // The first `characters` characters (graphemes) of `text`, and never more than
    // kUnitsPerCharacter UTF-16 units each: so a share stays within what the application reads,
    // whatever came in.
    static QString firstCharacters(const QString &text, int characters);

    ShareModel(const base::AppGroup &group, PageTitleSource pageTitle, base::DropNotifier *notifier, const Clock &clock,
               QObject *parent = nullptr);

    QString title() const { return m_title; }
    std::optional<QUrl> url() const { return m_url; }
    std::optional<QString> pageText() const { return m_pageText; }
    QString why() const { return m_why; }
    std::optional<QString> project() const { return m_project; }
    bool loading() const { return m_loading; }
    std::optional<QString> error() const { return m_error; }
    QStringList projects() const { return m_projects; }

    // The person types a reason.
    void setWhy(const QString &why);
    // The person picks a project (or none); from then on the reading never changes the choice.
    void pickProject(const std::optional<QString> &project);

    // Reads shared items into the model: the first title, the first web link, the first text
    // win; then, when no title came, the page's own title, else its host, else the start of the
    // text; then the project whose name the title holds, unless the person already picked one.
    // Items handed over while a reading runs (a drop on the sheet) join it; the task then ends
    // with that reading.
    QCoro::Task<> load(QList<ShareItem> items);

    // Whether the item may be added now: not while reading, not with a blank title.
    bool canSubmit() const;
    // Writes the item in the group's inbox and tells the application. False on failure, with
    // `error` set for the sheet.
    bool submit();

    // The site shown for a link: its host (percent-encoded) without a leading "www."; empty for
    // a link without a host.
    static QString siteOf(const QUrl &url);

signals:
    void changed();
    // A reading ended.
    void loaded();

private:
    void readItem(const ShareItem &item);
    void readAttachment(const ShareAttachment &attachment);
    void finishReading();
    void setTitle(const QString &title);
    void setUrl(const QUrl &url);
    void setPageText(const QString &text);
    void setProject(const std::optional<QString> &project);
    void setLoading(bool loading);

    const base::AppGroup &m_group;
    PageTitleSource m_pageTitle;
    base::DropNotifier *m_notifier;
    const Clock &m_clock;

    QString m_title;
    std::optional<QUrl> m_url;
    std::optional<QString> m_pageText;
    QString m_why;
    std::optional<QString> m_project;
    bool m_loading = true;
    std::optional<QString> m_error;
    QStringList m_projects;

    bool m_projectPicked = false;
    bool m_reading = false;
    QList<ShareItem> m_pending;
};

} // namespace share
} // namespace pelko
