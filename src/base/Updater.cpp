/*
 * Turns the callbacks of an update framework into state that a user interface can watch, and
 * carries the person's answers back. updateFound() and readyToInstall() store the framework's
 * reply, and install(), skip() or later() take it out and call it. Two flags steer a cycle:
 * m_userInitiated decides whether a result is shown or stays silent, and m_installAsked lets a
 * download go on to installation without a second question. failed() and cycleEnded() drop replies
 * that were not used.
 */
#include "base/Updater.h"

#include "base/Log.h"

#include <QDebug>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace pelko::base {

namespace {

void logProblem(const QString &problem)
{
    // excerpt() keeps a long or multi-line error from the framework to one bounded log line.
    qCWarning(lcPlatform).noquote() << QStringLiteral("updates: ") + log::excerpt(problem);
}

} // namespace

Updater::Updater(std::unique_ptr<UpdateFramework> framework, QString runningVersion, QObject *parent)
    : QObject(parent), m_framework(std::move(framework)), m_runningVersion(std::move(runningVersion))
{
    // The driver has to be in place before start(), which may already need its answers, such as
    // the feed address.
    m_framework->setDriver(*this);
    if (const std::optional<QString> problem = m_framework->start())
        logProblem(*problem);
}

Updater::~Updater()
{
    // The framework goes first: nothing it still holds may call back into a half-gone driver.
    m_framework.reset();
}

void Updater::setPhase(const UpdatePhase &phase)
{
    // The comparison includes the progress, so going from 0.4 to 0.5 is announced while a repeated
    // 1.0 is not.
    if (phase == m_phase)
        return;
    m_phase = phase;
    emit phaseChanged();
}

void Updater::setVersion(const QString &version)
{
    if (version == m_version)
        return;
    m_version = version;
    emit versionChanged();
}

void Updater::setNotes(const QStringList &notes)
{
    if (notes == m_notes)
        return;
    m_notes = notes;
    emit notesChanged();
}

void Updater::setShowingNotes(bool showing)
{
    if (showing == m_showingNotes)
        return;
    m_showingNotes = showing;
    emit showingNotesChanged();
}

void Updater::showMessage(const QString &title, const QString &body, Acknowledgement acknowledgement)
{
    // A message still shown is replaced; its acknowledgement is dropped without a call.
    m_messageAcknowledged = std::move(acknowledgement);
    m_message = UpdateMessage{title, body};
    emit messageChanged();
}

bool Updater::canCheck() const
{
    return m_framework->hasFeed();
}

void Updater::checkForUpdates()
{
    if (!canCheck())
        return;
    m_framework->checkForUpdates();
}

void Updater::install()
{
    setShowingNotes(false);
    // Stays set after the reply: readyToInstall() then goes straight on, and failed() knows to
    // speak of an installation rather than a check.
    m_installAsked = true;
    if (m_foundReply) {
        // The member is emptied before the call, so a reply runs at most once even if it leads
        // back into this object.
        const Reply reply = std::exchange(m_foundReply, nullptr);
        reply(UpdateChoice::install);
    } else if (m_readyReply) {
        const Reply reply = std::exchange(m_readyReply, nullptr);
        // Set before the reply, so a callback made during it, such as failed(), has the last word
        // on the phase.
        setPhase(UpdatePhase::installing());
        reply(UpdateChoice::install);
    }
}

void Updater::skip()
{
    setShowingNotes(false);
    if (const Reply reply = std::exchange(m_foundReply, nullptr))
        reply(UpdateChoice::skip);
    setPhase(UpdatePhase::none());
}

void Updater::later()
{
    if (const Reply reply = std::exchange(m_readyReply, nullptr))
        reply(UpdateChoice::dismiss);
    setPhase(UpdatePhase::none());
}

void Updater::acknowledgeMessage()
{
    // The message is cleared before its acknowledgement runs; a new message shown from within that
    // call is therefore not wiped.
    if (m_message) {
        m_message.reset();
        emit messageChanged();
    }
    if (const Acknowledgement acknowledged = std::exchange(m_messageAcknowledged, nullptr))
        acknowledged();
}

std::optional<QString> Updater::feedFromEnvironment()
{
    // A variable that is set but empty does not count as unset: it fails the test below and is
    // logged as ignored.
    if (!qEnvironmentVariableIsSet("PELKO_UPDATE_FEED"))
        return std::nullopt;
    const QString value = qEnvironmentVariable("PELKO_UPDATE_FEED").trimmed();
    const QUrl url(value, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty())
        return value;
    logProblem(QStringLiteral("PELKO_UPDATE_FEED is not an http or https link; it is ignored"));
    return std::nullopt;
}

// Tags go before entities are decoded, so an encoded "&lt;b&gt;" survives as the visible text
// "<b>". The result can thus hold angle brackets and must be shown as text, not as markup.
QString Updater::plainText(const QString &html)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]+>"));
    QString text = html;
    text.remove(tag);
    // One after the other, in this order: "&amp;lt;" ends as "<".
    static const std::pair<const char *, const char *> entities[] = {{"&amp;", "&"},   {"&lt;", "<"},   {"&gt;", ">"},
                                                                     {"&quot;", "\""}, {"&#x27;", "'"}, {"&#39;", "'"}};
    for (const auto &[entity, character] : entities)
        text.replace(QLatin1String(entity), QLatin1String(character));
    return text.trimmed();
}

// Splits at each bare opening item tag. A list of A and B gives three pieces: what precedes the
// first item, which is skipped, then one for A and one for B, each cut at its closing tag. An
// opening tag with attributes does not split. When no item yields text, the whole fragment becomes
// a single line, and an empty fragment gives an empty list.
QStringList Updater::noteLines(const QString &html)
{
    const QStringList pieces = html.split(QStringLiteral("<li>"));
    QStringList lines;
    if (pieces.size() >= 2) {
        for (qsizetype i = 1; i < pieces.size(); ++i) {
            const QString &piece = pieces.at(i);
            const qsizetype end = piece.indexOf(QStringLiteral("</li>"));
            const QString line = plainText(end < 0 ? piece : piece.left(end));
            if (!line.isEmpty())
                lines << line;
        }
    }
    if (lines.isEmpty()) {
        const QString whole = plainText(html);
        if (!whole.isEmpty())
            lines << whole;
    }
    return lines;
}

std::optional<QString> Updater::feedAddress() const
{
    return feedFromEnvironment();
}

UpdateUserDriver::Permission Updater::permissionRequested()
{
    // Allows automatic checks and refuses the system profile, without asking the person.
    return Permission{true, false};
}

void Updater::userCheckStarted()
{
    m_userInitiated = true;
}

void Updater::updateFound(const UpdateItem &item, bool alreadyDownloaded, Reply reply)
{
    // Version, notes and reply are stored before the phase changes, so a listener of phaseChanged
    // finds them all and may answer at once.
    setVersion(item.displayVersion);
    setNotes(noteLines(item.descriptionHtml));
    if (alreadyDownloaded) {
        m_readyReply = std::move(reply);
        setPhase(UpdatePhase::ready());
    } else {
        m_foundReply = std::move(reply);
        setPhase(UpdatePhase::available());
    }
    // Only a check the person asked for opens the notes by itself; a background find changes just
    // the phase, version and notes.
    if (m_userInitiated)
        setShowingNotes(true);
    m_userInitiated = false;
}

void Updater::releaseNotesDownloaded(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    // Asked only after the conversion to QString, because decode() does its work lazily. Bytes
    // that are not valid UTF-8 leave the notes from updateFound() in place.
    if (decoder.hasError())
        return;
    setNotes(noteLines(text));
}

void Updater::noUpdateFound(Acknowledgement acknowledgement)
{
    // Nobody is waiting for the result of a background check, so it is acknowledged at once
    // without a message.
    if (!m_userInitiated) {
        acknowledgement();
        return;
    }
    m_userInitiated = false;
    showMessage(tr("Tu es à jour"), tr("pelko %1 est la dernière version.").arg(m_runningVersion),
                std::move(acknowledgement));
}

void Updater::failed(const QString &error, Acknowledgement acknowledgement)
{
    setPhase(UpdatePhase::none());
    // Dropped without a call, because the offer they belonged to ended with the failure.
    m_foundReply = nullptr;
    m_readyReply = nullptr;
    logProblem(error);
    // An installation takes precedence over a check when choosing the message. A failure that the
    // person did not set off is only logged and acknowledged.
    if (m_installAsked) {
        m_installAsked = false;
        showMessage(tr("La mise à jour n’a pas pu s’installer"),
                    tr("pelko reste dans sa version actuelle. Je réessaierai à la prochaine vérification."),
                    std::move(acknowledgement));
    } else if (m_userInitiated) {
        m_userInitiated = false;
        showMessage(tr("Je n’ai pas pu vérifier les mises à jour"),
                    tr("Vérifie ta connexion à Internet, puis réessaie."), std::move(acknowledgement));
    } else {
        acknowledgement();
    }
}

void Updater::downloadStarted()
{
    // Clears the previous download's counts, so expectedLength() has to come after this call.
    // Until it does, the progress stays absent.
    m_expectedBytes = 0;
    m_receivedBytes = 0;
    setPhase(UpdatePhase::downloading(std::nullopt));
}

void Updater::dataReceived(quint64 length)
{
    m_receivedBytes += length;
    if (m_expectedBytes == 0)
        return;
    // With 2 of 8 million bytes received the fraction is 0.25. The cap holds it at 1.0 when more
    // arrives than was announced.
    setPhase(UpdatePhase::downloading(std::min(double(m_receivedBytes) / double(m_expectedBytes), 1.0)));
}

void Updater::extractionStarted()
{
    // Extraction has no phase of its own and shows as a full download.
    setPhase(UpdatePhase::downloading(1.0));
}

void Updater::readyToInstall(Reply reply)
{
    // The person already chose to install when the update was offered, so the framework gets its
    // answer here. Otherwise the reply waits for install() or later().
    if (m_installAsked) {
        setPhase(UpdatePhase::installing());
        reply(UpdateChoice::install);
        return;
    }
    m_readyReply = std::move(reply);
    setPhase(UpdatePhase::ready());
}

void Updater::installing()
{
    setPhase(UpdatePhase::installing());
}

void Updater::installed(Acknowledgement acknowledgement)
{
    acknowledgement();
}

void Updater::focusUpdate()
{
    // Only an update still on offer brings the notes back; in the other phases the call does
    // nothing.
    if (m_phase == UpdatePhase::available() && !m_showingNotes)
        setShowingNotes(true);
}

void Updater::cycleEnded()
{
    m_foundReply = nullptr;
    m_readyReply = nullptr;
    m_installAsked = false;
    // The installing phase outlives the cycle, while the others fall back to none. A message still
    // on screen also stays until it is acknowledged.
    if (m_phase != UpdatePhase::none() && m_phase != UpdatePhase::installing())
        setPhase(UpdatePhase::none());
    setShowingNotes(false);
}

} // namespace pelko::base
