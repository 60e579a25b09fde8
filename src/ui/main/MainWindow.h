#pragma once

#include "app/AppSection.h"
#include "ui/main/ScreenRegistry.h"

#include <QMainWindow>
#include <QPointer>

#include <optional>

class QStackedWidget;

namespace pelko::app {
struct AppContext;
}

namespace pelko::design {
class MistBackground;
class Entrance;
class SegmentedControl;
class TextAction;
class Tween;
} // namespace pelko::design

namespace pelko::ui::main {

class ContentArea;
class KeyHold;
class OverlayLayer;
class SearchField;
class Sidebar;

// The main window ("main"): the first-run flow until the settings say it is done, then the
// sidebar and the content area, the toolbar (capture button, search field), the floating panels
// (settings, calibration, next search) and the sheets (shortcuts, feedback), all inside the
// window. It owns the section shown and carries out the requests of the interface state:
// section, sidebar, panels, sheets, search focus, and the "requestedSection" setting left by a
// notification.
//
// Keyboard: the keyboard is either in the sidebar or in the content (focusArea). Up and Down
// walk the sidebar; Right moves into the content when the section has topics; Space there
// also enlarges the card; Left in the content (unhandled by the screen) comes back to the
// sidebar; "?" shows the shortcuts. While a panel is open the keyboard is in the panel; Escape or
// a click outside closes it and the keyboard goes back where it was.
//
// One rule gives the keyboard to what comes to the front: a section chosen by any road (a row of
// the sidebar, a menu item or its key, a link, a notification, a button of a screen), the main
// window after the first run, a screen that replaced the one holding the keyboard (a section
// emptied by its last topic), a panel or sheet closing when the widget it left is gone: the
// content takes the keyboard once the new screen is in, when it has something to act on (topics,
// or the territory's and the report's controls); otherwise the sidebar does.
class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    // The content's sizes (the menu bar comes on top of them); a work area too small for them
    // gives the window what it holds (see platform::WindowFit).
    static constexpr int minimumWidth = 1180;
    static constexpr int minimumHeight = 740;
    static constexpr QSize usualSize{1280, 800};
    // The window during the first run: fixed, centred.
    static constexpr QSize onboardingSize{880, 760};
    // On a work area smaller than the minimum, the content keeps these floors and scrolls rather
    // than lay a piece over another. They are below the minimum: a 1280×800 screen, and even a
    // 1180×740 one, under a panel, in a window manager's frame (title bar, resize grip) and below
    // the menu bar, leave the content less than the minimum (1278×728 and 1178×668 under a 26 px
    // panel), and there it lays out whole rather than scroll by a few pixels. The height leaves
    // room for a thicker title bar or panel; narrower than 1176, a program title gives way.
    static constexpr QSize contentFloor{1176, 650};
    static constexpr QSize onboardingFloor{860, 640};
    static constexpr int initialFocusDelayMs = 300;
    static constexpr int sectionFocusDelayMs = 450;
    // When, after the window's content first shows, the controls it shows only later (the report's
    // period) are drawn ahead, on a quiet turn.
    static constexpr int drawAheadAfterMs = 600;

    explicit MainWindow(const app::AppContext &context, QWidget *parent = nullptr);
    ~MainWindow() override;

    app::AppSection section() const { return m_section; }
    void setSection(app::AppSection section);

    std::optional<app::FocusArea> focusArea() const;
    // Whether a request to give the keyboard to the content still waits for its moment.
    bool contentFocusPending() const { return m_contentWanted; }
    void setFocusArea(std::optional<app::FocusArea> area);
    // Whether the section shown has topics (false for the territory and the report).
    bool sectionHasTopics() const;

    std::optional<Panel> shownPanel() const { return m_panel; }
    std::optional<Sheet> shownSheet() const { return m_sheet; }
    void closePanel();

    Sidebar *sidebar() const { return m_sidebar; }
    // The sidebar's column: it narrows to nothing as the sidebar slides out, and widens again,
    // with the panel animation; its width is this move's value.
    QWidget *sidebarColumn() const { return m_sidebarColumn; }
    design::Tween *sidebarWidth() const { return m_sidebarWidth; }
    ContentArea *contentArea() const { return m_content; }
    SearchField *searchField() const { return m_searchField; }
    OverlayLayer *panelLayer() const { return m_panelLayer; }
    OverlayLayer *sheetLayer() const { return m_sheetLayer; }
    QWidget *toolbar() const { return m_toolbar; }
    design::SegmentedControl *periodPicker() const { return m_periods; }
    bool isNavigating() const { return m_sidebar != nullptr; }
    // The entrance of the window's content: only when it follows the first run in a window on
    // screen (none during the first-run flow, none when the window opens on the content).
    design::Entrance *entrance() const { return m_entrance; }

signals:
    void sectionShown(pelko::app::AppSection section);
    void focusAreaChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildNavigation();
    void buildToolbar();
    void refreshRoot();
    // The first run's fixed window, or the main window's resizable one (see onboardingSize).
    void shapeWindow(bool onboarding);
    void takeRequestedSection();
    void takeStoredSection();
    void toggleSidebar();
    void refreshPanel();
    void refreshSheet();
    void trackFocus();
    // The person reaches for another section: the content's fade and the backdrop under it
    // draw their pictures ahead.
    void warmFade();
    void placeToolbar();
    void drawPeriodsAhead();
    void refreshToolbar();
    void restoreFocus(std::optional<app::FocusArea> area, QWidget *widget);
    void focusInto(QWidget *content, OverlayLayer *layer);
    // The rule above: asks for the content to take the keyboard as soon as it can.
    void bringContentForward();
    void takeBackKeyboardOnceFilled();
    void applyContentFocus();
    // Says the empty state the content shows while the keyboard is on the sidebar.
    void sayEmptyState();
    // Records the zone that will hold the keyboard while the window is not the active one (it
    // takes the keyboard when the window becomes active).
    void noteZone(std::optional<app::FocusArea> area);

    const app::AppContext &m_context;
    QStackedWidget *m_root;
    QWidget *m_onboarding = nullptr;
    // The shape the window has: the first run's, the main window's, or none yet.
    std::optional<bool> m_shapedForOnboarding;
    QWidget *m_frame = nullptr;
    design::Entrance *m_entrance = nullptr;
    Sidebar *m_sidebar = nullptr;
    QWidget *m_sidebarColumn = nullptr;
    design::Tween *m_sidebarWidth = nullptr;
    design::MistBackground *m_detail = nullptr;
    ContentArea *m_content = nullptr;
    // The keyboard went to the sidebar only because the section shown had nothing to act on: it
    // goes back to the content when the section fills again.
    bool m_sidebarForEmpty = false;
    QWidget *m_toolbar = nullptr;
    SearchField *m_searchField = nullptr;
    design::TextAction *m_capture = nullptr;
    design::SegmentedControl *m_periods = nullptr;
    OverlayLayer *m_panelLayer = nullptr;
    OverlayLayer *m_sheetLayer = nullptr;
    app::AppSection m_section = app::AppSection::inbox;
    std::optional<app::FocusArea> m_zone;
    std::optional<app::FocusArea> m_lastZone;
    // Counts the keyboard's moves and the search field's requests: a section's focus rule leaves
    // alone a keyboard the person moved since the section was asked for.
    quint64 m_focusMoves = 0;
    std::optional<Panel> m_panel;
    std::optional<Sheet> m_sheet;
    std::optional<app::FocusArea> m_focusBeforePanel;
    QPointer<QWidget> m_widgetBeforePanel;
    std::optional<app::FocusArea> m_focusBeforeSheet;
    QPointer<QWidget> m_widgetBeforeSheet;
    bool m_shownOnce = false;
    bool m_contentWanted = false;
    KeyHold *m_keyHold;
};

} // namespace pelko::ui::main
