#pragma once

#include "platform/Tray.h"

namespace pelko::test {

// A tray that says where its icon is (or not) and lets the test click the icon.
class FakeTray final : public platform::Tray {
public:
    explicit FakeTray(QRect geometry = {}) : m_geometry(geometry) {}

    void show() override { m_visible = true; }
    bool isVisible() const override { return m_visible; }
    void setImage(const QImage &image) override { m_image = image; }
    void setToolTip(const QString &) override {}
    void setMenu(QMenu *) override {}
    QRect geometry() const override { return m_geometry; }

    void setGeometry(const QRect &geometry) { m_geometry = geometry; }
    void click() { emit clicked(); }
    const QImage &image() const { return m_image; }

private:
    QRect m_geometry;
    QImage m_image;
    bool m_visible = false;
};

} // namespace pelko::test
