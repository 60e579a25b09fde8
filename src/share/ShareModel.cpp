/*
 * Gathers shared items into one title, address, page text and project, and writes them to the
 * share inbox on submit. load queues items and drains the queue, readItem and readAttachment sort
 * their content, and finishReading fills a missing title and guesses the project. Reading keeps
 * the first title, address and page text it finds, so the order of items matters. Overlapping
 * calls to load share one reading through m_pending and m_reading, and the setters emit `changed`
 * only when a value differs.
 */
#include "share/ShareModel.h"

#include "base/AppGroup.h"
#include "base/Log.h"
#include "base/NextSignal.h"
#include "judging/Judge.h"
#include "model/Clock.h"
#include "model/ShareInbox.h"
#include "model/WebLink.h"

#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QTextBoundaryFinder>

namespace pelko::share {

ShareModel::ShareModel(const base::AppGroup &group, PageTitleSource pageTitle, base::DropNotifier *notifier,
                       const Clock &clock, QObject *parent)
    : QObject(parent), m_group(group), m_pageTitle(std::move(pageTitle)), m_notifier(notifier), m_clock(clock),
      m_projects(ShareInbox(group).sharedProjects())
{}

void ShareModel::setWhy(const QString &why)
{
    if (why == m_why)
        return;
    m_why = why;
    emit changed();
}

void ShareModel::pickProject(const std::optional<QString> &project)
{
    // Also set when the person picks no project, so that finishReading does not put its own guess
    // over that choice.
    m_projectPicked = true;
    setProject(project);
}

QCoro::Task<> ShareModel::load(QList<ShareItem> items)
{
    m_pending.append(items);
    // The items were queued first, so the reading under way takes them; this call only waits for
    // its end.
    if (m_reading) {
        co_await base::nextSignal(this, &ShareModel::loaded);
        co_return;
    }
    // The model may be destroyed while a page title is being fetched; after that wait, no member
    // may be touched before this pointer is checked.
    QPointer<ShareModel> self(this);
    m_reading = true;
    setLoading(true);
    std::optional<QUrl> asked;
    // Another round takes the items that were queued during the fetch.
    do {
        while (!m_pending.isEmpty())
            readItem(m_pending.takeFirst());
        // `asked` remembers the address already tried. Without it, an address that yields no title
        // would be fetched again each time items arrive during the wait.
        if (m_title.isEmpty() && m_url && isWebLink(*m_url) && m_pageTitle && asked != m_url) {
            const QUrl link = *m_url;
            asked = link;
            const std::optional<QString> fetched = co_await m_pageTitle(link);
            if (!self)
                co_return;
            if (fetched && m_title.isEmpty())
                setTitle(*fetched);
        }
    } while (!m_pending.isEmpty());
    finishReading();
    // Cleared before the signals: a slot that calls load from `changed` or `loaded` then starts a
    // new reading. With the flag still set, its items would stay in the queue unread.
    m_reading = false;
    setLoading(false);
    emit loaded();
}

void ShareModel::readItem(const ShareItem &item)
{
    if (m_title.isEmpty() && !item.title.isEmpty())
        setTitle(item.title);
    if (m_title.isEmpty() && !item.contentText.isEmpty())
        setTitle(item.contentText);
    // What kinds of content came, for diagnosis; never the content itself.
    QStringList types;
    for (const ShareAttachment &attachment : item.attachments)
        types.append(attachment.types.join(QStringLiteral(", ")));
    m_group.setLastShareTypes(types);
    for (const ShareAttachment &attachment : item.attachments)
        readAttachment(attachment);
}

void ShareModel::readAttachment(const ShareAttachment &attachment)
{
    // Returns even when an address is already held: a further link is dropped, along with any text
    // its attachment carries.
    if (attachment.url && isWebLink(*attachment.url)) {
        if (!m_url)
            setUrl(*attachment.url);
        return;
    }
    if (attachment.url && attachment.url->isLocalFile()) {
        if (!m_url)
            setUrl(*attachment.url);
        if (m_title.isEmpty()) {
            const QFileInfo file(attachment.url->toLocalFile());
            setTitle(file.fileName()); // whole, with its extension: the name the person knows it by
        }
        return;
    }
    // An attachment whose address is neither a web link nor a local file also gets here and is
    // taken by its text, if it has some.
    if (!attachment.text || m_pageText || attachment.text->isEmpty())
        return;
    const QString &text = *attachment.text;
    const QString trimmed = text.trimmed();
    const bool writtenAsWebLink =
        trimmed.startsWith(QLatin1String("http://")) || trimmed.startsWith(QLatin1String("https://"));
    // Such text becomes the address only when there is none yet and webLink accepts all of it once
    // trimmed. Otherwise it is kept as page text, with its original spacing.
    if (!m_url && writtenAsWebLink) {
        if (const auto link = webLink(trimmed)) {
            setUrl(*link);
            return;
        }
    }
    setPageText(firstCharacters(text, kPageTextLimit));
}

void ShareModel::finishReading()
{
    if (m_title.isEmpty()) {
        const QString site = m_url ? siteOf(*m_url) : QString();
        if (!site.isEmpty())
            setTitle(site);
        else if (m_pageText)
            setTitle(firstCharacters(*m_pageText, kTextTitleLength));
    }
    if (m_projectPicked)
        return;
    const QLocale locale;
    const QString title = locale.toLower(m_title);
    std::optional<QString> match;
    for (const QString &name : m_projects) {
        // The first match in list order wins, even over a longer name further down: with "app"
        // listed before "app server", the title "App server notes" gives "app". Empty names are
        // skipped because every string contains the empty one.
        if (!name.isEmpty() && title.contains(locale.toLower(name))) {
            match = name;
            break;
        }
    }
    // Without a match this also clears a project guessed by an earlier reading.
    setProject(match);
}

bool ShareModel::canSubmit() const
{
    return !m_loading && !m_title.trimmed().isEmpty();
}

bool ShareModel::submit()
{
    ShareInbox::Item item;
    item.title = m_title.trimmed();
    item.url = m_url;
    const QString note = m_why.trimmed();
    if (!note.isEmpty())
        item.note = note;
    item.project = m_project;
    item.pageText = m_pageText;
    item.sharedAt = m_clock.now();
    if (const auto failure = ShareInbox(m_group).write(item, m_notifier)) {
        // The detail goes to the log only; the person gets a message chosen by the kind of
        // failure.
        qCWarning(lcShare).noquote() << "share:" << log::excerpt(failure->detail);
        QString message;
        switch (failure->kind) {
        case ShareInbox::WriteFailure::Kind::noSpace:
            message = tr("Ton disque est plein : je n’ai pas pu le garder pour pelko. Libère un peu de place, puis "
                         "réessaie.");
            break;
        case ShareInbox::WriteFailure::Kind::tooLarge:
            message = tr("C’est trop long pour pelko (plus de 8 Mo) : raccourcis ton pourquoi, puis réessaie.");
            break;
        case ShareInbox::WriteFailure::Kind::noInbox:
        case ShareInbox::WriteFailure::Kind::other:
            message = tr("Je n’ai pas pu le transmettre à pelko. Ouvre pelko une fois, puis réessaie.");
            break;
        }
        if (m_error != message) {
            m_error = message;
            emit changed();
        }
        return false;
    }
    return true;
}

QString ShareModel::firstCharacters(const QString &text, int characters)
{
    QString first = Judge::firstGraphemes(text, characters);
    // The second limit counts UTF-16 units, because a single grapheme can hold a long run of
    // combining marks and the character count alone would not bound the size.
    const qsizetype units = qsizetype(characters) * kUnitsPerCharacter;
    if (first.size() <= units)
        return first;
    // Cut at the last character boundary that fits, or inside a character that alone is too long
    // (never between the two halves of a surrogate pair).
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, first);
    finder.setPosition(int(units));
    if (!finder.isAtBoundary())
        finder.toPreviousBoundary();
    // When the first character alone exceeds the limit, the boundary before it is 0, which would
    // leave nothing, so the cut falls at the limit itself.
    qsizetype end = finder.position() > 0 ? finder.position() : units;
    if (end > 0 && first.at(end - 1).isHighSurrogate())
        --end;
    return first.left(end);
}

QString ShareModel::siteOf(const QUrl &url)
{
    // A URL without a host gives an empty string, which finishReading takes as having no site.
    QString host = url.host(QUrl::FullyEncoded);
    if (host.startsWith(QLatin1String("www.")))
        host.remove(0, 4);
    return host;
}

void ShareModel::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit changed();
}

void ShareModel::setUrl(const QUrl &url)
{
    if (m_url == url)
        return;
    m_url = url;
    emit changed();
}

void ShareModel::setPageText(const QString &text)
{
    if (m_pageText == text)
        return;
    m_pageText = text;
    emit changed();
}

void ShareModel::setProject(const std::optional<QString> &project)
{
    if (m_project == project)
        return;
    m_project = project;
    emit changed();
}

void ShareModel::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    // canSubmit() depends on this flag, so a listener to `changed` has to ask it again.
    m_loading = loading;
    emit changed();
}

} // namespace pelko::share
