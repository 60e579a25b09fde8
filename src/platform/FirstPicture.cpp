#include "platform/FirstPicture.h"

#include "platform/WindowFit.h"

#include <QCoreApplication>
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

// The rows of the window's picture drawn at a time: each band is drawn, sent to the server and
// let go before the next, so that the picture never stands whole in the program's memory (a
// window's worth, 4 MB at 1280 x 800, freed but kept by the allocator past the start).
constexpr int kBandRows = 128;

// A band of the window's picture as the server's 24-bit pixels take it: Qt's 32-bit formats hold
// them so, the highest byte unread.
QImage band(QWidget &window, const QRect &rect)
{
    QImage picture = window.grab(rect).toImage();
    if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32_Premultiplied)
        picture = picture.convertToFormat(QImage::Format_RGB32);
    return picture;
}

// A pixmap of the server holding `window`'s picture (24 bits deep, for its screen), drawn band by
// band; 0 when it could not be made.
xcb_pixmap_t serverPicture(xcb_connection_t *connection, xcb_window_t id, QWidget &window)
{
    const qreal ratio = window.devicePixelRatioF();
    const QSize pixels = (QSizeF(window.size()) * ratio).toSize();
    if (pixels.isEmpty() || !takesRgb32(connection))
        return 0;
    // In bands of rows, each within the longest request the server takes; one band at a fractional
    // ratio, whose bands' edges would not fall on whole pixels.
    const qsizetype requestBytes = qsizetype(xcb_get_maximum_request_length(connection)) * 4 - 64;
    const int requestRows = int(std::max<qsizetype>(1, requestBytes / (qsizetype(pixels.width()) * 4)));
    const bool oneBand = ratio != qreal(int(ratio));
    const int bandRows = oneBand ? window.height() : std::max(1, kBandRows / int(ratio));
    const xcb_pixmap_t pixmap = xcb_generate_id(connection);
    const xcb_gcontext_t gc = xcb_generate_id(connection);
    xcb_create_pixmap(connection, 24, pixmap, id, uint16_t(pixels.width()), uint16_t(pixels.height()));
    xcb_create_gc(connection, gc, pixmap, 0, nullptr);
    for (int bandTop = 0; bandTop < window.height(); bandTop += bandRows) {
        const QImage picture = band(window, QRect(0, bandTop, window.width(), bandRows).intersected(window.rect()));
        const int pictureTop = oneBand ? 0 : bandTop * int(ratio);
        for (int top = 0; top < picture.height(); top += requestRows) {
            const int rows = std::min(requestRows, picture.height() - top);
            xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, uint16_t(picture.width()), uint16_t(rows),
                          0, int16_t(pictureTop + top), 0, 24, uint32_t(picture.bytesPerLine() * rows),
                          picture.constScanLine(top));
        }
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

QEvent::Type firstPictureEvent()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

void showWithFirstPicture(QWidget &window)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection || !window.isWindow() || window.isVisible() || window.testAttribute(Qt::WA_TranslucentBackground)) {
        window.show();
        return;
    }
    // Made on the server now, not mapped yet; placed at the size it will show with (its frame asked
    // of the window manager); then drawn, laid out at that size.
    const auto id = xcb_window_t(window.winId());
    WindowFitter::placeAsItWillShow(window);
    // Told before anything is drawn; a widget told may add widgets, which are not told again.
    QEvent coming(firstPictureEvent());
    QList<QPointer<QWidget>> widgets{&window};
    for (QWidget *widget : window.findChildren<QWidget *>())
        widgets << widget;
    for (const QPointer<QWidget> &widget : widgets)
        if (widget)
            QCoreApplication::sendEvent(widget, &coming);
    if (depthOf(connection, id) == 24) {
        if (const xcb_pixmap_t pixmap = serverPicture(connection, id, window)) {
            xcb_change_window_attributes(connection, id, XCB_CW_BACK_PIXMAP, &pixmap);
            xcb_free_pixmap(connection, pixmap); // the window keeps it while it is its background
            new FirstPaintWatch(window, connection);
        }
    }
    window.show();
    xcb_flush(connection);
}

} // namespace pelko::platform
