#include "design/ReadingScroll.h"

#include <QKeyEvent>

namespace pelko::design {

ReadingScroll::ReadingScroll(QWidget *parent) : QScrollArea(parent)
{
    // Reached by Tab only: a click inside gives the keyboard to the screen holding it.
    setFocusPolicy(Qt::TabFocus);
}

void ReadingScroll::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right: event->ignore(); return;
    default: QScrollArea::keyPressEvent(event);
    }
}

} // namespace pelko::design
