/*
 * Accepts drags that carry URLs and lets a handler decide whether the drop itself is taken.
 */
#include "ui/capture/CaptureField.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

namespace pelko::ui::capture {

CaptureField::CaptureField(const design::Environment &env, QWidget *parent) : PanelField(env, parent)
{
    setAcceptDrops(true);
}

void CaptureField::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void CaptureField::dragMoveEvent(QDragMoveEvent *event)
{
    // Same answer as on entering, so the drop stays possible while the pointer moves over the
    // field.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void CaptureField::dropEvent(QDropEvent *event)
{
    // Without a handler the drop is refused; a handler that answers false also leaves it ignored,
    // so the drag's source is told that nothing was taken.
    const bool taken = event->mimeData()->hasUrls() && m_onDrop && m_onDrop(event->mimeData()->urls());
    if (taken)
        event->acceptProposedAction();
    else
        event->ignore();
}

} // namespace pelko::ui::capture
