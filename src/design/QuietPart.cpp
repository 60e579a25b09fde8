#include "design/QuietPart.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

namespace pelko::design {

namespace {

constexpr char kQuiet[] = "pelkoQuietWhileAway";

QAccessible::UpdateHandler &previousHandler()
{
    static QAccessible::UpdateHandler previous = nullptr;
    return previous;
}

// Whether the event is a change of an object inside a quiet part, the keyboard being outside it.
bool unheard(const QAccessibleEvent *event)
{
    switch (event->type()) {
    case QAccessible::ObjectShow:
    case QAccessible::ObjectHide:
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
    case QAccessible::StateChanged:
    case QAccessible::ValueChanged:
    case QAccessible::LocationChanged:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::VisibleDataChanged: break;
    default: return false;
    }
    auto *widget = qobject_cast<QWidget *>(event->object());
    // A widget being made, not yet in a window nor ever shown, is out of every reader's reach.
    if (widget && !widget->parentWidget() && !widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
        return event->type() != QAccessible::ObjectShow;
    for (QWidget *at = widget; at; at = at->parentWidget()) {
        if (!at->property(kQuiet).toBool())
            continue;
        const QWidget *focus = QApplication::focusWidget();
        return !(focus && (focus == at || at->isAncestorOf(focus)));
    }
    return false;
}

void filter(QAccessibleEvent *event)
{
    if (unheard(event))
        return;
    // Qt applied a table's model change to its own caches before asking this filter; told again
    // below, it would apply it twice. The AT-SPI bridge of Qt 6.4 tells nothing of it anyway.
    if (event->type() == QAccessible::TableModelChanged)
        return;
    if (QAccessible::UpdateHandler previous = previousHandler()) {
        previous(event);
        return;
    }
    // On to the platform's bridge: told again without this filter in the way.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(filter);
}

} // namespace

void keepQuietWhileAway(QWidget *part)
{
    static const bool installed = [] {
        previousHandler() = QAccessible::installUpdateHandler(filter);
        return true;
    }();
    Q_UNUSED(installed);
    part->setProperty(kQuiet, true);
}

} // namespace pelko::design
