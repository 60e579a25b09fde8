/*
 * Shows tools and apps as a grid of clickable tiles, with a popover for typing in a new tool. The
 * tiles are not widgets: tiles() lists them afresh in a fixed order and tileRect turns an index
 * into a rectangle. Painting, hit testing, tooltips and clicks all rely on these two, so an index
 * means the same to each of them as long as the lists are unchanged. Edits go through m_choice and
 * are followed by updateGeometry and update, since the number of rows may have changed. A click is
 * split in two: the press records the tile and its state, and the release acts on them.
 */
#include "ui/territory/AppsGrid.h"

#include "app/AppContext.h"
#include "design/AccentPalette.h"
#include "design/Icons.h"
#include "design/PanelField.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "model/Preferences.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <cmath>

namespace pelko::ui::territory {

using design::Theme;

namespace {

constexpr qreal kTileRadius = 10;
constexpr qreal kBadgeRadius = 8;

// Works on a copy, so the source keeps its colors. The conversion comes first because the loop
// reads 32-bit pixels with plain alpha; premultiplied ones would come out too dark where they are
// see-through. Alpha is kept, so the outline stays the same. Pure red, for example, becomes 87 in
// all three channels.
QImage greyed(const QImage &source)
{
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

} // namespace

// ---- AddToolPopover ----------------------------------------------------------------------------

AddToolPopover::AddToolPopover(const design::Environment &env, QWidget *parent) : QWidget(parent, Qt::Popup)
{
    // The popover is a popup window of its own, so it fills its background instead of letting what
    // lies behind show through.
    setAttribute(Qt::WA_TranslucentBackground, false);
    setAutoFillBackground(true);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(8);
    auto *title = new QLabel(tr("Un outil que tu utilises"));
    title->setFont(Theme::systemFont(13, QFont::Bold));
    column->addWidget(title);
    auto *hint = new QLabel(tr("Même s’il n’est pas installé : un site, une app web…"));
    hint->setFont(Theme::systemFont(11.5));
    hint->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(hint);
    m_field = new design::PanelField(env);
    m_field->setFixedWidth(240);
    m_field->setPlaceholderText(tr("Canva, Notion, Miro…"));
    m_field->setAccessibleName(tr("Un outil que tu utilises"));
    column->addWidget(m_field);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    m_add = new QPushButton(tr("Ajouter"));
    m_add->setDefault(true);
    // The field starts empty and textChanged has not fired yet, so the button has to begin
    // disabled.
    m_add->setEnabled(false);
    row->addWidget(m_add);
    column->addLayout(row);

    connect(m_field, &QLineEdit::textChanged, this, [this](const QString &text) { m_add->setEnabled(AppsChoice::canAdd(text)); });
    // Return adds whether or not the button can be pressed.
    connect(m_field, &QLineEdit::returnPressed, this, [this] { emit submitted(m_field->text()); });
    // Both ways of adding send the text as typed. Clearing the field and hiding the popover are
    // left to AppsGrid::submit.
    connect(m_add, &QPushButton::clicked, this, [this] { emit submitted(m_field->text()); });
}

// ---- AppsGrid ----------------------------------------------------------------------------------

AppsGrid::AppsGrid(const design::Environment &env, QList<Discovery::App> apps, AppsChoice::Values values, int columns,
                   std::function<void()> changed, QWidget *parent)
    : QWidget(parent), m_env(env), m_choice(std::move(apps), std::move(values), std::move(changed)),
      m_columns(std::max(columns, 1)), m_popover(new AddToolPopover(env, this))
{
    // Without tracking, Qt sends move events only while a button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    connect(m_popover, &AddToolPopover::submitted, this, &AppsGrid::submit);
    // Initials are painted with the current accent each time and are not in the image cache, so a
    // repaint is enough.
    connect(&m_env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
}

AppsGrid::AppsGrid(const app::AppContext &context, QList<Discovery::App> apps, QWidget *parent)
    : AppsGrid(context.design, std::move(apps), AppsChoice::Values::of(context.preferences), kDefaultColumns, {},
               parent)
{
    // The constructor above was given an empty callback; this form hears of changes through the
    // preference signals instead, including those made elsewhere. An added or removed tool can
    // change the number of rows, hence updateGeometry.
    const auto follow = [this] {
        updateGeometry();
        update();
    };
    connect(&context.preferences, &Preferences::excludedAppsChanged, this, follow);
    connect(&context.preferences, &Preferences::keptAppsChanged, this, follow);
    connect(&context.preferences, &Preferences::addedToolsChanged, this, follow);
}

// The order is tools, the add tile, then apps: with two tools, the add tile is 2 and the first app
// is 3. Only app tiles are given an index into m_choice.apps(), so the app field must not be used
// for the other kinds.
QList<AppsGrid::Tile> AppsGrid::tiles() const
{
    QList<Tile> list;
    for (const QString &tool : m_choice.added())
        list << Tile{Tile::Kind::tool, tool};
    list << Tile{Tile::Kind::add, QString()};
    for (int i = 0; i < m_choice.apps().size(); ++i)
        list << Tile{Tile::Kind::app, m_choice.apps().at(i).name, i};
    return list;
}

// The width doesn't matter, as the number of columns is fixed and at least 1. The count must match
// tiles(), the 1 being the add tile. Rows are rounded up: 13 tiles in 5 columns give (13 + 4) / 5
// = 3 rows, with 2 gaps between them.
int AppsGrid::heightForWidth(int) const
{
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
    // The width asks for just 10 pixels per column, while the height is the same as in sizeHint
    // because it doesn't depend on the width.
    return {m_columns * 10 + (m_columns - 1) * kColumnGap, heightForWidth(0)};
}

// The columns share the whole width, and each tile keeps its fixed size in the middle of its cell.
// If the grid were 430 wide with 4 columns, gaps of 10 and tiles of 80, a cell would be (430 - 30)
// / 4 = 100 wide; index 5, in row 1 and column 1, would start at x 110 + 10 = 120. Rounding only
// at the end keeps errors from adding up across columns.
QRect AppsGrid::tileRect(int index) const
{
    const qreal cell = (width() - kColumnGap * (m_columns - 1)) / qreal(m_columns);
    const int row = index / m_columns;
    const int column = index % m_columns;
    const qreal x = column * (cell + kColumnGap) + (cell - kTile) / 2;
    const qreal y = row * (kTile + kRowGap);
    return QRect(int(std::round(x)), int(y), kTile, kTile);
}

// The gaps between tiles belong to none of them, so a point there gives nullopt.
std::optional<int> AppsGrid::tileAt(QPoint point) const
{
    const int count = int(tiles().size());
    for (int i = 0; i < count; ++i)
        if (tileRect(i).contains(point))
            return i;
    return std::nullopt;
}

QString AppsGrid::toolTipOf(const Tile &tile) const
{
    switch (tile.kind) {
    case Tile::Kind::tool:
        return tile.name + QStringLiteral(" · ") + tr("Le retirer");
    case Tile::Kind::add:
        return tr("Ajouter un outil");
    case Tile::Kind::app:
        // The tip names what a click would do now, so it depends on the current state of the app.
        return tile.name + QStringLiteral(" · ")
               + (m_choice.isOut(m_choice.apps().at(tile.app)) ? tr("Le reprendre") : tr("L’écarter"));
    }
    return {};
}

bool AppsGrid::isAdding() const
{
    return m_popover->isVisible();
}

void AppsGrid::openPopover()
{
    const auto list = tiles();
    int addIndex = 0;
    // tiles() puts in an add tile even when both lists are empty, so this search finds one.
    while (addIndex < list.size() && list.at(addIndex).kind != Tile::Kind::add)
        ++addIndex;
    const QRect anchor = tileRect(addIndex);
    // The size must be settled first, because the width is used to center the popover under the
    // tile.
    m_popover->adjustSize();
    const QPoint below = mapToGlobal(QPoint(anchor.center().x() - m_popover->width() / 2, anchor.bottom() + 6));
    m_popover->move(below);
    m_popover->show();
    m_popover->field()->setFocus(Qt::PopupFocusReason);
}

// The field is cleared before the draft is used, so the draft must not refer to the field's own
// text; the popover emits a copy. Return can bring in text that the button would refuse, and the
// popover is cleared and hidden then too.
void AppsGrid::submit(const QString &draft)
{
    m_popover->field()->clear();
    m_popover->hide();
    m_choice.add(draft);
    updateGeometry();
    update();
}

// wasOut is the state the app had when the mouse was pressed, not the one it has now. It has no
// bearing on tools or the add tile.
void AppsGrid::activate(int index, bool wasOut)
{
    // The local list keeps the tile's name alive while m_choice is being changed. An index outside
    // the current tiles does nothing.
    const auto list = tiles();
    if (index < 0 || index >= list.size())
        return;
    const Tile &tile = list.at(index);
    switch (tile.kind) {
    case Tile::Kind::tool:
        m_choice.removeTool(tile.name);
        break;
    case Tile::Kind::add:
        // Nothing has changed yet, so the refresh below is skipped; submit does it once a tool has
        // been entered.
        openPopover();
        return;
    case Tile::Kind::app:
        m_choice.toggle(m_choice.apps().at(tile.app), wasOut);
        break;
    }
    updateGeometry();
    update();
}

// A missing icon is remembered as well: the null pixmap goes into the cache, so the lookup isn't
// repeated at every paint, and paintEvent draws initials in its place. The two states of an app
// have separate entries, such as "Miro|in" and "Miro|out".
QPixmap AppsGrid::appImage(const Discovery::App &app, bool out)
{
    const QString key = app.name + (out ? QStringLiteral("|out") : QStringLiteral("|in"));
    if (const auto it = m_images.constFind(key); it != m_images.constEnd())
        return *it;
    QPixmap pixmap;
    const QIcon icon = m_icons.icon(app);
    if (!icon.isNull()) {
        const qreal ratio = devicePixelRatioF();
        // QIcon may return a smaller picture than requested, so it is scaled to the exact size in
        // device pixels, twice kImage each way at a ratio of 2.
        QImage image = icon.pixmap(QSize(kImage, kImage), ratio).toImage().scaled(
            QSize(kImage, kImage) * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (out)
            image = greyed(image);
        pixmap = QPixmap::fromImage(image);
        // Without the ratio, the pixmap would count as kImage times the ratio in logical pixels.
        pixmap.setDevicePixelRatio(ratio);
    }
    m_images.insert(key, pixmap);
    return pixmap;
}

// The widget is only used to resolve colors, so the painter may draw on something else, as
// paintEvent does with an image. The painter's state is restored at the end.
void AppsGrid::paintInitials(QPainter &painter, const QRectF &rect, const QString &name, AccentTheme accent,
                             const QWidget &widget)
{
    const design::AccentPalette palette = design::AccentPalette::of(accent);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = palette.accent.in(widget);
    fill.setAlphaF(fill.alphaF() * 0.85);
    painter.fillPath(design::continuousRoundedRect(rect, kBadgeRadius), fill);
    painter.setPen(Theme::onAccent());
    painter.setFont(Theme::displayFont(14));
    painter.drawText(rect, Qt::AlignCenter, AppsChoice::initials(name));
    // The disc is 13 pixels across and reaches 3 pixels past the right and bottom edges: on a
    // 40-pixel square at 0 it runs from 30 to 43. A caller drawing into an image must leave room
    // for that.
    const QRectF disc(rect.right() - 13 + 3, rect.bottom() - 13 + 3, 13, 13);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette.deep.in(widget));
    painter.drawEllipse(disc);
    design::Icons::paint(painter, disc.adjusted(3.5, 3.5, -3.5, -3.5), QStringLiteral("plus"), Theme::onAccent());
    painter.restore();
}

void AppsGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const auto list = tiles();
    for (int i = 0; i < list.size(); ++i) {
        const QRect box = tileRect(i);
        if (!event->rect().intersects(box))
            continue; // built as it comes into view
        const Tile &tile = list.at(i);
        painter.save();
        // The tile shrinks only while the pointer is still over it, which matches the condition
        // for a click on release. Scaling works from the origin, so the origin is moved to the
        // tile's center and back.
        if (m_pressed == i && m_hovered == i) {
            painter.translate(QRectF(box).center());
            painter.scale(0.97, 0.97);
            painter.translate(-QRectF(box).center());
        }
        if (m_hovered == i || m_pressed == i)
            painter.fillPath(design::continuousRoundedRect(box, kTileRadius), Theme::hover().in(*this));
        const QRectF image = QRectF(box).adjusted(5, 5, -5, -5);
        switch (tile.kind) {
        case Tile::Kind::tool:
            paintInitials(painter, image, tile.name, m_env.accent.value(), *this);
            break;
        case Tile::Kind::add: {
            QPen pen(Theme::lineStrong().in(*this), 1.5);
            // Qt counts dash lengths in pen widths, so dividing by 1.5 gives dashes of 4 pixels
            // and gaps of 3.
            pen.setDashPattern({4 / 1.5, 3 / 1.5});
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(design::continuousRoundedRect(design::insetForStroke(image, 1.5), 8));
            const QRectF symbol(image.center() - QPointF(7.5, 7.5), QSizeF(15, 15));
            design::Icons::paint(painter, symbol, QStringLiteral("plus"), Theme::inkSecondary().in(*this));
            break;
        }
        case Tile::Kind::app: {
            const Discovery::App &app = m_choice.apps().at(tile.app);
            const bool out = m_choice.isOut(app);
            // Set before the choice below, so it fades icons and initials alike; the restore after
            // the switch resets it for the next tile.
            painter.setOpacity(out ? 0.32 : 1.0);
            const QPixmap pixmap = appImage(app, out);
            if (pixmap.isNull()) {
                // Greying works on pixels, so the initials of a set-aside app are first drawn into
                // an image. Its 4 extra pixels hold the part of the plus disc that sticks out.
                if (out) {
                    // The badge in grey, like a greyed icon.
                    QImage badge(QSize(kImage + 4, kImage + 4) * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
                    badge.setDevicePixelRatio(devicePixelRatioF());
                    badge.fill(Qt::transparent);
                    QPainter inner(&badge);
                    paintInitials(inner, QRectF(0, 0, kImage, kImage), app.name, m_env.accent.value(), *this);
                    // The inner painter must finish before the image is read.
                    inner.end();
                    painter.drawImage(image.topLeft(), greyed(badge));
                } else {
                    paintInitials(painter, image, app.name, m_env.accent.value(), *this);
                }
            } else {
                painter.drawPixmap(image.toRect(), pixmap);
            }
            break;
        }
        }
        painter.restore();
    }
}

bool AppsGrid::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        // Tiles are not widgets and can't have tooltips of their own. Passing the tile's rectangle
        // makes Qt hide the tip once the pointer leaves that tile.
        const auto index = tileAt(help->pos());
        if (index)
            QToolTip::showText(help->globalPos(), toolTipOf(tiles().at(*index)), this, tileRect(*index));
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
    m_pressed = tileAt(event->position().toPoint());
    if (m_pressed) {
        const Tile tile = tiles().at(*m_pressed);
        // Recorded now because the preferences may change before the release. Tools and the add
        // tile give false.
        m_pressedOut = tile.kind == Tile::Kind::app && m_choice.isOut(m_choice.apps().at(tile.app));
    }
    update();
}

void AppsGrid::mouseMoveEvent(QMouseEvent *event)
{
    const auto hovered = tileAt(event->position().toPoint());
    // Repaints only when the pointer reaches another tile or a gap, not at each move.
    if (hovered != m_hovered) {
        m_hovered = hovered;
        setCursor(hovered ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
}

void AppsGrid::mouseReleaseEvent(QMouseEvent *event)
{
    // The press is cleared whatever happens next, so the shrunken look ends even if the click is
    // dropped. The click counts only if the pointer is released on the tile where it was pressed.
    const auto pressed = std::exchange(m_pressed, std::nullopt);
    if (event->button() == Qt::LeftButton && pressed && tileAt(event->position().toPoint()) == pressed)
        activate(*pressed, m_pressedOut);
    update();
}

void AppsGrid::leaveEvent(QEvent *event)
{
    // No move event reports the pointer as outside the grid once it has left, so the hover is
    // cleared here. m_pressed stays, since the button may still be down and the pointer may
    // return.
    m_hovered.reset();
    update();
    QWidget::leaveEvent(event);
}

} // namespace pelko::ui::territory
