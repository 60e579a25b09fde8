/*
 * Pins the French text that Calibration derives from decisions on topics: one hint for a single
 * decision, and a list of lessons, cut to three, for many. Topics are built in memory by one
 * helper and passed to static functions, mostly as table rows, so the tests share no state and can
 * run in any order. Expected values fix thresholds and wording together: a changed phrase fails
 * here just as a changed rule does.
 */
#include "judging/Calibration.h"
#include "TopicFactory.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

using namespace test;

// Overwrites the project, kind, minutes, gallery and status that learningTopic set, so a row
// states the values its expectation rests on. The defaults matter: 20 minutes stays under the
// one-hour limit, and inbox is not a decision.
Topic topic(std::optional<QString> project, std::optional<QString> kind, qint64 minutes = 20,
            Gallery gallery = Gallery::suggestion, TopicStatus status = TopicStatus::inbox)
{
    Topic t = learningTopic(QStringLiteral("t"));
    t.project = std::move(project);
    t.kind = std::move(kind);
    t.minutes = minutes;
    t.gallery = gallery;
    t.status = status;
    return t;
}

// The subject is the project, else the label of the kind, else the title of the gallery; a kind
// without a label, such as tutorial, falls through to the gallery. From 60 minutes on, length
// replaces the subject, but only for dismissed or reserve: 90 minutes with program still names
// Kovalo, and 59 minutes dismissed gives the ordinary line.
TEST(CalibrationHint, SubjectAndDecisionGiveTheLine)
{
    struct Row {
        const char *name;
        Topic topic;
        TopicStatus decision;
        // nullopt means no line at all, as for inbox and pending, even at 90 minutes.
        std::optional<QString> hint;
    };
    const Row rows[] = {
        {"kept project keeps its capitals", topic(QString("Kovalo"), QString("video")), TopicStatus::program,
         QStringLiteral("« Kovalo » t’intéresse")},
        {"done is kept too", topic(QString("Kovalo"), std::nullopt), TopicStatus::done,
         QStringLiteral("« Kovalo » t’intéresse")},
        {"kind label in lower case", topic(std::nullopt, QString("video")), TopicStatus::dismissed,
         QStringLiteral("moins de « vidéo »")},
        {"French kind label", topic(std::nullopt, QString("casse")), TopicStatus::reserve,
         QStringLiteral("« changement cassant » peut attendre")},
        {"gallery title when the kind is unknown", topic(std::nullopt, QString("tutorial"), 20, Gallery::stack),
         TopicStatus::program, QStringLiteral("« ta stack » t’intéresse")},
        {"gallery title without kind", topic(std::nullopt, std::nullopt, 20, Gallery::surface), TopicStatus::dismissed,
         QStringLiteral("moins de « en surface »")},
        {"60 minutes set aside", topic(QString("Kovalo"), std::nullopt, 60), TopicStatus::dismissed,
         QStringLiteral("tu écartes les sujets de plus d’une heure")},
        {"59 minutes set aside", topic(QString("Kovalo"), std::nullopt, 59), TopicStatus::dismissed,
         QStringLiteral("moins de « Kovalo »")},
        {"long to the reserve", topic(QString("Kovalo"), std::nullopt, 90), TopicStatus::reserve,
         QStringLiteral("les sujets longs attendent un créneau")},
        {"long kept", topic(QString("Kovalo"), std::nullopt, 90), TopicStatus::program,
         QStringLiteral("« Kovalo » t’intéresse")},
        {"left in the inbox", topic(QString("Kovalo"), std::nullopt), TopicStatus::inbox, std::nullopt},
        {"made pending", topic(QString("Kovalo"), std::nullopt, 90), TopicStatus::pending, std::nullopt},
    };
    // EXPECT_EQ carries on after a mismatch, so one run reports every failing row by its name.
    for (const auto &row : rows)
        EXPECT_EQ(Calibration::hint(row.topic, row.decision), row.hint) << row.name;
}

QList<Topic> many(int n, const Topic &t)
{
    // The copies are equal in every field, so lessons must count list entries: three plus two
    // copies give the expected 5 topics.
    return QList<Topic>(n, t);
}

// A provenance lesson needs at least two topics from one source, all kept (program or done) or all
// put aside (dismissed or reserve); one exception cancels it. A kind lesson needs two topics, all
// dismissed. The long lesson looks at topics of 60 minutes or more and disappears once one of them
// is kept.
TEST(CalibrationLessons, ProvenanceKindAndLongPasses)
{
    using L = Calibration::Lesson;
    struct Row {
        const char *name;
        QList<Topic> topics;
        QList<L> lessons;
    };
    // The Kovalo topics have no kind, so no kind lesson can mix into the project rows.
    const Topic keptKovalo = topic(QString("Kovalo"), std::nullopt, 20, Gallery::stack, TopicStatus::program);
    const Topic doneKovalo = topic(QString("Kovalo"), std::nullopt, 20, Gallery::stack, TopicStatus::done);
    const Topic asideKovalo = topic(QString("Kovalo"), std::nullopt, 20, Gallery::stack, TopicStatus::dismissed);
    const Topic article = topic(std::nullopt, QString("article"), 20, Gallery::suggestion, TopicStatus::dismissed);
    // Surface here and list for the next topic: in one shared gallery the pair would also earn a
    // provenance lesson.
    const Topic security = topic(std::nullopt, QString("security"), 20, Gallery::surface, TopicStatus::dismissed);
    const Topic faille = topic(std::nullopt, QString("faille"), 20, Gallery::list, TopicStatus::dismissed);
    // Exactly 60 minutes, because the limit itself already counts as long.
    const Topic longReserve = topic(std::nullopt, QString("tool"), 60, Gallery::list, TopicStatus::reserve);
    const Topic longAside = topic(std::nullopt, QString("video"), 120, Gallery::surface, TopicStatus::dismissed);
    const Topic longKept = topic(std::nullopt, QString("package"), 60, Gallery::stack, TopicStatus::program);

    const Row rows[] = {
        {"empty list", {}, {}},
        {"five kept",
         many(3, keptKovalo) + many(2, doneKovalo),
         {L{"+2", true, "Kovalo passe devant", "tu as gardé ses 5 sujets"}}},
        {"one set aside removes it", many(4, keptKovalo) + many(1, asideKovalo), {}},
        {"a single topic gives nothing", many(1, asideKovalo), {}},
        {"none kept",
         many(2, asideKovalo) +
             many(1,
                  [&] {
                      Topic t = asideKovalo;
                      // Reserve mixed with dismissed still counts as put aside: 2 + 1 gives the 3
                      // topics in the text.
                      t.status = TopicStatus::reserve;
                      return t;
                  }()),
         {L{"\u22122", false, "Kovalo passe derrière", "tu as écarté ou reporté ses 3 sujets"}}},
        {"two articles set aside",
         many(1, article) +
             many(1,
                  [&] {
                      Topic t = article;
                      // With a second gallery each one holds a single article, so the kind lesson
                      // stands alone.
                      t.gallery = Gallery::surface;
                      return t;
                  }()),
         {L{"\u22121", false, "Moins de « article »", "tu les as tous écartés"}}},
        {"security and faille share a label",
         {security, faille},
         {L{"\u22121", false, "Moins de « sécurité »", "tu les as tous écartés"}}},
        {"three long put aside",
         {longReserve, longAside,
          [&] {
              Topic t = longAside;
              // Kind, gallery and project all change, so the three long topics share no other
              // group and only the long lesson forms.
              t.kind = QString("product");
              t.gallery = Gallery::stack;
              t.project = QString("Brume");
              return t;
          }()},
         {L{"\u2192 réserve", std::nullopt, "Les sujets longs attendent", "3 sujets d’une heure ou plus mis de côté"}}},
        {"a long one kept removes it", {longReserve, longAside, longKept}, {}},
    };
    for (const auto &row : rows)
        EXPECT_EQ(Calibration::lessons(row.topics), row.lessons) << row.name;
}

// Brume goes in first with two topics, yet the group of three leads, so order follows group size
// and not position in the list. The Brume topics lie in the stack gallery but have a project, so
// the gallery gets no lesson of its own.
TEST(CalibrationLessons, GalleryTitleStandsForTopicsWithoutProjectAndLargestGroupComesFirst)
{
    QList<Topic> topics;
    topics << many(2, topic(QString("Brume"), std::nullopt, 20, Gallery::stack, TopicStatus::program));
    topics << many(3, topic(std::nullopt, std::nullopt, 20, Gallery::suggestion, TopicStatus::reserve));
    const auto lessons = Calibration::lessons(topics);
    // ASSERT ends the test on a wrong count, before an index can run past the end of the list.
    ASSERT_EQ(lessons.size(), 2);
    EXPECT_EQ(lessons[0].text, "Suggestion passe derrière");
    EXPECT_EQ(lessons[0].why, "tu as écarté ou reporté ses 3 sujets");
    EXPECT_EQ(lessons[1].text, "Brume passe devant");
    EXPECT_EQ(lessons[1].why, "tu as gardé ses 2 sujets");
}

TEST(CalibrationLessons, FiveQualifyingLessonsAreCutToTheFirstThree)
{
    QList<Topic> topics;
    // The provenance groups hold 4, 3 and 2 topics and fill the three places in that order.
    topics << many(4, topic(QString("Kovalo"), std::nullopt, 20, Gallery::stack, TopicStatus::program));
    topics << many(3, topic(QString("Brume"), QString("video"), 90, Gallery::stack, TopicStatus::dismissed));
    topics << many(2, topic(std::nullopt, QString("tool"), 20, Gallery::list, TopicStatus::dismissed));
    // Lessons built: Kovalo +2, Brume −2, Ta liste −2, vidéo −1, outil −1, long → réserve.
    const auto lessons = Calibration::lessons(topics);
    ASSERT_EQ(lessons.size(), 3);
    EXPECT_EQ(lessons[0].text, "Kovalo passe devant");
    EXPECT_EQ(lessons[1].text, "Brume passe derrière");
    EXPECT_EQ(lessons[2].text, "Ta liste passe derrière");

    // Without the provenance lessons the kind lessons come before the long one.
    QList<Topic> kindsAndLong;
    // Each project has one topic, too few for a provenance lesson. One video is dismissed and the
    // other in reserve, so that kind gives no lesson, but both last 90 minutes and make the long
    // one. The two tool topics are both dismissed and make the kind lesson.
    kindsAndLong << topic(QString("A"), QString("video"), 90, Gallery::stack, TopicStatus::dismissed)
                 << topic(QString("B"), QString("video"), 90, Gallery::stack, TopicStatus::reserve)
                 << topic(QString("C"), QString("tool"), 20, Gallery::stack, TopicStatus::dismissed)
                 << topic(QString("D"), QString("tool"), 20, Gallery::stack, TopicStatus::dismissed);
    const auto second = Calibration::lessons(kindsAndLong);
    ASSERT_EQ(second.size(), 2);
    EXPECT_EQ(second[0].text, "Moins de « outil »");
    EXPECT_EQ(second[1].effect, "\u2192 réserve");
    EXPECT_EQ(second[1].why, "2 sujets d’une heure ou plus mis de côté");
}

TEST(CalibrationFit, LabelsAndAnswers)
{
    // The sequence is part of the check, since lists compare element by element.
    EXPECT_EQ(Calibration::allFits(),
              QList<Calibration::Fit>({Calibration::Fit::tooClose, Calibration::Fit::right, Calibration::Fit::tooFar}));
    const std::tuple<Calibration::Fit, const char *, const char *> rows[] = {
        {Calibration::Fit::tooClose, "Trop près", "Je fouille plus loin que ta stack."},
        {Calibration::Fit::right, "Justes", "Je garde ce rayon."},
        {Calibration::Fit::tooFar, "Trop loin", "Je me rapproche de tes projets."},
    };
    for (const auto &[fit, label, answer] : rows) {
        EXPECT_EQ(Calibration::label(fit), QString::fromUtf8(label));
        EXPECT_EQ(Calibration::answer(fit), QString::fromUtf8(answer));
    }
}

} // namespace
} // namespace pelko
