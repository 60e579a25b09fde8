#include "app/UiState.h"
#include "design/Button.h"
#include "design/MoreBelowHint.h"
#include "model/Preferences.h"
#include "support/FontPixels.h"
#include "support/TestContext.h"
#include "support/Topics.h"
#include "ui/common/topic/TriageHint.h"
#include "ui/onboarding/CalibrationSheet.h"
#include "ui/onboarding/OnboardingPieces.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::onboarding;
using namespace pelko::ui::common;

namespace {

const QDateTime kStart = QDateTime(QDate(2026, 10, 27), QTime(9, 0), Qt::UTC);

Topic triaged(const QString &title, TopicStatus status, qint64 hoursAfterStart = 1)
{
    Topic t = test::topic(title, 6, status);
    t.triagedAt = kStart.addSecs(hoursAfterStart * 3600);
    return t;
}

} // namespace

// A first triage of five topics, with one decided before the start and one still waiting.
TEST(CalibrationSheet, CountsAndLessons)
{
    test::TestContext ctx;
    ctx.preferences.setCalibrationStart(kStart);
    ctx.addTopics({triaged("Un", TopicStatus::program), triaged("Deux", TopicStatus::program),
                   triaged("Trois", TopicStatus::done), triaged("Quatre", TopicStatus::reserve),
                   triaged("Cinq", TopicStatus::dismissed), triaged("Avant", TopicStatus::program, -5),
                   test::topic("Attend", 5, TopicStatus::inbox), test::topic("Capture", 5, TopicStatus::pending)});
    CalibrationSheet sheet(ctx);
    const auto &s = sheet.summary();
    EXPECT_EQ(s.triaged, 5);
    EXPECT_EQ(s.kept, 3);
    EXPECT_EQ(s.later, 1);
    EXPECT_EQ(s.setAside, 1);
    EXPECT_EQ(s.sentence(),
              QStringLiteral("5 sujets triés : 3 gardés, 1 pour plus tard, 1 écartés. "
                             "Voici ce que j’en retiens pour la prochaine fouille."));

    // Without a start, every decided topic counts, dated or not.
    ctx.preferences.setCalibrationStart(std::nullopt);
    EXPECT_EQ(sheet.summary().triaged, 6);
}

// "CE QUE J'AI APPRIS" is set in small capitals at 10.5, heavy.
TEST(CalibrationSheet, TheLessonsEyebrowIsTenAndAHalfHeavy)
{
    test::TestContext ctx;
    CalibrationSheet sheet(ctx);
    sheet.setAttribute(Qt::WA_DontShowOnScreen);
    sheet.show();
    sheet.grab();
    int seen = 0;
    for (auto *label : sheet.findChildren<ToneLabel *>()) {
        if (label->text() != QStringLiteral("CE QUE J’AI APPRIS"))
            continue;
        for (const design::PaintedText &text : label->paintedTexts()) {
            ++seen;
            EXPECT_NEAR(test::fontPixels(text.font), 10.5, 0.01);
            EXPECT_EQ(text.font.weight(), QFont::Black);
        }
    }
    EXPECT_EQ(seen, 1);
}

TEST(CalibrationSheet, LessonCounts)
{
    test::TestContext ctx;
    ctx.preferences.setCalibrationStart(kStart);
    CalibrationSheet sheet(ctx);
    EXPECT_TRUE(sheet.summary().lessons.isEmpty());
    QList<Topic> topics;
    for (const char *title : {"A1", "A2", "A3"}) {
        Topic t = triaged(title, TopicStatus::program);
        t.project = QStringLiteral("Atlas");
        topics << t;
    }
    for (const char *title : {"B1", "B2"}) {
        Topic t = triaged(title, TopicStatus::dismissed);
        t.project = QStringLiteral("Blog");
        t.minutes = 90;
        topics << t;
    }
    ctx.addTopics(topics);
    EXPECT_EQ(sheet.summary().lessons.size(), 3) << "the sheet follows the topics";
    EXPECT_EQ(sheet.summary().lessons[0].effect, QStringLiteral("+2"));
}

// Confirming stores the radius and ends the calibration; Return confirms the selected answer.
TEST(CalibrationSheet, ConfirmAndClose)
{
    using Fit = Calibration::Fit;
    struct Case {
        Fit fit;
        int level;
        int stored;
    };
    for (const Case c : {Case{Fit::tooClose, 3, 5}, Case{Fit::tooFar, 1, 0}, Case{Fit::right, 4, 4}}) {
        test::TestContext ctx;
        ctx.preferences.setRadiusLevel(c.level);
        ctx.ui.openPanel(app::Panel::calibration);
        CalibrationSheet sheet(ctx);
        EXPECT_EQ(sheet.fit(), Fit::right);
        sheet.choose(c.fit);
        QTest::keyClick(&sheet, Qt::Key_Return);
        EXPECT_EQ(ctx.preferences.radiusLevel(), c.stored);
        EXPECT_TRUE(ctx.preferences.calibrated());
        EXPECT_FALSE(ctx.ui.isPanelOpen(app::Panel::calibration));
    }
    // The host hiding the panel (Escape, a click outside) ends the calibration, radius untouched.
    test::TestContext ctx;
    ctx.preferences.setRadiusLevel(3);
    ctx.ui.openPanel(app::Panel::calibration);
    CalibrationSheet sheet(ctx);
    sheet.choose(Fit::tooClose);
    ctx.ui.closePanel(app::Panel::calibration);
    EXPECT_TRUE(ctx.preferences.calibrated());
    EXPECT_EQ(ctx.preferences.radiusLevel(), 3);
}

TEST(TriageHint, FaceAndCounts)
{
    test::TestContext ctx;
    TriageHint hint(ctx, QStringLiteral("↑ ↓ pour naviguer"));
    EXPECT_FALSE(hint.showsProgress()) << "no start yet";
    ctx.preferences.setCalibrationStart(kStart);
    EXPECT_TRUE(hint.showsProgress());
    EXPECT_EQ(hint.progress().total, 1);
    EXPECT_EQ(hint.progress().dots, 1);
    ctx.addTopics({triaged("Un", TopicStatus::program), triaged("Deux", TopicStatus::dismissed),
                   triaged("Trois", TopicStatus::reserve), triaged("Avant", TopicStatus::done, -3),
                   test::topic("Capture", 5, TopicStatus::pending), test::topic("A", 5), test::topic("B", 5),
                   test::topic("C", 5), test::topic("D", 5)});
    EXPECT_EQ(hint.progress().done, 3);
    EXPECT_EQ(hint.progress().total, 7);
    EXPECT_EQ(hint.progress().filled, 3);
    ctx.preferences.setCalibrated(true);
    EXPECT_FALSE(hint.showsProgress());
}

// "Annuler" puts back that decision only, and only while the topic still has its status.
TEST(TriageHint, UndoRevertsOnlyThatDecision)
{
    test::TestContext ctx;
    ctx.preferences.setCalibrationStart(kStart);
    const Topic a = test::topic("A", 5);
    const Topic b = test::topic("B", 5);
    ctx.addTopics({a, b});
    TriageHint hint(ctx, QString());
    hint.resize(600, 30);
    hint.show();
    EXPECT_TRUE(hint.undoButton()->isHidden()) << "no note, no Annuler";

    // Decision, note, Annuler: the topic list's own undo step.
    ctx.commands.triage(a.id, TopicStatus::program);
    ctx.ui.setCalibrationNote(QStringLiteral("Atlas passe devant"));
    EXPECT_FALSE(hint.undoButton()->isHidden());
    hint.undoButton()->click();
    EXPECT_EQ(ctx.topics.topic(a.id)->status, TopicStatus::inbox);
    EXPECT_FALSE(ctx.ui.calibrationNote());

    // A later change to another topic: Annuler still puts back only A.
    ctx.commands.triage(a.id, TopicStatus::dismissed);
    ctx.ui.setCalibrationNote(QStringLiteral("Moins de ça"));
    ctx.topics.setNote(b.id, QStringLiteral("à lire"));
    hint.undoButton()->click();
    EXPECT_EQ(ctx.topics.topic(a.id)->status, TopicStatus::inbox);
    EXPECT_EQ(ctx.topics.topic(b.id)->note, QStringLiteral("à lire"));

    // A topic that moved on since: nothing changes, the note goes.
    ctx.commands.triage(a.id, TopicStatus::program);
    ctx.ui.setCalibrationNote(QStringLiteral("Noté"));
    ctx.topics.move(a.id, TopicStatus::done);
    hint.undoButton()->click();
    EXPECT_EQ(ctx.topics.topic(a.id)->status, TopicStatus::done);
    EXPECT_FALSE(ctx.ui.calibrationNote());

    // Ctrl+Z elsewhere takes the decision back: the note goes with it.
    ctx.commands.triage(b.id, TopicStatus::reserve);
    ctx.ui.setCalibrationNote(QStringLiteral("Plus tard"));
    ctx.commands.undo();
    EXPECT_EQ(ctx.topics.topic(b.id)->status, TopicStatus::inbox);
    EXPECT_FALSE(ctx.ui.calibrationNote());

    // With an empty history, Annuler still clears the note.
    test::TestContext fresh;
    fresh.preferences.setCalibrationStart(kStart);
    TriageHint other(fresh, QString());
    fresh.ui.setCalibrationNote(QStringLiteral("Noté"));
    other.undoDecision();
    EXPECT_FALSE(fresh.ui.calibrationNote());
}

// Three lessons, one of them "→ réserve": the sheet keeps its 620 width and grows past its 500 so
// that the question and its three answers show whole above the footer (nothing scrolls); only a
// window too small for it makes the body scroll, and then it says so. Every lesson's effect keeps
// to its 70-point column.
TEST(CalibrationSheet, ShowsItsQuestionWithThreeLessonsAndTheirEffectsKeepToTheirColumn)
{
    test::TestContext ctx;
    ctx.preferences.setCalibrationStart(kStart);
    QList<Topic> topics;
    for (const char *title : {"A1", "A2", "A3"}) {
        Topic t = triaged(title, TopicStatus::program);
        t.project = QStringLiteral("Atlas, le tableau de bord de l’équipe produit");
        topics << t;
    }
    for (const char *title : {"B1", "B2"}) {
        Topic t = triaged(title, TopicStatus::dismissed);
        t.project = QStringLiteral("Blog");
        t.minutes = 90;
        topics << t;
    }
    ctx.addTopics(topics);
    CalibrationSheet sheet(ctx);
    sheet.setAttribute(Qt::WA_DontShowOnScreen);
    sheet.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(sheet.summary().lessons.size(), 3);
    EXPECT_EQ(sheet.summary().lessons[2].effect, QStringLiteral("→ réserve"));

    EXPECT_EQ(sheet.sizeHint().width(), CalibrationSheet::kSize.width());
    EXPECT_GT(sheet.sizeHint().height(), CalibrationSheet::kSize.height()) << "three lessons need more room";
    sheet.resize(sheet.sizeHint());
    QCoreApplication::processEvents();
    const QRect confirm(sheet.confirmButton()->mapTo(&sheet, QPoint(0, 0)), sheet.confirmButton()->size());
    EXPECT_TRUE(sheet.rect().contains(confirm)) << "the footer stays inside the sheet";
    QWidget *body = sheet.body()->widget();
    ASSERT_NE(body, nullptr);
    EXPECT_LE(sheet.body()->verticalScrollBar()->maximum(), 2) << "nothing is hidden under the footer";
    ToneLabel *question = nullptr;
    for (ToneLabel *label : body->findChildren<ToneLabel *>())
        if (label->text() == QStringLiteral("Ces sujets étaient…"))
            question = label;
    ASSERT_NE(question, nullptr);
    const QRect viewport = sheet.body()->viewport()->rect();
    EXPECT_TRUE(viewport.contains(QRect(question->mapTo(sheet.body()->viewport(), QPoint(0, 0)), question->size())))
        << "the question shows whole";
    for (QAbstractButton *choice : body->findChildren<QAbstractButton *>())
        EXPECT_TRUE(viewport.contains(QRect(choice->mapTo(sheet.body()->viewport(), QPoint(0, 0)), choice->size())));

    // A window too small for it: the body scrolls exactly as far as its content needs, and its cue
    // says there is more below.
    sheet.resize(CalibrationSheet::kSize.width(), 420);
    QCoreApplication::processEvents();
    EXPECT_GT(sheet.body()->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(sheet.body()->verticalScrollBar()->maximum(),
              std::max(0, body->height() - sheet.body()->viewport()->height()));
    const auto *cue = sheet.body()->findChild<design::MoreBelowHint *>();
    ASSERT_NE(cue, nullptr);
    EXPECT_TRUE(cue->moreBelow());
    sheet.resize(sheet.sizeHint());
    QCoreApplication::processEvents();

    const QList<ToneLabel *> effects = sheet.findChildren<ToneLabel *>(QStringLiteral("lessonEffect"));
    ASSERT_EQ(effects.size(), 3);
    std::optional<int> textStart;
    for (const ToneLabel *effect : effects) {
        EXPECT_EQ(effect->width(), 70) << effect->text().toStdString();
        const QRect needed =
            effect->fontMetrics().boundingRect(QRect(0, 0, 70, 1000), Qt::TextWordWrap, effect->text());
        EXPECT_LE(needed.width(), 70) << effect->text().toStdString();
        EXPECT_LE(needed.height(), effect->height()) << effect->text().toStdString();
        const int end = effect->mapTo(&sheet, QPoint(effect->width(), 0)).x();
        if (!textStart)
            textStart = end;
        EXPECT_EQ(end, *textStart) << "every lesson's text starts at the same place";
    }
}
