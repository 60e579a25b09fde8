#pragma once

#include "app/UiState.h"

#include <QPointer>
#include <QWidget>

class QScrollArea;

namespace pelko::app {
struct AppContext;
}

namespace pelko::design {
class ElidedLabel;
}

namespace pelko::ui::settings {

class SettingsSidebarRow;

// The settings, drawn as a floating panel over the main window: a 760 × 560 card with the five
// panes listed on the left and, on the right, the chosen pane's title, a close button, and the
// pane itself, which scrolls. The pane shown is the interface state's `settingsPane`, so the
// panel reopens where it was left; every pane writes the settings at once (no apply step).
// Escape or the close button close the panel.
class SettingsPanel final : public QWidget {
    Q_OBJECT

public:
    static constexpr int panelWidth = 760;
    static constexpr int panelHeight = 560;
    static constexpr qreal radius = 18;

    explicit SettingsPanel(const app::AppContext &context, QWidget *parent = nullptr);

    // The pane on show (made anew at each change of pane).
    QWidget *pane() const { return m_pane; }
    app::SettingsPane shownPane() const { return m_shown; }
    // The French title of a pane ("Apparence"…), translated.
    static QString title(app::SettingsPane pane);
    // Closes the floating panels.
    void closePanel();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // The arrows on the pane tabs: the tab beside takes the keyboard and shows its pane.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showPane();
    void crossFade(const QPixmap &leaving, QWidget *next);
    void applyTint();
    QWidget *makePane(app::SettingsPane pane);

    const app::AppContext &m_context;
    QList<SettingsSidebarRow *> m_rows;
    design::ElidedLabel *m_title = nullptr;
    QScrollArea *m_scroll = nullptr;
    QPointer<QWidget> m_pane;
    app::SettingsPane m_shown = app::SettingsPane::appearance;
};

} // namespace pelko::ui::settings
