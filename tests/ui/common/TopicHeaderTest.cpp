/*
 * Checks when a topic's header gets a cover picture and which tags and kicker it shows. Covers are
 * tested from the inside out: first the verdict on a picture, then the cache that records the
 * verdict per page address, then headers that read that cache or fill it by fetching. The header
 * and the test reach the same cache through ctx.pictures, so a result recorded by one is seen by
 * the other. The tag tests need no widget, because they call static functions on a topic.
 */
#include "ui/common/topic/TopicHeader.h"
#include "support/Await.h"
#include "support/LoopbackHttpServer.h"
#include "support/Screens.h"
#include "support/TestContext.h"
#include "support/Topics.h"
#include "ui/common/topic/CoverCache.h"
#include "ui/common/topic/SourcePicture.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::common;
using Verdict = CoverCache::Verdict;

namespace {

// A picture of one grey level (0 black, 255 white), optionally half transparent.
QImage plain(int width, int height, int grey, int alpha = 255)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(grey, grey, grey, alpha));
    return image;
}

// A dark landscape with a light band: a plausible news picture (luminance about 0.3).
QImage newsPicture(int width = 1200, int height = 630)
{
    // A new QImage has undefined pixels, so the gradient has to cover the whole rectangle before
    // the details go on top.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, width, height);
    sky.setColorAt(0, QColor(20, 40, 90));
    sky.setColorAt(1, QColor(70, 30, 80));
    painter.fillRect(image.rect(), sky);
    // At the default size the band runs from y = 420 over 105 rows, and the disc below is centred
    // on (900, 210) with a radius of 78. Both scale with the picture.
    painter.fillRect(QRect(0, height * 2 / 3, width, height / 6), QColor(200, 170, 120));
    painter.setBrush(QColor(240, 200, 90));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(width * 3 / 4, height / 3), height / 8, height / 8);
    return image;
}

// Each case is meant to break one rule at a time. The proportion limit is 1.3: 1299×1000 gives
// 1.299 and fails, 1200×800 gives 1.5 and passes. 390×200 is wide enough in proportion, so only
// its size refuses it. Grey 141 is 141/255, about 0.553, and grey 139 about 0.545, which puts the
// two on either side of the 0.55 limit.
TEST(CoverSuitability, generatedPictures)
{
    // An ordinary page address, so that the host plays no part in the cases about the picture
    // itself.
    const QUrl news(QStringLiteral("https://www.lemonde.fr/pixels/article.html"));
    const struct {
        const char *name;
        QImage picture;
        QUrl page;
        Verdict verdict;
    } cases[] = {
        {"1200×630 dark news picture", newsPicture(), news, Verdict::suitable},
        {"600×500 is too high", plain(600, 500, 40), news, Verdict::tooNarrow},
        {"1200×800 passes the proportion", plain(1200, 800, 40), news, Verdict::suitable},
        {"1299×1000 just fails it", plain(1299, 1000, 40), news, Verdict::tooNarrow},
        {"390×200 is too small", plain(390, 200, 40), news, Verdict::tooSmall},
        {"400×200 is large enough", plain(400, 200, 40), news, Verdict::suitable},
        {"bright landscape", plain(1200, 630, 200), news, Verdict::tooBright},
        {"luminance 0.55 exactly is refused", plain(1200, 630, 141), news, Verdict::tooBright},
        {"just under 0.55", plain(1200, 630, 139), news, Verdict::suitable},
        {"transparent counts as black", plain(1200, 630, 255, 0), news, Verdict::suitable},
        {"code host page", newsPicture(), QUrl(QStringLiteral("https://github.com/qt/qtbase")), Verdict::codeHost},
        {"its raw-content host", newsPicture(), QUrl(QStringLiteral("https://raw.githubusercontent.com/a/b/c.png")),
         Verdict::codeHost},
        {"a host merely ending the same", newsPicture(), QUrl(QStringLiteral("https://notgithub.com/x")),
         Verdict::codeHost},
        {"a host containing the name elsewhere", newsPicture(),
         QUrl(QStringLiteral("https://github.community.example/x")), Verdict::suitable},
        {"no picture at all", QImage(), news, Verdict::tooSmall},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CoverCache::judge(c.picture, c.page), c.verdict) << c.name;

    // The results are dereferenced directly, which is valid only because these pictures are not
    // null. A null picture has no luminance at all, as the last check shows.
    EXPECT_NEAR(*CoverCache::meanLuminance(plain(64, 64, 255)), 1.0, 1e-9);
    EXPECT_NEAR(*CoverCache::meanLuminance(plain(64, 64, 0)), 0.0, 1e-9);
    EXPECT_EQ(CoverCache::meanLuminance(QImage()), std::nullopt);
}

// An entry has three states: absent for a page never judged, present but empty for a refused
// picture, and present with a picture for a cover. Keeping a refusal apart from an unknown page
// lets a header decide without fetching again.
TEST(CoverCache, oneCacheRecordsCoversAndRefusals)
{
    test::TestContext ctx;
    CoverCache &cache = CoverCache::of(ctx.pictures);
    EXPECT_EQ(&cache, &CoverCache::of(ctx.pictures)) << "one cache for the page finder";
    const QUrl dark(QStringLiteral("https://a.example/dark"));
    const QUrl bright(QStringLiteral("https://a.example/bright"));
    EXPECT_FALSE(cache.entry(dark));
    // record() judges the picture itself and returns whether it became the cover. Grey 230 is
    // about 0.90 in luminance, far over the limit.
    EXPECT_TRUE(cache.record(dark, newsPicture()));
    EXPECT_FALSE(cache.record(bright, plain(1200, 630, 230)));
    // Stops the test here if the entry is absent, since the next line dereferences it.
    ASSERT_TRUE(cache.entry(bright));
    EXPECT_FALSE(cache.entry(bright)->has_value()) << "a refusal is an entry holding nothing";
    ASSERT_TRUE(cache.entry(dark));
    EXPECT_TRUE(cache.entry(dark)->has_value());
}

// Replaces the two sample sources with the given page, because the cover is looked up under the
// first source's address.
Topic headed(const QString &page)
{
    Topic topic = test::judgedTopic(QStringLiteral("PostgreSQL 17 apporte JSON_TABLE"), 8, TopicStatus::program);
    topic.sources = {TopicSource{QStringLiteral("Notes"), QUrl(page)}};
    return topic;
}

// With the network cut off, a cover can come only from what the test recorded, so the entries must
// be made before the headers are built.
TEST(TopicHeader, aKnownCoverShowsAtOnceAndAKnownRefusalKeepsTheGradient)
{
    test::TestContext ctx;
    test::offline(ctx);
    const Topic covered = headed(QStringLiteral("https://news.example/a"));
    const Topic refused = headed(QStringLiteral("https://news.example/b"));
    CoverCache::of(ctx.pictures).record(covered.sources.first().url, newsPicture());
    CoverCache::of(ctx.pictures).record(refused.sources.first().url, plain(1200, 630, 230));

    TopicHeader withCover(ctx.context.design, ctx.pictures, covered);
    EXPECT_TRUE(withCover.hasCover());
    EXPECT_TRUE(withCover.picture()->isHidden()) << "the small page picture goes with a cover";
    TopicHeader without(ctx.context.design, ctx.pictures, refused);
    EXPECT_FALSE(without.hasCover());
    EXPECT_FALSE(without.picture()->isHidden());

    // Another topic on the header: its own page decides; no source, no cover.
    withCover.setTopic(refused);
    EXPECT_FALSE(withCover.hasCover());
    // The copy comes from the topic whose page has a cover on record. Losing its sources removes
    // the address to look it up by, so the header stays bare.
    Topic noSource = covered;
    noSource.sources.clear();
    TopicHeader bare(ctx.context.design, ctx.pictures, noSource);
    EXPECT_FALSE(bare.hasCover());
    EXPECT_EQ(noSource.sourceLabel(), QStringLiteral("Source"));
}

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(TopicHeader, aFetchedPictureBecomesTheCoverOnlyWhenItSuits)
{
    test::TestContext ctx;
    test::LoopbackHttpServer server;
    ASSERT_TRUE(server.start());
    // The picture's path is relative to the server, so the loader has to resolve it against the
    // page's address.
    const auto page = [&](const QString &path, const QString &picture) {
        server.serve(path,
                     "<html><head><meta property=\"og:image\" content=\"" + picture.toUtf8() + "\"></head></html>");
    };
    page(QStringLiteral("/dark"), QStringLiteral("/dark.png"));
    page(QStringLiteral("/bright"), QStringLiteral("/bright.png"));
    server.serve(QStringLiteral("/dark.png"), png(newsPicture()), "image/png");
    server.serve(QStringLiteral("/bright.png"), png(plain(1200, 630, 235)), "image/png");

    // Declared after ctx and server, so the window and the headers in it are destroyed first,
    // while the picture loader and the server still exist.
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *dark =
        new TopicHeader(ctx.context.design, ctx.pictures, headed(server.url(QStringLiteral("/dark")).toString()));
    auto *bright =
        new TopicHeader(ctx.context.design, ctx.pictures, headed(server.url(QStringLiteral("/bright")).toString()));
    // The headers were created without a parent; adding them to the layout makes them children of
    // the window, which then owns and deletes them.
    column->addWidget(dark);
    column->addWidget(bright);
    window.resize(700, 420);
    window.show();
    ASSERT_TRUE(test::waitFor([&] { return dark->hasCover(); }));
    EXPECT_TRUE(dark->picture()->isHidden());
    // hasCover() is false both before the fetch and after a refusal, so it cannot be waited on. An
    // entry in the cache shows that the bright picture has been fetched and judged.
    ASSERT_TRUE(
        test::waitFor([&] { return CoverCache::of(ctx.pictures).contains(server.url(QStringLiteral("/bright"))); }));
    EXPECT_FALSE(bright->hasCover());
    EXPECT_FALSE(bright->picture()->isHidden()) << "a refused picture stays the small page picture";

    // A second header for the same pages decides at once, with no new request.
    const int asked = server.hits(QStringLiteral("/dark")) + server.hits(QStringLiteral("/dark.png"));
    // The check follows construction with no turn of the event loop in between, so the cover must
    // come from the cache.
    TopicHeader again(ctx.context.design, ctx.pictures, headed(server.url(QStringLiteral("/dark")).toString()));
    EXPECT_TRUE(again.hasCover());
    TopicHeader againBright(ctx.context.design, ctx.pictures, headed(server.url(QStringLiteral("/bright")).toString()));
    EXPECT_FALSE(againBright.hasCover());
    EXPECT_EQ(server.hits(QStringLiteral("/dark")) + server.hits(QStringLiteral("/dark.png")), asked);
}

TEST(TopicHeaderScreens, fullAndCompactWithAndWithoutCover)
{
    test::TestContext ctx;
    test::offline(ctx);
    // Nothing is recorded for this page and the network is off, so its header keeps the gradient.
    // The urgency and the read level set below give it additional tags.
    Topic plainTopic = headed(QStringLiteral("https://news.example/gradient"));
    plainTopic.urgency =
        Judgment::Urgency{Judgment::Urgency::Level::before, QStringLiteral("2026-11-04"), std::nullopt};
    plainTopic.readLevel = ReadLevel::meta;
    Topic covered = headed(QStringLiteral("https://news.example/cover"));
    CoverCache::of(ctx.pictures).record(covered.sources.first().url, newsPicture());
    // Builds the header inside a fresh holder for each picture. A compact stage is 460×180, a full
    // one 760×230.
    const auto shot = [&](const char *name, const Topic &topic, bool compact, std::optional<QString> kicker) {
        return test::saveScreens(
            ctx, "topic", name, QSize(compact ? 460 : 760, compact ? 180 : 230), [&](QWidget *stage) {
                auto *holder = new QWidget(stage);
                auto *layout = new QVBoxLayout(holder);
                layout->setContentsMargins(20, 20, 20, 20);
                layout->addWidget(new TopicHeader(ctx.context.design, ctx.pictures, topic, kicker, compact, holder));
                // The stretch takes the spare height, so the header sits at the top instead of
                // being pulled to fill the stage.
                layout->addStretch(1);
                return holder;
            });
    };
    // Each call yields two screenshots, and a smaller list would mean that one was not made.
    EXPECT_EQ(shot("header-full", plainTopic, false, std::nullopt).size(), 2);
    EXPECT_EQ(shot("header-full-cover", covered, false, std::nullopt).size(), 2);
    EXPECT_EQ(shot("header-compact", plainTopic, true, QStringLiteral("Cette semaine · épinglé")).size(), 2);
    EXPECT_EQ(shot("header-compact-cover", covered, true, QStringLiteral("Cette semaine · épinglé")).size(), 2);
}

// Changes one topic step by step, so each check depends on the resets before it. In the compact
// form the project "kovalo" leads, then the interest, and once both are gone the gallery's title.
TEST(TopicHeaderTags, whatEachTopicShapeShows)
{
    Topic topic = test::judgedTopic(QStringLiteral("T"), 7);
    topic.kind = QStringLiteral("package");
    topic.interest = QStringLiteral("bases de données");
    const auto texts = [](const QList<TopicHeader::Tag> &tags) {
        QStringList out;
        for (const auto &tag : tags)
            out << tag.text;
        return out;
    };
    // No urgency, full read level: the kind (full form), provenance and duration.
    EXPECT_EQ(texts(TopicHeader::tags(topic, false)),
              (QStringList{QStringLiteral("Package"), topic.contextLine(), QStringLiteral("20 min")}));
    // Compact: never the kind; the project, else the interest, else the gallery's title.
    EXPECT_EQ(texts(TopicHeader::tags(topic, true)), (QStringList{QStringLiteral("kovalo"), QStringLiteral("20 min")}));
    topic.project.reset();
    EXPECT_EQ(texts(TopicHeader::tags(topic, true)).first(), QStringLiteral("bases de données"));
    topic.interest.reset();
    EXPECT_EQ(texts(TopicHeader::tags(topic, true)).first(), QStringLiteral("Ta stack"));
    // Title and description only; urgency first, with its dot.
    topic.readLevel = ReadLevel::meta;
    topic.urgency = Judgment::Urgency{Judgment::Urgency::Level::now, std::nullopt, std::nullopt};
    const QList<TopicHeader::Tag> tags = TopicHeader::tags(topic, true);
    // The two new tags come before the two that were there: urgency, read-level note, gallery
    // title, duration. The size is asserted first because the lines below index into the list.
    ASSERT_EQ(tags.size(), 4);
    EXPECT_EQ(tags[0].text, QStringLiteral("Urgent"));
    EXPECT_TRUE(tags[0].dot.has_value());
    EXPECT_EQ(tags[1].text, QStringLiteral("Titre et description seulement"));
    // The note belongs to the meta level alone; the other three levels must not bring it up.
    for (const ReadLevel level : {ReadLevel::full, ReadLevel::seen, ReadLevel::none}) {
        topic.readLevel = level;
        EXPECT_FALSE(texts(TopicHeader::tags(topic, false)).contains(QStringLiteral("Titre et description seulement")));
    }

    // The kicker: given, or the tier's label, upper-cased with its accents.
    EXPECT_EQ(TopicHeader::kicker(topic, QStringLiteral("à lire cette semaine")),
              QStringLiteral("À LIRE CETTE SEMAINE"));
    topic.readLevel = ReadLevel::none;
    EXPECT_EQ(TopicHeader::kicker(topic, std::nullopt), QStringLiteral("À CREUSER"));
}

// Tags are dropped from the end, so their order is also their priority. The full form starts with
// five, and the room then shrinks step by step.
TEST(TopicHeaderTags, tagsThatDoNotFitGoFromTheEndOfTheRow)
{
    Topic topic = test::judgedTopic(QStringLiteral("T"), 7);
    topic.readLevel = ReadLevel::meta;
    topic.urgency = Judgment::Urgency{Judgment::Urgency::Level::before, QStringLiteral("2026-11-04"), std::nullopt};
    const QList<TopicHeader::Tag> all = TopicHeader::tags(topic, false);
    ASSERT_EQ(all.size(), 5);
    // 5000 is far more than the row needs, so nothing is dropped.
    EXPECT_EQ(TopicHeader::visibleTags(topic, false, 5000), all);
    qsizetype before = all.size();
    // The widths must stay in falling order, because before holds the previous count and the count
    // may only stay or go down.
    for (const qreal room : {600.0, 450.0, 300.0, 240.0}) {
        const QList<TopicHeader::Tag> shown = TopicHeader::visibleTags(topic, false, room);
        EXPECT_LE(shown.size(), before) << room;
        // Comparing with the first tags of the full list shows that none was skipped to fit in a
        // shorter one further on.
        EXPECT_EQ(shown, all.mid(0, shown.size())) << "always the leading ones";
        before = shown.size();
    }
    EXPECT_EQ(TopicHeader::visibleTags(topic, false, 240).size(), 1) << "the urgency stays longest";
    // When even the first tag is too wide the row is empty; no tag is forced in.
    EXPECT_TRUE(TopicHeader::visibleTags(topic, false, 20).isEmpty());
}

} // namespace
