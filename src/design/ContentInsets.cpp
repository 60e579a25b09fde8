/*
 * Computes a screen's top offset and carries it, with the banner flag, through two dynamic
 * properties that a widget can inherit from its ancestors.
 */
#include "design/ContentInsets.h"

#include <QVariant>
#include <QWidget>

namespace pelko::design {

ContentInsets ContentInsets::of(bool banner, bool sidebarHidden)
{
    // Banner and hidden sidebar add up: 176 + 46 = 222, or 112 + 46 = 158 without a banner.
    return {(banner ? bannerTop : defaultTop) + (sidebarHidden ? hiddenSidebarShift : 0), banner};
}

ContentInsets ContentInsets::read(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        // The top property decides which widget answers; the banner flag is read from that same
        // widget and is false when unset there.
        const QVariant top = w->property(topProperty);
        if (top.isValid())
            return {top.toInt(), w->property(bannerProperty).toBool()};
    }
    return {};
}

void ContentInsets::apply(QWidget *widget, const ContentInsets &insets)
{
    // The banner goes first: setProperty notifies at once, so a screen reacting to the top's
    // change already reads the new flag. An unset property compares unequal, so the first apply
    // writes even default values.
    if (widget->property(bannerProperty) != QVariant(insets.hasBanner))
        widget->setProperty(bannerProperty, insets.hasBanner);
    if (widget->property(topProperty) != QVariant(insets.top))
        widget->setProperty(topProperty, insets.top);
}

} // namespace pelko::design
