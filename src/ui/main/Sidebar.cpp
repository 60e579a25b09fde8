#include "ui/main/Sidebar.h"

#include "app/AppContext.h"
#include "app/Commands.h"
#include "app/MenuKeys.h"
#include "app/UiState.h"
#include "design/AccentPalette.h"
#include "design/Icons.h"
#include "design/Metrics.h"
#include "design/RollingNumber.h"
#include "design/Shapes.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "design/Type.h"
#include "model/AccentTheme.h"
#include "model/TopicList.h"
#include "platform/PlainToolTip.h"
#include "ui/main/WeekTile.h"
#include "ui/main/WindowKeys.h"
#include "ui/updates/UpdateCard.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace pelko::ui::main {

using app::AppSection;
using design::AccentPalette;
using design::Theme;
using design::Type;

namespace {

// A section row as assistive tools see it: a page tab of the sidebar's list, selected while its
// section is the current one, pressed to choose it, focused while the sidebar holds the keyboard
// on it (Tab reaches the current one, Up and Down the others).
class SidebarRowAccessible final : public QAccessibleWidget {
public:
    explicit SidebarRowAccessible(SidebarRow *row) : QAccessibleWidget(row, QAccessible::PageTab) {}
    SidebarRow *row() const { return static_cast<SidebarRow *>(widget()); }
    Sidebar *sidebar() const { return qobject_cast<Sidebar *>(row()->parentWidget()); }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectable = true;
        s.selected = row()->isCurrent();
        s.focusable = sidebar() && row()->isVisible();
        s.focused = s.focusable && s.selected && sidebar()->hasFocus() && !sidebar()->tile();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action == pressAction() && sidebar())
            sidebar()->select(row()->section());
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

// A half of the week tile as assistive tools see it: a button that opens what it shows, focused
// while the sidebar's keyboard stands on it.
class TileAccessible final : public QAccessibleWidget {
public:
    explicit TileAccessible(TileButton *tile) : QAccessibleWidget(tile, QAccessible::Button) {}

    Sidebar *sidebar() const
    {
        for (QWidget *at = widget()->parentWidget(); at; at = at->parentWidget())
            if (auto *found = qobject_cast<Sidebar *>(at))
                return found;
        return nullptr;
    }
    int index() const
    {
        const Sidebar *bar = sidebar();
        return bar && bar->weekTile()->half(0) == widget() ? 0 : 1;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const Sidebar *bar = sidebar();
        s.focusable = bar != nullptr;
        s.focused = bar && bar->hasFocus() && bar->tile() == index();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            if (Sidebar *bar = sidebar())
                bar->openTile(index());
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

// The sidebar's rows as one list of page tabs; the keyboard's row (or half of the week tile) is
// its focused child.
class SidebarAccessible final : public QAccessibleWidget {
public:
    explicit SidebarAccessible(Sidebar *sidebar) : QAccessibleWidget(sidebar, QAccessible::PageTabList) {}
    Sidebar *sidebar() const { return static_cast<Sidebar *>(widget()); }
    QAccessibleInterface *focusChild() const override
    {
        if (QWidget *keyed = sidebar()->keyboardPlace())
            return QAccessible::queryAccessibleInterface(keyed);
        return QAccessibleWidget::focusChild();
    }
};

QAccessibleInterface *sidebarAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(SidebarRow::staticMetaObject.className()))
        if (auto *row = qobject_cast<SidebarRow *>(object))
            return new SidebarRowAccessible(row);
    if (className == QLatin1String(Sidebar::staticMetaObject.className()))
        if (auto *sidebar = qobject_cast<Sidebar *>(object))
            return new SidebarAccessible(sidebar);
    if (className == QLatin1String(TileButton::staticMetaObject.className()))
        if (auto *tile = qobject_cast<TileButton *>(object))
            return new TileAccessible(tile);
    return nullptr;
}

} // namespace

QHash<AppSection, qsizetype> sectionCounts(const TopicList &topics)
{
    return {{AppSection::inbox, topics.count(TopicStatus::inbox)},
            {AppSection::program, topics.count(TopicStatus::program)},
            {AppSection::reserve, topics.count(TopicStatus::reserve)},
            {AppSection::library, topics.count(TopicStatus::done)}};
}

// ---- SidebarRow ------------------------------------------------------------------------------

SidebarRow::SidebarRow(const design::Environment &env, AppSection section, QWidget *parent)
    : design::SelectableRow(env, parent), m_section(section), m_scale(new design::Tween(
                                                                  1.0, [this] { update(); }, this)),
      m_number(new design::RollingNumber(
          0, [this] { update(); }, this))
{
    setCornerRadius(8);
    setFixedHeight(32);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(app::Sections::title(section));
    connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
}

QString SidebarRow::symbol(AppSection section)
{
    switch (section) {
    case AppSection::inbox: return QStringLiteral("tray.full");
    case AppSection::program: return QStringLiteral("checklist");
    case AppSection::reserve: return QStringLiteral("clock.arrow.circlepath");
    case AppSection::library: return QStringLiteral("books.vertical");
    case AppSection::territory: return QStringLiteral("pawprint");
    case AppSection::report: return QStringLiteral("chart.line.uptrend.xyaxis");
    }
    return {};
}

void SidebarRow::setCount(qsizetype count)
{
    if (count == m_count)
        return;
    const bool shown = m_count > 0;
    m_count = count;
    setAccessibleDescription(count > 0 ? countText(m_section, count) : QString());
    // A badge appearing or going shows its number as it is; one that stays rolls to the new one.
    const platform::Motion &motion = environment().motion;
    const bool rolls = shown && count > 0 && isVisible();
    m_number->setValue(int(count), rolls ? motion.control() : platform::MotionCurve{}, !motion.reduceMotion());
    update();
}

QString SidebarRow::countText(AppSection section, qsizetype count)
{
    const int n = int(count);
    switch (section) {
    case AppSection::inbox: return Sidebar::tr("%n sujets à trier", nullptr, n);
    case AppSection::program: return Sidebar::tr("%n sujets au programme", nullptr, n);
    case AppSection::reserve: return Sidebar::tr("%n sujets en réserve", nullptr, n);
    case AppSection::library: return Sidebar::tr("%n sujets faits", nullptr, n);
    case AppSection::territory:
    case AppSection::report: break;
    }
    return QString::number(count);
}

void SidebarRow::setCurrent(bool current)
{
    if (current == m_current)
        return;
    m_current = current;
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        changed.selected = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
    update();
}

void SidebarRow::setPulsing(bool pulsing)
{
    if (pulsing == m_pulsing)
        return;
    m_pulsing = pulsing;
    // A bouncy spring, kept even when motion is reduced (it does not move anything across).
    platform::MotionCurve curve;
    const platform::Spring spring{0.3, 0.5};
    curve.easing = spring.easing();
    curve.durationMs = spring.durationMs();
    m_scale->animateTo(pulsing ? 1.05 : 1.0, curve);
    update();
}

void SidebarRow::paintDecoration(QPainter &p, const QRectF &rect)
{
    p.save();
    // The pulse grows the row from its leading edge.
    const qreal scale = m_scale->real();
    p.translate(rect.left(), rect.center().y());
    p.scale(scale, scale);
    p.translate(-rect.left(), -rect.center().y());

    const AccentPalette palette = AccentPalette::of(environment().accent.value());
    const QColor ink = Theme::ink().in(*this);
    const qreal left = rect.left() + 10;
    const QRectF symbolRect(left + 2, rect.center().y() - 8, 16, 16);
    design::Icons::paint(p, symbolRect, symbol(m_section), ink);

    const QFont font = (m_current ? Type::leadStrong : Type::lead).font();
    p.setFont(font);
    p.setPen(ink);
    const qreal textLeft = left + 20 + 10;

    qreal badgeWidth = 0;
    if (m_count > 0) {
        const bool inbox = m_section == AppSection::inbox;
        QFont badgeFont = (inbox ? Type::captionBold : Type::label).font();
        const int digits = int(QString::number(m_count).size());
        const qreal digitsWidth = design::RollingNumber::width(badgeFont, digits);
        badgeWidth = std::max<qreal>(22, digitsWidth + (m_count > 9 ? 12 : 0));
        const QRectF badge(rect.right() - 10 - badgeWidth, rect.center().y() - 9, badgeWidth, 18);
        if (inbox)
            p.fillPath(design::capsule(badge), AccentPalette::fixedColor(environment().accent.value()));
        p.setFont(badgeFont);
        QColor color = Theme::inkTertiary().in(*this);
        if (inbox)
            color = Theme::onAccent();
        else if (m_pulsing)
            color = palette.deep.in(*this);
        // The digits centred in the badge, rolling while the count changes.
        // (Right-aligned in what lies left of the digits' right edge: a column leaving still shows.)
        const QRectF number(badge.left(), badge.top(), badge.width() / 2 + digitsWidth / 2, badge.height());
        m_number->paint(p, number, badgeFont, color, Qt::AlignRight);
        p.setFont(font);
        p.setPen(ink);
    }
    const QRectF textRect(textLeft, rect.top(), rect.right() - 10 - badgeWidth - 6 - textLeft, rect.height());
    const QString title =
        QFontMetricsF(font).elidedText(app::Sections::title(m_section), Qt::ElideRight, textRect.width());
    p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, title);
    p.restore();
}

// ---- Sidebar ---------------------------------------------------------------------------------

namespace {

// "pelko" in ink, then "." in the accent, in the display face.
class Wordmark final : public QWidget {
public:
    Wordmark(const design::Environment &env, QWidget *parent) : QWidget(parent), m_env(env)
    {
        connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
        setAccessibleName(QStringLiteral("pelko"));
    }
    QSize sizeHint() const override
    {
        const QFontMetricsF metrics(Type::wordmark.font());
        return {int(std::ceil(metrics.horizontalAdvance(QStringLiteral("pelko.")))) + 2,
                int(std::ceil(metrics.height()))};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        const QFont font = Type::wordmark.font();
        p.setFont(font);
        const QFontMetricsF metrics(font);
        const qreal baseline = (height() + metrics.ascent() - metrics.descent()) / 2;
        const QString name = QStringLiteral("pelko");
        p.setPen(Theme::ink().in(*this));
        p.drawText(QPointF(0, baseline), name);
        p.setPen(AccentPalette::of(m_env.accent.value()).accent.in(*this));
        p.drawText(QPointF(metrics.horizontalAdvance(name), baseline), QStringLiteral("."));
    }

private:
    design::Environment m_env;
};

} // namespace

Sidebar::Sidebar(const app::AppContext &context, QWidget *parent) : QWidget(parent), m_context(context)
{
    static const bool factory = [] {
        QAccessible::installFactory(sidebarAccessible);
        return true;
    }();
    Q_UNUSED(factory);
    setObjectName(QStringLiteral("sidebar"));
    setFixedWidth(width);
    // Reached by the keys (Left from the content, Tab) but not by a click: a click on a row hands
    // the keyboard to the content, and one on the week tile or the settings gear leaves it where
    // it was, for the panel it opens to give back when it closes.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(tr("Rubriques"));
    const design::Environment &env = context.design;

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(design::Space::section, design::Space::tight + design::Space::row,
                               design::Space::section, 0);
    header->setSpacing(0);
    header->addWidget(new Wordmark(env, this));
    header->addStretch(1);
    auto *settings = new design::TextAction(env, QString(), Type::subhead.font(), Theme::inkSecondary(), this);
    settings->setTrailingSymbol(QStringLiteral("gearshape"));
    settings->setToolTip(
        platform::plainToolTip(tr("Réglages (%1)").arg(app::menuKeys().keyText(app::MenuKey::settings))));
    settings->setAccessibleName(tr("Réglages"));
    connect(settings, &QAbstractButton::clicked, this, [this] { m_context.ui.openPanel(app::Panel::settings); });
    header->addWidget(settings, 0, Qt::AlignVCenter);
    column->addLayout(header);
    column->addSpacing(design::Space::small);

    auto *rows = new QVBoxLayout;
    rows->setContentsMargins(design::Space::group, design::Space::small, design::Space::group, 0);
    rows->setSpacing(design::Space::lines);
    for (AppSection section : app::Sections::all()) {
        auto *row = new SidebarRow(env, section, this);
        connect(row, &design::SelectableRow::clicked, this, [this, section] { select(section); });
        rows->addWidget(row);
        m_rows.append(row);
    }
    column->addLayout(rows);
    column->addStretch(1);

    auto *bottom = new QVBoxLayout;
    bottom->setContentsMargins(design::around(design::Space::group));
    bottom->setSpacing(design::Space::item);
    m_weekTile = new WeekTile(
        context, [this](int tile) { openTile(tile); }, this);
    if (context.updates)
        bottom->addWidget(new updates::UpdateCard(context, *context.updates, this));
    bottom->addWidget(m_weekTile);
    column->addLayout(bottom);

    connect(&context.topics, &TopicList::topicsChanged, this, &Sidebar::refreshCounts);
    connect(&context.ui, &app::UiState::pulsingChanged, this, &Sidebar::refreshRows);
    refreshCounts();
    refreshRows();
}

SidebarRow *Sidebar::row(AppSection section) const
{
    return m_rows.value(app::Sections::all().indexOf(section));
}

void Sidebar::setSection(AppSection section)
{
    if (section == m_section)
        return;
    m_section = section;
    refreshRows();
}

void Sidebar::setHasKeyboard(bool has)
{
    if (has == m_hasKeyboard)
        return;
    m_hasKeyboard = has;
    if (!has)
        m_tile.reset();
    refreshRows();
}

void Sidebar::setTile(std::optional<int> tile)
{
    m_tile = tile;
    refreshRows();
}

void Sidebar::select(AppSection section)
{
    setTile(std::nullopt);
    if (section != m_section) {
        setSection(section);
        emit sectionChosen(section);
    }
    m_context.commands.focusContent();
}

void Sidebar::move(int delta)
{
    if (m_tile) {
        const int next = *m_tile + delta;
        setTile(next < 0 ? std::nullopt : std::optional<int>(std::min(next, 1)));
        return;
    }
    const QList<AppSection> &all = app::Sections::all();
    const qsizetype index = all.indexOf(m_section);
    if (index < 0)
        return;
    if (delta >= 1 && index == all.size() - 1) {
        setTile(0);
        return;
    }
    const AppSection next = all.at(std::clamp<qsizetype>(index + delta, 0, all.size() - 1));
    if (next != m_section) {
        setSection(next);
        emit sectionChosen(next);
    }
}

void Sidebar::openTile(int tile)
{
    if (tile == 0)
        m_context.ui.setRequestedSection(AppSection::program);
    else
        m_context.ui.openPanel(app::Panel::nextSearch);
}

void Sidebar::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        event->ignore();
        return;
    }
    const std::optional<SidebarKey> key = sidebarKeys().actionFor(event->key(), event->modifiers(), event->text());
    if (key == SidebarKey::up || key == SidebarKey::down) {
        move(key == SidebarKey::up ? -1 : +1);
        event->accept();
        return;
    }
    if (key == SidebarKey::open && m_tile) {
        openTile(*m_tile);
        event->accept();
        return;
    }
    event->ignore();
}

// The column's own look does not change with the keyboard: only the rows that show it are drawn
// again (QWidget's own handlers would paint the whole column anew, sidebar, rows and week tile, in
// the frame of a section change whose new screen gives the keyboard to the sidebar).
void Sidebar::focusInEvent(QFocusEvent *)
{
    m_told = nullptr;
    refreshRows();
}

void Sidebar::focusOutEvent(QFocusEvent *)
{
    refreshRows();
}

void Sidebar::paintEvent(QPaintEvent *)
{
    // The column's own material: a quiet wash and a hairline on its trailing edge.
    QPainter p(this);
    p.fillRect(rect(), Theme::surfaceLow().in(*this));
    p.fillRect(QRectF(width - 1, 0, 1, height()), Theme::line().in(*this));
}

void Sidebar::refreshCounts()
{
    m_counts = sectionCounts(m_context.topics);
    for (SidebarRow *row : std::as_const(m_rows))
        row->setCount(m_counts.value(row->section(), 0));
}

void Sidebar::refreshRows()
{
    const std::optional<AppSection> pulsing = m_context.ui.pulsing();
    for (SidebarRow *row : std::as_const(m_rows)) {
        const bool current = row->section() == m_section;
        row->setCurrent(current);
        row->setSelected(current);
        row->setKeyboard(m_hasKeyboard && !m_tile);
        row->setPulsing(pulsing == row->section());
    }
    m_weekTile->setKeyboardTile(m_hasKeyboard ? m_tile : std::nullopt);
    // The row (or half of the tile) under the keyboard is what a screen reader reads out. It is
    // told on the next turn: taking the keyboard, the sidebar is told as focused itself after its
    // focus-in, and the reader would stay on the list rather than on the place in it.
    QWidget *keyed = keyboardPlace();
    if (keyed != m_told) {
        m_told = keyed;
        if (keyed && QAccessible::isActive())
            QTimer::singleShot(0, this, &Sidebar::tellKeyboardPlace);
    }
}

QWidget *Sidebar::keyboardPlace() const
{
    if (!hasFocus())
        return nullptr;
    if (m_tile)
        return m_weekTile->half(*m_tile);
    return row(m_section);
}

void Sidebar::tellKeyboardPlace()
{
    QWidget *keyed = keyboardPlace();
    if (!keyed || keyed != m_told || !QAccessible::isActive())
        return;
    QAccessibleEvent event(keyed, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

} // namespace pelko::ui::main
