#include "app/TrayIcon.h"

#include "app/TrayImages.h"
#include "platform/Motion.h"
#include "platform/Tray.h"

namespace pelko::app {

TrayIcon::TrayIcon(const platform::Motion &motion, std::unique_ptr<platform::Tray> tray, QObject *parent)
    : QObject(parent), m_motion(motion), m_tray(tray ? std::move(tray) : std::make_unique<platform::SystemTray>())
{
    m_frames.setInterval(kFrameMs);
    connect(&m_frames, &QTimer::timeout, this, &TrayIcon::step);
    m_tray->setToolTip(QStringLiteral("Pelko"));
    connect(m_tray.get(), &platform::Tray::clicked, this, &TrayIcon::clicked);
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
    refresh();
}

void TrayIcon::step()
{
    const QList<QImage> &frames = TrayImages::digFrames();
    m_frame = frames.isEmpty() ? 0 : (m_frame + 1) % int(frames.size());
    refresh();
}

void TrayIcon::refresh()
{
    if (m_flashing)
        m_image = TrayImages::checkmark();
    else if (m_searching) {
        const QList<QImage> &frames = TrayImages::digFrames();
        // With less motion the glyph stays half-sunk: still, but visibly at work.
        const int index = m_motion.reduceMotion() ? 2 : m_frame;
        m_image = frames.value(index, TrayImages::icon());
    } else if (m_inboxWaiting && m_accent.isValid())
        m_image = TrayImages::iconWithDot(m_accent);
    else
        m_image = TrayImages::icon();
    m_tray->setImage(m_image);
}

} // namespace pelko::app
