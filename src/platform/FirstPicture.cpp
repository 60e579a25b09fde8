#include "platform/FirstPicture.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <algorithm>
#include <cstdlib>

namespace pelko::platform {

namespace {

// The window's depth on the server; 0 when it cannot be asked.
uint8_t depthOf(xcb_connection_t *connection, xcb_window_t window)
{
    xcb_get_geometry_reply_t *geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    const uint8_t depth = geometry ? geometry->depth : 0;
    std::free(geometry);
    return depth;
}

// Whether the server keeps 24-bit pixels as Qt's RGB32 images hold them: 32 bits each, the lowest
// byte first.
bool takesRgb32(xcb_connection_t *connection)
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    xcb_format_iterator_t format = xcb_setup_pixmap_formats_iterator(setup);
    for (; format.rem; xcb_format_next(&format))
        if (format.data->depth == 24)
            return format.data->bits_per_pixel == 32 && format.data->scanline_pad == 32;
    return false;
}

// A pixmap of the server holding `picture` (24 bits deep, for `window`'s screen); 0 when it could
// not be made.
xcb_pixmap_t serverPicture(xcb_connection_t *connection, xcb_window_t window, const QImage &picture)
{
    if (picture.isNull() || !takesRgb32(connection))
        return 0;
    const xcb_pixmap_t pixmap = xcb_generate_id(connection);
    const xcb_gcontext_t gc = xcb_generate_id(connection);
    xcb_create_pixmap(connection, 24, pixmap, window, uint16_t(picture.width()), uint16_t(picture.height()));
    xcb_create_gc(connection, gc, pixmap, 0, nullptr);
    // In bands of rows, each within the longest request the server takes.
    const qsizetype requestBytes = qsizetype(xcb_get_maximum_request_length(connection)) * 4 - 64;
    const int rowsPerBand = int(std::max<qsizetype>(1, requestBytes / picture.bytesPerLine()));
    for (int top = 0; top < picture.height(); top += rowsPerBand) {
        const int rows = std::min(rowsPerBand, picture.height() - top);
        xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, uint16_t(picture.width()), uint16_t(rows), 0,
                      int16_t(top), 0, 24, uint32_t(picture.bytesPerLine() * rows), picture.constScanLine(top));
    }
    xcb_free_gc(connection, gc);
    return pixmap;
}

// Takes the window's background back once the program's first paint of it is on the window: the
// paint pass flushes its picture when it ends, so the background goes right after.
class FirstPaintWatch final : public QObject {
public:
    FirstPaintWatch(QWidget &window, xcb_connection_t *connection)
        : QObject(&window), m_window(&window), m_connection(connection)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QTimer::singleShot(0, this, [this] {
                if (m_window && m_window->internalWinId()) {
                    const uint32_t none = XCB_BACK_PIXMAP_NONE;
                    xcb_change_window_attributes(m_connection, xcb_window_t(m_window->internalWinId()),
                                                 XCB_CW_BACK_PIXMAP, &none);
                    xcb_flush(m_connection);
                }
                deleteLater();
            });
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    xcb_connection_t *m_connection;
    bool m_done = false;
};

} // namespace

void showWithFirstPicture(QWidget &window)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection || !window.isWindow() || window.isVisible() || window.testAttribute(Qt::WA_TranslucentBackground)) {
        window.show();
        return;
    }
    // Made on the server now, not mapped yet; then drawn, laid out at its size, as it will show.
    const auto id = xcb_window_t(window.winId());
    if (depthOf(connection, id) == 24) {
        const QImage picture = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (const xcb_pixmap_t pixmap = serverPicture(connection, id, picture)) {
            xcb_change_window_attributes(connection, id, XCB_CW_BACK_PIXMAP, &pixmap);
            xcb_free_pixmap(connection, pixmap); // the window keeps it while it is its background
            new FirstPaintWatch(window, connection);
        }
    }
    window.show();
    xcb_flush(connection);
}

} // namespace pelko::platform
