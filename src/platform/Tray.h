#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>

class QMenu;
class QSystemTrayIcon;

namespace pelko::platform {

// One icon in the desktop's tray: its picture, its tooltip, the menu of a right click, the
// person's click on it, and where the desktop shows it.
class Tray : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void show() = 0;
    virtual bool isVisible() const = 0;
    virtual void setImage(const QImage &image) = 0;
    virtual void setToolTip(const QString &text) = 0;
    // The menu of a right click (owned by the caller).
    virtual void setMenu(QMenu *menu) = 0;
    // Where the icon is on screen, in desktop coordinates; empty when the desktop does not say.
    // An XEmbed tray (the icon is a small window of ours inside the tray) tells; a
    // StatusNotifier host (the icon is drawn by the panel from what we publish) never does.
    virtual QRect geometry() const = 0;

signals:
    // The icon was clicked (left button, or a double click).
    void clicked();
};

// The desktop's own tray, through Qt: a StatusNotifier item where a host is registered on the
// session bus, else an icon docked in the X server's XEmbed tray.
class SystemTray final : public Tray {
    Q_OBJECT

public:
    explicit SystemTray(QObject *parent = nullptr);
    ~SystemTray() override;

    // Whether the desktop shows tray icons at all.
    static bool available();

    void show() override;
    bool isVisible() const override;
    void setImage(const QImage &image) override;
    void setToolTip(const QString &text) override;
    void setMenu(QMenu *menu) override;
    QRect geometry() const override;

private:
    QSystemTrayIcon *m_icon;
};

} // namespace pelko::platform
