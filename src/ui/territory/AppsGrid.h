#pragma once

#include "design/Environment.h"
#include "model/AccentTheme.h"
#include "platform/AppIcons.h"
#include "ui/territory/AppsChoice.h"

#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <optional>

class QPushButton;

namespace pelko::app {
struct AppContext;
}

namespace pelko::design {
class PanelField;
}

namespace pelko::ui::territory {

// The small popover of the add tile: a field for a tool's name and "Ajouter".
class AddToolPopover final : public QWidget {
    Q_OBJECT
public:
    explicit AddToolPopover(const design::Environment &env, QWidget *parent = nullptr);
    design::PanelField *field() const { return m_field; }
    QPushButton *addButton() const { return m_add; }

signals:
    void submitted(const QString &draft);

private:
    design::PanelField *m_field;
    QPushButton *m_add;
};

// The applications found on the computer and the tools added by hand, as a grid of 44-pixel
// tiles: added tools first (initials; a click removes one), then the "+" tile that opens the
// add popover, then every application (its icon, greyed while it is out; a click moves it
// across). Tiles are painted as they come into view; icons are read once.
//
// Reusable: the host gives the applications, the three values it keeps (see AppsChoice), the
// number of columns and what to do after each change. Bound to the settings, the greyed tiles
// are exactly the applications the search leaves out.
class AppsGrid final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTile = 44;
    static constexpr int kImage = 34;
    static constexpr int kColumnGap = 2;
    static constexpr int kRowGap = 6;
    static constexpr int kDefaultColumns = 7;

    AppsGrid(const design::Environment &env, QList<Discovery::App> apps, AppsChoice::Values values, int columns,
             std::function<void()> changed, QWidget *parent = nullptr);
    // Bound to the settings (excludedApps, keptApps, addedTools), seven columns; follows them.
    AppsGrid(const app::AppContext &context, QList<Discovery::App> apps, QWidget *parent = nullptr);

    const AppsChoice &choice() const { return m_choice; }

    // What the tiles are, in order, and where each one is drawn.
    struct Tile {
        enum class Kind { tool, add, app } kind;
        QString name;
        int app = -1; // index in the applications
    };
    QList<Tile> tiles() const;
    QRect tileRect(int index) const;
    std::optional<int> tileAt(QPoint point) const;
    QString toolTipOf(const Tile &tile) const;
    AddToolPopover *popover() const { return m_popover; }
    bool isAdding() const;
    void openPopover();

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The initials badge of a tool (and of an application without an icon) in `rect` (34 × 34).
    static void paintInitials(QPainter &painter, const QRectF &rect, const QString &name, AccentTheme accent,
                              const QWidget &widget);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void activate(int index, bool wasOut);
    void submit(const QString &draft);
    QPixmap appImage(const Discovery::App &app, bool out);

    design::Environment m_env;
    AppsChoice m_choice;
    int m_columns;
    platform::AppIcons m_icons;
    QHash<QString, QPixmap> m_images; // "name|out"
    std::optional<int> m_hovered;
    std::optional<int> m_pressed;
    bool m_pressedOut = false;
    AddToolPopover *m_popover;
};

} // namespace pelko::ui::territory
