#pragma once

#include "design/Color.h"
#include "ui/capture/MenuBarPanel.h"
#include "ui/capture/PanelDrop.h"

#include <QMargins>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace pelko::ui::capture {

// The panel as its two floating hosts show it: the card that drops from under the tray icon
// (rounded lower corners, a hairline edge) and the capture window. A fresh card is made at every
// opening, so the capture starts empty and reads the clipboard again.
//
// The tray card is a see-through material where the desktop shows through windows (a compositor
// runs): the window colour, slightly translucent, under a hairline, with a soft shadow. It drops
// from the icon and goes back up (PanelDrop): while it moves, its content is a picture, faded,
// scaled and blurred, clipped to the card's growing shape. In an opaque window only the content
// moves. The capture window's content comes in with the entrance of views.
class PanelCard final : public QWidget {
    Q_OBJECT

public:
    enum class Host { tray, window };

    PanelCard(const app::AppContext &context, Host host, MenuBarPanel::Hooks hooks, QWidget *parent = nullptr);

    MenuBarPanel &panel() { return *m_panel; }
    Host host() const { return m_host; }

    // Room around the card for its shadow, used when its window can show through; it is then
    // the widget's contents margins.
    static QMargins shadowMargins(Host host);
    // The card's edge in its own coordinates (inside the shadow room), open.
    QPainterPath edge() const;
    // The edge as the card's motion has it now.
    QPainterPath currentEdge() const;

    // The tray card's motion (none for the capture window).
    PanelDrop *drop() const { return m_drop; }
    // Closes the tray card with its motion; `gone` runs when its window may go. The capture
    // window's card goes at once.
    void leave(std::function<void()> gone);
    // A tray card leaving turns back and opens again from where it stands (its `gone` never runs);
    // false when it is not leaving.
    bool comeBack();
    // The fill and the hairline of the tray card's material.
    static QColor materialColor(design::ColorScheme scheme);
    static QColor hairlineColor(design::ColorScheme scheme);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    friend class DropPicture;
    void fitWindow();
    void stepDrop();
    // The content as a picture while the card moves, or live.
    void showPicture(bool picture);
    QPixmap takePicture();
    QPainterPath edgeFor(qreal height, qreal radius) const;

    Host m_host;
    MenuBarPanel *m_panel;
    PanelDrop *m_drop = nullptr;
    QPixmap m_picture;
    bool m_translucent = false;
    bool m_dropped = false;
    bool m_layoutPending = false;
};

} // namespace pelko::ui::capture
