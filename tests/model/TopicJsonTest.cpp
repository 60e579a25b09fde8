/*
 * Checks how a topic, with the records nested in it, turns into JSON and back, and how it holds
 * its values in between. Tests start either from a JSON literal with only the required keys,
 * altered one key at a time, or from a topic built in code with its optional fields set. The usual
 * path is toJson, then fromJson, sometimes through bytes, then a comparison of both the topics and
 * the objects, so a loss on either side shows. Later tests look at the held form: packed texts and
 * briefs, links kept as text, shared names, and copies that must change apart. The tests share no
 * changing state.
 */
#include "model/Topic.h"
#include "support/TempHome.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace pelko;

namespace {

// This must stand exactly as toJson writes it, since tests compare whole objects with it: the id
// in upper case without braces, the time in UTC with whole seconds. It holds required keys only.
// An optional key added here would break the test that removes each key in turn and expects a
// refusal.
const char *const minimalTopic = R"({
    "id": "6F1C1B9E-0D7A-4D5E-9B1A-2C3D4E5F6A7B",
    "title": "Qt 6.8 est sorti",
    "score": 7,
    "gallery": "stack",
    "minutes": 15,
    "summary": "Résumé",
    "why": "Parce que",
    "firstStep": "Lire la note de version",
    "sources": [],
    "status": "inbox",
    "postponedCount": 0,
    "foundAt": "2026-10-26T08:00:00Z"
})";

// Parses the literal again at each call, so a caller may change its object freely. A syntax error
// in the literal would give an empty object and no message here, and a loop over its keys would
// then pass without checking a thing.
QJsonObject minimal()
{
    return QJsonDocument::fromJson(minimalTopic).object();
}

// The object is taken by value, so the caller's own stays as it was. insert replaces the value of
// a key already there and adds one that is not, which lets the same helper spoil a required key or
// bring in an unknown one.
QJsonObject with(QJsonObject object, const char *key, const QJsonValue &value)
{
    object.insert(QLatin1String(key), value);
    return object;
}

// Each call makes a topic with a new id, because a default Topic gets its own. Two calls therefore
// give unequal topics: a test that needs equal ones has to call this once and copy the result. The
// key count checked in the full round trip depends on the fields set here.
Topic fullTopic()
{
    Topic t;
    t.title = QStringLiteral("Faille dans libxml2");
    t.score = 9;
    t.gallery = Gallery::suggestion;
    t.project = QStringLiteral("Kovalo");
    t.interest = QStringLiteral("Sécurité");
    t.minutes = 20;
    t.kind = QStringLiteral("faille");
    t.setSummary(QStringLiteral("Un débordement."));
    t.setWhy(QStringLiteral("Kovalo lit du XML."));
    t.setFirstStep(QStringLiteral("Mettre à jour."));
    t.setChanges(QStringList{QStringLiteral("2.12.7"), QStringLiteral("API inchangée")});
    t.setRisks(QStringLiteral("Aucun"));
    t.setTldr(QStringLiteral("Mets à jour libxml2"));
    t.readLevel = ReadLevel::meta;
    t.urgency = Judgment::Urgency{Judgment::Urgency::Level::before, QStringLiteral("2026-11-02"),
                                  QStringLiteral("exploit public")};
    t.criteria = Judgment::Criteria{5, 4, 3, 5, 20};
    t.correction =
        Correction{6, {QStringLiteral("déjà vu")}, QStringLiteral("connu"), test::utc("2026-10-27T09:00:00Z")};
    t.dependency = QStringLiteral("libxml2");
    t.currentVersion = QStringLiteral("2.12.6");
    t.newVersion = QStringLiteral("2.12.7");
    t.publishedOn = QStringLiteral("2026-10-25");
    t.sources = {{QStringLiteral("Avis"), QUrl(QStringLiteral("https://gitlab.gnome.org/GNOME/libxml2/-/issues/1"))}};
    t.status = TopicStatus::done;
    t.postponedCount = 2;
    // The times given here fall on whole seconds because the file keeps no fraction. A time taken
    // from the current clock would make the round trip compare unequal.
    t.foundAt = test::utc("2026-10-26T08:00:00Z");
    t.triagedAt = test::utc("2026-10-26T09:00:00Z");
    t.doneAt = test::utc("2026-10-28T18:30:00Z");
    t.keptAt = test::utc("2026-10-27T09:00:00Z");
    t.worth = Worth::gem;
    t.capturedURL = QUrl(QStringLiteral("https://example.org/page?x=1"));
    t.note = QStringLiteral("à lire");
    t.setSeenText(QStringLiteral("texte vu"));
    // The values are given by position, so their order must follow the members of Brief. The
    // std::nullopt stands for `unclear`, left absent on purpose: the round-trip test checks that
    // an absent member of a nested record gets no key at all.
    t.brief =
        Brief{{QStringLiteral("Point clé")},
              {{QStringLiteral("Contexte"), QStringLiteral("Corps")}},
              QStringLiteral("apt upgrade"),
              QStringLiteral("Pour Kovalo"),
              std::nullopt,
              {{QStringLiteral("Avis"), QUrl(QStringLiteral("https://example.org/a")), QStringLiteral("le détail")}},
              12,
              test::utc("2026-10-28T10:00:00Z")};
    return t;
}

} // namespace

TEST(TopicJson, MinimalTopicHasExactlyTheTwelveRequiredKeys)
{
    const Decoded<Topic> topic = Topic::fromJson(minimal());
    ASSERT_TRUE(topic.ok()) << topic.errorText().toStdString();
    EXPECT_TRUE(topic->sources.isEmpty());
    EXPECT_FALSE(topic->note.has_value());
    EXPECT_FALSE(topic->readLevel.has_value());
    // QUuid::toString gives lower-case digits, hence toUpper before the comparison. The comparison
    // of whole objects below is what shows that toJson itself writes the id in upper case.
    EXPECT_EQ(topic->id.toString(QUuid::WithoutBraces).toUpper(),
              QStringLiteral("6F1C1B9E-0D7A-4D5E-9B1A-2C3D4E5F6A7B"));
    const QJsonObject written = topic->toJson();
    EXPECT_EQ(written, minimal());
    // An empty list of sources is still written, as []. The key is required on reading, so leaving
    // it out would make a topic without sources unreadable the next time.
    EXPECT_EQ(written.value(QLatin1String("sources")), QJsonValue(QJsonArray()));
}

TEST(TopicJson, EveryRequiredKeyIsRequired)
{
    // The loop takes its keys from the literal, so a key added there is checked here with no other
    // change. keys() returns a list of its own, which stays valid after the temporary object is
    // gone.
    for (const QString &key : minimal().keys()) {
        SCOPED_TRACE(key.toStdString());
        QJsonObject object = minimal();
        object.remove(key);
        const Decoded<Topic> topic = Topic::fromJson(object);
        ASSERT_FALSE(topic.ok());
        EXPECT_EQ(topic.error().path, key);
        // The key was removed above, so this puts it back holding null. For a required key null is
        // refused just as absence is, whereas for a known optional key null reads as absent.
        object.insert(key, QJsonValue::Null);
        EXPECT_FALSE(Topic::fromJson(object).ok());
    }
}

TEST(TopicJson, ValuesOfTheWrongFormFailTheTopic)
{
    // Each case changes one key of a topic that is otherwise valid, so a refusal can come from
    // that key alone.
    struct Case {
        const char *key;
        QJsonValue value;
    };
    // Enumeration texts must match to the letter, numbers are not read from strings, and 7.5 is
    // not cut to 7. The nested cases fail the whole topic too: a source without its url, a list
    // with one element of another type, an unknown urgency level, a correction without its tags.
    const Case cases[] = {
        {"status", QStringLiteral("Inbox")},
        {"status", QStringLiteral("archived")},
        {"gallery", QStringLiteral("Suggestion")},
        {"score", 7.5},
        {"score", QStringLiteral("7")},
        {"title", 3},
        {"foundAt", QStringLiteral("2026-10-26T08:00:00")}, // no zone
        {"id", QStringLiteral("42")},
        {"sources", QJsonArray{QJsonObject{{"title", "sans lien"}}}},
        {"readLevel", QStringLiteral("Full")},
        {"worth", QStringLiteral("pépite")},
        {"note", 5},
        {"changes", QJsonArray{QStringLiteral("a"), 2}},
        {"urgency", QJsonObject{{"level", "soon"}}},
        {"correction", QJsonObject{{"score", 3}, {"at", "2026-10-26T08:00:00Z"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_FALSE(Topic::fromJson(with(minimal(), c.key, c.value)).ok());
    }
}

TEST(TopicJson, OneBadTopicFailsTheWholeList)
{
    const QJsonArray good{minimal(), minimal()};
    EXPECT_TRUE(decodeJson<QList<Topic>>(good).ok());
    const QJsonArray bad{minimal(), with(minimal(), "status", QStringLiteral("Inbox"))};
    const Decoded<QList<Topic>> list = decodeJson<QList<Topic>>(bad);
    ASSERT_FALSE(list.ok());
    // The path joins the place in the list, counted from zero, to the key inside the topic: the
    // second of the two topics is bad, so it reads [1].status. For a topic decoded alone the path
    // is the key by itself.
    EXPECT_EQ(list.error().path, QStringLiteral("[1].status"));
}

TEST(TopicJson, NullOptionalsAreAbsentAndUnknownKeysKept)
{
    QJsonObject object = with(minimal(), "note", QJsonValue::Null);
    object = with(object, "brief", QJsonValue::Null);
    object = with(object, "laterField", QStringLiteral("from a newer version"));
    const Decoded<Topic> topic = Topic::fromJson(object);
    ASSERT_TRUE(topic.ok()) << topic.errorText().toStdString();
    EXPECT_FALSE(topic->note.has_value());
    EXPECT_FALSE(topic->brief.has_value());
    // Neither null comes back: a known optional read as null is left out on writing, not written
    // as null. Only the unknown key is added to the minimal object.
    EXPECT_EQ(topic->toJson(), with(minimal(), "laterField", QStringLiteral("from a newer version")));
}

// Keys a newer build (or another program) wrote survive a round trip through this one: read,
// another field changed, written. They count in equality, and a topic without any holds nothing.
TEST(TopicJson, FieldsThisBuildDoesNotKnowSurviveARoundTrip)
{
    // The values cover a mixed array, a fraction, a nested object and a null. The null matters:
    // for an unknown key it is a value to keep, while for a known optional key it would mean
    // absent and be dropped.
    const QJsonObject later{
        {QStringLiteral("labels"), QJsonArray{QStringLiteral("à lire"), 2}},
        {QStringLiteral("progress"), 0.25},
        {QStringLiteral("synced"), QJsonObject{{QStringLiteral("from"), QStringLiteral("atelier")}}},
        {QStringLiteral("cleared"), QJsonValue::Null},
    };
    QJsonObject object = minimal();
    for (auto it = later.constBegin(); it != later.constEnd(); ++it)
        object.insert(it.key(), it.value());
    const Decoded<Topic> read = Topic::fromJson(object);
    ASSERT_TRUE(read.ok()) << read.errorText().toStdString();
    EXPECT_TRUE(read->hasOtherFields());
    EXPECT_EQ(read->otherFields(), later);

    Topic changed = *read;
    changed.status = TopicStatus::dismissed;
    changed.note = QStringLiteral("vu");
    const QJsonObject written = changed.toJson();
    // value() gives an undefined value for a missing key, which is not equal to null. The
    // `cleared` key therefore fails here if it was dropped on the way, even though its value is
    // null.
    for (auto it = later.constBegin(); it != later.constEnd(); ++it)
        EXPECT_EQ(written.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(written.value(QLatin1String("status")), QStringLiteral("dismissed"));
    const Decoded<Topic> back = decodeJsonBytes<Topic>(QJsonDocument(written).toJson());
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(*back, changed);

    // A known key is never taken for another field, nor held twice.
    Topic known = *read;
    // setOtherFields replaces the whole set, so the fields read above go away, and it leaves out
    // keys the topic knows. The status stays `inbox` as read; had `done` been held beside it, the
    // written object would have two claims to one key.
    known.setOtherFields(QJsonObject{{QStringLiteral("status"), QStringLiteral("done")}});
    EXPECT_FALSE(known.hasOtherFields());
    EXPECT_EQ(known.toJson().value(QLatin1String("status")), QStringLiteral("inbox"));

    // Equality sees them; a topic read without any holds none.
    Topic without = *read;
    without.setOtherFields({});
    EXPECT_NE(without, *read);
    const Decoded<Topic> plain = Topic::fromJson(minimal());
    ASSERT_TRUE(plain.ok());
    EXPECT_FALSE(plain->hasOtherFields());
    EXPECT_EQ(plain->toJson(), minimal());
}

TEST(TopicJson, ScoresAreNeverClamped)
{
    // Both values come through as they are, so code that uses a score read from a file cannot
    // count on the decoder to have bounded it.
    for (qint64 score : {12, -1}) {
        const Decoded<Topic> topic = Topic::fromJson(with(minimal(), "score", score));
        ASSERT_TRUE(topic.ok());
        EXPECT_EQ(topic->score, score);
    }
}

TEST(TopicJson, FullTopicRoundTripsWithWholeSeconds)
{
    const Topic topic = fullTopic();
    const QJsonObject written = topic.toJson();
    // The 34 keys are the twelve required ones and 22 optional ones. A new optional field should
    // be set in fullTopic and counted here, otherwise its round trip goes unchecked.
    EXPECT_EQ(written.size(), 34);
    EXPECT_FALSE(written.value(QLatin1String("brief")).toObject().contains(QLatin1String("unclear")));
    const Decoded<Topic> back = decodeJsonBytes<Topic>(QJsonDocument(written).toJson());
    ASSERT_TRUE(back.ok()) << back.errorText().toStdString();
    EXPECT_EQ(*back, topic);
    EXPECT_EQ(back->toJson(), written);

    // The file keeps whole seconds: a fraction is lost on the way, so the copy differs.
    Topic fractional = topic;
    // 08:00:00.400 is written as 08:00:00, so what is read back equals the time of the untouched
    // topic and not this one. Code that compares a topic with its copy from the file must stamp it
    // in whole seconds first.
    fractional.foundAt = fractional.foundAt.addMSecs(400);
    const Decoded<Topic> rounded = Topic::fromJson(fractional.toJson());
    ASSERT_TRUE(rounded.ok());
    EXPECT_NE(*rounded, fractional);
    EXPECT_EQ(rounded->foundAt, topic.foundAt);
}

// A topic keeps its brief as JSON text until it is read: it reads like the brief it was given,
// whichever way it is read, is the same brief once read back from the file, and is absent as an
// optional is.
TEST(TopicJson, AKeptBriefReadsLikeTheBriefItWasGiven)
{
    // The brief is copied out while the temporary topic still lives; a reference into that topic
    // would dangle after this line.
    const Brief brief = *fullTopic().brief;
    Topic t;
    EXPECT_FALSE(t.brief);
    EXPECT_EQ(t.brief, std::nullopt);
    EXPECT_EQ(std::optional<Brief>(t.brief), std::nullopt);
    t.brief = brief;
    ASSERT_TRUE(t.brief.has_value());
    EXPECT_EQ(*t.brief, brief);
    EXPECT_EQ(t.brief->sources, brief.sources);
    EXPECT_EQ(std::optional<Brief>(t.brief), std::optional<Brief>(brief));
    EXPECT_EQ(t.brief, brief);
    EXPECT_EQ(t.toJson().value(QLatin1String("brief")).toObject(), brief.toJson());
    const auto decoded = Topic::fromJson(t.toJson());
    ASSERT_TRUE(decoded) << decoded.errorText().toStdString();
    EXPECT_EQ(decoded->brief, t.brief);
    EXPECT_EQ(*decoded->brief, brief);
    Brief longer = brief;
    longer.minutes += 1;
    EXPECT_NE(t.brief, longer);
    // Assigning an empty optional clears the brief just as reset would: the topic tests false and
    // its JSON has no `brief` key, not a null one.
    t.brief = std::optional<Brief>();
    EXPECT_FALSE(t.brief);
    EXPECT_FALSE(t.toJson().contains(QLatin1String("brief")));
}

// A long brief is packed, in far fewer bytes than its text, and still reads back as
// itself; the same brief kept twice is kept alike, so equality holds.
TEST(TopicJson, ALongBriefIsKeptCompressed)
{
    Brief brief = *fullTopic().brief;
    // Twelve parts that differ only by their number give the compression plenty to reuse. The
    // bound below is half the compact JSON, measured in UTF-8 bytes, so short or varied parts here
    // could make it fail.
    for (int i = 0; i < 12; ++i)
        brief.details.append(Brief::Part{QStringLiteral("Étape %1").arg(i),
                                         QStringLiteral("Mettre à jour la bibliothèque, relancer les tests, puis "
                                                        "vérifier que le lecteur XML refuse les entités externes.")});
    const qsizetype text = QJsonDocument(brief.toJson()).toJson(QJsonDocument::Compact).size();
    const KeptBrief kept(brief);
    EXPECT_LT(kept.packedSize(), text / 2);
    EXPECT_EQ(kept.value(), brief);
    EXPECT_EQ(kept, KeptBrief(brief));
    EXPECT_EQ(kept.toJson(), brief.toJson());
}

// A topic's links are kept as the text the file holds: each reads back as the link a file Pelko
// wrote gives back (the link itself, but for a fragment holding "#", read from its encoded
// form), also after a round trip through the file's JSON, whatever its form (spaces, a non-ASCII
// host or path, a query), and is written as the file held it.
TEST(TopicJson, KeptLinksReadBackAsTheirLinks)
{
    const QStringList links{
        QStringLiteral("https://example.org/a?b=c&d"),
        QStringLiteral("https://example.org/notes#section-2#suite"),
        QStringLiteral("https://exemple.fr/été/carnet de bord?q=déjà vu"),
        QStringLiteral("https://bücher.example/Straße"),
        QStringLiteral("http://127.0.0.1:8080/x%2Fy"),
    };
    for (const QString &text : links) {
        const QUrl given(text);
        ASSERT_TRUE(given.isValid()) << text.toStdString();
        // This is the link expected back: the given one written fully encoded, then parsed
        // strictly, as happens to a link that went through the file. Only the link with a second
        // "#" may differ from the given one, hence the condition below.
        const QUrl url(given.toString(QUrl::FullyEncoded), QUrl::StrictMode);
        if (!text.contains(QLatin1String("#suite"))) {
            EXPECT_EQ(url, given) << text.toStdString();
        }
        Topic topic = fullTopic();
        topic.sources = {TopicSource{QStringLiteral("Lien"), given}};
        EXPECT_EQ(topic.sources.first().url.toUrl(), url) << text.toStdString();
        EXPECT_TRUE(topic.sources.first().url == url) << text.toStdString();
        EXPECT_EQ(topic.sources.first().url.host(), url.host()) << text.toStdString();
        const QJsonObject written = topic.toJson();
        // The text written is the fully encoded form: `déjà vu` in a query becomes
        // d%C3%A9j%C3%A0%20vu, and the host bücher.example becomes xn--bcher-kva.example. An
        // escape already there, such as %2F, stays an escape and does not turn into a path
        // separator.
        EXPECT_EQ(written.value(QLatin1String("sources")).toArray().first().toObject().value(QLatin1String("url")),
                  QJsonValue(url.toString(QUrl::FullyEncoded)))
            << text.toStdString();
        const Decoded<Topic> read = Topic::fromJson(written);
        ASSERT_TRUE(read.ok()) << read.errorText().toStdString();
        EXPECT_EQ(*read, topic) << text.toStdString();
        EXPECT_EQ(read->sources.first().url.toUrl(), url) << text.toStdString();
        EXPECT_EQ(read->toJson(), written) << text.toStdString();
    }
    EXPECT_FALSE(TopicSource{}.url.toUrl().isValid());
    EXPECT_NE(KeptUrl(QUrl(QStringLiteral("https://example.org/a"))),
              KeptUrl(QUrl(QStringLiteral("https://example.org/b"))));
}

// The short names many topics share (project, interest, kind, dates, versions) are held once, however many topics read them from the file; a link titled like its topic holds
// the topic's title. Each still reads back as it was written.
TEST(TopicJson, NamesReadFromTheFileAreHeldOnce)
{
    Topic topic = fullTopic();
    // With the source fullTopic gives, the list holds three: index 1 is titled like the topic,
    // index 2 has a title of its own. The title `Faille dans libxml2` takes 19 bytes, so the
    // sources read with their topic must be at least 19 bytes smaller than the same list packed
    // without a topic to lean on.
    const QString longTitle = QStringLiteral("Un titre de lien bien plus long que les noms que partagent les sujets");
    topic.sources << TopicSource{topic.title, QUrl(QStringLiteral("https://example.org/titre"))}
                  << TopicSource{longTitle, QUrl(QStringLiteral("https://example.org/long"))};
    const QJsonObject object = topic.toJson();
    const Decoded<Topic> first = Topic::fromJson(object);
    const Decoded<Topic> second = Topic::fromJson(object);
    ASSERT_TRUE(first.ok() && second.ok());
    // isSharedWith is true only when both strings use the same buffer; equal text is not enough.
    // The two topics come from separate calls to fromJson, so the sharing has to reach across
    // calls.
    EXPECT_TRUE(first->project->isSharedWith(*second->project));
    EXPECT_TRUE(first->interest->isSharedWith(*second->interest));
    EXPECT_TRUE(first->kind->isSharedWith(*second->kind));
    EXPECT_TRUE(first->publishedOn->isSharedWith(*second->publishedOn));
    // The link titled like its topic holds none of the title's bytes.
    EXPECT_LE(first->sources.packedSize(),
              KeptSources(first->sources.toList()).packedSize() - topic.title.toString().toUtf8().size());
    EXPECT_EQ(first->sources[1].title, topic.title);
    EXPECT_EQ(first->sources[2].title, longTitle);
    EXPECT_EQ(*first, topic);
    EXPECT_EQ(first->toJson(), object);
}

// The texts (the one-line summary and the long texts) are kept as one encoded block: each reads
// back as it was set, a change to one
// leaves the others as they were, the same texts set in any order are kept alike (equal topics
// compare equal), and long prose takes far fewer bytes than the texts themselves.
TEST(TopicJson, LongTextsAreKeptEncodedAndReadBack)
{
    Topic topic;
    topic.foundAt = test::utc("2026-10-26T08:00:00Z");
    // Without any text the topic holds no block at all, hence a size of zero, and decoding gives
    // default texts.
    EXPECT_EQ(topic.decodeTexts(), TopicTexts());
    EXPECT_EQ(topic.packedTextsSize(), 0);
    const QString prose =
        QStringLiteral("La version 4 du client réécrit sa couche réseau : les connexions sont réutilisées, les délais "
                       "d’attente se règlent par requête et les erreurs remontent avec leur cause. ");
    topic.setTldr(QStringLiteral("Le client 4 réutilise ses connexions."));
    topic.setSummary(prose.repeated(3));
    topic.setWhy(QStringLiteral("Ton service de paiement l’appelle à chaque commande."));
    topic.setFirstStep(QStringLiteral("Lire le guide de migration."));
    topic.setChanges(QStringList{QStringLiteral("Connexions réutilisées"), QString()});
    topic.setRisks(QString());
    topic.setSeenText(prose.repeated(6));
    EXPECT_EQ(topic.decodeTexts().tldr, QStringLiteral("Le client 4 réutilise ses connexions."));
    EXPECT_EQ(topic.decodeTexts().summary, prose.repeated(3));
    EXPECT_EQ(topic.decodeTexts().why, QStringLiteral("Ton service de paiement l’appelle à chaque commande."));
    EXPECT_EQ(topic.decodeTexts().firstStep, QStringLiteral("Lire le guide de migration."));
    EXPECT_EQ(topic.decodeTexts().changes, (QStringList{QStringLiteral("Connexions réutilisées"), QString()}));
    EXPECT_EQ(topic.decodeTexts().risks, QString()) << "an empty text is kept apart from an absent one";
    EXPECT_EQ(topic.decodeTexts().seenText, prose.repeated(6));
    // Counts the UTF-16 size, two bytes for each QChar, of the summary and the seen text alone:
    // nine copies of the prose. The packed block holds all the other texts as well and must still
    // fit in a quarter of that.
    const qsizetype textBytes =
        qsizetype(sizeof(QChar)) * (topic.decodeTexts().summary.size() + topic.decodeTexts().seenText->size());
    EXPECT_LT(topic.packedTextsSize(), textBytes / 4);

    // A new topic has an id of its own, so the id and the time are copied first; otherwise the two
    // could not be equal whatever their texts. The texts are then set in the reverse of the order
    // used above.
    Topic other;
    other.id = topic.id;
    other.foundAt = topic.foundAt;
    other.setSeenText(prose.repeated(6));
    other.setRisks(QString());
    other.setChanges(QStringList{QStringLiteral("Connexions réutilisées"), QString()});
    other.setFirstStep(QStringLiteral("Lire le guide de migration."));
    other.setWhy(QStringLiteral("Ton service de paiement l’appelle à chaque commande."));
    other.setSummary(prose.repeated(3));
    EXPECT_NE(other, topic) << "a topic without its one-line summary is another";
    other.setTldr(QStringLiteral("Le client 4 réutilise ses connexions."));
    EXPECT_EQ(other, topic);
    other.setRisks(std::nullopt);
    EXPECT_NE(other, topic);
    EXPECT_EQ(other.decodeTexts().summary, topic.decodeTexts().summary);
    EXPECT_EQ(other.decodeTexts().tldr, topic.decodeTexts().tldr);
    EXPECT_FALSE(other.decodeTexts().risks);

    const Decoded<Topic> read = Topic::fromJson(topic.toJson());
    ASSERT_TRUE(read.ok()) << read.errorText().toStdString();
    EXPECT_EQ(read->decodeTexts(), topic.decodeTexts());
    EXPECT_EQ(*read, topic);
    EXPECT_EQ(read->toJson().value(QLatin1String("tldr")), QJsonValue(*topic.decodeTexts().tldr));

    // Empty texts drop the block. The summary is a required key and is still written, as an empty
    // string, while the optional texts lose their keys.
    topic.setTexts({});
    EXPECT_EQ(topic.packedTextsSize(), 0);
    EXPECT_EQ(topic.toJson().value(QLatin1String("summary")), QJsonValue(QString()));
    EXPECT_FALSE(topic.toJson().contains(QLatin1String("risks")));
    EXPECT_FALSE(topic.toJson().contains(QLatin1String("tldr")));
}

// Odd texts read back exactly as they were set, whatever field holds them and however they are
// kept (as they are, or packed): nothing, non-ASCII, JSON's own characters, a text that starts
// like JSON, a very long one, lone surrogate halves.
TEST(TopicJson, OddTextsReadBackExactly)
{
    // A lone surrogate half has no valid UTF-8 form, and QString::toUtf8 replaces it, so keeping
    // texts as plain UTF-8 would fail the last case. The very long case is 46 characters repeated
    // 8000 times, 368,000 in all.
    const struct {
        const char *name;
        QString text;
    } cases[] = {
        {"empty", QString()},
        {"one character", QStringLiteral("x")},
        {"non-ASCII", QStringLiteral("café 🔒 中文 עברית — « guillemets » ’")},
        {"JSON's own characters", QStringLiteral("\"quoted\" \\ back\\slash\n\ttab \x01 {\"why\":\"x\"}")},
        {"starts like JSON", QStringLiteral("{\"summary\":\"not a text\"}")},
        {"very long", QStringLiteral("la version 4 corrige une faille de sécurité ; ").repeated(8000)},
        {"lone surrogate halves", QString(QChar(0xd83d)) + QStringLiteral(" haut, bas ") + QChar(0xdd12)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Topic topic;
        topic.setSummary(c.text);
        // The suffix makes this text differ from the ones in the other fields, so a mix-up between
        // summary and why would show, and it gives the empty case one field that is not empty.
        topic.setWhy(c.text + QStringLiteral(" pourquoi"));
        topic.setTldr(c.text);
        topic.setChanges(QStringList{c.text, c.text});
        topic.setSeenText(c.text);
        EXPECT_EQ(topic.decodeTexts().summary, c.text);
        EXPECT_EQ(topic.decodeTexts().why, c.text + QStringLiteral(" pourquoi"));
        EXPECT_EQ(topic.decodeTexts().tldr, c.text);
        EXPECT_EQ(topic.decodeTexts().changes, (QStringList{c.text, c.text}));
        EXPECT_EQ(topic.decodeTexts().seenText, c.text);
        Brief brief;
        brief.essentials = {c.text};
        brief.details = {Brief::Part{c.text, c.text}};
        brief.code = c.text;
        brief.writtenAt = test::utc("2026-10-26T08:00:00Z");
        topic.brief = brief;
        EXPECT_EQ(topic.brief.value(), brief);
        // Kept alike when set again: equal topics compare equal.
        Topic again = topic;
        again.setSummary(c.text);
        again.brief = brief;
        EXPECT_EQ(again, topic);
    }
}

// A correction, an urgency or a rare text held apart reads like an optional: a copy of the topic
// has it too, and changing it on the copy leaves the original's as it was; equal values are equal
// wherever they are held.
TEST(TopicJson, ACorrectionChangedOnACopyLeavesTheOriginalAlone)
{
    const Topic original = fullTopic();
    Topic copy = original;
    ASSERT_TRUE(copy.correction);
    EXPECT_EQ(copy, original);
    // Writing through -> on the copy must first give it a value of its own. If the copy still
    // shared the original's, the checks on the original below would see 2, `now` and the longer
    // note.
    copy.correction->score = 2;
    copy.urgency->level = Judgment::Urgency::Level::now;
    copy.note->append(QStringLiteral(" ce soir"));
    EXPECT_EQ(original.correction->score, 6);
    EXPECT_EQ(original.urgency->level, Judgment::Urgency::Level::before);
    EXPECT_EQ(original.note, QStringLiteral("à lire"));
    EXPECT_EQ(copy.note, QStringLiteral("à lire ce soir"));
    EXPECT_EQ(copy.correction->score, 2);
    EXPECT_NE(copy, original);
    // The values are put back in both forms a caller may use, a plain value and an optional.
    // Equality must then hold by content, although the two topics no longer hold the same objects.
    copy.correction = *original.correction;
    copy.urgency = std::optional<Judgment::Urgency>(*original.urgency);
    copy.note = std::optional<QString>(QStringLiteral("à lire"));
    EXPECT_EQ(copy, original);
    copy.correction.reset();
    EXPECT_FALSE(copy.correction);
    EXPECT_EQ(copy.correction, std::nullopt);
    EXPECT_EQ(std::optional<Correction>(copy.correction), std::nullopt);
    EXPECT_TRUE(original.correction);
    const Decoded<Topic> read = Topic::fromJson(original.toJson());
    ASSERT_TRUE(read.ok()) << read.errorText().toStdString();
    EXPECT_EQ(read->correction, original.correction);
    EXPECT_EQ(read->urgency, original.urgency);
    EXPECT_EQ(read->note, original.note);
    EXPECT_EQ(read->dependency, original.dependency);
}

// The names and criteria many topics share, held once for the topics read together: each reads
// back as it was written (absent, empty, non-ASCII, longer than a name is shared at), a topic read
// from the file equals the same topic made field by field, and a change to one topic's name or
// criteria leaves the topics that shared it alone.
TEST(TopicJson, SharedNamesAndCriteriaReadBackAndChangeApart)
{
    const QString longName = QStringLiteral("Projet très long ").repeated(12);
    struct Case {
        const char *what;
        std::optional<QString> name;
        std::optional<Judgment::Criteria> criteria;
    };
    // The criteria in the last case include a negative number and 1'000'000'000'000, which does
    // not fit in 32 bits, so a narrower held form would change them. Its name has 17 characters
    // repeated 12 times, 204 in all.
    const Case cases[] = {
        {"absent", std::nullopt, std::nullopt},
        {"empty", QString(), Judgment::Criteria{}},
        {"non-ASCII", QStringLiteral("Sécurité 🔒 ünïcode"), Judgment::Criteria{5, 0, 3, 1, 90}},
        {"long", longName, Judgment::Criteria{-1, 7, 2, 5, 1'000'000'000'000}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Topic made;
        made.title = QStringLiteral("Sujet");
        made.foundAt = test::utc("2026-10-26T08:00:00Z");
        made.project = c.name;
        made.interest = c.name;
        made.kind = c.name;
        made.publishedOn = c.name;
        made.criteria = c.criteria;
        const QJsonObject object = made.toJson();
        for (const char *key : {"project", "interest", "kind", "publishedOn"}) {
            EXPECT_EQ(object.contains(QLatin1String(key)), c.name.has_value()) << key;
            if (c.name) {
                EXPECT_EQ(object.value(QLatin1String(key)), QJsonValue(*c.name)) << key;
            }
        }
        EXPECT_EQ(object.contains(QLatin1String("criteria")), c.criteria.has_value());

        const Decoded<Topic> first = Topic::fromJson(object);
        Decoded<Topic> second = Topic::fromJson(object);
        ASSERT_TRUE(first.ok() && second.ok()) << first.errorText().toStdString();
        // Compared both ways round, since one side holds names set field by field and the other
        // names read from JSON; where a value is held must not affect equality.
        EXPECT_EQ(*first, made);
        EXPECT_EQ(made, *first);
        EXPECT_EQ(first->toJson(), object);
        EXPECT_EQ(std::optional<QString>(first->project), c.name);
        EXPECT_EQ(std::optional<QString>(first->publishedOn), c.name);
        EXPECT_EQ(std::optional<Judgment::Criteria>(first->criteria), c.criteria);
        // With no name there is nothing to change below, and dereferencing would not be allowed.
        // The lines after this also use the criteria, so a case that has a name must have criteria
        // as well.
        if (!c.name)
            continue;
        *second->project += QStringLiteral(" bis");
        second->criteria->impact += 1;
        EXPECT_EQ(*first->project, *c.name) << "the topic that shared the name keeps it";
        EXPECT_EQ(*first->criteria, *c.criteria);
        EXPECT_EQ(*second->project, *c.name + QStringLiteral(" bis"));
        EXPECT_NE(*second, *first);
        EXPECT_NE(*second, made);
        // Giving the old values back must make the topics equal again, whether or not the values
        // are shared as before.
        second->project = c.name;
        second->criteria = c.criteria;
        EXPECT_EQ(*second, *first);
        second->kind.reset();
        EXPECT_NE(*second, *first) << "an absent kind is not an empty one";
        EXPECT_EQ(second->toJson().contains(QLatin1String("kind")), false);
    }
}

TEST(TopicJson, EqualityCoversEveryField)
{
    const Topic topic = fullTopic();
    Topic other = topic;
    EXPECT_EQ(other, topic);
    other.note = QStringLiteral("autre note");
    EXPECT_NE(other, topic);
    other = topic;
    // The brief is changed by taking a copy out, altering it and assigning it back, which keeps it
    // anew. One changed body deep inside the details is enough to make the topics differ.
    Brief changed = *other.brief;
    changed.details.first().body = QStringLiteral("autre");
    other.brief = changed;
    EXPECT_NE(other, topic);
    // Each default topic gets a fresh id, so equality between topics starts from a copy or from a
    // read of the same JSON.
    EXPECT_NE(Topic().id, Topic().id);
}

TEST(TopicJson, NestedRecordsFollowTheSameRules)
{
    // An empty tags list is accepted, while the next check leaves the key out and is refused:
    // required means present, not filled.
    EXPECT_TRUE(Correction::fromJson(
                    QJsonDocument::fromJson(R"({"score": 4, "tags": [], "at": "2026-10-26T08:00:00Z"})").object())
                    .ok());
    EXPECT_FALSE(
        Correction::fromJson(QJsonDocument::fromJson(R"({"score": 4, "at": "2026-10-26T08:00:00Z"})").object()).ok());
    const Decoded<Brief> brief = Brief::fromJson(QJsonDocument::fromJson(R"({"essentials": ["a"], "details": [],
        "sources": [{"title": "t", "url": "https://a.fr/", "adds": "x"}], "minutes": 5,
        "writtenAt": "2026-10-26T08:00:00Z"})")
                                                     .object());
    ASSERT_TRUE(brief.ok()) << brief.errorText().toStdString();
    EXPECT_FALSE(brief->code || brief->forProject || brief->unclear);
    // The five keys are the required ones, essentials, details, sources, minutes and writtenAt;
    // the three absent optionals add none. The last check drops only writtenAt and must fail.
    EXPECT_EQ(brief->toJson().size(), 5);
    EXPECT_FALSE(Brief::fromJson(QJsonDocument::fromJson(R"({"essentials": ["a"], "details": [], "sources": [],
        "minutes": 5})")
                                     .object())
                     .ok());
}

TEST(TopicJson, EnumerationTextsAreExact)
{
    // The lists are compared in order, so adding or moving a value means changing them here. The
    // texts are what the file holds, and a text in another case gives no value instead of a near
    // match.
    EXPECT_EQ(allValues<TopicStatus>(),
              (QList<TopicStatus>{TopicStatus::pending, TopicStatus::inbox, TopicStatus::program, TopicStatus::reserve,
                                  TopicStatus::done, TopicStatus::dismissed}));
    EXPECT_EQ(allValues<Worth>(), (QList<Worth>{Worth::meh, Worth::useful, Worth::gem}));
    EXPECT_EQ(toText(TopicStatus::dismissed), QStringLiteral("dismissed"));
    EXPECT_EQ(fromText<TopicStatus>(u"program"), TopicStatus::program);
    EXPECT_EQ(fromText<TopicStatus>(u"Program"), std::nullopt);
    EXPECT_EQ(fromText<Worth>(u"gem"), Worth::gem);
    EXPECT_EQ(fromText<Worth>(u"GEM"), std::nullopt);
}
