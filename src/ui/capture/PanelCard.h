#pragma once

#include "ui/capture/MenuBarPanel.h"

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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Host m_host;
    MenuBarPanel *m_panel;
};

} // namespace pelko::ui::capture
