#include "support/HeardTree.h"

#include <QWidget>

namespace pelko::test {

namespace {

void hear(QAccessibleInterface *iface, const QString &above, bool hiddenAbove, int depth, QList<HeardObject> &out)
{
    if (!iface || !iface->isValid() || depth > 60)
        return;
    HeardObject heard;
    heard.iface = iface;
    heard.name = iface->text(QAccessible::Name);
    heard.role = iface->role();
    heard.state = iface->state();
    heard.hiddenAbove = hiddenAbove;
    const QString step = heard.name.isEmpty() ? QStringLiteral("role %1").arg(int(heard.role))
                                              : QStringLiteral("role %1 \"%2\"").arg(int(heard.role)).arg(heard.name);
    heard.place = above.isEmpty() ? step : above + QStringLiteral(" / ") + step;
    out << heard;
    const bool hidden = hiddenAbove || heard.state.invisible;
    const QString place = heard.place;
    for (int i = 0; i < iface->childCount(); ++i)
        hear(iface->child(i), place, hidden, depth + 1, out);
}

} // namespace

QList<HeardObject> heardTree(QWidget *widget)
{
    QList<HeardObject> out;
    hear(QAccessible::queryAccessibleInterface(widget), QString(), false, 0, out);
    return out;
}

QStringList announcedThoughHidden(QWidget *widget)
{
    QStringList out;
    for (const HeardObject &heard : heardTree(widget)) {
        // Qt's widgets keep saying they can take the keyboard while hidden (their visibility is
        // what a screen reader goes by); a painted part, with no widget of its own, says neither.
        const bool paintedPart = heard.iface->object() == nullptr;
        if (heard.hiddenAbove && (!heard.state.invisible || (paintedPart && heard.state.focusable)))
            out << heard.place;
    }
    return out;
}

} // namespace pelko::test
