#include "support/TopicListOnFile.h"
#include "model/TopicList.h"
#include "model/file/TopicFile.h"
#include "model/file/TopicFileSync.h"
#include "support/TempHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace pelko;
using test::unstamped;
using test::utc;

namespace {

const QDateTime kNow = utc("2026-10-28T09:15:00Z");

Topic makeTopic(const QString &title, qint64 score = 5, TopicStatus status = TopicStatus::inbox)
{
    Topic t;
    t.title = title;
    t.score = score;
    t.status = status;
    t.setSummary(title + QStringLiteral(" en bref"));
    t.setWhy(QStringLiteral("Parce que"));
    t.setFirstStep(QStringLiteral("Lire"));
    t.minutes = 10;
    t.foundAt = utc("2026-10-20T10:00:00Z");
    t.sources = {TopicSource{title, QUrl("https://example.org/" + title)}};
    return t;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QList<Topic> fileTopics(const QString &path)
{
    auto decoded = TopicFile::decode(readFile(path));
    EXPECT_TRUE(decoded.ok()) << decoded.errorText().toStdString();
    return decoded.ok() ? decoded.value() : QList<Topic>();
}

// A temporary home with a topic file holding `initial`.
struct TopicFileHome {
    test::TempHome home;
    QString path = home.filePath("topics.json");
    FixedClock clock{kNow};

    void seed(const QList<Topic> &initial) { writeFile(path, TopicFile::encode(initial)); }
};

} // namespace

TEST(TopicListOnFile, MutationTable)
{
    const Topic a = makeTopic("a", 7);
    const Topic b = makeTopic("b", 3, TopicStatus::pending);
    const QUuid unknown = QUuid::createUuid();
    Topic aChanged = a;
    aChanged.title = QStringLiteral("a, retitled");
    Topic studied = makeTopic("studied", 8);

    const struct {
        const char *name;
        std::function<void(TopicList &)> op;
        int historyDelta;
        bool saves;
        bool listChanges;
    } cases[] = {
        {"add nothing", [](TopicList &s) { s.add({}); }, 0, true, false},
        {"add one", [](TopicList &s) { s.add({makeTopic("c")}); }, 0, true, true},
        {"update", [&](TopicList &s) { s.update(aChanged); }, 0, true, true},
        {"update, equal value", [&](TopicList &s) { s.update(a); }, 0, true, false},
        {"update unknown",
         [&](TopicList &s) {
             Topic t = a;
             t.id = unknown;
             s.update(t);
         },
         0, false, false},
        {"move", [&](TopicList &s) { s.move(a.id, TopicStatus::program); }, 1, true, true},
        {"move unknown", [&](TopicList &s) { s.move(unknown, TopicStatus::program); }, 0, false, false},
        {"setCorrection",
         [&](TopicList &s) {
             s.setCorrection(a.id, Correction{9, {}, std::nullopt, kNow});
         },
         1, true, true},
        {"setCorrection unknown", [&](TopicList &s) { s.setCorrection(unknown, Correction{}); }, 0, false, false},
        {"setWorth", [&](TopicList &s) { s.setWorth(a.id, Worth::gem); }, 1, true, true},
        {"setWorth unknown", [&](TopicList &s) { s.setWorth(unknown, Worth::gem); }, 0, false, false},
        {"remove", [&](TopicList &s) { s.remove(a.id); }, 1, true, true},
        {"remove unknown", [&](TopicList &s) { s.remove(unknown); }, 1, true, false},
        {"resolvePending", [&](TopicList &s) { s.resolvePending(b, studied); }, 0, true, true},
        {"resolvePending unknown",
         [&](TopicList &s) {
             Topic p = b;
             p.id = unknown;
             s.resolvePending(p, studied);
         },
         0, false, false},
        {"undo with no history", [](TopicList &s) { s.undo(); }, 0, false, false},
        {"setNote", [&](TopicList &s) { s.setNote(a.id, QStringLiteral("à lire")); }, 0, true, true},
        {"setNote unknown", [&](TopicList &s) { s.setNote(unknown, QStringLiteral("x")); }, 0, false, false},
        {"setProject", [&](TopicList &s) { s.setProject(a.id, QStringLiteral("Kovalo")); }, 0, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TopicFileHome h;
        h.seed({a, b});
        test::TopicListOnFile onFile(h.path, h.clock);
        auto &[list, topicFile] = onFile;
        ASSERT_EQ(list.topics().size(), 2);
        // A write asked for by the operation means it saved.
        const quint64 writesBefore = topicFile.lastSaveRequest();
        QSignalSpy changed(&list, &TopicList::topicsChanged);
        c.op(list);
        EXPECT_TRUE(topicFile.flush());
        EXPECT_EQ(list.historySize(), c.historyDelta);
        EXPECT_EQ(topicFile.lastSaveRequest() > writesBefore, c.saves);
        EXPECT_EQ(changed.count(), c.listChanges ? 1 : 0);
        if (c.saves) {
            EXPECT_EQ(fileTopics(h.path), list.topics());
        }
    }
}

TEST(TopicListOnFile, MoveSetsStatusDatesAndPostponements)
{
    TopicFileHome h;
    Topic t = makeTopic("t", 6, TopicStatus::program);
    h.seed({t});
    test::TopicListOnFile onFile(h.path, h.clock);
    auto &[list, topicFile] = onFile;
    list.move(t.id, TopicStatus::reserve);
    h.clock.advance(60);
    list.move(t.id, TopicStatus::reserve);
    EXPECT_EQ(list.topics()[0].postponedCount, 2);
    EXPECT_EQ(list.topics()[0].triagedAt, kNow.addSecs(60));
    EXPECT_FALSE(list.topics()[0].doneAt);

    h.clock.set(utc("2026-10-30T17:45:12Z"));
    list.move(t.id, TopicStatus::done);
    EXPECT_EQ(list.topics()[0].status, TopicStatus::done);
    EXPECT_EQ(list.topics()[0].triagedAt, utc("2026-10-30T17:45:12Z"));
    EXPECT_EQ(list.topics()[0].doneAt, utc("2026-10-30T17:45:12Z"));
    EXPECT_EQ(list.topics()[0].postponedCount, 2);
    EXPECT_TRUE(topicFile.flush());
    EXPECT_EQ(fileTopics(h.path), list.topics());
}

TEST(TopicListOnFile, KeepingDateSurvivesDoneAndLeavesWithTheProgram)
{
    TopicFileHome h;
    Topic fresh = makeTopic("fresh");
    Topic old = makeTopic("old", 6, TopicStatus::program); // written before keptAt existed
    old.triagedAt = utc("2026-10-21T08:00:00Z");
    h.seed({fresh, old});
    test::TopicListOnFile onFile(h.path, h.clock);
    auto &[list, topicFile] = onFile;

    list.move(fresh.id, TopicStatus::program);
    EXPECT_EQ(list.topics()[0].keptAt, kNow);
    h.clock.advance(qint64(3) * 24 * 3600);
    list.move(fresh.id, TopicStatus::done);
    EXPECT_EQ(list.topics()[0].keptAt, kNow);
    EXPECT_EQ(list.topics()[0].doneAt, kNow.addSecs(qint64(3) * 24 * 3600));
    list.undo();
    EXPECT_EQ(list.topics()[0].status, TopicStatus::program);
    EXPECT_EQ(list.topics()[0].keptAt, kNow);

    list.move(fresh.id, TopicStatus::reserve);
    EXPECT_FALSE(list.topics()[0].keptAt);
    list.undo(); // back in the program, kept on the first day
    EXPECT_EQ(list.topics()[0].keptAt, kNow);
    list.move(fresh.id, TopicStatus::reserve);
    list.move(fresh.id, TopicStatus::done); // kept again, straight to done: a new decision
    EXPECT_EQ(list.topics()[0].keptAt, kNow.addSecs(qint64(3) * 24 * 3600));

    list.move(old.id, TopicStatus::done); // the program date is the best known keeping date
    EXPECT_EQ(list.topics()[1].keptAt, utc("2026-10-21T08:00:00Z"));
    EXPECT_TRUE(topicFile.flush());
    EXPECT_EQ(fileTopics(h.path), list.topics());
}

TEST(TopicListOnFile, UndoRevertsOnlyWhatTheDecisionChanged)
{
    TopicFileHome h;
    const Topic a = makeTopic("a"), b = makeTopic("b"), c = makeTopic("c");

    { // A remove of nothing, undone, gives back an identical list.
        h.seed({a, b, c});
        test::TopicListOnFile onFile(h.path, h.clock);
        auto &[list, topicFile] = onFile;
        const QList<Topic> before = list.topics();
        list.remove(QUuid::createUuid());
        EXPECT_EQ(list.historySize(), 1);
        list.undo();
        EXPECT_EQ(list.topics(), before);
        EXPECT_FALSE(list.canUndo());
    }
    { // A search adds topics after a move: undoing the move keeps them.
        h.seed({a, b, c});
        test::TopicListOnFile onFile(h.path, h.clock);
        auto &[list, topicFile] = onFile;
        list.move(a.id, TopicStatus::program);
        const Topic found = makeTopic("found later");
        list.add({found});
        list.undo();
        ASSERT_EQ(list.topics().size(), 4);
        EXPECT_EQ(unstamped(list.topics()[0]), a);
        EXPECT_EQ(list.topics()[0].changedAt, kNow.addSecs(1)); // an undo is a change of its own, after the move
        EXPECT_EQ(list.topics()[3], found);
    }
    { // A brief written after a move stays when the move is undone.
        h.seed({a, b, c});
        test::TopicListOnFile onFile(h.path, h.clock);
        auto &[list, topicFile] = onFile;
        list.move(a.id, TopicStatus::done);
        Brief brief;
        brief.essentials = {QStringLiteral("L’essentiel")};
        brief.writtenAt = kNow;
        list.setBrief(a.id, brief);
        list.undo();
        EXPECT_EQ(list.topics()[0].status, TopicStatus::inbox);
        EXPECT_FALSE(list.topics()[0].doneAt);
        EXPECT_FALSE(list.topics()[0].triagedAt);
        EXPECT_EQ(list.topics()[0].brief, brief);
    }
    { // Removed topics come back at their places; undos go in reverse order.
        h.seed({a, b, c});
        test::TopicListOnFile onFile(h.path, h.clock);
        auto &[list, topicFile] = onFile;
        list.setWorth(c.id, Worth::useful);
        list.setCorrection(c.id, Correction{2, {"déjà vu"}, std::nullopt, kNow});
        list.remove(b.id);
        EXPECT_EQ(list.topics().size(), 2);
        list.undo();
        EXPECT_EQ(list.topics()[1], b);
        list.undo();
        EXPECT_FALSE(list.topics()[2].correction);
        EXPECT_EQ(list.topics()[2].worth, Worth::useful);
        list.undo();
        EXPECT_EQ(unstamped(list.topics()), (QList<Topic>{a, b, c}));
        EXPECT_TRUE(topicFile.flush());
        EXPECT_EQ(fileTopics(h.path), list.topics());
    }
    { // Undo of a move whose topic was removed since changes nothing, and still saves.
        h.seed({a, b, c});
        test::TopicListOnFile onFile(h.path, h.clock);
        auto &[list, topicFile] = onFile;
        list.move(a.id, TopicStatus::program);
        list.update([&] {
            Topic x = a;
            x.id = QUuid::createUuid();
            return x;
        }()); // unknown id: nothing
        list.remove(a.id);
        list.undo(); // the remove
        list.undo(); // the move
        EXPECT_EQ(unstamped(list.topics()[0]), a);
    }
}

TEST(TopicListOnFile, FieldSettersChangeTheStoredTopicNotTheCallersCopy)
{
    TopicFileHome h;
    const Topic t = makeTopic("t");
    h.seed({t});
    test::TopicListOnFile onFile(h.path, h.clock);
    auto &[list, topicFile] = onFile;
    const Topic staleCopy = list.topics()[0];
    Topic restudied = staleCopy;
    restudied.setSummary(QStringLiteral("Nouvelle lecture"));
    list.update(restudied); // the search replaced it meanwhile
    list.setNote(staleCopy.id, QStringLiteral("ma note"));
    EXPECT_EQ(list.topics()[0].decodeTexts().summary, QStringLiteral("Nouvelle lecture"));
    EXPECT_EQ(list.topics()[0].note, QStringLiteral("ma note"));
    list.setProject(t.id, QStringLiteral("Kovalo"));
    list.setInterest(t.id, QStringLiteral("Rust"));
    list.setTitle(t.id, QStringLiteral("Titre"));
    list.setSeenText(t.id, QStringLiteral("vu"));
    const Topic &now = list.topics()[0];
    EXPECT_EQ(now.project, QStringLiteral("Kovalo"));
    EXPECT_EQ(now.interest, QStringLiteral("Rust"));
    EXPECT_EQ(now.title, QStringLiteral("Titre"));
    EXPECT_EQ(now.decodeTexts().seenText, QStringLiteral("vu"));
    EXPECT_EQ(list.historySize(), 0);
}

TEST(TopicListOnFile, ResolvePendingKeepsTheCaptureAndCitesItsLink)
{
    TopicFileHome h;
    Topic pending = makeTopic("Lien capturé", 0, TopicStatus::pending);
    pending.capturedURL = QUrl("https://blog.example.org/post");
    pending.note = QStringLiteral("à voir");
    pending.foundAt = utc("2026-10-01T08:00:00Z");
    // Written on the capture by a newer build.
    pending.setOtherFields(QJsonObject{{QStringLiteral("sharedFrom"), QStringLiteral("téléphone")}});
    h.seed({makeTopic("other"), pending});
    test::TopicListOnFile onFile(h.path, h.clock);
    auto &[list, topicFile] = onFile;

    Topic studied = makeTopic("Article étudié", 8, TopicStatus::pending);
    studied.gallery = Gallery::suggestion;
    studied.sources = {TopicSource{"Ailleurs", QUrl("https://elsewhere.org/")}};
    list.resolvePending(pending, studied);
    const Topic &r = list.topics()[1];
    EXPECT_EQ(r.id, pending.id);
    EXPECT_EQ(r.title, QStringLiteral("Article étudié"));
    EXPECT_EQ(r.score, 8);
    EXPECT_EQ(r.gallery, Gallery::list);
    EXPECT_EQ(r.status, TopicStatus::inbox);
    EXPECT_EQ(r.capturedURL, pending.capturedURL);
    EXPECT_EQ(r.note, pending.note);
    EXPECT_EQ(r.foundAt, pending.foundAt);
    ASSERT_EQ(r.sources.size(), 2);
    EXPECT_EQ(r.sources[0], (TopicSource{"Lien capturé", QUrl("https://blog.example.org/post")}));
    EXPECT_EQ(r.otherFields(), pending.otherFields());

    // Already cited: not added twice.
    studied.sources = {TopicSource{"Le billet", QUrl("https://blog.example.org/post")}};
    list.resolvePending(pending, studied);
    EXPECT_EQ(list.topics()[1].sources.size(), 1);
    EXPECT_EQ(list.historySize(), 0);
}

TEST(TopicListOnFile, LoadCleansOldSummaryLabelsWithoutSaving)
{
    const struct {
        const char *stored;
        const char *loaded;
    } cases[] = {
        {"Nouvelle version · Ta stack", "Nouvelle version"},
        {"Projet · Bon à savoir", "Projet · Bon à savoir"},
        {"A · B · Cd", "A · B"},
        {" · Xy", ""},
        {"Écrit · Élan", "Écrit"},
        {"Sans étiquette", "Sans étiquette"},
        {"Minuscule · ta stack", "Minuscule · ta stack"},
    };
    TopicFileHome h;
    QList<Topic> topics;
    for (const auto &c : cases) {
        Topic t = makeTopic("t");
        t.setSummary(QString::fromUtf8(c.stored));
        topics.append(t);
    }
    h.seed(topics);
    const QByteArray before = readFile(h.path);
    test::TopicListOnFile onFile(h.path, h.clock);
    auto &[list, topicFile] = onFile;
    for (qsizetype i = 0; i < topics.size(); ++i)
        EXPECT_EQ(list.topics()[i].decodeTexts().summary, QString::fromUtf8(cases[i].loaded)) << cases[i].stored;
    EXPECT_TRUE(topicFile.flush());
    EXPECT_EQ(readFile(h.path), before); // the file keeps the old text until the next save
    list.add({});
    topicFile.flush();
    EXPECT_EQ(fileTopics(h.path)[0].decodeTexts().summary, QStringLiteral("Nouvelle version"));
}

// A topic of its own that does not decode is no unreadable file (see TopicFileOddTopicsTest); a
// file that is not an array of topics is.
TEST(TopicListOnFile, AnUndecodableFileIsKeptAsideAndNeverOverwritten)
{
    const Topic good = makeTopic("good");
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"not JSON", QByteArray("[{\"id\": ")},
        {"cut inside its list", QJsonDocument(QJsonArray{good.toJson(), good.toJson()}).toJson().chopped(30)},
        {"an object, not a list", QJsonDocument(good.toJson()).toJson()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TopicFileHome h;
        writeFile(h.path, c.bytes);
        int fallbackCalls = 0;
        TopicFileSync::Fallback fallback = [&]() -> std::optional<QList<Topic>> {
            ++fallbackCalls;
            return QList<Topic>{makeTopic("sample")};
        };
        // Just written, the file is read again once it has settled, then kept aside: watch the
        // outcome through the topic file's state.
        test::TopicListOnFile onFile(h.path, h.clock, fallback);
        auto &[list, topicFile] = onFile;
        onFile.whole();
        EXPECT_TRUE(list.topics().isEmpty());
        EXPECT_EQ(fallbackCalls, 0); // never replaced by the sample behind the person's back
        const QString kept = topicFile.setAsidePath();
        EXPECT_EQ(kept, h.path + ".broken-20261028T091500Z");
        EXPECT_EQ(readFile(kept), c.bytes);
        EXPECT_FALSE(QFileInfo::exists(h.path));

        list.add({makeTopic("new")});
        EXPECT_TRUE(topicFile.flush());
        EXPECT_EQ(fileTopics(h.path).size(), 1);
        EXPECT_EQ(readFile(kept), c.bytes);
    }
}

TEST(TopicListOnFile, SetAsideIsReportedAndNamesDoNotCollide)
{
    TopicFileHome h;
    writeFile(h.path, "garbage");
    writeFile(h.path + ".broken-20261028T091500Z", "older garbage");
    test::TopicListOnFile secondPair(h.path, h.clock);
    auto &[second, secondFile] = secondPair;
    secondPair.whole();
    EXPECT_EQ(secondFile.setAsidePath(), h.path + ".broken-20261028T091500Z-2");
    EXPECT_EQ(readFile(h.path + ".broken-20261028T091500Z"), QByteArray("older garbage"));

    writeFile(h.path, "more garbage");
    QSignalSpy spy(&secondFile, &TopicFileSync::topicFileSetAside);
    secondFile.load();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toString(), h.path + ".broken-20261028T091500Z-3");
}

TEST(TopicListOnFile, AFailedSaveIsReportedAndTriedAgainAtTheNextMutation)
{
    TopicFileHome h;
    const Topic a = makeTopic("a"), b = makeTopic("b");
    h.seed({a, b});
    ASSERT_TRUE(QFile::setPermissions(h.path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    test::TopicListOnFile onFile(h.path, h.clock);
    auto &[list, topicFile] = onFile;
    ASSERT_EQ(list.topics().size(), 2);
    const QByteArray before = readFile(h.path);

    QSignalSpy failed(&topicFile, &TopicFileSync::saveFailed);
    QSignalSpy errorChanged(&topicFile, &TopicFileSync::saveErrorChanged);
    list.move(a.id, TopicStatus::program);
    EXPECT_FALSE(topicFile.flush());
    EXPECT_EQ(failed.count(), 1);
    // Said as the person reads it: the banner and the quit sheet show it as it stands.
    EXPECT_EQ(topicFile.saveError(), QStringLiteral("Le fichier %1 est en lecture seule").arg(h.path));
    EXPECT_EQ(readFile(h.path), before);
    EXPECT_EQ(list.topics()[0].status, TopicStatus::program); // the list in memory stays

    ASSERT_TRUE(QFile::setPermissions(h.path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    list.move(b.id, TopicStatus::reserve);
    EXPECT_TRUE(topicFile.flush());
    EXPECT_TRUE(topicFile.saveError().isEmpty());
    EXPECT_EQ(errorChanged.count(), 2);
    const QList<Topic> saved = fileTopics(h.path);
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved[0].status, TopicStatus::program); // the earlier change is in too
    EXPECT_EQ(saved[1].status, TopicStatus::reserve);
}

namespace {

QStringList *logged = nullptr;
QtMessageHandler loggedBefore = nullptr;

void keepLogLine(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (logged)
        logged->append(message);
    if (loggedBefore)
        loggedBefore(type, context, message);
}

} // namespace

TEST(TopicListOnFile, RepeatedIdsAreGivenNewOnesSoThatEveryTopicCanBeTriaged)
{
    TopicFileHome h;
    Topic kept = makeTopic("kept", 8, TopicStatus::program);
    Topic repeat = makeTopic("repeat", 6);
    repeat.id = kept.id;
    Topic again = makeTopic("again", 4);
    again.id = kept.id;
    const Topic other = makeTopic("other");
    h.seed({kept, repeat, other, again});

    QStringList lines;
    logged = &lines;
    loggedBefore = qInstallMessageHandler(keepLogLine);
    auto pair = std::make_unique<test::TopicListOnFile>(h.path, h.clock);
    TopicList *list = &pair->topics;
    qInstallMessageHandler(loggedBefore);
    logged = nullptr;

    // All four are there, the first under its own id and the repeats under new ones.
    const QList<Topic> &topics = list->topics();
    ASSERT_EQ(topics.size(), 4);
    EXPECT_EQ(QSet<QUuid>({topics[0].id, topics[1].id, topics[2].id, topics[3].id}).size(), 4);
    EXPECT_EQ(topics[0], kept);
    EXPECT_EQ(topics[2], other);
    for (const auto &[index, original] : {std::pair{1, repeat}, std::pair{3, again}}) {
        Topic renumbered = topics[index];
        EXPECT_NE(renumbered.id, kept.id);
        renumbered.id = original.id;
        EXPECT_EQ(renumbered, original);
    }
    EXPECT_EQ(lines.filter("repeated the id").size(), 1) << lines.join('\n').toStdString();
    // Written at once, so that the next start finds the same ids.
    ASSERT_TRUE(pair->file.flush());
    FixedClock clock(kNow);
    EXPECT_EQ(test::TopicListOnFile(h.path, clock).whole().topics(), topics);

    // Each is triaged on its own.
    const QUuid second = topics[1].id, fourth = topics[3].id;
    list->move(second, TopicStatus::reserve);
    EXPECT_EQ(list->topic(kept.id)->status, TopicStatus::program);
    EXPECT_EQ(list->topic(second)->status, TopicStatus::reserve);
    EXPECT_EQ(list->inbox().size(), 2);
    list->remove(fourth);
    EXPECT_EQ(list->topics().size(), 3);
    EXPECT_TRUE(list->topic(kept.id));
    list->undo();
    EXPECT_EQ(list->topic(fourth)->title, "again");

    // An addition repeating an id is kept under a new one too.
    list->add({repeat});
    ASSERT_EQ(list->topics().size(), 5);
    EXPECT_NE(list->topics().last().id, kept.id);
    EXPECT_EQ(list->topics().last().title, "repeat");
    EXPECT_EQ(list->topic(kept.id)->title, "kept");
}

TEST(TopicListOnFile, MissingFileStaysMissingUntilTheFirstMutationAndMayUseTheFallback)
{
    TopicFileHome h;
    {
        test::TopicListOnFile onFile(h.path, h.clock);
        auto &[list, topicFile] = onFile;
        EXPECT_TRUE(list.topics().isEmpty());
        topicFile.flush();
        EXPECT_FALSE(QFileInfo::exists(h.path));
        EXPECT_TRUE(topicFile.setAsidePath().isEmpty());
    }
    {
        const Topic sample = makeTopic("sample");
        test::TopicListOnFile onFile(h.path, h.clock, [&] { return std::optional<QList<Topic>>({sample}); });
        auto &[list, topicFile] = onFile;
        EXPECT_EQ(list.topics(), QList<Topic>{sample});
        EXPECT_TRUE(topicFile.flush());
        EXPECT_EQ(fileTopics(h.path), QList<Topic>{sample});
    }
    { // A valid file, even an empty list, is loaded as it is.
        writeFile(h.path, "[]");
        int calls = 0;
        test::TopicListOnFile pair(h.path, h.clock, [&] {
            ++calls;
            return std::optional<QList<Topic>>();
        });
        const TopicList &list = pair.topics;
        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(list.topics().isEmpty());
    }
}

TEST(TopicListOnFile, DefaultFileFollowsTheEnvironment)
{
    test::TempHome home;
    EXPECT_EQ(TopicFileSync::defaultFilePath(), home.filePath(".local/share/pelko/topics.json"));
    home.setEnv("PELKO_STORE", home.filePath("elsewhere.json").toUtf8());
    EXPECT_EQ(TopicFileSync::defaultFilePath(), home.filePath("elsewhere.json"));
    FixedClock clock(kNow);
    test::TopicListOnFile onFile(clock);
    auto &[list, topicFile] = onFile;
    EXPECT_EQ(topicFile.filePath(), home.filePath("elsewhere.json"));
}

TEST(TopicListOnFile, FileFormatIsPrettySortedWithWholeSecondDates)
{
    TopicFileHome h;
    QList<Topic> topics{makeTopic("one", 9), makeTopic("two")};
    topics[0].foundAt = QDateTime::fromMSecsSinceEpoch(utc("2026-10-20T10:00:00Z").toMSecsSinceEpoch() + 750, Qt::UTC);
    topics[1].correction = Correction{4, {"trop général"}, QStringLiteral("bof"), kNow};
    {
        test::TopicListOnFile onFile(h.path, h.clock);
        auto &[list, topicFile] = onFile;
        list.add(topics);
    } // destruction flushes the last write
    const QByteArray bytes = readFile(h.path);
    QJsonArray array;
    for (const Topic &t : topics)
        array.append(t.toJson());
    EXPECT_EQ(bytes, QJsonDocument(array).toJson(QJsonDocument::Indented));
    EXPECT_EQ(TopicFile::encode(topics), bytes);
    EXPECT_TRUE(bytes.contains("\"foundAt\": \"2026-10-20T10:00:00Z\""));
    EXPECT_LT(bytes.indexOf("\"firstStep\""), bytes.indexOf("\"foundAt\""));
    EXPECT_LT(bytes.indexOf("\"foundAt\""), bytes.indexOf("\"gallery\""));
    EXPECT_EQ(TopicFile::encode({}), QJsonDocument(QJsonArray()).toJson(QJsonDocument::Indented));
}

TEST(TopicListOnFile, WritesStayInOrderAndTheLastOneIsNeverLost)
{
    TopicFileHome h;
    QList<Topic> topics;
    for (int i = 0; i < 200; ++i)
        topics.append(makeTopic(QStringLiteral("t%1").arg(i), i % 11));
    h.seed(topics);
    QList<Topic> expected;
    {
        test::TopicListOnFile onFile(h.path, h.clock);
        auto &[list, topicFile] = onFile;
        for (int i = 0; i < 200; i += 3) {
            list.move(topics[i].id, i % 2 ? TopicStatus::program : TopicStatus::reserve);
            h.clock.advance(1);
        }
        list.remove(topics[5].id);
        list.add({makeTopic("last")});
        expected = list.topics();
    }
    EXPECT_EQ(fileTopics(h.path), expected);
    FixedClock clock(kNow);
    EXPECT_EQ(test::TopicListOnFile(h.path, clock).whole().topics(), expected);
}

// Each write copies the topics it did not change from the file written before it, even while
// earlier writes are still on their way and the same topics change again meanwhile, topics come
// and go, and removed ones come back in the middle: every file written holds the list as it was.
TEST(TopicListOnFile, WritesCopyingUnchangedTopicsHoldTheListExactly)
{
    TopicFileHome h;
    QList<Topic> topics;
    for (int i = 0; i < 300; ++i)
        topics.append(makeTopic(QStringLiteral("t%1").arg(i), i % 11));
    h.seed(topics);
    test::TopicListOnFile onFile(h.path, h.clock);
    auto &[list, topicFile] = onFile;
    for (int round = 0; round < 60; ++round) {
        const Topic &some = topics[(round * 37) % 200];
        switch (round % 6) {
        case 0: list.setNote(some.id, QStringLiteral("note %1").arg(round)); break;
        case 1: list.setNote(topics[0].id, QStringLiteral("encore %1").arg(round)); break;
        case 2: list.add({makeTopic(QStringLiteral("new %1").arg(round))}); break;
        case 3: list.remove(topics[200 + round].id); break;
        case 4: list.undo(); break; // the removed topic back at its place
        case 5: list.setTitle(some.id, QStringLiteral("titre %1").arg(round)); break;
        }
        // Some writes' results come back between the changes, some only after several.
        if (round % 4 == 0)
            QCoreApplication::processEvents();
        if (round % 13 == 0) {
            ASSERT_TRUE(topicFile.flush());
        }
    }
    ASSERT_TRUE(topicFile.flush());
    EXPECT_EQ(readFile(h.path), TopicFile::encode(list.topics()));
    // Written again from a topic list that read it back, without a change, the file stays the same.
    const QList<Topic> written = list.topics();
    FixedClock clock(kNow);
    test::TopicListOnFile againPair(h.path, clock);
    auto &[again, againFile] = againPair;
    ASSERT_EQ(again.topics(), written);
    again.setNote(written[150].id, QStringLiteral("dernière"));
    again.setNote(written[150].id, written[150].note);
    ASSERT_TRUE(againFile.flush());
    EXPECT_EQ(readFile(h.path), TopicFile::encode(again.topics()));
    EXPECT_EQ(unstamped(again.topics()), unstamped(written)); // changed back: only its change time moved
}

TEST(TopicListOnFile, SortedListsAndWeekQueries)
{
    TopicFileHome h;
    auto topic = [](const char *title, qint64 score, TopicStatus status) { return makeTopic(title, score, status); };

    Topic unread = topic("unread", 10, TopicStatus::inbox);
    unread.readLevel = ReadLevel::none;
    Topic urgentNow = topic("urgent", 4, TopicStatus::inbox);
    urgentNow.urgency = Judgment::Urgency{Judgment::Urgency::Level::now, std::nullopt, std::nullopt};
    Topic i8 = topic("i8", 8, TopicStatus::inbox), i9 = topic("i9", 9, TopicStatus::inbox);
    Topic i6 = topic("i6", 6, TopicStatus::inbox), i2 = topic("i2", 2, TopicStatus::inbox);
    Topic i8b = topic("i8b", 8, TopicStatus::inbox);

    Topic p1 = topic("p1", 7, TopicStatus::program);
    p1.triagedAt = utc("2026-10-27T10:00:00Z");
    Topic p2 = topic("p2", 7, TopicStatus::program); // no triage date: the distant past
    Topic p3 = topic("p3", 9, TopicStatus::program);
    p3.kind = QStringLiteral("faille");
    Topic p4 = topic("p4", 8, TopicStatus::program);

    Topic r1 = topic("r1", 5, TopicStatus::reserve);
    r1.triagedAt = utc("2026-10-20T10:00:00Z");
    Topic r2 = topic("r2", 5, TopicStatus::reserve);
    Topic r3 = topic("r3", 5, TopicStatus::reserve);
    r3.triagedAt = utc("2026-10-25T10:00:00Z");

    // Done topics around the week of Wednesday 2026-10-28 (Paris: UTC+1 from 2026-10-25).
    auto done = [&](const char *title, const std::optional<QDateTime> &at, qint64 minutes) {
        Topic t = topic(title, 5, TopicStatus::done);
        t.doneAt = at;
        t.minutes = minutes;
        return t;
    };
    Topic mondayEarly = done("monday 00:30", utc("2026-10-25T23:30:00Z"), 10);
    Topic sundayLate = done("sunday before", utc("2026-10-25T22:59:59Z"), 100);
    Topic lastSunday = done("sunday 23:59", utc("2026-11-01T22:59:00Z"), 20);
    Topic nextMonday = done("next monday", utc("2026-11-01T23:00:00Z"), 1000);
    Topic undated = done("undated", std::nullopt, 1000);
    Topic programInWeek = topic("program", 5, TopicStatus::program);
    programInWeek.doneAt = utc("2026-10-27T10:00:00Z");
    programInWeek.triagedAt = utc("2026-10-26T10:00:00Z");

    h.seed({i2, unread, i8, urgentNow, i6,          i9,         i8b,        p1,         p2,      p3,
            p4, r1,     r2, r3,        mondayEarly, sundayLate, lastSunday, nextMonday, undated, programInWeek});
    test::TopicListOnFile onFile(h.path, h.clock);
    auto &[list, topicFile] = onFile;

    auto titles = [](const QList<Topic> &rows) {
        QStringList out;
        for (const Topic &t : rows)
            out << t.title;
        return out;
    };
    EXPECT_EQ(titles(list.inbox()), (QStringList{"urgent", "i9", "i8", "i8b", "i6", "i2", "unread"}));
    EXPECT_EQ(titles(list.program()), (QStringList{"p3", "p4", "p2", "p1", "program"}));
    EXPECT_EQ(titles(list.reserve()), (QStringList{"r3", "r1", "r2"}));
    EXPECT_EQ(titles(list.library()),
              (QStringList{"next monday", "sunday 23:59", "monday 00:30", "sunday before", "undated"}));
    EXPECT_EQ(list.programCount(), 5);
    EXPECT_EQ(list.topicsIn(TopicStatus::reserve).size(), 3);

    const QTimeZone paris("Europe/Paris");
    const QDateTime wednesday = utc("2026-10-28T12:00:00Z");
    EXPECT_EQ(titles(list.doneThisWeek(wednesday, Qt::Monday, paris)), (QStringList{"monday 00:30", "sunday 23:59"}));
    EXPECT_EQ(list.doneMinutes(wednesday, Qt::Monday, paris), 30);
    // A week that starts on Sunday.
    EXPECT_EQ(titles(list.doneThisWeek(wednesday, Qt::Sunday, paris)), (QStringList{"monday 00:30", "sunday before"}));
    EXPECT_EQ(list.doneMinutes(wednesday, Qt::Sunday, paris), 110);
}

TEST(TopicFile, ALargeFileDecodesAllOrNothingAndNamesTheFirstBadTopic)
{
    QList<Topic> topics;
    for (int i = 0; i < 1500; ++i)
        topics.append(makeTopic(QStringLiteral("t%1").arg(i), i % 11));
    const auto whole = TopicFile::decode(TopicFile::encode(topics));
    ASSERT_TRUE(whole.ok()) << whole.errorText().toStdString();
    EXPECT_EQ(whole.value(), topics);

    QJsonArray array;
    for (const Topic &t : topics)
        array.append(t.toJson());
    for (int bad : {1400, 700}) {
        QJsonObject broken = array.at(bad).toObject();
        broken.remove("status");
        array.replace(bad, broken);
    }
    const auto failed = TopicFile::decode(QJsonDocument(array).toJson());
    ASSERT_FALSE(failed.ok());
    EXPECT_TRUE(failed.errorText().startsWith("[700]")) << failed.errorText().toStdString();
}
