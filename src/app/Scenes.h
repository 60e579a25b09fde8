#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace pelko::app {

struct AppContext;
class MenuCommands;

// The windows of the application, made by the interface layer (src/ui) for the application
// object, which knows them only through this interface. Each call makes a new top-level widget
// that the application object then owns, shows, hides and finds again by its identifier.
class Scenes {
public:
    virtual ~Scenes() = default;

    // The main window (identifier "main", title "pelko", 1280 by 800): onboarding until the
    // settings say it is done, then the main navigation. It installs the menus of `menus` and
    // carries out the requests of the interface state (section, topic, sidebar, search focus,
    // panels), including one made just before it was created.
    virtual QWidget *createMainWindow(const AppContext &context, MenuCommands &menus) = 0;

    // The content of the quick-capture window (a frameless floating window that the
    // application object makes, identifier "capture"); `done` closes that window (after a
    // capture too), `openMain` brings the main window forward (the window closes first).
    virtual QWidget *createCaptureContent(const AppContext &context, std::function<void()> done,
                                          std::function<void()> openMain) = 0;

    // The content of the tray panel that drops from the tray icon; `openMain` brings the main
    // window forward, `done` closes the panel. Its contents margins are the room it keeps around
    // what the person sees (a shadow, where the window shows through): the visible part, not
    // the whole window, is placed under the icon.
    virtual QWidget *createTrayPanel(const AppContext &context, std::function<void()> openMain,
                                     std::function<void()> done) = 0;

    // The tray panel `panel` (made by createTrayPanel) closes with its motion; `gone` runs when
    // its window may go (at once for a panel without a motion of its own).
    virtual void leaveTrayPanel(QWidget *panel, std::function<void()> gone) = 0;

    // Quitting while the topics could not all be saved (`error` says why): the question over the
    // window of `over` (the main window) whether to try again, to keep the topics beside the topic file
    // or to quit anyway; `quit` ends the application once answered so. Without such an answer the
    // application goes on.
    virtual void askBeforeQuitting(const AppContext &context, QWidget *over, const QString &error,
                                   std::function<void()> quit) = 0;

    // The tray panel `panel`, still closing, turns back and opens again from where it stands;
    // its `gone` of leaveTrayPanel then never runs. False when it cannot (a panel without a
    // motion of its own, or one already gone): a new panel is made instead.
    virtual bool returnTrayPanel(QWidget *panel)
    {
        (void)panel;
        return false;
    }
};

// Window identifiers (object names): every part of the application opens, finds and closes the
// two windows by these, never by a title (the title is translated).
inline const QString kMainWindowId = QStringLiteral("main");
inline const QString kCaptureWindowId = QStringLiteral("capture");
inline const QString kTrayPanelId = QStringLiteral("trayPanel");

} // namespace pelko::app
