/*
 * Builds the tray picture from the search, inbox, accent and checkmark state and hands it to a
 * platform::Tray. Those state changes, the frame timer and the fade write their fields first, then
 * call refresh(), which composes m_image and sets it on the tray. plainImage() chooses what lies
 * underneath, and m_checkmark says how much of it the checkmark covers.
 */
#include "app/TrayIcon.h"

#include "app/TrayImages.h"
#include "platform/Motion.h"
#include "platform/Tray.h"

#include <QPainter>

#include <algorithm>

namespace pelko::app {

TrayIcon::TrayIcon(const platform::Motion &motion, std::unique_ptr<platform::Tray> tray, QObject *parent)
    : QObject(parent), m_motion(motion), m_tray(tray ? std::move(tray) : std::make_unique<platform::SystemTray>())
{
    m_frames.setInterval(kFrameMs);
    connect(&m_frames, &QTimer::timeout, this, &TrayIcon::step);
    m_tray->setToolTip(QStringLiteral("pelko"));
    connect(m_tray.get(), &platform::Tray::clicked, this, &TrayIcon::clicked);
    connect(&m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_checkmark = value.toReal();
        refresh();
    });
    refresh();
}

TrayIcon::~TrayIcon() = default;

bool TrayIcon::desktopHasTray()
{
    return platform::SystemTray::available();
}

void TrayIcon::show()
{
    m_tray->show();
}

void TrayIcon::setMenu(QMenu *menu)
{
    m_tray->setMenu(menu);
}

bool TrayIcon::isVisible() const
{
    return m_tray->isVisible();
}

QRect TrayIcon::geometry() const
{
    return m_tray->geometry();
}

void TrayIcon::setSearching(bool searching)
{
    if (searching == m_searching)
        return;
    m_searching = searching;
    // A repeated call has returned by now, so a running dig is not thrown back to its first frame.
    m_frame = 0;
    m_frames.stop();
    if (m_searching && !m_motion.reduceMotion())
        m_frames.start();
    refresh();
}

void TrayIcon::setInboxWaiting(bool waiting)
{
    if (waiting == m_inboxWaiting)
        return;
    m_inboxWaiting = waiting;
    refresh();
}

void TrayIcon::setAccent(const QColor &accent)
{
    m_accent = accent;
    refresh();
}

void TrayIcon::flash()
{
    setFlashing(true);
    QTimer::singleShot(kFlashMs, this, [this] { setFlashing(false); });
}

void TrayIcon::setFlashing(bool shown)
{
    if (shown == m_flashing)
        return;
    m_flashing = shown;
    // The motion setting in force now decides the curve; the fade starts from where it stands.
    const platform::MotionCurve curve = m_motion.control();
    // m_checkmark holds the last value reached, so a fade turned round at 0.4 goes on from 0.4
    // instead of jumping to an end.
    m_fade.stop();
    const qreal target = shown ? 1.0 : 0.0;
    if (!curve.animates()) {
        m_checkmark = target;
        refresh();
        return;
    }
    curve.applyTo(m_fade);
    m_fade.setStartValue(m_checkmark);
    m_fade.setEndValue(target);
    m_fade.start();
}

void TrayIcon::step()
{
    const QList<QImage> &frames = TrayImages::digFrames();
    // Wraps after the last frame: with eight, 7 gives (7 + 1) % 8 = 0. The empty check avoids a
    // modulo by zero.
    m_frame = frames.isEmpty() ? 0 : (m_frame + 1) % int(frames.size());
    refresh();
}

QImage TrayIcon::plainImage() const
{
    if (m_searching) {
        const QList<QImage> &frames = TrayImages::digFrames();
        // With less motion the glyph stays half-sunk: still, but visibly at work.
        const int index = m_motion.reduceMotion() ? 2 : m_frame;
        return frames.value(index, TrayImages::icon());
    }
    // Without a valid accent there is no dot, even while topics wait.
    if (m_inboxWaiting && m_accent.isValid())
        return TrayImages::iconWithDot(m_accent);
    return TrayImages::icon();
}

void TrayIcon::refresh()
{
    // Clamps a copy for drawing: m_checkmark itself may stand at 1.05, which shows the full
    // checkmark.
    const qreal checkmark = std::clamp(m_checkmark, 0.0, 1.0);
    if (checkmark >= 1.0) {
        m_image = TrayImages::checkmark();
    } else if (checkmark <= 0.0) {
        m_image = plainImage();
    } else {
        // Both at once, the checkmark coming in as what it covers goes out.
        const QImage under = plainImage();
        const QImage check = TrayImages::checkmark();
        QImage blend(under.size().expandedTo(check.size()), QImage::Format_ARGB32_Premultiplied);
        // Without this ratio the 44-pixel pictures, 22 points wide, would cover only a quarter of
        // the blend.
        blend.setDevicePixelRatio(under.devicePixelRatio());
        blend.fill(Qt::transparent);
        QPainter painter(&blend);
        painter.setOpacity(1.0 - checkmark);
        painter.drawImage(QPointF(0, 0), under);
        painter.setOpacity(checkmark);
        painter.drawImage(QPointF(0, 0), check);
        painter.end();
        m_image = blend;
    }
    m_tray->setImage(m_image);
}

} // namespace pelko::app
