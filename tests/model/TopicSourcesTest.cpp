// A topic's links kept in one block read back as the list they were made from, in order, whatever
// their titles and links hold; a link titled as its topic shares the topic's title instead of
// holding it again, and equal lists compare equal however each was kept.
#include "model/TopicSources.h"

#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>

using namespace pelko;

namespace {

const QString kTopicTitle = QStringLiteral("PostgreSQL 17 réécrit son vacuum 🐘");

TopicSource link(const QString &title, const char *url)
{
    return TopicSource{title, QUrl(QString::fromUtf8(url))};
}

struct Case {
    const char *name;
    QList<TopicSource> sources;
};

const Case kCases[] = {
    {"no link", {}},
    {"one link titled as its topic", {link(kTopicTitle, "https://www.postgresql.org/about/news/")}},
    {"one link of its own title", {link(QStringLiteral("Annonce"), "https://example.org/a?b=c&d")}},
    {"links mixed, in order",
     {link(QStringLiteral("Notes de version"), "https://example.org/notes#section-2"),
      link(kTopicTitle, "https://exemple.fr/été/carnet de bord?q=déjà vu"),
      link(QStringLiteral("Discussion"), "https://bücher.example/Straße"),
      link(kTopicTitle, "http://127.0.0.1:8080/x%2Fy")}},
    {"empty titles and an empty link",
     {link(QString(), "https://example.org/"), TopicSource{QStringLiteral("vide"), QUrl()}}},
    {"odd titles",
     {link(QString(QChar(0xd83d)) + QStringLiteral(" demi"), "https://example.org/1"),
      link(QStringLiteral("\"guillemets\" \\ \n"), "https://example.org/2"),
      link(QStringLiteral("très long ").repeated(2000), "https://example.org/3")}},
};

// Kept as one block, with and without the topic's title to share, the links read back alike.
TEST(TopicSources, ReadBackAsTheListTheyWereMadeFrom)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        for (const KeptSources &kept : {KeptSources(c.sources), KeptSources(c.sources, KeptText(kTopicTitle))}) {
            EXPECT_EQ(kept.toList(), c.sources);
            EXPECT_EQ(kept.size(), c.sources.size());
            EXPECT_EQ(kept.isEmpty(), c.sources.isEmpty());
            for (qsizetype i = 0; i < c.sources.size(); ++i) {
                EXPECT_EQ(kept.at(i), c.sources.at(i)) << i;
                EXPECT_EQ(kept[i].url.text(), c.sources.at(i).url.text()) << i;
            }
            if (!c.sources.isEmpty()) {
                EXPECT_EQ(kept.first(), c.sources.first());
            }
            EXPECT_TRUE(std::equal(kept.cbegin(), kept.cend(), c.sources.cbegin(), c.sources.cend()));
            EXPECT_TRUE(kept == c.sources);
            EXPECT_EQ(kept, KeptSources(c.sources)) << "kept alike whether the title is shared or not";
            EXPECT_EQ(KeptSources(c.sources), kept);
        }
    }
}

// A link titled as its topic holds none of the title's bytes; the others hold their titles.
TEST(TopicSources, ALinkTitledAsItsTopicSharesTheTitle)
{
    const qsizetype titleBytes = kTopicTitle.toUtf8().size();
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        const auto titledAsTopic =
            qsizetype(std::count_if(c.sources.cbegin(), c.sources.cend(),
                                    [](const TopicSource &source) { return source.title == kTopicTitle; }));
        const KeptSources shared(c.sources, KeptText(kTopicTitle));
        const KeptSources apart(c.sources);
        EXPECT_LE(shared.packedSize(), apart.packedSize() - titledAsTopic * titleBytes);
        qsizetype textBytes = 0;
        for (const TopicSource &source : c.sources)
            textBytes += KeptText(source.title).packedSize() + source.url.text().toUtf8().size();
        // The texts, and a few bytes per link for their lengths.
        EXPECT_LE(apart.packedSize(), textBytes + 8 * c.sources.size());
        EXPECT_GE(apart.packedSize(), textBytes);
    }
    EXPECT_EQ(KeptSources(QList<TopicSource>{link(QString(), "https://example.org/")}, KeptText()),
              KeptSources({link(QString(), "https://example.org/")}));
}

// Any change to a link, its order or their number makes another list; a link added before or
// after reads back in its place.
TEST(TopicSources, ChangesMakeAnotherList)
{
    const QList<TopicSource> base = kCases[3].sources;
    const KeptSources kept(base, KeptText(kTopicTitle));
    QList<QList<TopicSource>> others;
    for (qsizetype i = 0; i < base.size(); ++i) {
        QList<TopicSource> retitled = base;
        retitled[i].title += QStringLiteral(" bis");
        others << retitled;
        QList<TopicSource> relinked = base;
        relinked[i].url = QUrl(QStringLiteral("https://example.org/autre"));
        others << relinked;
        QList<TopicSource> fewer = base;
        fewer.removeAt(i);
        others << fewer;
    }
    QList<TopicSource> reordered = base;
    std::reverse(reordered.begin(), reordered.end());
    others << reordered;
    for (const QList<TopicSource> &other : others) {
        EXPECT_NE(KeptSources(other, KeptText(kTopicTitle)), kept);
        EXPECT_NE(KeptSources(other), kept);
        EXPECT_FALSE(kept == other);
    }

    const TopicSource added = link(kTopicTitle, "https://example.org/ajout");
    KeptSources appended = kept;
    appended.append(added);
    KeptSources prepended = kept;
    prepended.prepend(added);
    EXPECT_EQ(appended.toList(), QList<TopicSource>(base) << added);
    EXPECT_EQ(prepended.toList(), QList<TopicSource>{added} + base);
    EXPECT_EQ(kept.toList(), base) << "the copy changed alone";
}

} // namespace
