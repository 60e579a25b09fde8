/*
 * Checks the rules of a capture as plain function calls, with no panel on screen. Typed text or
 * dropped links become a CaptureDraft, a title with an optional link; a title picks a project; and
 * title, link, reason and project become a pending Topic. Two more tests cover what the clipboard
 * offers and pastes, and the status lines worked out from the engine's phase and the topic counts.
 * Apart from the Topic test, each walks a table of inputs and expected results, with a trace
 * naming the failing row. The tests share no state and can run in any order.
 */
#include "app/Commands.h"
#include "model/Topic.h"
#include "platform/BrowserTab.h"
#include "search/SearchEngine.h"
#include "support/InterfaceLanguage.h"
#include "support/TempHome.h"
#include "ui/capture/CaptureDraft.h"
#include "ui/capture/PanelStatus.h"

#include <QMimeData>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::capture;

namespace {

// The expected draft for text that is not a web link. It returns an optional so that a table row
// compares directly with the result of fromText, where nullopt means no draft at all.
std::optional<CaptureDraft> idea(const QString &title)
{
    return CaptureDraft{title, std::nullopt};
}

// The expected draft for a web link. The title is given apart from the address because a bare link
// is titled with its host alone. QUrl lowercases the scheme when it parses, so the expected
// addresses are written that way.
std::optional<CaptureDraft> link(const QString &title, const QString &url)
{
    return CaptureDraft{title, QUrl(url)};
}

} // namespace

// What typed or pasted text becomes on Return: only http and https links (any letter case) are
// links; everything else is an idea titled with the trimmed text; blank text is nothing.
TEST(CaptureDraftTest, TextOnReturn)
{
    struct Case {
        QString text;
        std::optional<CaptureDraft> draft;
    };
    const Case cases[] = {
        {QString(), std::nullopt},
        {QStringLiteral("   "), std::nullopt},
        {QStringLiteral(" \n\t \r\n"), std::nullopt},
        {QStringLiteral("  https://blog.rust-lang.org/2026/10/rust-2.html \n"),
         link(QStringLiteral("blog.rust-lang.org"), QStringLiteral("https://blog.rust-lang.org/2026/10/rust-2.html"))},
        {QStringLiteral("http://example.org/a?b=c"),
         link(QStringLiteral("example.org"), QStringLiteral("http://example.org/a?b=c"))},
        {QStringLiteral("HTTP://Example.org/Page"),
         link(QStringLiteral("example.org"), QStringLiteral("http://example.org/Page"))},
        {QStringLiteral("HtTpS://qt.io"), link(QStringLiteral("qt.io"), QStringLiteral("https://qt.io"))},
        {QStringLiteral("httpx://example.org/a"), idea(QStringLiteral("httpx://example.org/a"))},
        {QStringLiteral("ftp://example.org/file"), idea(QStringLiteral("ftp://example.org/file"))},
        {QStringLiteral("file:///etc/passwd"), idea(QStringLiteral("file:///etc/passwd"))},
        {QStringLiteral("javascript:alert(1)"), idea(QStringLiteral("javascript:alert(1)"))},
        {QStringLiteral("http:sans-hote"), idea(QStringLiteral("http:sans-hote"))},
        {QStringLiteral("example.org"), idea(QStringLiteral("example.org"))},
        {QStringLiteral("  Regarder la nouvelle API de Qt 6.8  "),
         idea(QStringLiteral("Regarder la nouvelle API de Qt 6.8"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(CaptureDraft::fromText(c.text), c.draft);
    }
}

// What a drop becomes: the first link that makes a draft; a local file is the person's own
// capture titled with its name (its link kept, its content never read); other schemes are refused.
TEST(CaptureDraftTest, Drops)
{
    struct Case {
        QList<QUrl> urls;
        std::optional<CaptureDraft> draft;
    };
    const QUrl file = QUrl::fromLocalFile(QStringLiteral("/home/moi/notes/idées veille.md"));
    // Unlike typed text, a refused link does not fall back to an idea: ftp alone gives nothing.
    // With ftp followed by https, the first is skipped and the second makes the draft. The root
    // folder gives nothing either, since its path has no last part to use as a title.
    const Case cases[] = {
        {{}, std::nullopt},
        {{QUrl(QStringLiteral("https://lwn.net/Articles/1/"))},
         link(QStringLiteral("lwn.net"), QStringLiteral("https://lwn.net/Articles/1/"))},
        {{QUrl(QStringLiteral("HTTPS://LWN.net/x"))},
         link(QStringLiteral("lwn.net"), QStringLiteral("https://lwn.net/x"))},
        {{file}, CaptureDraft{QStringLiteral("idées veille.md"), file}},
        {{QUrl(QStringLiteral("ftp://example.org/a")), QUrl(QStringLiteral("https://b.example/"))},
         link(QStringLiteral("b.example"), QStringLiteral("https://b.example/"))},
        {{QUrl(QStringLiteral("ftp://example.org/a"))}, std::nullopt},
        {{QUrl(QStringLiteral("javascript:alert(1)"))}, std::nullopt},
        {{QUrl::fromLocalFile(QStringLiteral("/"))}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QUrl::toStringList(c.urls).join(u' ').toStdString());
        EXPECT_EQ(CaptureDraft::fromDrop(c.urls), c.draft);
    }
}

// The project offered first: the first name (in the settings' order) that the title contains,
// whatever the letter case.
TEST(CaptureDraftTest, ProjectPreselection)
{
    const QStringList projects{QStringLiteral("api"), QStringLiteral("site")};
    struct Case {
        QString title;
        QStringList projects;
        std::optional<QString> expected;
    };
    // The order of the settings wins over the order in the title: "Refaire le SITE et son api"
    // names site first, yet api is chosen because it comes first in the list. The name is returned
    // as the settings spell it, not as the title does, and ignoring letter case has to cover
    // accented letters too (ÉDITEUR matches éditeur).
    const Case cases[] = {
        {QStringLiteral("La nouvelle API de paiement"), projects, QStringLiteral("api")},
        {QStringLiteral("Refaire le SITE et son api"), projects, QStringLiteral("api")},
        {QStringLiteral("Le site en Astro"), projects, QStringLiteral("site")},
        {QStringLiteral("Rien à voir"), projects, std::nullopt},
        {QStringLiteral("La nouvelle API"), {}, std::nullopt},
        {QStringLiteral("Étude de l’ÉDITEUR"), {QStringLiteral("éditeur")}, QStringLiteral("éditeur")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        EXPECT_EQ(preselectedProject(c.title, c.projects), c.expected);
    }
}

// The clipboard: whether it offers a link, and the link pasted (web links only).
TEST(BrowserTabTest, ClipboardLink)
{
    // The offer and the paste are separate answers and may disagree, so each row states both.
    struct Case {
        QList<QUrl> urls;
        std::optional<QString> text;
        bool offered;
        std::optional<QUrl> pasted;
    };
    // The offer is a looser test than the paste. Text starting with httpx is offered but pastes
    // nothing, while a link after leading spaces is not offered yet pastes once trimmed. A local
    // file's URL is enough for an offer, but only web links are pasted; when text comes with the
    // file, the link is taken from the text.
    const Case cases[] = {
        {{}, std::nullopt, false, std::nullopt},
        {{}, QStringLiteral("une phrase"), false, std::nullopt},
        {{}, QStringLiteral("https://example.org/a "), true, QUrl(QStringLiteral("https://example.org/a"))},
        {{}, QStringLiteral("HTTP://Example.org/b"), true, QUrl(QStringLiteral("http://example.org/b"))},
        {{}, QStringLiteral("  https://example.org/lead"), false, QUrl(QStringLiteral("https://example.org/lead"))},
        {{}, QStringLiteral("httpx://example.org"), true, std::nullopt},
        {{QUrl(QStringLiteral("https://qt.io/blog"))}, std::nullopt, true, QUrl(QStringLiteral("https://qt.io/blog"))},
        {{QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt"))}, std::nullopt, true, std::nullopt},
        {{QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt"))},
         QStringLiteral("https://text.example/"),
         true,
         QUrl(QStringLiteral("https://text.example/"))},
    };
    // Null clipboard data counts as holding no link, so a caller need not check for it first.
    EXPECT_FALSE(platform::BrowserTab::clipboardHasLink(nullptr));
    EXPECT_EQ(platform::BrowserTab::clipboardLink(nullptr), std::nullopt);
    EXPECT_EQ(platform::BrowserTab::current(), std::nullopt);
    EXPECT_FALSE(platform::BrowserTab::isFirefoxFront());
    for (const Case &c : cases) {
        QMimeData data;
        // URLs and text are set only when the row has them, so that a missing format is really
        // absent from the data instead of present but empty.
        if (!c.urls.isEmpty())
            data.setUrls(c.urls);
        if (c.text)
            data.setText(*c.text);
        SCOPED_TRACE((QUrl::toStringList(c.urls).join(u' ') + u'|' + c.text.value_or(QString())).toStdString());
        EXPECT_EQ(platform::BrowserTab::clipboardHasLink(&data), c.offered);
        EXPECT_EQ(platform::BrowserTab::clipboardLink(&data), c.pasted);
    }
}

// Every field of the pending topic a capture adds.
TEST(CaptureTopicTest, FieldsOfACapture)
{
    const QDateTime now = test::utc("2026-10-28T09:15:00Z");
    const QUrl url(QStringLiteral("https://blog.example/post"));

    const Topic withLink = app::Commands::captureTopic(
        QStringLiteral("blog.example"), url, QStringLiteral("pour le projet api"), QStringLiteral("api"), now);
    Topic expected;
    // The id is new for each capture, so it is copied from the result to let the comparison below
    // cover the other fields. That copy would hide a null id, hence the separate check after it.
    expected.id = withLink.id;
    expected.title = QStringLiteral("blog.example");
    expected.score = 0;
    expected.gallery = Gallery::list;
    expected.project = QStringLiteral("api");
    expected.minutes = 30;
    // The reason typed in the form is stored twice, as the topic's why and as its note.
    expected.setWhy(QStringLiteral("pour le projet api"));
    // The single source takes the capture's own title and link.
    expected.sources = {TopicSource{QStringLiteral("blog.example"), url}};
    expected.status = TopicStatus::pending;
    expected.foundAt = now;
    expected.capturedURL = url;
    expected.note = QStringLiteral("pour le projet api");
    // Comparing whole topics also checks the fields not set above, which must keep their defaults.
    // If captureTopic starts to fill another compared field, this expectation has to follow.
    EXPECT_EQ(withLink, expected);
    EXPECT_FALSE(withLink.id.isNull());

    // An idea: no source, no captured link; an empty why is no note.
    const Topic idea =
        app::Commands::captureTopic(QStringLiteral("Lire sur CRDT"), std::nullopt, QString(), std::nullopt, now);
    EXPECT_TRUE(idea.sources.isEmpty());
    EXPECT_EQ(idea.capturedURL, std::nullopt);
    EXPECT_EQ(idea.decodeTexts().why, QString());
    // The two places differ for an empty reason: the why is an empty string, while the note is
    // absent.
    EXPECT_EQ(idea.note, std::nullopt);
    EXPECT_EQ(idea.project, std::nullopt);
    EXPECT_EQ(idea.decodeTexts().summary, QString());
    EXPECT_EQ(idea.decodeTexts().firstStep, QString());
    EXPECT_EQ(idea.interest, std::nullopt);
    EXPECT_EQ(idea.kind, std::nullopt);
    EXPECT_EQ(idea.brief, std::nullopt);
    EXPECT_EQ(idea.triagedAt, std::nullopt);

    // A why of three spaces is kept as typed, in both places.
    const Topic spaces =
        app::Commands::captureTopic(QStringLiteral("x"), std::nullopt, QStringLiteral("   "), std::nullopt, now);
    EXPECT_EQ(spaces.decodeTexts().why, QStringLiteral("   "));
    EXPECT_EQ(spaces.note, QStringLiteral("   "));
    // Both captures were made with the same time, so the time alone cannot be what tells their ids
    // apart.
    EXPECT_NE(spaces.id, idea.id);
}

// The panel's status lines: the first line (search, inbox or all sorted with the next search)
// and the pending line, for each phase of the engine.
TEST(PanelStatusTest, Lines)
{
    const test::InterfaceLanguage french(QStringLiteral("fr"));
    // The expected texts below are the French ones, so without the translation the rows would fail
    // for a reason unrelated to the rules.
    ASSERT_TRUE(french.loaded());
    // Paris is back on winter time, UTC+1, since 25 October, so 7:00 UTC reads as 8:00; the summer
    // offset would give 9:00.
    const QDateTime next = test::utc("2026-11-02T07:00:00Z"); // Monday 8:00 in Paris
    const QDateTime start = test::utc("2026-10-28T09:00:00Z");
    using First = PanelStatus::First;
    struct Case {
        const char *name;
        SearchPhase phase;
        // The step's label is handed to PanelStatus::of ready-made, beside the phase; the status
        // text puts "Je fouille · " in front of it.
        QString label;
        qsizetype inbox;
        qsizetype pending;
        First first;
        QString text;
        QString nextText;
        bool pendingShown;
    };
    const QString sorted = QStringLiteral("Tout est trié");
    const QString nextText = QStringLiteral("prochaine fouille lundi 8:00");
    // A running search comes before the inbox, and the inbox before "all sorted": with 4 topics to
    // sort, the running row still says searching. The next search is given only with "all sorted".
    // A failed search or an agent that is not ready reads like an idle engine, and the failure's
    // message does not appear in the line. The pending line needs a count above zero and no search
    // running, so 2 pending topics stay hidden in the running row. A count of 1 takes the
    // singular, "1 sujet à trier".
    const Case cases[] = {
        {"idle, nothing", SearchPhase::idle(), {}, 0, 0, First::allSorted, sorted, nextText, false},
        {"idle, inbox", SearchPhase::idle(), {}, 12, 0, First::inbox, QStringLiteral("12 sujets à trier"), {}, false},
        {"idle, pending", SearchPhase::idle(), {}, 0, 3, First::allSorted, sorted, nextText, true},
        {"idle, both", SearchPhase::idle(), {}, 1, 2, First::inbox, QStringLiteral("1 sujet à trier"), {}, true},
        {"running",
         SearchPhase::running(QStringLiteral("api"), 0, 3, start),
         QStringLiteral("api (1/3)"),
         4,
         2,
         First::searching,
         QStringLiteral("Je fouille · api (1/3)"),
         {},
         false},
        {"running, one step",
         SearchPhase::running(QStringLiteral("Tes captures"), 0, 1, start),
         QStringLiteral("Tes captures"),
         0,
         0,
         First::searching,
         QStringLiteral("Je fouille · Tes captures"),
         {},
         false},
        {"failed",
         SearchPhase::failed(QStringLiteral("Réseau coupé")),
         {},
         5,
         1,
         First::inbox,
         QStringLiteral("5 sujets à trier"),
         {},
         true},
        {"agent not ready",
         SearchPhase::agentNotReady(EngineAgent(EngineAgent::Claude)),
         {},
         0,
         1,
         First::allSorted,
         sorted,
         nextText,
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const PanelStatus status = PanelStatus::of(c.phase, c.label, c.inbox, c.pending, next);
        EXPECT_EQ(status.first, c.first);
        EXPECT_EQ(status.text, c.text);
        EXPECT_EQ(status.nextSearch, c.nextText);
        EXPECT_EQ(status.pendingShown, c.pendingShown);
        // The pending text is checked only where the line is shown. The number alone is bold, and
        // the wording is the same for 1 as for 3.
        if (c.pendingShown) {
            EXPECT_EQ(status.pendingText(), QStringLiteral("<b>%1</b> en attente d’étude").arg(c.pending));
        }
    }
}
