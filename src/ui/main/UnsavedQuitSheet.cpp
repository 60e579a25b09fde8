/*
 * Asks what to do when a save before quitting has failed, and carries out the answer.
 * askBeforeQuitting() first finds where a copy would go, because the wording depends on it, then
 * opens the sheet and returns at once; the rest happens in the two handlers. Trying again goes
 * through `confirmed`, quitting anyway and keeping a copy through `chosen`. When a try or a copy
 * fails, its handler calls askBeforeQuitting() again with the new reason, so a fresh sheet takes
 * over with the same `quit`.
 */
#include "ui/main/UnsavedQuitSheet.h"

#include "app/AppContext.h"
#include "app/Commands.h"
#include "design/ConfirmSheet.h"
#include "model/file/TopicFileSync.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace pelko::ui::main {

namespace {

struct Strings {
    Q_DECLARE_TR_FUNCTIONS(UnsavedQuitSheet)
};

// Four buttons side by side.
constexpr int kSheetWidth = 680;

// What the sheet says when the topics could not be saved (`error`), the topic file being in `folder`.
QString titleText()
{
    return Strings::tr("Tes derniers changements ne sont pas enregistrés.");
}

// The copy goes beside the file (`beside`), or where the folder refuses it, into `folder`.
QString messageText(const QString &error, const QString &folder, bool beside)
{
    const QString why = error.isEmpty() ? Strings::tr("L’enregistrement n’a pas fini à temps") : error;
    if (beside) {
        // Both values go in through one arg() call: a "%2" that happens to stand in the error text
        // is left as it is, where chained calls would replace it.
        return Strings::tr("%1. Si tu quittes maintenant, tes derniers changements sont perdus. Je peux réessayer, ou "
                           "garder une copie de tes sujets à côté de ton fichier, dans %2.")
            .arg(why, folder);
    }
    return Strings::tr("%1. Si tu quittes maintenant, tes derniers changements sont perdus. Je peux réessayer, ou, "
                       "puisque je ne peux rien écrire à côté de ton fichier, garder une copie de tes sujets dans %2.")
        .arg(why, folder);
}

QString copyFailedText(const QString &error)
{
    return Strings::tr("Je n’ai pas pu écrire la copie non plus : %1").arg(error);
}

// The order matters: askBeforeQuitting() takes these by index, 0 to confirm, 1 to cancel, 2 and 3
// as added choices.
QStringList buttonTexts()
{
    return {Strings::tr("Réessayer"), Strings::tr("Annuler"), Strings::tr("Quitter quand même"),
            Strings::tr("Garder une copie")};
}

} // namespace

design::ConfirmSheet *askBeforeQuitting(const app::AppContext &context, QWidget *over, const QString &error,
                                        const std::function<void()> &quit)
{
    const QString place = context.commands.placeForUnsavedCopy();
    // Compared as directories, not as strings, so that two spellings of one folder (a trailing
    // slash) still count as beside the file.
    const bool beside = QDir(place) == QFileInfo(context.topicFile.filePath()).absoluteDir();
    const QString folder = QDir::toNativeSeparators(place);
    const QStringList buttons = buttonTexts();
    design::ConfirmStyle style = design::ConfirmStyle::regular();
    style.width = kSheetWidth;
    auto *sheet = new design::ConfirmSheet(context.design, over, titleText(), messageText(error, folder, beside),
                                           buttons.at(0), buttons.at(1), style);
    // Losing the changes stands apart from the ways that keep them, beside "Annuler", and quieter
    // than they are.
    sheet->addChoice(buttons.at(2), design::ButtonStyle::sheetCancel());
    sheet->addChoice(buttons.at(3));
    // The handlers run after this function has returned and keep only this pointer, so the context
    // must outlive the sheet. `quit` is captured by copy.
    const app::AppContext *ctx = &context;
    QObject::connect(sheet, &design::ConfirmSheet::confirmed, over, [ctx, over, quit] {
        if (ctx->commands.saveBeforeQuitting())
            quit();
        else
            askBeforeQuitting(*ctx, over, ctx->topicFile.saveError(), quit);
    });
    // `choice` counts the added choices only: 0 is buttons.at(2), and the other one,
    // buttons.at(3), falls through to the copy.
    QObject::connect(sheet, &design::ConfirmSheet::chosen, over, [ctx, over, quit](int choice) {
        if (choice == 0) { // quit anyway
            quit();
            return;
        }
        const app::Commands::KeptCopy kept = ctx->commands.keepTopicsBesideFile();
        if (kept.error.isEmpty())
            quit();
        else
            askBeforeQuitting(*ctx, over, copyFailedText(kept.error), quit);
    });
    sheet->open();
    return sheet;
}

} // namespace pelko::ui::main
