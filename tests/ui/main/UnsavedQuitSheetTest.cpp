#include "ui/main/UnsavedQuitSheet.h"
#include "design/Button.h"
#include "design/ConfirmSheet.h"
#include "support/Pictures.h"
#include "support/TempHome.h"
#include "support/TestContext.h"
#include "support/TopicListOnFile.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace pelko;

namespace {

// A topic list whose file cannot be written any more (made read-only after the topic was first saved)
// and a decision made since: the banner says the save failed.
struct UnsavedDecision {
    test::TestContext tc;
    QString file = tc.topicFile.filePath();
    QUuid id;
    QWidget window;
    int quits = 0;

    UnsavedDecision()
    {
        tc.addTopics({test::bareTopic("Un sujet à garder")});
        id = tc.topics.topics().constFirst().id;
        EXPECT_TRUE(tc.topicFile.flush());
        EXPECT_EQ(::chmod(QFile::encodeName(file).constData(), 0444), 0);
        tc.commands.triage(id, TopicStatus::program);
        tc.topicFile.flush();
        EXPECT_FALSE(tc.topicFile.saveError().isEmpty());
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.resize(900, 600);
        window.show();
    }
    design::ConfirmSheet *ask()
    {
        return ui::main::askBeforeQuitting(tc, &window, tc.topicFile.saveError(), [this] { ++quits; });
    }
    // The sheet showing over the window now, if any.
    design::ConfirmSheet *showing() const
    {
        for (auto *sheet : window.findChildren<design::ConfirmSheet *>())
            if (!sheet->isAnswered() && sheet->isVisible())
                return sheet;
        return nullptr;
    }
    QStringList copies() const
    {
        return QDir(QFileInfo(file).absolutePath()).entryList({"topics.json.unsaved-*"}, QDir::Files);
    }
    TopicStatus statusIn(const QString &path) const
    {
        for (const Topic &t : test::topicsInFile(path))
            if (t.id == id)
                return t.status;
        return TopicStatus::pending;
    }
};

} // namespace

TEST(UnsavedQuitSheet, SaysTheChangesAreNotSavedAndOffersEveryWayOut)
{
    UnsavedDecision world;
    QPointer<design::ConfirmSheet> sheet = world.ask();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->title(), "Tes derniers changements ne sont pas enregistrés.");
    EXPECT_TRUE(sheet->message().startsWith(world.tc.topicFile.saveError())) << sheet->message().toStdString();
    QStringList labels;
    for (design::Button *button : sheet->buttons())
        labels << button->accessibleName();
    EXPECT_EQ(labels, QStringList({"Annuler", "Quitter quand même", "Garder une copie", "Réessayer"}));
    EXPECT_EQ(sheet->defaultButton(), sheet->confirmButton());
    // Every label shows whole on the card.
    for (design::Button *button : sheet->buttons())
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->accessibleName().toStdString();
    const QImage picture = world.window.grab().toImage();
    EXPECT_TRUE(test::showsSomething(picture));
    if (const QByteArray shot = qgetenv("PELKO_TEST_SHOT"); !shot.isEmpty())
        picture.save(QString::fromLocal8Bit(shot));

    // Escape stays: nothing quits, nothing is written.
    QTest::keyClick(sheet->defaultButton(), Qt::Key_Escape);
    EXPECT_EQ(world.quits, 0);
    EXPECT_FALSE(sheet && sheet->isVisible());
    EXPECT_TRUE(world.copies().isEmpty());
}

TEST(UnsavedQuitSheet, TryingAgainQuitsOnceSavedAndAsksAgainWhileItFails)
{
    UnsavedDecision world;
    world.ask()->confirmButton()->click();
    // Still read-only: asked again, quitting nothing.
    EXPECT_EQ(world.quits, 0);
    design::ConfirmSheet *again = world.showing();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->message().startsWith(world.tc.topicFile.saveError()));
    EXPECT_EQ(world.statusIn(world.file), TopicStatus::inbox);

    // The person makes room (here: the file writable again), then tries again.
    ASSERT_EQ(::chmod(QFile::encodeName(world.file).constData(), 0644), 0);
    again->confirmButton()->click();
    EXPECT_EQ(world.quits, 1);
    EXPECT_EQ(world.showing(), nullptr);
    EXPECT_EQ(world.statusIn(world.file), TopicStatus::program);
    EXPECT_TRUE(world.copies().isEmpty());
}

TEST(UnsavedQuitSheet, KeepingACopyWritesTheTopicsBesideTheStoreThenQuits)
{
    UnsavedDecision world;
    const QByteArray before = [&] {
        QFile f(world.file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    world.ask()->buttons().at(2)->click();
    EXPECT_EQ(world.quits, 1);
    EXPECT_EQ(world.showing(), nullptr);
    const QStringList copies = world.copies();
    ASSERT_EQ(copies.size(), 1);
    // The decision is in the copy, in the topic file's own form; the topic file itself is untouched.
    const QString copy = QFileInfo(world.file).absoluteDir().filePath(copies.first());
    EXPECT_EQ(world.statusIn(copy), TopicStatus::program);
    QFile onDisk(world.file);
    ASSERT_TRUE(onDisk.open(QIODevice::ReadOnly));
    EXPECT_EQ(onDisk.readAll(), before);
}

// The topic file's folder itself gone (a disk unplugged, a folder moved away): the copy is offered, and
// kept, in the person's documents folder, not where nothing can be written. Quitting anyway is
// the quiet choice beside the ways that keep the changes.
TEST(UnsavedQuitSheet, WhereNothingCanBeWrittenBesideTheFileTheCopyGoesToTheDocuments)
{
    test::TempHome home; // the documents folder is this home's
    UnsavedDecision world;
    ASSERT_TRUE(QDir(QFileInfo(world.file).absolutePath()).removeRecursively());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_FALSE(documents.isEmpty());
    design::ConfirmSheet *sheet = world.ask();
    EXPECT_TRUE(sheet->message().contains(QDir::toNativeSeparators(documents))) << sheet->message().toStdString();
    EXPECT_FALSE(sheet->message().contains(QStringLiteral("à côté de ton fichier, dans")))
        << sheet->message().toStdString();
    EXPECT_EQ(sheet->buttons().at(1)->accessibleName(), "Quitter quand même");
    EXPECT_EQ(sheet->buttons().at(1)->style(), design::ButtonStyle::sheetCancel());

    sheet->buttons().at(2)->click();
    EXPECT_EQ(world.quits, 1);
    EXPECT_EQ(world.showing(), nullptr) << "not asked again";
    const QStringList copies = QDir(documents).entryList({"topics.json.unsaved-*"}, QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(world.statusIn(QDir(documents).filePath(copies.first())), TopicStatus::program);
}

TEST(UnsavedQuitSheet, QuittingAnywayQuitsWithoutWritingAnything)
{
    UnsavedDecision world;
    world.ask()->buttons().at(1)->click();
    EXPECT_EQ(world.quits, 1);
    EXPECT_EQ(world.showing(), nullptr);
    EXPECT_TRUE(world.copies().isEmpty());
    EXPECT_EQ(world.statusIn(world.file), TopicStatus::inbox);
}
