/*
 * Pins down when two addresses count as the same page, when a found link is new, and which
 * followed topic a candidate is about. The cases are tables run in order. Those for new links
 * share one set of seen keys, which starts from the stored topics and grows as links are kept, so
 * moving a step can change the result of a later one.
 */
#include "search/LinkRules.h"

#include <gtest/gtest.h>

using namespace pelko;

namespace {

Topic storedTopic(const QString &title, const QString &url = {})
{
    Topic topic;
    topic.id = QUuid::createUuid();
    topic.title = title;
    if (!url.isEmpty())
        topic.sources.append({title, QUrl(url)});
    return topic;
}

WorkItem found(const QString &title, const QString &url)
{
    WorkItem item;
    item.title = title;
    item.url = QUrl(url);
    item.origin = QStringLiteral("project");
    return item;
}

// Title, address and kind are the same for every candidate, so only the text given here can decide
// the match.
Pipeline::Candidate about(const QString &text)
{
    return {QStringLiteral("t"), QStringLiteral("https://x.example/"), QStringLiteral("article"), text};
}

} // namespace

TEST(ScopesLinkRules, AddressKeys)
{
    struct Case {
        const char *a;
        const char *b;
        bool same;
    } cases[] = {
        {"https://www.Example.com/Post/", "http://example.com/Post", true},
        {"https://example.com/post?utm_source=x#top", "https://example.com/post", true},
        {"https://example.com:8443/post", "https://example.com/post", true},
        {"https://example.com/Post", "https://example.com/post", false},
        {"https://www.www.example.com/", "https://www.example.com/", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(urlKey(QUrl(c.a)) == urlKey(QUrl(c.b)), c.same) << c.a << " / " << c.b;
    EXPECT_EQ(urlKey(QUrl("https://www.example.com/a/b///")), QStringLiteral("example.com/a/b"));
}

TEST(ScopesLinkRules, NewLinksDropWhatIsKnown)
{
    Topic capture = storedTopic("Lu plus tard", "https://kept.example/page");
    capture.status = TopicStatus::pending;
    capture.capturedURL = QUrl("https://captured.example/x");
    const QList<Topic> stored{storedTopic("Déjà Vu", "https://old.example/post/"), capture};
    QSet<QString> seen = knownAddressKeys(stored);
    // The address a topic was captured from is known as well as those of its sources.
    EXPECT_TRUE(seen.contains("captured.example/x"));

    WorkItem pendingItem = found("Lu plus tard", "https://captured.example/x");
    // This link to the stored topic is what lets the item stay. Step D has the same address
    // without it and is dropped.
    pendingItem.replaces = capture;
    struct Step {
        WorkItem item;
        bool kept;
    } steps[] = {
        {found("A", "http://www.old.example/post?ref=1"), false}, // held by a stored topic
        {pendingItem, true},                                      // a capture always stays
        {found("B", "https://new.example/one"), true},
        {found("C", "https://new.example/one/"), false},     // found twice in the run
        {found("déjà vu", "https://other.example/"), false}, // title of a stored topic
        {found("D", "https://captured.example/x"), false},   // the capture's address
    };
    // Each call can add to the seen keys: B is kept and recorded, which is why C, the same address
    // with a closing slash, is refused.
    for (Step &step : steps)
        EXPECT_EQ(isNewLink(step.item, seen, stored), step.kept) << step.item.title.toStdString();
}

TEST(ScopesLinkRules, WhichTopicACandidateIsAbout)
{
    // Case, accents and outer blanks don't count, and the match works both ways: the text may
    // contain the topic or be a part of it.
    const QStringList topics{"Rust", "Rust embarqué", "Vélo cargo", "IA"};
    struct Case {
        const char *about;
        std::optional<QString> topic;
    } cases[] = {
        {"news on rust embarque", QString("Rust embarqué")}, // the longer of two contained topics
        {"  VELO CARGO\t", QString("Vélo cargo")},
        {"ru", QString("Rust")}, // part of two: the shorter
        {"cargo", QString("Vélo cargo")},
        {"   ", std::nullopt},
        {"gardening", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Pipeline::topicFor(about(c.about), topics), c.topic) << c.about;

    // "rust" goes to "Rust" alone, so "Rust embarqué" still has no candidate. The result follows
    // the order of the topics.
    EXPECT_EQ(Pipeline::emptyTopics(topics, {about("rust"), about("velo cargo")}),
              QStringList({"Rust embarqué", "IA"}));
}
