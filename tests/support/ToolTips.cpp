/*
 * Triggers a widget's tooltip and returns the text as a reader would see it. toolTipShownAt sends
 * the help event, finds Qt's tip label among the top-level widgets and strips markup when the
 * label draws rich text; readAs applies the same conversion to a plain string.
 */
#include "support/ToolTips.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTextDocument>
#include <QToolTip>

namespace pelko::test {

namespace {

QString drawnAsRichText(const QString &text)
{
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

} // namespace

QString readAs(const QString &toolTip)
{
    return Qt::mightBeRichText(toolTip) ? drawnAsRichText(toolTip) : toolTip;
}

std::optional<QString> toolTipShownAt(QWidget *widget, QPoint pos)
{
    QToolTip::hideText();
    // The event carries the point in widget coordinates and again in global ones.
    QHelpEvent event(QEvent::ToolTip, pos, widget->mapToGlobal(pos));
    // sendEvent delivers before returning, so the tip can be examined straight away.
    QApplication::sendEvent(widget, &event);
    if (!QToolTip::isVisible())
        return std::nullopt;
    std::optional<QString> shown;
    // Qt's own tip label: its text is what is drawn, as rich text when it looks like it.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *label = qobject_cast<QLabel *>(top);
        if (!label || top->objectName() != QLatin1String("qtooltip_label") || !top->isVisible())
            continue;
        const bool rich = label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        shown = rich ? drawnAsRichText(label->text()) : label->text();
    }
    QToolTip::hideText();
    return shown;
}

} // namespace pelko::test
