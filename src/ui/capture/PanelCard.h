#pragma once

#include "ui/capture/MenuBarPanel.h"

#include <QMargins>
#include <QPainterPath>

namespace pelko::ui::capture {

// The panel as its two floating hosts show it: the card that drops from under the tray icon
// (rounded lower corners, a hairline edge) and the capture window. A fresh card is made at every
// opening, so the capture starts empty and reads the clipboard again; its content fades in as it
// drops (only fades when the desktop asks for less motion).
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
    // The card's edge in its own coordinates (inside the shadow room).
    QPainterPath edge() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    void fitWindow();

    Host m_host;
    MenuBarPanel *m_panel;
    bool m_translucent = false;
};

} // namespace pelko::ui::capture
