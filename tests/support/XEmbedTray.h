#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <memory>

class QSocketNotifier;
struct xcb_connection_t;

namespace pelko::test {

// A desktop panel along the top of a test's X server with a tray of the XEmbed kind in it: it
// owns the screen's tray selection, docks the icon windows that programs send it in a row from
// two thirds of the panel's width, and tells the server's clients that the panel's strip is
// taken (_NET_WORKAREA). A program's tray icon then is a small window of its own inside the
// panel, whose place the program can know.
class XEmbedTray {
public:
    static constexpr int kPanelHeight = 24;
    static constexpr int kIconSize = 22;

    explicit XEmbedTray(const QString &display);
    ~XEmbedTray();
    XEmbedTray(const XEmbedTray &) = delete;
    XEmbedTray &operator=(const XEmbedTray &) = delete;

    // Whether it owns the tray selection.
    bool isRunning() const { return m_running; }
    // The docked icons' rectangles on the screen, in docking order.
    QList<QRect> icons();

private:
    void readEvents();
    void dock(quint32 window);
    quint32 atom(const char *name);

    xcb_connection_t *m_c;
    quint32 m_root = 0;
    quint32 m_panel = 0;
    int m_width = 0;
    quint32 m_opcode = 0;
    quint32 m_xembed = 0;
    bool m_running = false;
    std::unique_ptr<QSocketNotifier> m_events;
    QList<QRect> m_icons;
};

} // namespace pelko::test
