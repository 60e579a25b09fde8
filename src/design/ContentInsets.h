#pragma once

class QWidget;

namespace pelko::design {

// Where a screen hosted by the main window's content area starts its own content: below the
// section header (112), and below the banner when one shows (176), 46 further down while the
// sidebar is hidden; and whether a banner shows. The content area sets them on the screen it
// hosts as the dynamic properties "contentTop" and "hasBanner", so the screen hears of every
// change through QEvent::DynamicPropertyChange; a screen shown anywhere else reads the defaults.
struct ContentInsets {
    static constexpr int defaultTop = 112;
    static constexpr int bannerTop = 176;
    static constexpr int hiddenSidebarShift = 46;

    int top = defaultTop;
    bool hasBanner = false;

    // The insets for a banner shown or not and the sidebar hidden or not.
    static ContentInsets of(bool banner, bool sidebarHidden);
    // The insets a widget reads: its own properties, else its nearest ancestor's, else the defaults.
    static ContentInsets read(const QWidget *widget);
    // Sets both properties on a widget (only those that change).
    static void apply(QWidget *widget, const ContentInsets &insets);

    static constexpr const char *topProperty = "contentTop";
    static constexpr const char *bannerProperty = "hasBanner";

    bool operator==(const ContentInsets &) const = default;
};

} // namespace pelko::design
