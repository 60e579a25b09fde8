/*
 * Shows the added tools, an add tile and the applications as one grid painted by a single widget.
 * A tile is known by its index in tiles(), and painting, hit testing, the keyboard and the
 * accessible parts all rely on that same order. Clicks, keys and assistive actions meet in
 * activate(), typed tools arrive through submit(), and both hand the edit to the AppsChoice. After
 * an edit, relayout() compares the new tiles with the previous ones by key and starts the motion
 * that paintEvent() draws.
 */
#include "ui/common/territory/AppsGrid.h"

#include "app/AppContext.h"
#include "design/AccentPalette.h"
#include "design/Button.h"
#include "design/Icons.h"
#include "design/Metrics.h"
#include "design/PaintedParts.h"
#include "design/PanelField.h"
#include "design/Popover.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "design/Type.h"
#include "model/Preferences.h"
#include "platform/PlainToolTip.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <cmath>

namespace pelko::ui::common {

using design::Theme;
using design::Type;

namespace {

constexpr qreal kTileRadius = 10;
constexpr qreal kBadgeRadius = 8;

QImage greyed(const QImage &source)
{
    // This format gives one QRgb per pixel, which the cast of the scan line relies on. Its colours
    // are not premultiplied, so the grey does not depend on the alpha, which is kept.
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(line[x]);
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
        }
    }
    return image;
}

// What assistive tools see of one tile: a check box for an application (checked while it is
// in), a button for a tool (pressing removes it) and for the add tile.
class TileAccessible final : public design::PaintedPart, public QAccessibleActionInterface {
public:
    TileAccessible(AppsGrid *grid, int index) : PaintedPart(grid), m_grid(grid), m_index(index) {}

    // The part stands for a position, not for a certain tile. After a removal it describes
    // whichever tile has moved up to its index, and it turns invalid once the list is shorter than
    // that or the grid is gone.
    bool isValid() const override { return m_grid && m_index < int(m_grid->tiles().size()); }
    std::optional<AppsGrid::Tile> tile() const
    {
        if (!isValid())
            return std::nullopt;
        // tiles() returns a temporary list, so the tile is handed out as a copy.
        return m_grid->tiles().at(m_index);
    }
    QString text(QAccessible::Text t) const override
    {
        const auto shown = tile();
        if (!shown)
            return {};
        if (t == QAccessible::Name)
            return m_grid->accessibleNameOf(*shown);
        if (t == QAccessible::Description)
            return m_grid->toolTipOf(*shown);
        return {};
    }
    QRect rect() const override { return isValid() ? globalRect(m_grid->tileRect(m_index)) : QRect(); }
    QAccessible::Role role() const override
    {
        const auto shown = tile();
        return shown && shown->kind == AppsGrid::Tile::Kind::app ? QAccessible::CheckBox : QAccessible::Button;
    }
    QAccessible::State partState() const override
    {
        QAccessible::State s;
        const auto shown = tile();
        if (!shown)
            return s;
        s.focusable = true;
        // Both conditions are needed: the grid keeps its current tile while the keyboard is
        // elsewhere.
        s.focused = m_grid->hasFocus() && m_grid->currentTile() == m_index;
        if (shown->kind == AppsGrid::Tile::Kind::app) {
            s.checkable = true;
            s.checked = !m_grid->choice().isOut(m_grid->choice().apps().at(shown->app));
        }
        if (shown->kind == AppsGrid::Tile::Kind::add)
            s.hasPopup = true;
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QString localizedActionName(const QString &name) const override
    {
        const auto shown = tile();
        return shown && name == pressAction() ? m_grid->actionNameOf(*shown) : QString();
    }
    QString localizedActionDescription(const QString &name) const override { return localizedActionName(name); }
    void doAction(const QString &name) override
    {
        // Goes the same way as the space key: activate() works out by itself whether the
        // application is out at this moment.
        if (name == pressAction() && isValid())
            m_grid->activate(m_index);
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        return name == pressAction() ? QStringList{QStringLiteral("Space")} : QStringList();
    }

private:
    // An assistive tool may hold the part longer than the grid lives; the guarded pointer then
    // reads as null.
    QPointer<AppsGrid> m_grid;
    int m_index;
};

class GridAccessible final : public design::PaintedParts {
public:
    explicit GridAccessible(AppsGrid *grid) : PaintedParts(grid, QAccessible::List) {}
    AppsGrid *grid() const { return static_cast<AppsGrid *>(widget()); }
    // Child indices are tile indices, which announceCurrent() counts on when it names the focused
    // child.
    int childCount() const override { return int(grid()->tiles().size()); }
    QAccessibleInterface *focusChild() const override
    {
        return grid()->hasFocus() ? child(grid()->currentTile()) : nullptr;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The point comes in screen coordinates. Between two tiles there is no child to return.
        const auto index = grid()->tileAt(grid()->mapFromGlobal(QPoint(x, y)));
        return index ? child(*index) : nullptr;
    }

protected:
    QAccessibleInterface *makePart(int index) const override { return new TileAccessible(grid(), index); }
};

QAccessibleInterface *gridAccessible(const QString &className, QObject *object)
{
    // Qt asks the factories for a class and then for its base classes. Null for other names leaves
    // those objects to their usual interfaces.
    if (className == QLatin1String(AppsGrid::staticMetaObject.className()))
        if (auto *grid = qobject_cast<AppsGrid *>(object))
            return new GridAccessible(grid);
    return nullptr;
}

} // namespace

// ---- AddToolPopover ----------------------------------------------------------------------------

AddToolPopover::AddToolPopover(const design::Environment &env, const QString &draft, QWidget *parent) : QWidget(parent)
{
    // The labels, the field and the button are made without a parent; the layout gives them to
    // this widget, which then owns them.
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(design::around(design::Space::block));
    column->setSpacing(design::Space::item);
    auto *title = new QLabel(tr("Un outil que tu utilises"));
    title->setFont(Type::bodyBold.font());
    column->addWidget(title);
    auto *hint = new QLabel(tr("Même s’il n’est pas installé : un site, une app web…"));
    hint->setFont(Type::note.font());
    hint->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(hint);
    m_field = new design::PanelField(env);
    m_field->setFixedWidth(240);
    m_field->setPlaceholderText(tr("Canva, Notion, Miro…"));
    m_field->setAccessibleName(tr("Un outil que tu utilises"));
    column->addWidget(m_field);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    m_add = new design::Button(env, design::ButtonStyle::filled(), tr("Ajouter"));
    m_add->setEnabled(false);
    row->addWidget(m_add);
    column->addLayout(row);
    m_field->setText(draft);
    // The text is set before textChanged is connected, so a draft kept from last time has to
    // enable the button here.
    m_add->setEnabled(AppsChoice::canAdd(draft));

    connect(m_field, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_add->setEnabled(AppsChoice::canAdd(text)); });
    // Return adds whether or not the button can be pressed.
    connect(m_field, &QLineEdit::returnPressed, this, [this] { emit submitted(m_field->text()); });
    // The popover only reports the text. Adding the tool and closing are left to whoever listens
    // to submitted.
    connect(m_add, &QAbstractButton::clicked, this, [this] { emit submitted(m_field->text()); });
}

// ---- AppsGrid ----------------------------------------------------------------------------------

AppsGrid::AppsGrid(const design::Environment &env, QList<Discovery::App> apps, AppsChoice::Values values, int columns,
                   std::function<void()> changed, QWidget *parent)
    : QWidget(parent), m_env(env), m_choice(std::move(apps), std::move(values), std::move(changed)),
      m_columns(std::max(columns, 1))
{
    // The static makes the factory be installed once for the whole process, however many grids are
    // created.
    static const bool factory = [] {
        QAccessible::installFactory(gridAccessible);
        return true;
    }();
    Q_UNUSED(factory);
    // Without tracking, move events would arrive only while a button is held, and no tile would
    // light up under a resting pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Tes apps et outils"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    connect(&m_env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
    // The value runs from 0, where tiles have their old looks, to 1, where they have their new
    // ones. Starting at 1.0 means at rest.
    m_move = new design::Tween(
        1.0,
        [this] {
            // Dropping the old looks is what makes isMoving() false again, and with it
            // paintEvent() returns to painting only exposed tiles.
            if (m_move->real() >= 1.0 && !m_move->running()) {
                m_from.clear();
                m_leaving.clear();
            }
            update();
        },
        this);
    // The last step comes while the motion still runs: what it leaves behind goes once it ends.
    connect(m_move, &design::Tween::finished, this, [this] {
        // Below the end value the old looks are still needed for mixing, so they stay.
        if (m_move->real() >= 1.0) {
            m_from.clear();
            m_leaving.clear();
            update();
        }
    });
    // Has to come after the tween is made, since relayout() reads and starts it.
    relayout();
}

AppsGrid::AppsGrid(const app::AppContext &context, QList<Discovery::App> apps, QWidget *parent)
    : AppsGrid(context.design, std::move(apps), AppsChoice::Values::of(context.preferences), kDefaultColumns, {},
               parent)
{
    // An edit made in this grid can come back through these signals too, so one click may run
    // relayout() several times. That is harmless to the motion, because each pass starts from
    // where the tiles stand at that moment.
    const auto follow = [this] { relayout(); };
    connect(&context.preferences, &Preferences::excludedAppsChanged, this, follow);
    connect(&context.preferences, &Preferences::keptAppsChanged, this, follow);
    connect(&context.preferences, &Preferences::addedToolsChanged, this, follow);
}

QList<AppsGrid::Tile> AppsGrid::tiles() const
{
    // Rebuilt on each call, so it always matches the choice. With two tools and three
    // applications, indices 0 and 1 are the tools, 2 is the add tile and 3 to 5 are the
    // applications, whose own app numbers run from 0 to 2. The add tile keeps the list from ever
    // being empty, which the clamps to size - 1 rely on.
    QList<Tile> list;
    for (const QString &tool : m_choice.added())
        list << Tile{Tile::Kind::tool, tool};
    list << Tile{Tile::Kind::add, QString()};
    for (int i = 0; i < m_choice.apps().size(); ++i)
        list << Tile{Tile::Kind::app, m_choice.apps().at(i).name, i};
    return list;
}

int AppsGrid::heightForWidth(int) const
{
    // The 1 is the add tile; this sum must stay equal to the size of tiles(). The column count is
    // fixed, so the width plays no part. With 13 tiles in 6 columns, (13 + 5) / 6 gives 3 rows and
    // therefore 2 gaps.
    const int count = int(m_choice.added().size()) + 1 + int(m_choice.apps().size());
    const int rows = (count + m_columns - 1) / m_columns;
    return rows * kTile + std::max(rows - 1, 0) * kRowGap;
}

QSize AppsGrid::sizeHint() const
{
    const int width = m_columns * kTile + (m_columns - 1) * kColumnGap;
    return {width, heightForWidth(width)};
}

QSize AppsGrid::minimumSizeHint() const
{
    return {m_columns * 10 + (m_columns - 1) * kColumnGap, heightForWidth(0)};
}

QRect AppsGrid::tileRect(int index) const
{
    // Columns share the width left after the gaps, and each tile is centred in its column at a
    // fixed size. In 6 columns, index 8 stands in row 1, column 2. The position is rounded only at
    // the end, so rounding errors do not add up across a row.
    const qreal cell = (width() - kColumnGap * (m_columns - 1)) / qreal(m_columns);
    const int row = index / m_columns;
    const int column = index % m_columns;
    const qreal x = column * (cell + kColumnGap) + (cell - kTile) / 2;
    const qreal y = row * (kTile + kRowGap);
    return QRect(int(std::round(x)), int(y), kTile, kTile);
}

std::optional<int> AppsGrid::tileAt(QPoint point) const
{
    // A point in a gap belongs to no tile, which is why the answer is optional.
    const int count = int(tiles().size());
    for (int i = 0; i < count; ++i)
        if (tileRect(i).contains(point))
            return i;
    return std::nullopt;
}

QString AppsGrid::toolTipOf(const Tile &tile) const
{
    switch (tile.kind) {
    case Tile::Kind::tool: return tile.name + QStringLiteral(" · ") + tr("Le retirer");
    case Tile::Kind::add: return tr("Ajouter un outil");
    case Tile::Kind::app:
        // The text names what a click would do, not the present state: an application that is out
        // offers to be taken back.
        return tile.name + QStringLiteral(" · ") +
            (m_choice.isOut(m_choice.apps().at(tile.app)) ? tr("Le reprendre") : tr("L’écarter"));
    }
    return {};
}

QString AppsGrid::accessibleNameOf(const Tile &tile) const
{
    return tile.kind == Tile::Kind::add ? tr("Ajouter un outil") : tile.name;
}

QString AppsGrid::actionNameOf(const Tile &tile) const
{
    switch (tile.kind) {
    case Tile::Kind::tool: return tr("Le retirer");
    case Tile::Kind::add: return tr("Ajouter un outil");
    case Tile::Kind::app: return m_choice.isOut(m_choice.apps().at(tile.app)) ? tr("Le reprendre") : tr("L’écarter");
    }
    return {};
}

void AppsGrid::openPopover()
{
    // At most one popover is open at a time; pressing the add tile again leaves it as it is.
    if (m_popover)
        return;
    const auto list = tiles();
    // The add tile comes after the tools, so its index shifts with their number and is looked up
    // each time.
    int addIndex = 0;
    while (addIndex < list.size() && list.at(addIndex).kind != Tile::Kind::add)
        ++addIndex;
    auto *content = new AddToolPopover(m_env, m_draft);
    // Saved at each keystroke, so the draft is already here whichever way the popover closes.
    connect(content->field(), &QLineEdit::textChanged, this, [this](const QString &text) { m_draft = text; });
    connect(content, &AddToolPopover::submitted, this, &AppsGrid::submit);
    auto *popover = new design::Popover(content);
    popover->setMotion(&m_env.motion);
    // Closed by a click elsewhere or Escape: what was typed stays for the next time.
    connect(popover, &design::Popover::closed, this, [this, content] {
        // submit() clears m_popover before it closes the popover, and another one may have been
        // opened since. Only the content this connection was made for may reset the pointer.
        if (m_popover == content)
            m_popover = nullptr;
    });
    m_popover = content;
    popover->open(this, tileRect(addIndex), design::Popover::Side::below);
    content->field()->setFocus(Qt::PopupFocusReason);
}

void AppsGrid::submit(const QString &draft)
{
    // A submitted draft is not offered again, even when add() finds it blank or already listed.
    m_draft.clear();
    if (m_popover) {
        // m_popover is the content, and the popover to close is its parent. The pointer is cleared
        // first, so the closed handler finds nothing left to reset.
        QWidget *popover = m_popover->parentWidget();
        m_popover = nullptr;
        popover->close();
    }
    // A blank or duplicate name leaves the list unchanged, and the relayout that follows then
    // finds the same tiles.
    m_choice.add(draft);
    relayout();
}

void AppsGrid::relayout()
{
    // The list may have become shorter since the last pass, and the current index must still name
    // a tile.
    m_current = std::clamp(m_current, 0, int(tiles().size()) - 1);
    updateGeometry();
    // Where every tile stands now, mid-move included, is where the next move starts from.
    QHash<QString, Look> now;
    // m_last holds the places the previous pass aimed at. They are mixed with m_from at the
    // tween's present value, so this has to happen before m_from is cleared and the tween is set
    // back to 0.
    for (auto it = m_last.cbegin(); it != m_last.cend(); ++it)
        now.insert(it.key(), lookNow(it.key(), it.value()));
    QHash<QString, Tile> lastTiles = m_lastTiles;
    QList<Leaving> leaving;
    for (Leaving &l : m_leaving) {
        // A tile already fading goes on from the presence it has reached. Starting from 1.0 with
        // the tween at 0.6, it keeps 0.4 and fades from there in the new move. Without this it
        // would flash back to full strength.
        l.from.presence *= 1.0 - std::clamp(m_move->real(), 0.0, 1.0);
        if (l.from.presence > 0.01)
            leaving << l;
    }
    m_from.clear();
    m_last.clear();
    m_lastTiles.clear();
    const auto list = tiles();
    for (int i = 0; i < list.size(); ++i) {
        const QString key = keyOf(list.at(i));
        const Look target = targetOf(list.at(i), i);
        m_last.insert(key, target);
        m_lastTiles.insert(key, list.at(i));
        // A tile known from before starts at its present look, and needs an entry only if that
        // differs from the target. Taking it out of now leaves there just the tiles that have
        // disappeared.
        if (const auto was = now.constFind(key); was != now.constEnd()) {
            if (!(*was == target))
                m_from.insert(key, *was);
            now.erase(was);
        } else if (m_laidOut) {
            // A tile that comes: it grows in where it goes.
            m_from.insert(key, Look{target.topLeft, 0.0, target.grey});
        }
    }
    // What remains has no place in the new list. Its old tile is kept so that it can still be
    // drawn while it fades out where it stood.
    for (auto it = now.cbegin(); it != now.cend(); ++it)
        leaving << Leaving{lastTiles.value(it.key()), it.key(), it.value()};
    m_leaving = leaving;
    // From here on, a tile without an earlier look counts as new and grows in.
    m_laidOut = true;
    // The old looks are all read by now. Resetting the value any earlier would make lookNow()
    // return the start of the previous move.
    m_move->setNow(0.0);
    // Off screen, everything is at once where it goes.
    m_move->animateTo(1.0, isVisible() ? m_env.motion.control() : platform::MotionCurve{});
    update();
    // The index may be unchanged while another tile stands there or its state has changed, so it
    // is told again.
    if (hasFocus())
        announceCurrent();
}

void AppsGrid::activate(int index)
{
    const auto list = tiles();
    if (index < 0 || index >= list.size())
        return;
    const Tile &tile = list.at(index);
    // For keys and assistive tools, press and action are one moment, so the state is read right
    // here. The mouse passes the state it saw at the press instead.
    activate(index, tile.kind == Tile::Kind::app && m_choice.isOut(m_choice.apps().at(tile.app)));
}

void AppsGrid::activate(int index, bool wasOut)
{
    const auto list = tiles();
    if (index < 0 || index >= list.size())
        return;
    // The reference points into the local list, not the live choice, so it stays valid when the
    // edit below triggers a relayout through the settings.
    const Tile &tile = list.at(index);
    switch (tile.kind) {
    case Tile::Kind::tool: m_choice.removeTool(tile.name); break;
    // Opening the popover changes no tile; submit() does the relayout once there is something to
    // add.
    case Tile::Kind::add: openPopover(); return;
    case Tile::Kind::app: m_choice.toggle(m_choice.apps().at(tile.app), wasOut); break;
    }
    relayout();
}

QPixmap AppsGrid::appImage(const Discovery::App &app, bool out)
{
    const QString key = app.name + (out ? QStringLiteral("|out") : QStringLiteral("|in"));
    // An application without an icon is remembered as a null pixmap, so its icon is not looked up
    // again at each paint.
    if (const auto it = m_images.constFind(key); it != m_images.constEnd())
        return *it;
    QPixmap pixmap;
    const QIcon icon = m_icons.icon(app.url.value_or(QUrl()), app.icon);
    if (!icon.isNull()) {
        const qreal ratio = devicePixelRatioF();
        // QIcon may return a smaller pixmap than asked for but does not enlarge it, so the image
        // is scaled to the exact pixel size.
        QImage image = icon.pixmap(QSize(kImage, kImage), ratio)
                           .toImage()
                           .scaled(QSize(kImage, kImage) * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (out)
            image = greyed(image);
        pixmap = QPixmap::fromImage(image);
        pixmap.setDevicePixelRatio(ratio);
    }
    m_images.insert(key, pixmap);
    return pixmap;
}

void AppsGrid::paintInitials(QPainter &painter, const QRectF &rect, const QString &name, AccentTheme accent,
                             const QWidget &widget)
{
    const design::AccentPalette palette = design::AccentPalette::of(accent);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = palette.accent.in(widget);
    // Scales the alpha the colour already has rather than replacing it.
    fill.setAlphaF(fill.alphaF() * 0.85);
    painter.fillPath(design::continuousRoundedRect(rect, kBadgeRadius), fill);
    painter.setPen(Theme::onAccent());
    painter.setFont(Type::monogram.font());
    painter.drawText(rect, Qt::AlignCenter, AppsChoice::initials(name));
    // The disc is 13 wide and sticks out 3 past the lower right corner: for a rect ending at 40 it
    // spans 30 to 43. Whoever paints into an image must leave room for that.
    const QRectF disc(rect.right() - 13 + 3, rect.bottom() - 13 + 3, 13, 13);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette.deep.in(widget));
    painter.drawEllipse(disc);
    // The inset of 3.5 on each side leaves a 6 by 6 symbol in the disc.
    design::Icons::paint(painter, disc.adjusted(3.5, 3.5, -3.5, -3.5), QStringLiteral("plus"), Theme::onAccent());
    painter.restore();
}

QString AppsGrid::keyOf(const Tile &tile) const
{
    // The key must stay the same while a tile changes its index, because relayout() matches old
    // and new tiles by it. The prefixes keep a tool called "add" apart from the add tile, and
    // applications go by their number in a list the edits do not touch.
    switch (tile.kind) {
    case Tile::Kind::tool: return QStringLiteral("tool:") + tile.name;
    case Tile::Kind::add: return QStringLiteral("add");
    case Tile::Kind::app: return QStringLiteral("app:") + QString::number(tile.app);
    }
    return {};
}

AppsGrid::Look AppsGrid::targetOf(const Tile &tile, int index) const
{
    const bool out = tile.kind == Tile::Kind::app && m_choice.isOut(m_choice.apps().at(tile.app));
    // Presence 1 is fully there, and grey runs from 0 for an application that is in to 1 for one
    // that is out.
    return Look{QPointF(tileRect(index).topLeft()), 1.0, out ? 1.0 : 0.0};
}

AppsGrid::Look AppsGrid::targetOf(int index) const
{
    const auto list = tiles();
    return index >= 0 && index < list.size() ? targetOf(list.at(index), index) : Look{};
}

AppsGrid::Look AppsGrid::lookNow(const QString &key, const Look &target) const
{
    const auto from = m_from.constFind(key);
    // No entry means the tile did not change in this move, so it is already at its target.
    if (from == m_from.constEnd())
        return target;
    const qreal t = m_move->real();
    // At t = 0.25, a tile going from x 0 to x 100 is at 25. The value is not clamped here: a curve
    // that overshoots carries the position past its target, while paintTile() limits presence and
    // grey.
    const auto mix = [t](qreal a, qreal b) { return a + (b - a) * t; };
    return Look{QPointF(mix(from->topLeft.x(), target.topLeft.x()), mix(from->topLeft.y(), target.topLeft.y())),
                mix(from->presence, target.presence), mix(from->grey, target.grey)};
}

AppsGrid::Look AppsGrid::lookOf(int index) const
{
    const auto list = tiles();
    if (index < 0 || index >= list.size())
        return {};
    return lookNow(keyOf(list.at(index)), targetOf(list.at(index), index));
}

bool AppsGrid::isMoving() const
{
    // Asks for looks still to be mixed rather than whether the tween runs; after a resize it can
    // be running with nothing left to move.
    return !m_from.isEmpty() || !m_leaving.isEmpty();
}

void AppsGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const auto list = tiles();
    const bool moving = isMoving();
    // Painted first, so the tiles that stay pass over those that fade. The index -1 keeps hover
    // and press effects off a tile that no longer has a place.
    for (const Leaving &leaving : std::as_const(m_leaving)) {
        Look look = leaving.from;
        look.presence *= 1.0 - std::clamp(m_move->real(), 0.0, 1.0);
        paintTile(painter, leaving.tile, look, -1);
    }
    for (int i = 0; i < list.size(); ++i) {
        // Painted as they come into view (at rest, only the tiles of the exposed part).
        if (!moving && !event->rect().intersects(tileRect(i)))
            continue;
        // During a move each tile is painted, because it can be far from the tileRect() that the
        // exposure test looks at.
        const Look target = targetOf(list.at(i), i);
        paintTile(painter, list.at(i), moving ? lookNow(keyOf(list.at(i)), target) : target, i);
    }
    if (showsFocusRing()) {
        // The ring goes where the current tile will end up, without following it during a move.
        const QRectF ring = design::insetForStroke(QRectF(tileRect(m_current)), 2);
        painter.setPen(QPen(design::AccentPalette::of(m_env.accent.value()).accent.in(*this), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(design::continuousRoundedRect(ring, kTileRadius));
    }
}

void AppsGrid::paintTile(QPainter &painter, const Tile &tile, const Look &look, int index)
{
    const qreal presence = std::clamp(look.presence, 0.0, 1.0);
    if (presence <= 0)
        return;
    const QRectF box(look.topLeft, QSizeF(kTile, kTile));
    painter.save();
    painter.setOpacity(presence);
    // A tile grows from nine tenths to full size as it appears: presence 0.5 gives 0.95. The
    // pressed tile shrinks by a further 3 percent, but only while the pointer is still on it.
    qreal scale = 0.9 + 0.1 * presence;
    if (index >= 0 && m_pressed == index && m_hovered == index)
        scale *= 0.97;
    if (!qFuzzyCompare(scale, 1.0)) {
        // Moving the origin to the centre and back makes the tile shrink around its middle instead
        // of its corner.
        painter.translate(box.center());
        painter.scale(scale, scale);
        painter.translate(-box.center());
    }
    if (index >= 0 && (m_hovered == index || m_pressed == index))
        painter.fillPath(design::continuousRoundedRect(box, kTileRadius), Theme::hover().in(*this));
    const QRectF image = box.adjusted(5, 5, -5, -5);
    switch (tile.kind) {
    case Tile::Kind::tool: paintInitials(painter, image, tile.name, m_env.accent.value(), *this); break;
    case Tile::Kind::add: {
        QPen pen(Theme::lineStrong().in(*this), 1.5);
        // Dash lengths count in pen widths, so dividing by 1.5 gives dashes of 4 and gaps of 3.
        pen.setDashPattern({4 / 1.5, 3 / 1.5});
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(design::continuousRoundedRect(design::insetForStroke(image, 1.5), design::Radius::control));
        const QRectF symbol(image.center() - QPointF(7.5, 7.5), QSizeF(15, 15));
        design::Icons::paint(painter, symbol, QStringLiteral("plus"), Theme::inkSecondary().in(*this));
        break;
    }
    case Tile::Kind::app: {
        // In: full colour; out: grey at 0.32; on the way across, one fades into the other.
        const Discovery::App &app = m_choice.apps().at(tile.app);
        const qreal grey = std::clamp(look.grey, 0.0, 1.0);
        for (const bool out : {false, true}) {
            // At grey 0.5 the coloured image gets 0.5 and the grey one 0.16.
            const qreal share = out ? grey * 0.32 : 1.0 - grey;
            // At rest one of the two shares is 0, and skipping it avoids creating an image that
            // would not be seen.
            if (share <= 0.001)
                continue;
            // setOpacity() replaces the earlier value, so presence has to be multiplied in again.
            painter.setOpacity(presence * share);
            const QPixmap pixmap = appImage(app, out);
            if (!pixmap.isNull()) {
                painter.drawPixmap(image, pixmap, QRectF(QPointF(0, 0), pixmap.deviceIndependentSize()));
            } else if (out) {
                // The badge in grey, like a greyed icon.
                QImage badge(QSize(kImage + 4, kImage + 4) * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
                badge.setDevicePixelRatio(devicePixelRatioF());
                badge.fill(Qt::transparent);
                QPainter inner(&badge);
                // The image is 4 larger than the badge on each axis, because the small disc
                // reaches 3 past the corner and would otherwise be cut off.
                paintInitials(inner, QRectF(0, 0, kImage, kImage), app.name, m_env.accent.value(), *this);
                inner.end();
                painter.drawImage(image.topLeft(), greyed(badge));
            } else {
                paintInitials(painter, image, app.name, m_env.accent.value(), *this);
            }
        }
        break;
    }
    }
    painter.restore();
}

bool AppsGrid::showsFocusRing() const
{
    // A click also gives the grid focus, but the ring appears only once the keyboard is in use.
    return hasFocus() && m_keyboardFocus && m_current >= 0 && m_current < int(tiles().size());
}

void AppsGrid::setCurrentTile(int index)
{
    index = std::clamp(index, 0, int(tiles().size()) - 1);
    if (index == m_current)
        return;
    // The old place is repainted as well as the new one, or the ring would remain on the tile that
    // was left.
    update(tileRect(m_current));
    m_current = index;
    update(tileRect(m_current));
    scrollToCurrent();
    if (hasFocus())
        announceCurrent();
}

void AppsGrid::scrollToCurrent()
{
    // In a scroll area (the hosts put the grid in one), the tile comes into view.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        auto *area = qobject_cast<QScrollArea *>(w);
        // A scroll area can have the grid among its ancestors' parts without scrolling it.
        // Requiring its content to be an ancestor also meets the precondition of mapTo().
        if (!area || !area->widget() || !area->widget()->isAncestorOf(this))
            continue;
        const QPoint center = mapTo(area->widget(), tileRect(m_current).center());
        // The margins are half a tile plus the row gap around the centre, so the whole tile comes
        // into view and not just its middle.
        area->ensureVisible(center.x(), center.y(), kTile / 2 + kRowGap, kTile / 2 + kRowGap);
        return;
    }
}

void AppsGrid::announceCurrent()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(m_current);
    QAccessible::updateAccessibility(&event);
}

void AppsGrid::keyPressEvent(QKeyEvent *event)
{
    // Other modifiers belong to shortcuts, so those keys are passed on. The keypad flag has to be
    // let through because the keypad's Enter carries it, and on some platforms the arrow keys do
    // too.
    if (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int count = int(tiles().size());
    int target = m_current;
    switch (event->key()) {
    case Qt::Key_Left: target = m_current - 1; break;
    case Qt::Key_Right: target = m_current + 1; break;
    case Qt::Key_Up: target = m_current - m_columns; break;
    // With 8 tiles in 6 columns, down from index 4 aims at 10, which does not exist, so the
    // current tile stays at 4.
    case Qt::Key_Down: target = m_current + m_columns; break;
    case Qt::Key_Home: target = 0; break;
    case Qt::Key_End: target = count - 1; break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_keyboardFocus = true;
        activate(m_current);
        event->accept();
        return;
    default: QWidget::keyPressEvent(event); return;
    }
    m_keyboardFocus = true;
    // The ends hold: no wrapping to the other side, a move past the last row stays put.
    if (target >= 0 && target < count)
        setCurrentTile(target);
    // setCurrentTile() does nothing when the tile is the same, yet the ring may have just been
    // switched on and needs painting.
    update(tileRect(m_current));
    event->accept();
}

void AppsGrid::focusInEvent(QFocusEvent *event)
{
    // Tab, shortcuts and focus returning from a popover all count as keyboard use here.
    m_keyboardFocus = event->reason() != Qt::MouseFocusReason;
    m_current = std::clamp(m_current, 0, int(tiles().size()) - 1);
    update(tileRect(m_current));
    // Scrolling on a click would move the tile away from under the pointer before the button is
    // released.
    if (m_keyboardFocus)
        scrollToCurrent();
    // The tile under the keyboard is what a screen reader reads out. It is told on the next
    // turn: taking the keyboard, the grid is told as focused itself after its focus-in, and the
    // reader would stay on the grid rather than on the tile in it.
    QTimer::singleShot(0, this, [this] {
        // The keyboard may have moved on before this turn comes.
        if (hasFocus())
            announceCurrent();
    });
    QWidget::focusInEvent(event);
}

void AppsGrid::focusOutEvent(QFocusEvent *event)
{
    // The ring has to disappear from the current tile.
    update(tileRect(m_current));
    QWidget::focusOutEvent(event);
}

void AppsGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A new width places the tiles anew, at once.
    m_from.clear();
    // A tween still running then has no effect on the tiles, since lookNow() returns the target
    // for a key missing from m_from.
    m_leaving.clear();
    // Refilled with the places for the new width; otherwise the next relayout() would start its
    // move from where tiles stood before the resize.
    m_last.clear();
    const auto list = tiles();
    for (int i = 0; i < list.size(); ++i)
        m_last.insert(keyOf(list.at(i)), targetOf(list.at(i), i));
}

bool AppsGrid::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        // The widget has one tool tip per tile, so the text is chosen by position. Passing the
        // tile's rect makes the tip go away when the pointer leaves that tile.
        const auto index = tileAt(help->pos());
        if (index)
            QToolTip::showText(help->globalPos(), platform::plainToolTip(toolTipOf(tiles().at(*index))), this,
                               tileRect(*index));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void AppsGrid::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // Empty when the press falls in a gap; the release then activates nothing.
    m_pressed = tileAt(event->position().toPoint());
    m_keyboardFocus = false;
    if (m_pressed) {
        m_current = *m_pressed;
        const Tile tile = tiles().at(*m_pressed);
        // The click means what the person saw when pressing. If an application that was in is
        // taken out elsewhere before the release, the click still takes it out rather than
        // bringing it back.
        m_pressedOut = tile.kind == Tile::Kind::app && m_choice.isOut(m_choice.apps().at(tile.app));
    }
    update();
}

void AppsGrid::mouseMoveEvent(QMouseEvent *event)
{
    const auto hovered = tileAt(event->position().toPoint());
    // Repaints when the pointer enters another tile or a gap, not at each small movement.
    if (hovered != m_hovered) {
        m_hovered = hovered;
        setCursor(hovered ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
}

void AppsGrid::mouseReleaseEvent(QMouseEvent *event)
{
    // Emptied at any release, so the pressed look cannot linger.
    const auto pressed = std::exchange(m_pressed, std::nullopt);
    // Letting go outside the pressed tile cancels the click.
    if (event->button() == Qt::LeftButton && pressed && tileAt(event->position().toPoint()) == pressed)
        activate(*pressed, m_pressedOut);
    update();
}

void AppsGrid::leaveEvent(QEvent *event)
{
    // No more move events come once the pointer is outside, so the highlight would otherwise stay
    // on the last tile.
    m_hovered.reset();
    update();
    QWidget::leaveEvent(event);
}

} // namespace pelko::ui::common
