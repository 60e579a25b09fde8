/*
 * Tests a feedback message from the typed text to the road it leaves by: the wording of subject,
 * body and links, the choice between a mail client, the Gmail page and a mailto link, the private
 * copies of attached images, and the form that ties these together. Desk stands in for the desktop
 * session: it puts a fake client on PATH and records links and files in lists the tests read
 * afterwards. Form joins a Desk, a context and a temporary home around one FeedbackForm. Images
 * given as files are copied in the background, so a test waits with copied() before it reads
 * images() or sends.
 */
#include "agent/AgentEngine.h"
#include "app/UiState.h"
#include "base/AttachmentFolder.h"
#include "base/KeyValueStore.h"
#include "model/Preferences.h"
#include "platform/MailComposer.h"
#include "support/Screens.h"
#include "support/TempHome.h"
#include "support/TestContext.h"
#include "support/Waits.h"
#include "ui/feedback/FeedbackForm.h"
#include "ui/feedback/FeedbackMail.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace pelko;
using namespace pelko::ui::feedback;
using platform::MailComposer;
using platform::MailDraft;

namespace {

// The recipient in the drafts and links below. Its @ has to stay unescaped in the Gmail link, as
// the expected prefix there shows.
const QString maker = QStringLiteral("retour@example.org");

// ---- subject, body, info line ------------------------------------------------------------------

TEST(FeedbackMail, SubjectOfEachKind)
{
    const std::pair<FeedbackKind, const char *> cases[] = {
        {FeedbackKind::bug, "pelko · Un problème"},
        {FeedbackKind::idea, "pelko · Une idée"},
        {FeedbackKind::score, "pelko · Un sujet mal noté"},
    };
    for (const auto &[kind, subject] : cases)
        EXPECT_EQ(FeedbackMail::subject(kind), QString::fromUtf8(subject));
}

TEST(FeedbackMail, BodyKeepsTheMessageAsTypedAndJoinsTheInfoLine)
{
    // The info line is set off by an empty line and a line holding a dash, so "Idée" becomes
    // "Idée", a blank line, the dash, then the info line. An empty message still gets the
    // separator, and without joining the text comes back untouched, outer spaces and final newline
    // included.
    const struct {
        const char *message;
        bool join;
        const char *body;
    } cases[] = {
        {"  Bonjour\n", false, "  Bonjour\n"},
        {"Idée", true, "Idée\n\n\u2014\npelko 1.0 (7) · Linux · Codex · fr"},
        {"", true, "\n\n\u2014\npelko 1.0 (7) · Linux · Codex · fr"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FeedbackMail::body(QString::fromUtf8(c.message), c.join,
                                     QStringLiteral("pelko 1.0 (7) · Linux · Codex · fr")),
                  QString::fromUtf8(c.body));
}

TEST(FeedbackMail, InfoLineWithMissingVersionsAsQuestionMarks)
{
    // Version and build are replaced separately: with a version but no build the line reads "1.4.2
    // (?)", with neither it reads "? (?)". The field never vanishes, so the parts between the dots
    // keep their places.
    const struct {
        const char *version, *build, *agent, *line;
    } cases[] = {
        {"1.4.2", "318", "Claude Code", "pelko 1.4.2 (318) · Debian 12 · Claude Code · fr"},
        {"1.4.2", "", "Codex", "pelko 1.4.2 (?) · Debian 12 · Codex · fr"},
        {"", "", "Codex", "pelko ? (?) · Debian 12 · Codex · fr"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FeedbackMail::infoLine(QString::fromUtf8(c.version), QString::fromUtf8(c.build),
                                         QStringLiteral("Debian 12"), QString::fromUtf8(c.agent), QStringLiteral("fr")),
                  QString::fromUtf8(c.line));
}

TEST(FeedbackMail, InfoLineOfTheFormNamesTheAgentInUse)
{
    test::TestContext ctx;
    // The expected names carry the dots on both sides, so a match also proves that the agent
    // stands between two other fields, neither first nor last.
    const std::pair<const char *, const char *> agents[] = {{"codex", " · Codex · "}, {"claude", " · Claude Code · "}};
    for (const auto &[agent, named] : agents) {
        // Set before the form is built and held for one turn of the loop, so each form sees its
        // own agent.
        test::ScopedEnv forced("PELKO_AGENT", agent);
        FeedbackForm form(ctx);
        EXPECT_TRUE(form.infoLine().contains(QString::fromUtf8(named))) << form.infoLine().toStdString();
        EXPECT_TRUE(form.infoLine().startsWith(QStringLiteral("pelko "))) << form.infoLine().toStdString();
    }
}

// ---- links -------------------------------------------------------------------------------------

TEST(FeedbackMail, GmailLinkEncodesPlusAndKeepsItsFiveItemsInOrder)
{
    // In a web query a plus is commonly read as a space, so "1+1" has to travel as "1%2B1". An
    // unescaped & would end the body early and start a new item, and a bare % would be taken for
    // the start of an escape.
    const struct {
        const char *body;
        const char *encodedBody;
    } cases[] = {
        {"1+1", "1%2B1"},
        {"a b&c=d", "a%20b%26c%3Dd"},
        {"ligne\nsuivante — é", "ligne%0Asuivante%20%E2%80%94%20%C3%A9"},
        {"100%", "100%25"},
    };
    for (const auto &c : cases) {
        const QUrl url =
            FeedbackMail::gmailComposeUrl(maker, QStringLiteral("pelko · Une idée"), QString::fromUtf8(c.body));
        // The fully encoded form is compared because the default text of a QUrl decodes some
        // escapes, which would hide the difference being tested.
        const QString text = url.toString(QUrl::FullyEncoded);
        EXPECT_TRUE(
            text.startsWith(QStringLiteral("https://mail.google.com/mail/?view=cm&fs=1&to=retour@example.org&su=")))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral("&body=") + QString::fromLatin1(c.encodedBody))) << text.toStdString();
        // Checked over the whole link: spaces must be written %20 too, not as a plus.
        EXPECT_FALSE(text.contains(QLatin1Char('+'))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("&su=pelko%20%C2%B7%20Une%20id%C3%A9e&"))) << text.toStdString();
    }
}

// The opposite rule to the Gmail link: in a mailto address a plus stands for itself, and escaping
// it is not needed. The & still has to be escaped, or the body would stop after "1+1 ".
TEST(FeedbackMail, MailtoLinkKeepsPlusLiteral)
{
    const QUrl url = FeedbackMail::mailtoUrl(maker, QStringLiteral("pelko · Un problème"), QStringLiteral("1+1 & fin"));
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path(), maker);
    const QUrlQuery query(url);
    // Reading the query back gives the original texts, since QUrlQuery does not turn a plus into a
    // space. The list comparison also fixes the order, subject before body.
    EXPECT_EQ(query.queryItems(QUrl::FullyDecoded),
              (QList<QPair<QString, QString>>{{QStringLiteral("subject"), QStringLiteral("pelko · Un problème")},
                                              {QStringLiteral("body"), QStringLiteral("1+1 & fin")}}));
    EXPECT_TRUE(url.toString(QUrl::FullyEncoded).contains(QStringLiteral("body=1+1%20%26%20fin")))
        << url.toString(QUrl::FullyEncoded).toStdString();
}

// The route is a setting under "feedbackRoute": gmail unless the stored text is exactly "mail".
TEST(FeedbackMail, RouteIsGmailUnlessMailIsStored)
{
    // The comparison is case-sensitive: "Mail" counts as an unknown text and gives gmail, just
    // like no stored value at all.
    const struct {
        std::optional<QString> stored;
        FeedbackRoute expected;
    } cases[] = {
        {std::nullopt, FeedbackRoute::gmail},
        {QStringLiteral("mail"), FeedbackRoute::mail},
        {QStringLiteral("Mail"), FeedbackRoute::gmail},
        {QStringLiteral("gmail"), FeedbackRoute::gmail},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored.value_or(QStringLiteral("(none)")).toStdString());
        base::MemoryKeyValueStore store;
        // The value is stored before Preferences is built, so the test holds whether the route is
        // read at construction or on demand.
        if (c.stored)
            store.setValue(QStringLiteral("feedbackRoute"), *c.stored);
        AccentState accent;
        Preferences preferences(store, accent);
        EXPECT_EQ(preferences.feedbackRoute(), c.expected);
        // The setter writes through to the store at once, with the same exact text that the getter
        // accepts.
        preferences.setFeedbackRoute(FeedbackRoute::mail);
        EXPECT_EQ(store.string(QStringLiteral("feedbackRoute")), QStringLiteral("mail"));
    }
}

// ---- roads -------------------------------------------------------------------------------------

// A session whose PATH holds a fake xdg-email (or none), which writes its arguments, one per
// line, to a file; links and shown files are recorded instead of reaching the desktop.
struct Desk {
    test::TempHome home;
    // Optional so that PATH can change late, once the bin folder and script exist. Declared after
    // home, it is destroyed first, so the override ends before the folder it names goes away.
    std::optional<test::ScopedEnv> path;
    QList<QUrl> opened;
    QList<QStringList> shown;
    QString argumentsFile;

    explicit Desk(bool withClient)
    {
        argumentsFile = home.filePath(QStringLiteral("xdg-email.args"));
        QDir().mkpath(home.filePath(QStringLiteral("bin")));
        if (withClient) {
            // The arguments go to a ".part" file that is then renamed. The final name therefore
            // appears with its content complete, which lets arguments() wait for mere existence
            // without reading half a list.
            const QString script = home.write(
                QStringLiteral("bin/xdg-email"),
                QStringLiteral(
                    "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1.part'\nmv '%1.part' '%1'\n")
                    .arg(argumentsFile)
                    .toUtf8());
            // findExecutable accepts only files with execute permission, so without this step the
            // session would seem to have no client.
            QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // The system folders stay on PATH because the script itself calls mv; the session's own
        // folder comes first.
        path.emplace("PATH", QFile::encodeName(home.filePath(QStringLiteral("bin"))) + ":/usr/bin:/bin");
    }

    // Starts from the real desktop and replaces three hooks. Starting a program is left as it is,
    // so the fake client really runs as a separate process. The hooks hold a pointer to this Desk,
    // which must outlive the composer and stay where it is.
    MailComposer composer()
    {
        MailComposer::Desktop desktop = MailComposer::system();
        // Only the session's own folder counts: a mail client the machine has installed must not
        // turn "no mail client" into one.
        desktop.findProgram = [this](const QString &program) {
            return QStandardPaths::findExecutable(program, {home.filePath(QStringLiteral("bin"))});
        };
        desktop.openUrl = [this](const QUrl &url) {
            opened << url;
            // Reports the link as opened, so a false result from the composer must come from its
            // own checks.
            return true;
        };
        desktop.showFiles = [this](const QStringList &files) { shown << files; };
        return MailComposer(desktop);
    }

    // The client runs detached, so there is no exit to wait for; the file's appearance is the
    // signal. Gives an empty list on timeout or if the file can't be read. Because the text is cut
    // at line ends, a body of several lines would fill several entries and an empty argument would
    // disappear, so tests that index the list use a one-line body.
    QStringList arguments() const
    {
        if (!QTest::qWaitFor([this] { return QFileInfo::exists(argumentsFile); }, pelko::test::waitMs()))
            return {};
        QFile file(argumentsFile);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

// The body holds an accent and a plus on purpose: the client must receive both as they are, while
// the Gmail link must carry them as %C3%87 and %2B.
MailDraft draft(QStringList attachments)
{
    return MailDraft{maker, QStringLiteral("pelko · Un problème"), QStringLiteral("Ça coince+"),
                     std::move(attachments)};
}

// The tests compare these paths as text and create no files behind them.
const QStringList twoImages{QStringLiteral("/run/pelko-retour/A.png"), QStringLiteral("/run/pelko-retour/B.jpg")};

TEST(FeedbackRoads, MailClientGetsTheArgumentListWithEveryAttachment)
{
    Desk desk(true);
    const MailComposer composer = desk.composer();
    EXPECT_TRUE(composer.hasMailClient());
    EXPECT_EQ(FeedbackMail::send(composer, FeedbackRoute::mail, draft(twoImages)), FeedbackMail::Road::mailClient);
    // Options come first, each image has its own --attach, and the address is last, as a plain
    // argument.
    EXPECT_EQ(desk.arguments(),
              (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"), QStringLiteral("pelko · Un problème"),
                           QStringLiteral("--body"), QStringLiteral("Ça coince+"), QStringLiteral("--attach"),
                           twoImages[0], QStringLiteral("--attach"), twoImages[1], maker}));
    // The client takes the images itself, so no link is opened and there is no need to show the
    // files.
    EXPECT_TRUE(desk.opened.isEmpty());
    EXPECT_TRUE(desk.shown.isEmpty());
}

TEST(FeedbackRoads, MailClientWithoutImagesHasNoAttach)
{
    Desk desk(true);
    EXPECT_EQ(FeedbackMail::send(desk.composer(), FeedbackRoute::mail, draft({})), FeedbackMail::Road::mailClient);
    EXPECT_FALSE(desk.arguments().contains(QStringLiteral("--attach")));
}

TEST(FeedbackRoads, GmailOpensTheComposePageAndShowsTheFiles)
{
    // A client is present here, which proves that the stored route decides and not the mere
    // presence of a client.
    Desk desk(true);
    EXPECT_EQ(FeedbackMail::send(desk.composer(), FeedbackRoute::gmail, draft(twoImages)), FeedbackMail::Road::gmail);
    ASSERT_EQ(desk.opened.size(), 1);
    EXPECT_EQ(desk.opened[0].host(), QStringLiteral("mail.google.com"));
    EXPECT_TRUE(desk.opened[0].toString(QUrl::FullyEncoded).contains(QStringLiteral("body=%C3%87a%20coince%2B")));
    // A link can't carry files. Their names stay out of it, and the files are shown instead for
    // the user to attach.
    EXPECT_FALSE(desk.opened[0].toString().contains(QStringLiteral("A.png")));
    EXPECT_EQ(desk.shown, QList<QStringList>{twoImages});
    EXPECT_FALSE(QFileInfo::exists(desk.argumentsFile));
}

TEST(FeedbackRoads, WithoutMailClientTheMailtoLinkOpensWhateverTheRoute)
{
    for (const FeedbackRoute route : {FeedbackRoute::gmail, FeedbackRoute::mail}) {
        // A fresh Desk for each route, so the counts of opened links and shown files start from
        // zero.
        Desk desk(false);
        const MailComposer composer = desk.composer();
        EXPECT_FALSE(composer.hasMailClient());
        EXPECT_EQ(FeedbackMail::send(composer, route, draft(twoImages)), FeedbackMail::Road::mailLink);
        ASSERT_EQ(desk.opened.size(), 1);
        EXPECT_EQ(desk.opened[0].scheme(), QStringLiteral("mailto"));
        EXPECT_EQ(desk.shown, QList<QStringList>{twoImages});
    }
    Desk bare(false);
    EXPECT_EQ(FeedbackMail::send(bare.composer(), FeedbackRoute::mail, draft({})), FeedbackMail::Road::mailLink);
    // The list would hold one empty entry if showFiles had been called with nothing to show, so
    // this proves the call is skipped.
    EXPECT_TRUE(bare.shown.isEmpty());
}

TEST(FeedbackRoads, MailClientThatDoesNotStartFallsBackToTheLink)
{
    Desk desk(true);
    MailComposer::Desktop desktop = MailComposer::system();
    // The client can be present and still fail to start. The failure has to be noticed at that
    // moment, and the same draft must then go out by the link, with its images shown.
    desktop.startDetached = [](const QString &, const QStringList &) { return false; };
    desktop.openUrl = [&desk](const QUrl &url) {
        desk.opened << url;
        return true;
    };
    desktop.showFiles = [&desk](const QStringList &files) { desk.shown << files; };
    EXPECT_EQ(FeedbackMail::send(MailComposer(desktop), FeedbackRoute::mail, draft(twoImages)),
              FeedbackMail::Road::mailLink);
    ASSERT_EQ(desk.opened.size(), 1);
    EXPECT_EQ(desk.opened[0].scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(desk.shown, QList<QStringList>{twoImages});
}

TEST(FeedbackRoads, OnlyWebAndMailtoLinksOpen)
{
    Desk desk(false);
    const MailComposer composer = desk.composer();
    EXPECT_FALSE(composer.openLink(QUrl(QStringLiteral("file:///etc/passwd"))));
    EXPECT_FALSE(composer.openLink(QUrl(QStringLiteral("javascript:alert(1)"))));
    EXPECT_TRUE(composer.openLink(QUrl(QStringLiteral("mailto:retour@example.org"))));
    EXPECT_TRUE(composer.openLink(QUrl(QStringLiteral("https://mail.google.com/mail/"))));
    // Two links out of four: the refused ones were stopped before they reached openUrl, not merely
    // reported as failed.
    EXPECT_EQ(desk.opened.size(), 2);
}

// ---- the attachment folder ---------------------------------------------------------------------

mode_t modeOf(const QString &path)
{
    // Zeroed so that a path that doesn't exist gives mode 0, which matches none of the expected
    // values. lstat looks at a symbolic link itself instead of its target, and the mask drops the
    // file type bits and keeps the permissions.
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 0777;
}

TEST(AttachmentFolder, FolderIs0700AndFiles0600)
{
    test::TempHome home;
    // Nothing here creates the folder beforehand: write() has to make it, parent included, before
    // it can put the file in.
    const base::AttachmentFolder folder(home.filePath(QStringLiteral("run/pelko-retour")));
    const std::optional<QString> file = folder.write(QStringLiteral("pelko-ABC123.png"), QByteArray("png"));
    ASSERT_TRUE(file);
    EXPECT_EQ(modeOf(folder.path()), mode_t(0700));
    EXPECT_EQ(modeOf(*file), mode_t(0600));
    // Never over an existing file.
    EXPECT_FALSE(folder.write(QStringLiteral("pelko-ABC123.png"), QByteArray("other")));
    // A name that leads out of the folder is refused, so callers can pass plain file names only.
    EXPECT_FALSE(folder.write(QStringLiteral("../escape.png"), QByteArray("x")));
    // A folder left open by someone is made private again.
    QFile::setPermissions(folder.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                              QFileDevice::ReadOther | QFileDevice::ExeOther);
    // prepare() returns something when there is a problem, so an empty result means the folder is
    // ready. Here it has brought mode 0705 back to 0700.
    EXPECT_FALSE(folder.prepare());
    EXPECT_EQ(modeOf(folder.path()), mode_t(0700));
}

TEST(AttachmentFolder, SymbolicLinkOrFileIsRefused)
{
    test::TempHome home;
    QDir().mkpath(home.filePath(QStringLiteral("elsewhere")));
    // The link leads to a real folder, so a check that followed it would succeed and the image
    // would land in "elsewhere".
    ASSERT_TRUE(QFile::link(home.filePath(QStringLiteral("elsewhere")), home.filePath(QStringLiteral("linked"))));
    const base::AttachmentFolder linked(home.filePath(QStringLiteral("linked")));
    EXPECT_TRUE(linked.prepare());
    EXPECT_FALSE(linked.write(QStringLiteral("a.png"), QByteArray("x")));
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("elsewhere/a.png"))));
    home.write(QStringLiteral("plain"), "x");
    // An ordinary file in the folder's place is a problem too, and is reported by the same call.
    EXPECT_TRUE(base::AttachmentFolder(home.filePath(QStringLiteral("plain"))).prepare());
}

TEST(AttachmentFolder, SessionFolderIsUnderTheRuntimeFolderElseTheCache)
{
    test::TempHome home;
    QDir().mkpath(home.filePath(QStringLiteral("runtime")));
    {
        test::ScopedEnv runtime("XDG_RUNTIME_DIR", QFile::encodeName(home.filePath(QStringLiteral("runtime"))));
        EXPECT_EQ(base::AttachmentFolder::sessionPath(), home.filePath(QStringLiteral("runtime/pelko-retour")));
    }
    test::ScopedEnv noRuntime = test::ScopedEnv::unset("XDG_RUNTIME_DIR");
    test::ScopedEnv cache("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));
    // The cache is shared by programs, so the path gains a "pelko" level that the runtime path
    // doesn't have. The cache folder isn't created by the test: the path is worked out without it.
    EXPECT_EQ(base::AttachmentFolder::sessionPath(), home.filePath(QStringLiteral("cache/pelko/pelko-retour")));
}

// ---- the form ----------------------------------------------------------------------------------

QString picture(const test::TempHome &home, const QString &name, QColor colour = QColor(90, 140, 200))
{
    // A white block on a plain ground, 120 by 80, makes a thumbnail that is easy to recognise. The
    // painter is ended before saving so that the drawing is complete, and the suffix of the name
    // selects the file format.
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(colour);
    QPainter p(&image);
    p.fillRect(QRect(10, 10, 50, 30), Qt::white);
    p.end();
    QString path = home.filePath(name);
    EXPECT_TRUE(image.save(path));
    return path;
}

// Waits until the form's copies are written and it holds `count` images.
bool copied(const FeedbackForm &form, qsizetype count)
{
    // The wait runs the event loop, which lets background copies report back. Both conditions
    // matter: the end of copying alone would also hold when a copy had failed.
    return QTest::qWaitFor([&] { return !form.isCopying() && form.images().size() == count; }, pelko::test::waitMs());
}

// The form is declared last and so destroyed first, while the context and the desk that its
// composer points to still exist.
struct Form {
    test::TempHome home;
    test::TestContext ctx;
    Desk desk{true};
    std::unique_ptr<FeedbackForm> form;

    Form()
    {
        form = std::make_unique<FeedbackForm>(ctx);
        // Set before any image is added, so that the copies land in the temporary home and not in
        // the session's folder.
        form->setAttachmentFolder(base::AttachmentFolder(home.filePath(QStringLiteral("run/pelko-retour"))));
        form->setMailComposer(desk.composer());
    }
    QString folder() const { return home.filePath(QStringLiteral("run/pelko-retour")); }
};

TEST(FeedbackForm, SendGateFollowsTheTrimmedMessage)
{
    Form f;
    auto *send = f.form->findChild<QAbstractButton *>(QStringLiteral("sendFeedback"));
    ASSERT_NE(send, nullptr);
    EXPECT_FALSE(send->isEnabled());
    auto *editor = f.form->findChild<QPlainTextEdit *>(QStringLiteral("feedbackMessage"));
    ASSERT_NE(editor, nullptr);
    // Spaces count as typed text in the editor but not for the gate, which looks at the trimmed
    // message.
    QTest::keyClicks(editor, QStringLiteral("   "));
    EXPECT_FALSE(send->isEnabled());
    EXPECT_FALSE(f.form->canSend());
    QTest::keyClicks(editor, QStringLiteral("Le tri saute"));
    EXPECT_TRUE(send->isEnabled());
    editor->clear();
    EXPECT_FALSE(send->isEnabled());
}

TEST(FeedbackForm, AddAndRemoveImagesWithTheCountInTheButton)
{
    Form f;
    EXPECT_EQ(f.form->sendTitle(), QStringLiteral("Préparer l’e-mail"));
    const QString shot = picture(f.home, QStringLiteral("capture.png"));
    EXPECT_TRUE(f.form->addFile(shot));
    // The same file twice is allowed and gives two separate copies. The text file is refused at
    // once, in the return value, before any copying.
    EXPECT_TRUE(f.form->addFile(shot));
    EXPECT_FALSE(f.form->addFile(f.home.write(QStringLiteral("notes.txt"), "texte")));
    ASSERT_TRUE(copied(*f.form, 2));
    EXPECT_EQ(f.form->sendTitle(), QStringLiteral("Préparer l’e-mail (2)"));
    const QStringList images = f.form->images();
    for (const QString &image : images) {
        EXPECT_TRUE(image.startsWith(f.folder() + QLatin1Char('/')));
        EXPECT_TRUE(QFileInfo(image).fileName().endsWith(QStringLiteral("-capture.png")));
        // Eight characters of prefix, a hyphen and the 11 of "capture.png" make 20. The prefix
        // keeps two copies of one file apart, which matters because the folder refuses a name
        // already in use.
        EXPECT_EQ(QFileInfo(image).fileName().size(), 8 + 1 + QStringLiteral("capture.png").size());
        EXPECT_EQ(modeOf(image), mode_t(0600));
    }
    EXPECT_NE(QFileInfo(images[0]).fileName(), QFileInfo(images[1]).fileName());
    EXPECT_EQ(modeOf(f.folder()), mode_t(0700));

    // The thumbnail's own remove button.
    QList<QAbstractButton *> removes;
    // The remove buttons are found by their accessible name, so the test also fixes what a screen
    // reader announces.
    for (QAbstractButton *button : f.form->findChildren<QAbstractButton *>())
        if (button->accessibleName() == QStringLiteral("Retirer l’image"))
            removes << button;
    ASSERT_EQ(removes.size(), 2);
    removes.first()->click();
    EXPECT_EQ(f.form->images().size(), 1);
    EXPECT_EQ(f.form->sendTitle(), QStringLiteral("Préparer l’e-mail (1)"));
    // The removed copy stays on disk.
    EXPECT_TRUE(QFileInfo::exists(images[0]) && QFileInfo::exists(images[1]));
}

TEST(FeedbackForm, SnapshotButtonNeedsASnapshotAndEachPressAddsACopy)
{
    Form f;
    EXPECT_FALSE(f.form->snapshotOffered());
    EXPECT_FALSE(f.form->attachSnapshot());
    QWidget window;
    // The window is laid out and can be rendered without appearing on the screen.
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.resize(200, 120);
    window.show();
    const std::optional<QByteArray> png = FeedbackForm::capture(window);
    ASSERT_TRUE(png);
    EXPECT_TRUE(png->startsWith("\x89PNG\r\n\x1a\n"));
    // The image is measured in device pixels: a window of 200 by 120 at a ratio of 2 gives 400 by
    // 240.
    EXPECT_EQ(QImage::fromData(*png, "PNG").size(), window.size() * window.devicePixelRatio());
    // The snapshot lives in the shared state, not in the form, so a form built earlier must still
    // notice it.
    f.ctx.ui.setFeedbackSnapshot(png);
    EXPECT_TRUE(f.form->snapshotOffered());
    auto *capture = f.form->findChild<QAbstractButton *>(QStringLiteral("captureWindow"));
    ASSERT_NE(capture, nullptr);
    capture->click();
    capture->click();
    // No wait is needed here: unlike files given by path, snapshot copies are in the list as soon
    // as the click returns.
    ASSERT_EQ(f.form->images().size(), 2);
    for (const QString &image : f.form->images()) {
        EXPECT_TRUE(
            QFileInfo(image).fileName().contains(QRegularExpression(QStringLiteral("^pelko-[0-9A-F]{6}\\.png$"))))
            << image.toStdString();
        QFile file(image);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The bytes are written as captured, without decoding and encoding the image again.
        EXPECT_EQ(file.readAll(), *png);
    }
    // Attaching doesn't use the snapshot up, which is why a second press could add another copy.
    EXPECT_TRUE(f.ctx.ui.feedbackSnapshot().has_value());
}

TEST(FeedbackForm, SendTakesTheStoredRouteAndClosesTheForm)
{
    Form f;
    // Opened first, so that the closed sheet checked after sending is an effect of send().
    f.ctx.ui.openSheet(app::Sheet::feedback);
    EXPECT_TRUE(f.form->routeShown());
    EXPECT_EQ(f.form->route(), FeedbackRoute::gmail);
    f.form->setRoute(FeedbackRoute::mail);
    EXPECT_EQ(f.ctx.defaults.string(QStringLiteral("feedbackRoute")), QStringLiteral("mail"));
    f.form->setKind(FeedbackKind::score);
    f.form->setMessage(QStringLiteral("Noté 3, mérite 8"));
    // Without the info line the body is one line, so the recorded arguments keep fixed places:
    // subject at 2, body at 4, image at 6, address at 7, eight in all.
    f.form->setJoinInfo(false);
    EXPECT_TRUE(f.form->addFile(picture(f.home, QStringLiteral("vue.png"))));
    ASSERT_TRUE(copied(*f.form, 1));
    EXPECT_EQ(f.form->send(), FeedbackMail::Road::mailClient);
    EXPECT_FALSE(f.ctx.ui.isSheetOpen(app::Sheet::feedback));
    const QStringList arguments = f.desk.arguments();
    ASSERT_EQ(arguments.size(), 8);
    EXPECT_EQ(arguments[2], QStringLiteral("pelko · Un sujet mal noté"));
    EXPECT_EQ(arguments[4], QStringLiteral("Noté 3, mérite 8"));
    EXPECT_EQ(arguments[6], f.form->images().first());

    // A new form keeps the route only.
    FeedbackForm next(f.ctx);
    EXPECT_EQ(next.route(), FeedbackRoute::mail);
    EXPECT_EQ(next.kind(), FeedbackKind::idea);
    EXPECT_TRUE(next.message().isEmpty());
    EXPECT_TRUE(next.joinInfo());
    EXPECT_TRUE(next.images().isEmpty());
}

TEST(FeedbackForm, CopiesJoinInTheOrderGivenAndAMissingFileIsLeftOut)
{
    Form f;
    const QStringList names{QStringLiteral("a.png"), QStringLiteral("b.png"), QStringLiteral("c.png")};
    QStringList paths;
    for (const QString &name : names)
        paths << picture(f.home, name);
    // The list given is a, parti, b, c. The absent file must neither stop the later ones nor leave
    // a gap, so the result is a, b, c.
    paths.insert(1, f.home.filePath(QStringLiteral("parti.png"))); // named like a picture, not there
    f.form->addFiles(paths);
    ASSERT_TRUE(copied(*f.form, 3));
    for (qsizetype i = 0; i < names.size(); ++i)
        EXPECT_TRUE(f.form->images().at(i).endsWith(QLatin1Char('-') + names.at(i)))
            << f.form->images().at(i).toStdString();
}

TEST(FeedbackForm, DroppingATextFileAndAPictureAddsOnlyThePicture)
{
    Form f;
    auto *zone = f.form->findChild<QWidget *>(QStringLiteral("imageZone"));
    ASSERT_NE(zone, nullptr);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(f.home.write(QStringLiteral("lisez-moi.txt"), "texte")),
                  QUrl::fromLocalFile(picture(f.home, QStringLiteral("ecran.png")))});
    // The zone accepts the drag although one of the two files is unsuitable; the sorting happens
    // at the drop. The mime data is declared before both events because they keep only a pointer
    // to it.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(zone, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(zone, &drop);
    ASSERT_TRUE(copied(*f.form, 1));
    EXPECT_TRUE(f.form->images().first().endsWith(QStringLiteral("-ecran.png")));
}

TEST(FeedbackForm, ControlReturnInTheMessageSendsReturnAddsALine)
{
    Form f;
    f.ctx.ui.openSheet(app::Sheet::feedback);
    auto *editor = f.form->findChild<QPlainTextEdit *>(QStringLiteral("feedbackMessage"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(f.ctx.ui.isSheetOpen(app::Sheet::feedback)); // nothing to send yet
    QTest::keyClicks(editor, QStringLiteral("Deux"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClicks(editor, QStringLiteral("lignes"));
    // A plain Return goes into the text as a newline and leaves the sheet open.
    EXPECT_EQ(f.form->message(), QStringLiteral("Deux\nlignes"));
    EXPECT_TRUE(f.ctx.ui.isSheetOpen(app::Sheet::feedback));
    QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(f.ctx.ui.isSheetOpen(app::Sheet::feedback));
    ASSERT_EQ(f.desk.opened.size(), 1); // the Gmail page, the route at first use
    // The newline is encoded as %0A. The test looks for the start of the body only, since the info
    // line is joined by default and follows it.
    EXPECT_TRUE(f.desk.opened[0].toString(QUrl::FullyEncoded).contains(QStringLiteral("body=Deux%0Alignes")));
}

TEST(FeedbackForm, RouteChoiceHidesWithoutAMailClient)
{
    test::TestContext ctx;
    Desk desk(false);
    FeedbackForm form(ctx);
    // The composer has to be set before routeShown() is read, because the choice depends on
    // whether that composer finds a client.
    form.setMailComposer(desk.composer());
    EXPECT_FALSE(form.routeShown());
    form.setMessage(QStringLiteral("x"));
    EXPECT_EQ(form.send(), FeedbackMail::Road::mailLink);
}

TEST(FeedbackScreens, Form)
{
    test::TempHome home;
    test::TestContext ctx;
    Desk desk(true);
    const QString shot = picture(home, QStringLiteral("fenetre.png"), QColor(230, 120, 80));
    const QStringList saved = test::saveScreens(
        ctx, QStringLiteral("settings"), QStringLiteral("feedback-form"), QSize(600, 660), [&](QWidget *stage) {
            // Parents own these widgets: the stage owns the holder, and the layout and form belong
            // to the holder, so nothing is deleted by hand.
            auto *holder = new QWidget(stage);
            auto *layout = new QHBoxLayout(holder);
            auto *form = new FeedbackForm(ctx, holder);
            form->setAttachmentFolder(base::AttachmentFolder(home.filePath(QStringLiteral("run/pelko-retour"))));
            form->setMailComposer(desk.composer());
            form->setKind(FeedbackKind::bug);
            form->setMessage(QStringLiteral("Quand je garde un sujet, la carte suivante arrive vide."));
            form->addFile(shot);
            // Waits inside the builder, so the thumbnail is already there when the screen is
            // saved.
            EXPECT_TRUE(copied(*form, 1));
            layout->addWidget(form, 0, Qt::AlignCenter);
            return holder;
        });
    EXPECT_EQ(saved.size(), 2);
    const QStringList empty = test::saveScreens(ctx, QStringLiteral("settings"), QStringLiteral("feedback-form-empty"),
                                                QSize(600, 600), [&](QWidget *stage) {
                                                    // This form gets no attachment folder because no
                                                    // image is added to it.
                                                    auto *holder = new QWidget(stage);
                                                    auto *layout = new QHBoxLayout(holder);
                                                    auto *form = new FeedbackForm(ctx, holder);
                                                    form->setMailComposer(desk.composer());
                                                    layout->addWidget(form, 0, Qt::AlignCenter);
                                                    return holder;
                                                });
    EXPECT_EQ(empty.size(), 2);
}

} // namespace
