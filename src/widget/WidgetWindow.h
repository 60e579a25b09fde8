#pragma once

#include "widget/WidgetContent.h"

#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class QMenu;

namespace pelko {
class Clock;
class WidgetSettings;
namespace design {
class AnimationCache;
}
} // namespace pelko

namespace pelko::widget {

class SnapshotSource;
class WidgetView;

// The desktop widget's window: small, frameless, below every other window, out of the task
// bar, where the person last left it. It shows the source's snapshot and follows its reloads;
// a click opens the widget's link through `openLink`; its context menu chooses the family.
// The family and each family's position are kept in `settings`.
class WidgetWindow : public QWidget {
    Q_OBJECT

public:
    using OpenLink = std::function<void(const QUrl &)>;

    // `family`: the one asked on the command line; else the remembered one, else small.
    WidgetWindow(SnapshotSource &source, WidgetSettings &settings, const Clock &clock,
                 design::AnimationCache &animations, OpenLink openLink, std::optional<Family> family = std::nullopt,
                 QWidget *parent = nullptr);

    static Qt::WindowFlags flags();

    WidgetView *view() const { return m_view; }
    Family family() const;
    // Changes the family in place: the widget grows or shrinks away from the work area's nearest
    // sides and stays whole inside it.
    void setFamily(Family family);
    // Where a widget at `from` stands once it takes `size`, inside the work area `area`.
    static QRect grownInside(const QRect &from, const QSize &size, const QRect &area);
    // The context menu as it opens (built anew each time).
    QMenu *buildMenu();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void placeAtStart();
    void savePosition();

    SnapshotSource &m_source;
    WidgetSettings &m_settings;
    WidgetView *m_view;
    QTimer m_saveTimer;
};

} // namespace pelko::widget
