#pragma once

#include "design/Button.h"
#include "design/Environment.h"
#include "model/AccentTheme.h"
#include "platform/AppIcons.h"
#include "ui/common/territory/AppsChoice.h"

#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace pelko::app {
struct AppContext;
}

namespace pelko::design {
class PanelField;
class Tween;
} // namespace pelko::design

namespace pelko::ui::common {

// What the add tile's popover holds: a field for a tool's name and "Ajouter".
class AddToolPopover final : public QWidget {
    Q_OBJECT
public:
    // The field starts with `draft` (what was typed before the popover last closed).
    AddToolPopover(const design::Environment &env, const QString &draft, QWidget *parent = nullptr);
    design::PanelField *field() const { return m_field; }
    design::Button *addButton() const { return m_add; }

signals:
    void submitted(const QString &draft);

private:
    design::PanelField *m_field;
    design::Button *m_add;
};

// The applications found on the computer and the tools added by hand, as a grid of 44-pixel
// tiles: added tools first (initials; a click removes one), then the "+" tile that opens the
// add popover, then every application (its icon, greyed while it is out; a click moves it
// across). Tiles are painted as they come into view; icons are read once.
//
// From the keyboard the grid is one stop of the Tab chain: the arrows move between the tiles
// (Home and End go to the ends), Space or Return does what a click does; the tile the keyboard
// is on wears a focus ring. Assistive tools see one child per tile, named after what it shows,
// whose press action says what it does ("L’écarter", "Le reprendre", "Le retirer").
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
    // The add popover's content while it is open.
    AddToolPopover *popover() const { return m_popover; }
    bool isAdding() const { return m_popover != nullptr; }
    void openPopover();
    // What was typed in the add field and not added yet: it outlives the popover.
    QString draft() const { return m_draft; }

    // The tile the keyboard is on, and whether its focus ring shows (the grid has the keyboard
    // and the last thing done with it came from the keyboard).
    int currentTile() const { return m_current; }
    void setCurrentTile(int index);
    bool showsFocusRing() const;
    // Does what a click on the tile does.
    void activate(int index);
    // What assistive tools read for a tile: its name, and what pressing it does.
    QString accessibleNameOf(const Tile &tile) const;
    QString actionNameOf(const Tile &tile) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // How a tile is drawn now: where its top-left is, how present it is (0 gone, 1 there: it
    // fades and grows from 90 % as it comes) and how grey (0 in, 1 out). Tiles that come, go,
    // move or cross over get there with the quick motion.
    struct Look {
        QPointF topLeft;
        qreal presence = 1;
        qreal grey = 0;
        bool operator==(const Look &) const = default;
    };
    Look lookOf(int index) const;
    // The look a tile is heading for.
    Look targetOf(int index) const;
    bool isMoving() const;
    // Tiles on their way out, still drawn.
    int leavingCount() const { return int(m_leaving.size()); }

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
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void activate(int index, bool wasOut);
    void relayout();
    QString keyOf(const Tile &tile) const;
    Look targetOf(const Tile &tile, int index) const;
    Look lookNow(const QString &key, const Look &target) const;
    void paintTile(QPainter &painter, const Tile &tile, const Look &look, int index);
    void announceCurrent();
    void scrollToCurrent();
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
    int m_current = 0;
    bool m_keyboardFocus = false;
    QString m_draft;
    QPointer<AddToolPopover> m_popover;
    // The move in progress (0 started, 1 done), where the moving tiles started from, the looks
    // every tile had at the last change, and the tiles leaving.
    struct Leaving {
        Tile tile;
        QString key;
        Look from;
    };
    design::Tween *m_move;
    QHash<QString, Look> m_from;
    QHash<QString, Look> m_last;
    QHash<QString, Tile> m_lastTiles;
    bool m_laidOut = false;
    QList<Leaving> m_leaving;
};

} // namespace pelko::ui::common
