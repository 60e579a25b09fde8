/*
 * Checks how a page's title is obtained, mostly by fetching from a loopback server that the tests
 * start and fill themselves. A table of bodies, statuses and expected titles drives one
 * parameterised test, which also pins the byte range sent with the request. Further tests pass raw
 * bytes to the reader, follow redirects and try addresses that give no answer. The last two
 * concern which hosts may be asked at all. There the server's hit counts matter as much as the
 * title, because an empty result alone would not show that no request was sent.
 */
#include "reading/PageTitle.h"
#include "support/Await.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestNetwork.h"

#include <QNetworkAccessManager>
#include <gtest/gtest.h>

using namespace pelko;

namespace {

// One row of the table. An empty optional in expected means that no title may be found, which is
// not the same as a title with no characters.
struct TitleCase {
    const char *name;
    QByteArray body;
    int status;
    std::optional<QString> expected;
};

// Puts after at byte offset size by filling the gap with spaces: 6 bytes of "<html>" and a size of
// 65,536 give 65,530 spaces. A before longer than size gets no filling, because the difference is
// held at zero.
QByteArray padded(const QByteArray &before, qsizetype size, const QByteArray &after)
{
    return before + QByteArray(std::max<qsizetype>(0, size - before.size()), ' ') + after;
}

// A page whose first 65,536 bytes end in the middle of an "é", long after its title.
QByteArray cutInsideACharacter()
{
    // The size of start is counted in bytes, so each accented letter weighs two. That is what the
    // sum on the next line needs.
    const QByteArray start = "<meta property=\"og:title\" content=\"Été à Paris\"><p>";
    // The fill stops one byte short of the cap, so the first byte of "é" is the last one inside it
    // and the second byte is the first one outside.
    return start + QByteArray(PageTitle::kReadCap - start.size() - 1, 'x') + "é et la suite</p>";
}

class PageTitleFetch : public ::testing::TestWithParam<TitleCase> {};

TEST_P(PageTitleFetch, ReadsTheDeclaredTitle)
{
    const TitleCase &one = GetParam();
    test::LoopbackHttpServer server;
    ASSERT_TRUE(server.start());
    test::LoopbackHttpServer::Response response;
    response.status = one.status;
    response.body = one.body;
    // The type names no charset, so the Latin-1 row gets no hint from the headers and its encoding
    // has to be told from the bytes.
    response.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("text/html")));
    server.route("/page", response);
    pelko::test::LoopbackNetwork network;
    const auto title = test::await(PageTitle::fetch(&network, server.url("/page")));
    EXPECT_EQ(title, one.expected);
    // A fatal check, because the next line takes the first request and needs the list to hold one.
    ASSERT_EQ(server.requests().size(), 1);
    // Both ends of an HTTP range are included, so 0-65535 asks for 65,536 bytes. The row with the
    // late title puts it at offset 65,536, the first byte past that range.
    EXPECT_EQ(server.requests().first().headers.value("range"), "bytes=0-65535");
}

// The row on references shows why the order of decoding counts: "&amp;quot;" must end as "&quot;",
// and decoding the ampersand first would turn it into a quotation mark. The same row expects
// "&#39;" to become the curved apostrophe U+2019, and "&AMP;" and "&lt;" to stay as written. Test
// names are built from the index because gtest allows only letters, digits and underscores there,
// and the row names hold spaces and signs.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageTitleFetch,
    ::testing::Values(
        TitleCase{"Open Graph wins over an earlier title element",
                  R"(<title>Le titre</title><meta property="og:title" content="Le titre social">)", 200,
                  "Le titre social"},
        TitleCase{"content before property: the title element",
                  R"(<meta content="Inversé" property="og:title"><title>Le titre</title>)", 200, "Le titre"},
        TitleCase{"an apostrophe inside double quotes is kept",
                  R"(<meta property="og:title" content="L'IA générative, un an après" />)", 200,
                  "L'IA générative, un an après"},
        TitleCase{"double quotes inside single quotes are kept",
                  R"(<meta property='og:title' content='Il a dit "oui"'>)", 200, R"(Il a dit "oui")"},
        TitleCase{"an Open Graph title that cleans to nothing gives way",
                  R"(<meta property="og:title" content="   "><title>Repli</title>)", 200, "Repli"},
        TitleCase{"tags in capitals", "<HTML><TITLE>En capitales</TITLE>", 200, "En capitales"},
        TitleCase{"a title holding < does not match", "<title>a < b</title>", 200, std::nullopt},
        TitleCase{"inner line breaks stay, the ends are trimmed", "<title>\n  Deux\nlignes  \n</title>", 200,
                  "Deux\nlignes"},
        TitleCase{"references: &amp; last, only three decoded",
                  "<title>A &amp;quot;B&amp;quot; &#39;C&#39; &quot;D&quot; &AMP; &lt;E&gt;</title>", 200,
                  "A &quot;B&quot; \u2019C\u2019 \"D\" &AMP; &lt;E&gt;"},
        TitleCase{"a title after the first 64 KiB is not read",
                  padded("<html>", PageTitle::kReadCap, "<title>Trop loin</title>"), 200, std::nullopt},
        TitleCase{"a cut inside a UTF-8 character loses only that character", cutInsideACharacter(), 200,
                  "Été à Paris"},
        TitleCase{"an error page gives its own title", "<title>Page introuvable</title>", 404, "Page introuvable"},
        TitleCase{"a page that is not UTF-8 is read as Latin-1", "<title>Caf\xe9 cr\xe8me</title>", 200, "Café crème"},
        TitleCase{"no title", "<html><body>Rien</body></html>", 200, std::nullopt}),
    [](const ::testing::TestParamInfo<TitleCase> &tested) { return "case" + std::to_string(tested.index); });

TEST(PageTitle, ACutInsideACharacterKeepsTheRestOfTheTextReadable)
{
    const QByteArray cut = cutInsideACharacter().left(PageTitle::kReadCap);
    // Guards the sample itself: 0xC3 is the first of the two UTF-8 bytes of "é". If the cap or the
    // opening text changed the position, the check below would no longer test a cut character.
    ASSERT_EQ(quint8(cut.back()), 0xC3) << "the cut falls inside the character";
    // The lone last byte makes the whole text invalid as strict UTF-8. Falling back to Latin-1 for
    // that reason would garble each accented letter of the title into two characters.
    EXPECT_EQ(PageTitle::fromBytes(cut), QString("Été à Paris")) << "not read as Latin-1";
    // A four-byte character cut after two bytes.
    const QByteArray emoji = "<title>Pouce \xF0\x9F\x91\x8D</title>" + QByteArray("\xF0\x9F");
    EXPECT_EQ(PageTitle::fromBytes(emoji), QString::fromUtf8("Pouce \xF0\x9F\x91\x8D"));
}

TEST(PageTitle, FollowsSafeRedirectsOnly)
{
    test::LoopbackHttpServer server;
    ASSERT_TRUE(server.start());
    server.serve("/final", "<title>Arrivée</title>");
    server.redirect("/moved", server.url("/final").toString().toUtf8());
    test::LoopbackHttpServer::Response toFile;
    toFile.status = 302;
    toFile.headers.append(qMakePair(QByteArray("Location"), QByteArray("file:///etc/hostname")));
    // The redirect carries a title of its own, so the empty result expected below also shows that
    // the body of an unfollowed redirect is not used.
    toFile.body = "<title>Redirection</title>";
    server.route("/to-file", toFile);
    pelko::test::LoopbackNetwork network;
    EXPECT_EQ(test::await(PageTitle::fetch(&network, server.url("/moved"))), QString("Arrivée"));
    EXPECT_EQ(test::await(PageTitle::fetch(&network, server.url("/to-file"))), std::nullopt)
        << "a redirect that is not followed is no page";
}

TEST(PageTitle, GivesNothingWithoutAnAnswer)
{
    test::LoopbackHttpServer server;
    ASSERT_TRUE(server.start());
    test::LoopbackHttpServer::Response hang;
    hang.hang = true;
    server.route("/slow", hang);
    pelko::test::LoopbackNetwork network;
    // The empty braces stand for a default gate, and 300 is the time limit in milliseconds that
    // ends the wait for a route that hangs.
    EXPECT_EQ(test::await(PageTitle::fetch(&network, server.url("/slow"), {}, 300)), std::nullopt);

    // A closed site is never asked, even for a title.
    server.serve("/closed", "<title>Fermé</title>");
    EXPECT_EQ(test::await(PageTitle::fetch(&network, server.url("/closed"), AccessGate({"127.0.0.1"}, "/home/x"))),
              std::nullopt);
    EXPECT_EQ(server.hits("/closed"), 0);

    // The address is taken while the server is still running, then the server is closed, so the
    // fetch goes to a port that no longer answers.
    const QUrl closed = server.url("/gone");
    server.close();
    EXPECT_EQ(test::await(PageTitle::fetch(&network, closed)), std::nullopt);

    EXPECT_EQ(test::await(PageTitle::fetch(&network, QUrl("file:///etc/hostname"))), std::nullopt);
    // A missing network manager is an accepted input and gives no title.
    EXPECT_EQ(test::await(PageTitle::fetch(nullptr, QUrl("https://example.org/"))), std::nullopt);
}

} // namespace

namespace {

// A shared link on the person's machine or network is not read for its title (the share keeps
// the host as its title); a public one is.
TEST(PageTitle, OnlyAPublicAddressIsAskedForItsTitle)
{
    test::LoopbackHttpServer server;
    ASSERT_TRUE(server.start());
    server.serve("/page", "<title>Publique</title>");
    server.serve("/secret", "<title>Interne</title>");
    QNetworkAccessManager network;
    test::routeToLoopback(network, test::addressTable());
    for (const test::AddressCase &entry : test::addressCases()) {
        SCOPED_TRACE(entry.name.toStdString());
        const auto title = test::await(PageTitle::fetch(&network, server.urlOn(entry.name, "/page")));
        EXPECT_EQ(title, entry.readable ? std::optional<QString>(QStringLiteral("Publique")) : std::nullopt);
        // Hits are counted per host name, so one readable name cannot hide a request made under a
        // refused one.
        EXPECT_EQ(server.hitsOn(entry.name), entry.readable ? 1 : 0);
    }
    // The first address is public and its redirect leads to another host. The zero hits on
    // "/secret" show that the target is judged as well, not just the address that was passed in.
    server.redirect("/jump", server.urlOn("ten.example", "/secret").toEncoded());
    EXPECT_EQ(test::await(PageTitle::fetch(&network, server.urlOn("public.example", "/jump"))), std::nullopt);
    EXPECT_EQ(server.hits("/secret"), 0);
}

} // namespace

namespace {

// A page on the person's own machine is read for its title only when the person marked its site
// as lying on their own network (a site typed with its port included); otherwise the share keeps
// the host and the server is never asked.
TEST(PageTitle, AMachineOfTheOwnNetworkIsAskedOnlyWhenItsSiteIsMarkedSo)
{
    test::LoopbackHttpServer server;
    ASSERT_TRUE(server.start());
    server.serve("/page", "<title>Sur la machine</title>");
    QNetworkAccessManager network; // the system's address policy: no host allowed beforehand
    const QString site = QStringLiteral("127.0.0.1:%1").arg(server.url("/").port());
    const struct {
        const char *name;
        QList<PrioritySite> sites;
        std::optional<QString> expected;
    } cases[] = {
        {"no trusted site", {}, std::nullopt},
        {"trusted, not on the own network", {PrioritySite{site, std::nullopt, true, false}}, std::nullopt},
        {"trusted on the own network, with its port",
         {PrioritySite{site, std::nullopt, true, true}},
         QStringLiteral("Sur la machine")},
        {"trusted on the own network, typed as a link",
         {PrioritySite{QStringLiteral("http://") + site + QStringLiteral("/"), std::nullopt, true, true}},
         QStringLiteral("Sur la machine")},
    };
    // A running total, since the server's count is not reset between rows. The four rows expect 0,
    // 0, 1 and 2 hits, so a request made for a refused row shows up at once.
    int asked = 0;
    for (const auto &one : cases) {
        SCOPED_TRACE(one.name);
        const AccessGate gate = AccessGate().withTrustedSites(one.sites);
        EXPECT_EQ(test::await(PageTitle::fetch(&network, server.url("/page"), gate)), one.expected);
        asked += one.expected ? 1 : 0;
        EXPECT_EQ(server.hits("/page"), asked);
    }
}

} // namespace
