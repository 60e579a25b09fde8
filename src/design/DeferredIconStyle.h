#pragma once

#include <QProxyStyle>

namespace pelko::design {

// The platform's widget style, but for the arrows of an overflow button (the menu bar makes one
// as it is made, shown only when its menus do not fit): those icons read their pictures when
// first drawn rather than when asked for. Reading a picture file makes Qt load every image format
// plugin it has (GIF, ICO, JPEG, SVG and their libraries), which the window's first frame never
// needs. Every other standard icon, and everything else, is the platform style's.
class DeferredIconStyle final : public QProxyStyle {
    Q_OBJECT

public:
    // Over the platform's default style.
    DeferredIconStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

    // Whether the standard icon is one this style reads only when drawn.
    static bool defers(StandardPixmap standardIcon);
};

} // namespace pelko::design
