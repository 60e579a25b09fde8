/*
 * Ties a share model to its sheet and ends the share once. The sheet's signals lead to done,
 * finish or add. done submits the model first and finishes with 0 only on success, so a failed
 * write leaves the sheet open for another try.
 */
#include "share/ShareController.h"

#include "platform/WindowFit.h"
#include "share/ShareSheet.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLayout>

#include <qcoro/qcorotask.h>

namespace pelko::share {

ShareController::ShareController(const design::Environment &env, const base::AppGroup &group,
                                 ShareModel::PageTitleSource pageTitle, base::DropNotifier *notifier,
                                 const Clock &clock, QObject *parent)
    : QObject(parent), m_model(std::make_unique<ShareModel>(group, std::move(pageTitle), notifier, clock)),
      m_sheet(std::make_unique<ShareSheet>(env, *m_model))
{
    connect(m_sheet.get(), &ShareSheet::done, this, &ShareController::done);
    connect(m_sheet.get(), &ShareSheet::cancel, this, [this] { finish(1); });
    connect(m_sheet.get(), &ShareSheet::dropped, this, [this](const ShareItem &item) { add({item}); });
}

// Defined where ShareSheet is complete, as unique_ptr needs to delete it. Reverse member order
// destroys the sheet before the model it was built with.
ShareController::~ShareController() = default;

void ShareController::show()
{
    // Centred in the work area of the screen the person works on (the pointer's), frame and all.
    ShareSheet *sheet = m_sheet.get();
    platform::WindowFitter::apply(
        *sheet,
        [sheet] {
            // The width is fixed, so the height is what the layout needs at that width, but at
            // least the sheet's minimum.
            const int height = sheet->layout() ? sheet->layout()->totalHeightForWidth(ShareSheet::sheetWidth) : 0;
            const QSize size(ShareSheet::sheetWidth, std::max(height, sheet->minimumHeight()));
            return platform::WindowFitter::Sizes{size, size};
        },
        true, QGuiApplication::screenAt(QCursor::pos()));
    m_sheet->show();
}

void ShareController::add(QList<ShareItem> items)
{
    if (m_finished)
        return;
    QCoro::connect(m_model->load(std::move(items)), this, [] {});
}

void ShareController::done()
{
    if (m_finished || !m_model->submit())
        return;
    finish(0);
}

void ShareController::finish(int exitStatus)
{
    if (m_finished)
        return;
    // Set before hide() and the signal, so a call back into finish from either returns at once.
    m_finished = true;
    m_sheet->hide();
    emit finished(exitStatus);
}

} // namespace pelko::share
