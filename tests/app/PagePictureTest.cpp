/*
 * Checks how the picture that stands for a web page is chosen, downloaded, cached and refused. The
 * first tests call the scan, decoding and naming helpers on given text or addresses, without a
 * server. The others run a whole look-up against a loopback server: the page is read, a picture
 * address is picked from it, the picture is fetched and decoded, and its bytes are kept on disk
 * under a name made from the page's address. Results are told apart by image size, and the
 * server's request counts show what was or was not asked for. Failures are remembered inside one
 * SourceImage, so tests build another instance when they need a fresh start or other limits.
 */
#include "app/SourceImage.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempHome.h"
#include "support/TestNetwork.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QTimer>

#include <gtest/gtest.h>

#include <qcoro/qcorotask.h>

using pelko::AccessGate;
using pelko::app::PictureCancel;
using pelko::app::SourceImage;
using pelko::test::LoopbackHttpServer;

namespace {

// Encodes a plain picture in memory. The buffer must be open for writing before the save, and the
// alpha format lets a transparent colour survive. Callers choose distinct sizes, so that the size
// of a decoded image tells which file it came from.
QByteArray png(int width, int height, QColor color = QColor(40, 120, 200))
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Wraps the given tags in a small complete page, so each case only spells out the part of the head
// it is about.
QString html(const QString &head)
{
    return QStringLiteral("<!doctype html><html><head><title>t</title>\n") + head +
        QStringLiteral("\n</head><body><p>Bonjour</p></body></html>");
}

// The page lies two folders deep, so paths with and without a leading slash resolve differently:
// "pics/a.png" lands under /blog/2026/, "/og.png" at the root of the site.
const QUrl article(QStringLiteral("https://site.example/blog/2026/post.html"));

} // namespace

// ---------------------------------------------------------------- the page scan

TEST(PagePictureScan, FindsThePictureInTheRightOrder)
{
    struct Case {
        const char *name;
        QString head;
        QString expected;
    };
    // Together the cases fix the order: og:image, twitter:image, apple-touch-icon, another icon
    // link, then /favicon.ico. The place of a tag in the page does not matter, only its kind. A
    // candidate whose scheme is not a web one is passed over and the search continues, so a
    // refused og:image can still end in twitter:image or the root icon.
    const Case cases[] = {
        {"og:image wins over icon links written before it",
         QStringLiteral("<link rel=\"icon\" href=\"/icon.png\">\n<link rel=\"apple-touch-icon\" href=\"/touch.png\">\n"
                        "<meta property=\"og:image\" content=\"https://cdn.example/og.jpg\">"),
         QStringLiteral("https://cdn.example/og.jpg")},
        {"og:image before twitter:image whatever their order",
         QStringLiteral(
             "<meta name=\"twitter:image\" content=\"/tw.png\"><meta property=\"og:image\" content=\"/og.png\">"),
         QStringLiteral("https://site.example/og.png")},
        {"content before property (second form)", QStringLiteral("<meta content='/cover.png' property='og:image'>"),
         QStringLiteral("https://site.example/cover.png")},
        {"root path with &amp; on a page in a subfolder",
         QStringLiteral("<meta property=\"og:image\" content=\"/img/cover.png?w=1200&amp;h=630\">"),
         QStringLiteral("https://site.example/img/cover.png?w=1200&h=630")},
        {"relative path resolves against the page's folder",
         QStringLiteral("<meta property=\"og:image\" content=\"pics/a.png\">"),
         QStringLiteral("https://site.example/blog/2026/pics/a.png")},
        {"protocol-relative address takes the page's scheme",
         QStringLiteral("<meta property=\"og:image\" content=\"//cdn.example/a.png\">"),
         QStringLiteral("https://cdn.example/a.png")},
        {"twitter:image when there is no og:image",
         QStringLiteral("<link rel=\"icon\" href=\"/icon.png\"><meta name=\"twitter:image\" content=\"/tw.png\">"),
         QStringLiteral("https://site.example/tw.png")},
        {"capital tags are not read: the scan goes on to the icons",
         QStringLiteral("<META PROPERTY=\"og:image\" CONTENT=\"/og.png\"><link rel=\"icon\" href=\"/icon.png\">"),
         QStringLiteral("https://site.example/icon.png")},
        {"apple-touch-icon before icon",
         QStringLiteral(
             "<link rel=\"shortcut icon\" href=\"/fav.png\"><link rel=\"apple-touch-icon\" href=\"/touch.png\">"),
         QStringLiteral("https://site.example/touch.png")},
        {"icon inside another rel word, href first", QStringLiteral("<link href=\"/fav.ico\" rel=\"shortcut icon\">"),
         QStringLiteral("https://site.example/fav.ico")},
        {"nothing at all: the site's root icon", QStringLiteral("<meta name=\"description\" content=\"rien\">"),
         QStringLiteral("https://site.example/favicon.ico")},
        {"a file: picture is refused and the next candidate is taken",
         QStringLiteral("<meta property=\"og:image\" content=\"file:///etc/passwd\"><meta name=\"twitter:image\" "
                        "content=\"/tw.png\">"),
         QStringLiteral("https://site.example/tw.png")},
        {"a data: picture is refused",
         QStringLiteral("<meta property=\"og:image\" content=\"data:image/png;base64,iVBORw0KGgo=\">"),
         QStringLiteral("https://site.example/favicon.ico")},
        {"a javascript: icon is refused", QStringLiteral("<link rel=\"icon\" href=\"javascript:alert(1)\">"),
         QStringLiteral("https://site.example/favicon.ico")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto found = SourceImage::pictureInPage(html(c.head), article);
        // Even a page with no usable tag yields an address, the root icon, so an empty result is
        // wrong for each of these cases.
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->toString(), c.expected);
    }
}

TEST(PagePictureScan, PageTextIsUtf8ElseLatin1AndACutCharacterIsDropped)
{
    const QByteArray utf8 = QStringLiteral("<p>été</p>").toUtf8();
    // The second argument tells whether the bytes were cut at a size cap. Here it is false, and
    // the text is valid UTF-8, so it must not be read as Latin 1, which would turn each "é" into
    // two characters.
    EXPECT_EQ(SourceImage::pageText(utf8, false), QStringLiteral("<p>été</p>"));
    EXPECT_EQ(SourceImage::pageText(QByteArray("caf\xe9"), false), QStringLiteral("café")) << "Latin 1";
    // "é" takes two bytes in UTF-8, so left(1) leaves only its first. If that leftover counted as
    // invalid UTF-8, the whole page would fall back to Latin 1 because of the cut alone.
    const QByteArray cut = QByteArray("ab") + QStringLiteral("é").toUtf8().left(1);
    EXPECT_EQ(SourceImage::pageText(cut, true), QStringLiteral("ab"));
    // "€" takes three bytes, so two are left over here: the trimming has to handle more than a
    // single stray byte.
    const QByteArray cutEuro = QByteArray("x") + QStringLiteral("€").toUtf8().left(2);
    EXPECT_EQ(SourceImage::pageText(cutEuro, true), QStringLiteral("x"));
    // A cut that happens to fall between characters must lose nothing, so the complete "€" stays.
    EXPECT_EQ(SourceImage::pageText(QStringLiteral("x€").toUtf8(), true), QStringLiteral("x€"));
}

TEST(PagePictureScan, CacheKeyIsTheStartOfTheAddressSha256)
{
    const QUrl page(QStringLiteral("https://example.com/a"));
    const QString expected =
        QString::fromLatin1(
            QCryptographicHash::hash("https://example.com/a", QCryptographicHash::Sha256).toHex().left(24)) +
        QStringLiteral(".img");
    EXPECT_EQ(SourceImage::cacheKey(page), expected);
    // 24 hexadecimal digits, which are the first 12 bytes of the hash, plus the 4 characters of
    // ".img" make 28.
    EXPECT_EQ(SourceImage::cacheKey(page).size(), 28);
    // The address is hashed as written: a final slash or another letter case in the path makes
    // another cache entry.
    EXPECT_NE(SourceImage::cacheKey(page), SourceImage::cacheKey(QUrl(QStringLiteral("https://example.com/a/"))));
    EXPECT_NE(SourceImage::cacheKey(page), SourceImage::cacheKey(QUrl(QStringLiteral("https://example.com/A"))));
}

TEST(PagePictureScan, CodeHostPagesMapToThePreviewServiceWithoutARequest)
{
    struct Case {
        const char *page;
        bool repository;
        const char *preview;
    };
    // Only the first two path parts count, as owner and repository. What follows them, a query,
    // and doubled slashes are ignored, so "//owner//repo/" gives owner/repo. One part alone is not
    // a repository. A null preview marks a page that must give no picture.
    const Case cases[] = {
        {"https://github.com/qt/qtbase", true, "https://opengraph.githubassets.com/1/qt/qtbase"},
        {"https://github.com/qt/qtbase/pull/12?x=1", true, "https://opengraph.githubassets.com/1/qt/qtbase"},
        {"https://raw.githubusercontent.com/owner/repo/main/README.md", true,
         "https://opengraph.githubassets.com/1/owner/repo"},
        {"http://www.github.com//owner//repo/", true, "https://opengraph.githubassets.com/1/owner/repo"},
        {"https://github.com/owner", false, nullptr},
        {"https://github.com/", false, nullptr},
        {"https://gitlab.com/owner/repo", false, nullptr},
    };
    // No network access at all: only the code-host mapping can answer.
    pelko::test::TempHome home;
    SourceImage images(nullptr, home.filePath("images"), {});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        const QUrl page(QString::fromLatin1(c.page));
        EXPECT_EQ(SourceImage::isCodeHostRepository(page), c.repository);
        // The mapping must also be reached through the ordinary look-up, not just the static
        // helper. With a null network manager, a page outside the mapping has to come back empty.
        const auto found = QCoro::waitFor(images.imageUrl(page));
        if (c.preview) {
            ASSERT_TRUE(found.has_value());
            EXPECT_EQ(found->toString(), QString::fromLatin1(c.preview));
        } else {
            EXPECT_FALSE(found.has_value());
        }
    }
    // Owner and repository that cannot form an address give no picture.
    EXPECT_FALSE(SourceImage::codeHostPreview(QUrl(QStringLiteral("https://github.com/a%20b/r%25zz"))).has_value());
}

// ---------------------------------------------------------------- against a loopback server

class PagePicture : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works with a server that
    // did not start.
    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        folder = home.filePath("pelko/images");
    }

    // The lambda builds a new gate from the current exclusions each time it is called, so a test
    // can close or open a site under an existing instance. It captures the fixture, so the
    // returned object must not outlive the test.
    SourceImage make(SourceImage::Limits limits = {})
    {
        return SourceImage(
            &network, folder, [this] { return AccessGate(exclusions, home.path()); }, limits);
    }
    // Runs the event loop until the look-up ends, so a test reads top to bottom. A null image
    // stands for no picture, whatever the cause.
    QImage image(SourceImage &images, const QString &path) { return QCoro::waitFor(images.image(server.url(path))); }
    // The name comes from the page's address, not the picture's, so a later look-up can find the
    // file without reading the page again.
    QString cacheFile(const QString &path) const
    {
        return QDir(folder).filePath(SourceImage::cacheKey(server.url(path)));
    }

    pelko::test::TempHome home;
    QString folder;
    QStringList exclusions; // the person's closed sites and folders, read at each look-up
    LoopbackHttpServer server;
    pelko::test::LoopbackNetwork network;
};

TEST_F(PagePicture, DownloadsTheOgPictureCachesItOnDiskAndReadsItBackWithoutNetwork)
{
    // The icon link is written first and is served too, so a look-up that took the first tag it
    // met would return a 16 x 16 image instead of failing.
    server.serve("/blog/post.html",
                 html(QStringLiteral("<link rel=\"icon\" href=\"/icon.png\">"
                                     "<meta property=\"og:image\" content=\"/img/cover.png?w=1200&amp;h=630\">"))
                     .toUtf8());
    const QByteArray cover = png(120, 63);
    server.serve("/img/cover.png", cover, "image/png");
    server.serve("/icon.png", png(16, 16), "image/png");

    SourceImage images = make();
    const QImage found = image(images, "/blog/post.html");
    ASSERT_FALSE(found.isNull());
    EXPECT_EQ(found.size(), QSize(120, 63));
    EXPECT_EQ(server.hits("/img/cover.png"), 1);
    EXPECT_EQ(server.hits("/icon.png"), 0);
    // One request for the page, then one for the picture, in that order. The picture's target is
    // checked with its query because the page writes "&amp;amp;" and the request must carry a bare
    // "&".
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[0].headers.value("user-agent"), QByteArray("Mozilla/5.0 (X11; Linux) pelko"));
    EXPECT_EQ(server.requests()[1].target, QByteArray("/img/cover.png?w=1200&h=630"));

    QFile file(cacheFile("/blog/post.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), cover) << "the bytes exactly as downloaded";

    // Another instance (the next launch) finds it on disk without asking the server.
    SourceImage later = make();
    // The folder is the only thing the two instances share, and the request count stays at 2, so
    // this picture can only come from the disk.
    EXPECT_EQ(image(later, "/blog/post.html").size(), QSize(120, 63));
    EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(PagePicture, OnlyPublicAddressesAreAskedForAPicture)
{
    // Sends the names of the address table to the loopback server, so a request that should not
    // have been made would arrive and be counted rather than fail unseen.
    pelko::test::routeToLoopback(network, pelko::test::addressTable());
    server.serve("/cover.html", html(QStringLiteral("<meta property=\"og:image\" content=\"/cover.png\">")).toUtf8());
    server.serve("/cover.png", png(60, 30), "image/png");
    // A valid picture on purpose: were it fetched it would decode, so an empty result cannot be
    // put down to bad bytes.
    server.serve("/secret.png", png(10, 10), "image/png");
    SourceImage images = make();
    for (const pelko::test::AddressCase &entry : pelko::test::addressCases()) {
        SCOPED_TRACE(entry.name.toStdString());
        const QImage found = QCoro::waitFor(images.image(server.urlOn(entry.name, "/cover.html")));
        EXPECT_EQ(found.isNull(), !entry.readable);
        // A readable name gets two requests, page and picture. The others get none, so the refusal
        // has to come before the page itself is asked for.
        EXPECT_EQ(server.hitsOn(entry.name), entry.readable ? 2 : 0);
    }

    // A public page whose picture lies on this machine, on a private name, on the cloud metadata
    // address, or on a public name that redirects to this machine: the page is read, the picture
    // never asked for.
    server.redirect("/moved.png", server.url("/secret.png").toEncoded());
    const QStringList pictures{
        server.url("/secret.png").toString(), server.urlOn("loopback.example", "/secret.png").toString(),
        server.urlOn("metadata.example", "/secret.png").toString(), QStringLiteral("http://169.254.169.254/secret.png"),
        server.urlOn("public.example", "/moved.png").toString()};
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(pictures[i].toStdString());
        // Each picture gets its own page, because a failure is remembered by page address and a
        // shared page would be answered from memory after the first round.
        const QString page = QStringLiteral("/page-%1.html").arg(i);
        server.serve(page,
                     html(QStringLiteral("<meta property=\"og:image\" content=\"%1\">").arg(pictures[i])).toUtf8());
        EXPECT_TRUE(QCoro::waitFor(images.image(server.urlOn("public.example", page))).isNull());
        EXPECT_EQ(server.hits(page), 1);
    }
    EXPECT_EQ(server.hits("/secret.png"), 0);
    EXPECT_EQ(server.hits("/moved.png"), 1) << "the public picture is asked for, its redirect is not followed";
}

TEST_F(PagePicture, FallsBackToTheSiteIcon)
{
    server.serve("/plain.html", html(QStringLiteral("<meta charset=\"utf-8\">")).toUtf8());
    server.serve("/favicon.ico", png(32, 32), "image/x-icon");
    SourceImage images = make();
    // The favicon holds PNG bytes although it is served as image/x-icon, so the look-up below also
    // shows that the declared type does not decide how the bytes are decoded.
    EXPECT_EQ(QCoro::waitFor(images.imageUrl(server.url("/plain.html"))), server.url("/favicon.ico"));
    EXPECT_EQ(image(images, "/plain.html").size(), QSize(32, 32));
}

TEST_F(PagePicture, AnErrorPageIsScannedLikeAnyOther)
{
    LoopbackHttpServer::Response gone;
    // Qt reports a 404 reply as a network error even though its body can be read, so the look-up
    // must not give up on that error alone.
    gone.status = 404;
    gone.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("text/html")));
    gone.body = html(QStringLiteral("<meta property=\"og:image\" content=\"/404.png\">")).toUtf8();
    server.route("/gone.html", gone);
    server.serve("/404.png", png(40, 30), "image/png");
    SourceImage images = make();
    EXPECT_EQ(image(images, "/gone.html").size(), QSize(40, 30));
}

TEST_F(PagePicture, FailuresAreRememberedForTheRunButTheDiskStillAnswers)
{
    struct Case {
        const char *name;
        const char *page;
    };
    // /nothing.html: no picture tag and no /favicon.ico (404 page that is no picture);
    // /broken.html: the picture's bytes are not an image; /refused.html: a data: picture, no icon.
    server.serve("/nothing.html", html(QString()).toUtf8());
    server.serve("/broken.html", html(QStringLiteral("<meta property=\"og:image\" content=\"/broken.png\">")).toUtf8());
    server.serve("/broken.png", "this is not a picture", "image/png");
    server.serve(
        "/refused.html",
        html(QStringLiteral("<meta property=\"og:image\" content=\"data:image/png;base64,iVBORw0KGgo=\">")).toUtf8());
    const Case cases[] = {
        {"no picture", "/nothing.html"}, {"undecodable", "/broken.html"}, {"data: link", "/refused.html"}};

    // A single instance serves the whole test, since the memory of failures belongs to it and not
    // to the folder.
    SourceImage images = make();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString page = QString::fromLatin1(c.page);
        EXPECT_TRUE(image(images, page).isNull());
        EXPECT_TRUE(images.isMiss(server.url(page)));
        EXPECT_FALSE(QFile::exists(cacheFile(page))) << "nothing is written for a failure";
        // Taken after the first failure, so the comparison below covers only the second look-up.
        const qsizetype asked = server.requests().size();
        EXPECT_TRUE(image(images, page).isNull());
        EXPECT_EQ(server.requests().size(), asked) << "a known failure is not fetched again";
    }

    // A picture put in the cache (by an earlier run) is still found for a known failure.
    QFile file(cacheFile("/nothing.html"));
    // Writes under the name the look-up will search for. The file is closed before asking, so that
    // the bytes are on disk. Finding it means the folder is consulted before the remembered
    // failures.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(png(10, 20));
    file.close();
    EXPECT_EQ(image(images, "/nothing.html").size(), QSize(10, 20));
}

TEST_F(PagePicture, OnlyWebLinksAreFetchedAndRedirectsStayOnTheWeb)
{
    SourceImage images = make();
    // The last address has no scheme at all, which must be refused like a wrong one. Both entry
    // points are tried, as each can be called on its own.
    for (const char *page :
         {"file:///etc/passwd", "data:text/html,<meta property='og:image' content='x'>", "qrc:/x", "/relative.html"}) {
        SCOPED_TRACE(page);
        EXPECT_TRUE(QCoro::waitFor(images.image(QUrl(QString::fromLatin1(page)))).isNull());
        EXPECT_FALSE(QCoro::waitFor(images.imageUrl(QUrl(QString::fromLatin1(page)))).has_value());
    }
    EXPECT_TRUE(server.requests().isEmpty());

    // A redirect to another scheme is not followed: no picture, whatever the redirect target holds.
    const QString secret = home.write("secret.png", png(8, 8));
    server.redirect("/to-file.html", "file://" + secret.toUtf8());
    server.serve("/picture-redirect.html",
                 html(QStringLiteral("<meta property=\"og:image\" content=\"/pic\">")).toUtf8());
    server.redirect("/pic", "file://" + secret.toUtf8());
    // A page that cannot be read gives no address at all. The root icon is offered only once a
    // page has been scanned.
    EXPECT_FALSE(QCoro::waitFor(images.imageUrl(server.url("/to-file.html"))).has_value());
    EXPECT_TRUE(image(images, "/picture-redirect.html").isNull());
    // The picture's own address is on the web and is asked for once. The refusal applies to where
    // its redirect leads.
    EXPECT_EQ(server.hits("/pic"), 1);

    // A redirect that stays on the web is followed.
    server.redirect("/moved.html", server.url("/plain.html").toEncoded(), 301);
    server.serve("/plain.html", html(QStringLiteral("<meta property=\"og:image\" content=\"/p.png\">")).toUtf8());
    server.serve("/p.png", png(9, 9), "image/png");
    EXPECT_EQ(image(images, "/moved.html").size(), QSize(9, 9));
}

TEST_F(PagePicture, BodiesAreCappedAndDecodingHasAnAllocationLimit)
{
    // Only the first 300,000 bytes of a page are scanned.
    const QByteArray padding(300000, ' ');
    server.serve("/long.html", "<html><head>" + padding + "<meta property=\"og:image\" content=\"/late.png\"></head>");
    server.serve("/short.html",
                 "<html><head><meta property=\"og:image\" content=\"/early.png\">" + padding + "</head>");
    SourceImage images = make();
    EXPECT_EQ(QCoro::waitFor(images.imageUrl(server.url("/long.html"))), server.url("/favicon.ico"));
    EXPECT_EQ(QCoro::waitFor(images.imageUrl(server.url("/short.html"))), server.url("/early.png"));

    // A picture larger than its cap is refused; a picture that would decode beyond the
    // allocation limit is refused.
    server.serve("/big.html", html(QStringLiteral("<meta property=\"og:image\" content=\"/big.png\">")).toUtf8());
    // The 4096 extra bytes put the body over the 4000-byte cap however well the picture
    // compresses. Its PNG part is whole, so the size and not the content causes the refusal.
    server.serve("/big.png", png(300, 300, QColor(0, 0, 0, 0)) + QByteArray(4096, 'x'), "image/png");
    server.serve("/wide.html", html(QStringLiteral("<meta property=\"og:image\" content=\"/wide.png\">")).toUtf8());
    server.serve("/wide.png", png(1200, 1200), "image/png");
    SourceImage::Limits smallBody;
    smallBody.pictureBytes = 4000;
    SourceImage capped = make(smallBody);
    EXPECT_TRUE(image(capped, "/big.html").isNull());
    EXPECT_TRUE(capped.isMiss(server.url("/big.html")));

    SourceImage::Limits smallMemory;
    smallMemory.decodeMegabytes = 2; // 1200 x 1200 x 4 bytes is more than 5 MB
    SourceImage strict = make(smallMemory);
    // Makes sure the compressed file passes the download cap, which leaves the decoding limit as
    // the only reason for the refusal below.
    ASSERT_LT(png(1200, 1200).size(), strict.limits().pictureBytes);
    EXPECT_TRUE(image(strict, "/wide.html").isNull());
    EXPECT_TRUE(strict.isMiss(server.url("/wide.html")));

    // Limits are given at construction, and the strict instance remembers its miss, so the same
    // page needs a new instance to be tried under the default limits.
    SourceImage roomy = make();
    EXPECT_EQ(image(roomy, "/wide.html").size(), QSize(1200, 1200)) << "the same picture within the limit decodes";

    // A huge picture comes back at a sensible size, its proportions kept.
    server.serve("/huge.html", html(QStringLiteral("<meta property=\"og:image\" content=\"/huge.png\">")).toUtf8());
    server.serve("/huge.png", png(4096, 1024), "image/png");
    // The longer side is brought down to 2048. That halves the width of 4096, and the height
    // follows from 1024 to 512.
    EXPECT_EQ(image(roomy, "/huge.html").size(), QSize(2048, 512));
}

TEST_F(PagePicture, ACancelledRequestRecordsNoMiss)
{
    // A response that never comes keeps the look-up waiting, so it can end only by the cancel or
    // by a time-out.
    LoopbackHttpServer::Response hang;
    hang.hang = true;
    server.route("/slow.html", hang);
    SourceImage images = make();

    auto cancel = std::make_shared<PictureCancel>();
    // The delay lets the request get under way before it is cancelled. The cancel object is also
    // the timer's context, so the call is dropped if that object is gone.
    QTimer::singleShot(100, cancel.get(), &PictureCancel::cancel);
    EXPECT_TRUE(QCoro::waitFor(images.image(server.url("/slow.html"), cancel)).isNull());
    // Had the cancel been recorded as a miss, the same instance would answer the next look-up from
    // memory and the picture below would never be found.
    EXPECT_FALSE(images.isMiss(server.url("/slow.html")));

    // Asked again once the page answers, the picture is found.
    server.serve("/slow.html", html(QStringLiteral("<meta property=\"og:image\" content=\"/s.png\">")).toUtf8());
    server.serve("/s.png", png(20, 10), "image/png");
    EXPECT_EQ(image(images, "/slow.html").size(), QSize(20, 10));

    // A page that never answers within the time-out is a miss.
    server.route("/stuck.html", hang);
    SourceImage::Limits quick;
    // Shortens the wait for the test. Unlike a cancel, a page that stays silent is remembered as a
    // failure.
    quick.pageTimeoutMs = 200;
    SourceImage impatient = make(quick);
    EXPECT_TRUE(image(impatient, "/stuck.html").isNull());
    EXPECT_TRUE(impatient.isMiss(server.url("/stuck.html")));
}

TEST_F(PagePicture, TheDiskCacheDropsTheLeastRecentlyUsedPictures)
{
    SourceImage::Limits small;
    const QByteArray picture = png(64, 64, QColor(200, 10, 10));
    // Room for three and a half pictures of equal size. The fourth goes over, and dropping one
    // brings the total back to three, so exactly one file must go.
    small.cacheBytes = 3 * picture.size() + picture.size() / 2; // room for three pictures

    const char *pages[] = {"/p1.html", "/p2.html", "/p3.html", "/p4.html"};
    for (int i = 0; i < 4; ++i) {
        const QString page = QString::fromLatin1(pages[i]);
        const QString pic = QStringLiteral("/pic%1.png").arg(i + 1);
        server.serve(page, html(QStringLiteral("<meta property=\"og:image\" content=\"%1\">").arg(pic)).toUtf8());
        server.serve(pic, picture, "image/png");
    }
    SourceImage images = make(small);
    // Times an hour back, one minute apart, give the files a clear order. Files written within the
    // same moment could carry equal times, and the oldest would be a matter of chance.
    const QDateTime start = QDateTime::currentDateTimeUtc().addSecs(-3600);
    for (int i = 0; i < 3; ++i) {
        ASSERT_FALSE(image(images, QString::fromLatin1(pages[i])).isNull());
        QFile file(cacheFile(QString::fromLatin1(pages[i])));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Qt can only change the time of an open file, hence the open above. After the loop p1 is
        // the oldest, then p2, then p3.
        ASSERT_TRUE(file.setFileTime(start.addSecs(qint64(i) * 60), QFileDevice::FileModificationTime));
    }
    // Reading p1 from the cache makes it the most recently used; p2 is now the oldest.
    const qsizetype asked = server.requests().size();
    // Being answered from the cache must renew the file's time. Otherwise p1 would stay the oldest
    // and be dropped in place of p2.
    ASSERT_FALSE(image(images, "/p1.html").isNull());
    EXPECT_EQ(server.requests().size(), asked);

    ASSERT_FALSE(image(images, "/p4.html").isNull());
    EXPECT_TRUE(QFile::exists(cacheFile("/p1.html")));
    EXPECT_FALSE(QFile::exists(cacheFile("/p2.html")));
    EXPECT_TRUE(QFile::exists(cacheFile("/p3.html")));
    EXPECT_TRUE(QFile::exists(cacheFile("/p4.html")));
}

TEST_F(PagePicture, AFolderThatCannotBeMadeStillGivesPictures)
{
    // A plain file takes the place of the parent folder, so "blocked/images" cannot be created.
    // Losing the cache must not cost the caller the downloaded picture.
    home.write("blocked", "a file where the folder should be");
    SourceImage images(&network, home.filePath("blocked/images"), {});
    server.serve("/a.html", html(QStringLiteral("<meta property=\"og:image\" content=\"/a.png\">")).toUtf8());
    server.serve("/a.png", png(30, 20), "image/png");
    EXPECT_EQ(image(images, "/a.html").size(), QSize(30, 20));
}

TEST_F(PagePicture, NothingIsFetchedFromAClosedSite)
{
    const QByteArray cover = png(120, 63);
    server.serve("/closed/post.html",
                 html(QStringLiteral("<meta property=\"og:image\" content=\"/img/cover.png\">")).toUtf8());
    server.serve("/open/post.html",
                 html(QStringLiteral("<meta property=\"og:image\" content=\"/closed/cover.png\">")).toUtf8());
    server.serve("/open/moved.html",
                 html(QStringLiteral("<meta property=\"og:image\" content=\"/img/moved.png\">")).toUtf8());
    // The redirect starts on the open part and ends on the closed one, so checking only the
    // address named by the page would let it through.
    server.redirect("/img/moved.png", server.url("/closed/cover.png").toEncoded());
    server.serve("/img/cover.png", cover, "image/png");
    server.serve("/closed/cover.png", cover, "image/png");

    // The whole host is closed: not even the page is asked for.
    exclusions = {QStringLiteral("https://127.0.0.1/")};
    SourceImage images = make();
    EXPECT_TRUE(image(images, "/closed/post.html").isNull());
    EXPECT_TRUE(server.requests().isEmpty());

    // A part of the site is closed: the page is read, the picture on the closed part is not,
    // whether the page names it or a redirect leads there.
    exclusions = {QStringLiteral("127.0.0.1/closed"), QStringLiteral("~/elsewhere")};
    EXPECT_TRUE(image(images, "/closed/post.html").isNull());
    EXPECT_TRUE(image(images, "/open/post.html").isNull());
    EXPECT_TRUE(image(images, "/open/moved.html").isNull());
    EXPECT_EQ(server.hits("/closed/post.html"), 0);
    EXPECT_EQ(server.hits("/open/post.html"), 1);
    EXPECT_EQ(server.hits("/closed/cover.png"), 0);
    // One request for the open address, none for the closed target: each step of a redirect has to
    // pass the gate, not just the first.
    EXPECT_EQ(server.hits("/img/moved.png"), 1);

    // Once the site opens again, the same page gives its picture.
    exclusions.clear();
    // A new instance, so nothing the earlier one remembered about these pages can decide the
    // answer.
    SourceImage reopened = make();
    EXPECT_EQ(image(reopened, "/closed/post.html").size(), QSize(120, 63));
}
