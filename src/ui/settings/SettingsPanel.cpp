#include "ui/settings/SettingsPanel.h"

#include "app/AppContext.h"
#include "app/Commands.h"
#include "design/AccentPalette.h"
#include "design/AccessibleHeading.h"
#include "design/ActionButton.h"
#include "design/Color.h"
#include "design/ElidedLabel.h"
#include "design/ElidedText.h"
#include "design/Fade.h"
#include "design/FocusRing.h"
#include "design/Icons.h"
#include "design/KeyText.h"
#include "design/Metrics.h"
#include "design/MistBackground.h"
#include "design/MoreBelowHint.h"
#include "design/PaintedText.h"
#include "design/ShadowHalo.h"
#include "design/Shapes.h"
#include "design/SlimScrollBar.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "design/Type.h"
#include "design/WidgetPicture.h"
#include "platform/Motion.h"
#include "platform/PlainToolTip.h"
#include "ui/settings/AppearancePane.h"
#include "ui/settings/CapturePane.h"
#include "ui/settings/LaunchPane.h"
#include "ui/settings/NotificationsPane.h"
#include "ui/settings/WatchPane.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace pelko::ui::settings {

using app::SettingsPane;
using design::Theme;
using design::Type;

namespace {

QString symbolOf(SettingsPane pane)
{
    switch (pane) {
    case SettingsPane::appearance: return QStringLiteral("paintpalette");
    case SettingsPane::watch: return QStringLiteral("clock");
    case SettingsPane::launch: return QStringLiteral("terminal");
    case SettingsPane::capture: return QStringLiteral("square.and.arrow.down");
    case SettingsPane::notifications: return QStringLiteral("bell");
    }
    return {};
}

// A pane's title as the language's table writes it: a long word may carry soft hyphens, where
// the sidebar may break it.
QString paneTitle(SettingsPane pane)
{
    switch (pane) {
    case SettingsPane::appearance: return QCoreApplication::translate("SettingsPanel", "Apparence");
    case SettingsPane::watch: return QCoreApplication::translate("SettingsPanel", "Veille");
    case SettingsPane::launch: return QCoreApplication::translate("SettingsPanel", "Lancement");
    case SettingsPane::capture: return QCoreApplication::translate("SettingsPanel", "Capture");
    case SettingsPane::notifications: return QCoreApplication::translate("SettingsPanel", "Notifications");
    }
    return {};
}

// The sidebar's quiet fill, drawn under its rows.
class SidebarBackdrop final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Theme::fill().withOpacity(0.5).in(*this));
        painter.fillRect(QRectF(width() - 1, 0, 1, height()), Theme::line().in(*this));
    }
};

} // namespace

// One pane in the sidebar: its symbol and title; the chosen one on the accent's soft colour.
class SettingsSidebarRow final : public design::ActionButton, public design::PaintedTexts {
public:
    SettingsSidebarRow(const design::Environment &env, SettingsPane pane, QWidget *parent)
        : ActionButton(env, Shape::rounded(design::Radius::control), parent), m_pane(pane),
          m_selection(new design::Tween(
              0.0, [this] { update(); }, this))
    {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        setAccessibleName(SettingsPanel::title(pane));
        connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
    }

    SettingsPane pane() const { return m_pane; }
    bool isSelected() const { return m_selected; }

    // One line of title in 30; a title longer than the row ("Benachrichtigungen") takes a second
    // line, and the row the height of its lines.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        const qsizetype lines = titleLines(width).size();
        if (lines <= 1)
            return kOneLine;
        return int(std::ceil(lines * QFontMetricsF(Type::bodyStrong.font()).lineSpacing())) + 2 * kLinesInset;
    }
    QSize sizeHint() const override { return {0, kOneLine}; }
    void setSelected(bool selected)
    {
        if (selected == m_selected)
            return;
        m_selected = selected;
        if (QAccessible::isActive()) {
            QAccessible::State changed;
            changed.selected = true;
            QAccessibleStateChangeEvent event(this, changed);
            QAccessible::updateAccessibility(&event);
        }
        // The chosen row's tint comes in and goes with the pane change (at once before showing).
        if (isVisible())
            m_selection->animateTo(selected ? 1.0 : 0.0, environment().motion.control());
        else
            m_selection->setNow(selected ? 1.0 : 0.0);
        update();
    }

protected:
    void paintContent(QPainter &painter, const QRectF &rect) override
    {
        clearPaintedTexts();
        const auto palette = design::AccentPalette::of(environment().accent.value());
        const qreal chosen = m_selection->real();
        if (chosen > 0) {
            painter.fillPath(design::continuousRoundedRect(rect, design::Radius::control),
                             design::withOpacity(palette.soft.in(*this), chosen));
        }
        const QColor ink = design::mixed(Theme::ink().in(*this), palette.deep.in(*this), chosen);
        const QRectF symbol(rect.left() + 10, rect.top(), 18, rect.height());
        design::Icons::paint(painter, QRectF(symbol.center().x() - 7, symbol.center().y() - 7, 14, 14),
                             symbolOf(m_pane), ink);
        painter.setPen(ink);
        // The title in the rows' type, chosen or not; on the lines its row was made for (laid
        // out in the chosen weight, so that choosing a row never moves its words).
        const QFont font = (m_selected ? Type::bodyStrong : Type::body).font();
        painter.setFont(font);
        const QString title = SettingsPanel::title(m_pane);
        const QStringList lines = titleLines(int(rect.width()));
        const qreal room = titleRoom(int(rect.width()));
        const qreal step = QFontMetricsF(Type::bodyStrong.font()).lineSpacing();
        qreal top = rect.center().y() - step * lines.size() / 2;
        for (const QString &line : lines) {
            design::drawText(painter, QRectF(symbol.right() + 9, top, room, step), Qt::AlignLeft | Qt::AlignVCenter,
                             line, lines.size() == 1 ? title : line);
            top += step;
        }
    }

private:
    static constexpr int kOneLine = 30;
    static constexpr int kLinesInset = 7;

    // The width the title has beside the symbol in a row `width` wide.
    static qreal titleRoom(int width) { return std::max(width - 10 - 18 - 9 - 10, 1); }
    // The title's lines at a row's width: one when it fits, else wrapped on two (where the
    // language's table puts a soft hyphen, at it), cut only past them.
    QStringList titleLines(int width) const
    {
        const QString title = paneTitle(m_pane);
        return design::ElidedText::layout(title, Type::bodyStrong.font(), titleRoom(width), 2).lines;
    }

    SettingsPane m_pane;
    design::Tween *m_selection;
    bool m_selected = false;
};

namespace {

// A pane's row as assistive tools see it: a page tab of the panel's list of panes, selected while
// its pane is the one shown, pressed to show it.
class SettingsRowAccessible final : public QAccessibleWidget {
public:
    explicit SettingsRowAccessible(SettingsSidebarRow *row) : QAccessibleWidget(row, QAccessible::PageTab) {}
    SettingsSidebarRow *row() const { return static_cast<SettingsSidebarRow *>(widget()); }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectable = true;
        s.selected = row()->isSelected();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            row()->click();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

QAccessibleInterface *settingsRowAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(design::ActionButton::staticMetaObject.className()))
        if (auto *row = dynamic_cast<SettingsSidebarRow *>(object))
            return new SettingsRowAccessible(row);
    return nullptr;
}

} // namespace

QString SettingsPanel::title(SettingsPane pane)
{
    return paneTitle(pane).remove(QChar(0x00AD));
}

SettingsPanel::SettingsPanel(const app::AppContext &context, QWidget *parent) : QWidget(parent), m_context(context)
{
    static const bool factory = [] {
        QAccessible::installFactory(settingsRowAccessible);
        return true;
    }();
    Q_UNUSED(factory);
    setObjectName(QStringLiteral("settingsPanel"));
    setFixedSize(panelWidth, panelHeight);
    // The panel takes the keyboard as it opens, so that a reader names it, but is no stop of Tab:
    // going round, it said "Réglages" alone and showed nothing of its own.
    setFocusPolicy(Qt::ClickFocus);
    setAccessibleName(tr("Réglages"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Sidebar.
    auto *sidebar = new SidebarBackdrop(this);
    sidebar->setFixedWidth(180);
    auto *rows = new QVBoxLayout(sidebar);
    rows->setContentsMargins(design::Space::group, design::Space::section, design::Space::group, design::Space::group);
    rows->setSpacing(design::Space::lines);
    auto *heading = new design::ElidedLabel(tr("Réglages"), Type::sidebarTitle.font(), Theme::ink(), 1, sidebar);
    design::markHeading(heading);
    // The title starts where the rows' symbols do; on the right it may reach the sidebar's margin
    // ("Configurações" needs it).
    auto *headingBox = new QVBoxLayout;
    headingBox->setContentsMargins(design::Space::group, 0, 0, design::Space::row);
    headingBox->addWidget(heading);
    rows->addLayout(headingBox);
    for (SettingsPane pane : app::SettingsPanes::all()) {
        auto *row = new SettingsSidebarRow(context.design, pane, sidebar);
        connect(row, &QAbstractButton::clicked, this, [this, pane] { m_context.ui.setSettingsPane(pane); });
        row->installEventFilter(this); // its arrows
        rows->addWidget(row);
        m_rows.append(row);
    }
    rows->addStretch(1);
    layout->addWidget(sidebar);

    // Content column: header, then the pane, which scrolls.
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(design::Space::panel, design::Space::section, design::Space::panel,
                               design::Space::small);
    m_title = new design::ElidedLabel(QString(), Type::panelTitle.font(), Theme::ink(), 1, this);
    m_title->setObjectName(QStringLiteral("paneTitle"));
    design::markHeading(m_title);
    header->addWidget(m_title, 1);
    auto *closeButton =
        new design::TextAction(context.design, QString(), Type::captionBold.font(), Theme::inkSecondary(), this);
    closeButton->setObjectName(QStringLiteral("closeSettings"));
    closeButton->setTrailingSymbol(QStringLiteral("xmark"));
    closeButton->setToolTip(
        platform::plainToolTip(tr("Fermer (%1)").arg(design::keyText(QKeyCombination(Qt::Key_Escape)))));
    closeButton->setAccessibleName(tr("Fermer"));
    connect(closeButton, &QAbstractButton::clicked, this, &SettingsPanel::closePanel);
    header->addWidget(closeButton, 0, Qt::AlignVCenter);
    column->addLayout(header);

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The pane's controls take the keyboard, each scrolled into view; the scroll area itself is no
    // stop (a reader heard it as the panel's name alone).
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBar(new design::SlimScrollBar(m_scroll));
    m_scroll->setAutoFillBackground(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    column->addWidget(m_scroll, 1);
    design::MoreBelowHint::attach(context.design, m_scroll);
    layout->addLayout(column, 1);

    auto *halo = new design::ShadowHalo(
        this, [](const QRectF &rect) { return design::continuousRoundedRect(rect, SettingsPanel::radius); });
    halo->setShadow({QColor(0, 0, 0, 102), 40, QPointF(0, 20)});

    connect(&context.ui, &app::UiState::settingsPaneChanged, this, &SettingsPanel::showPane);
    connect(&context.design.accent, &AccentState::valueChanged, this, [this] {
        applyTint();
        update();
    });
    applyTint();
    m_shown = context.ui.settingsPane();
    showPane();
}

QSize SettingsPanel::sizeHint() const
{
    return {panelWidth, panelHeight};
}

void SettingsPanel::closePanel()
{
    m_context.commands.closePanels();
}

void SettingsPanel::applyTint()
{
    // Standard controls inside the panel (sliders, lists, time fields) take the chosen accent.
    QPalette tinted;
    const QColor accent = design::AccentPalette::fixedColor(m_context.design.accent.value());
    tinted.setColor(QPalette::Highlight, accent);
    tinted.setColor(QPalette::HighlightedText, Theme::onAccent());
    setPalette(tinted);
}

void SettingsPanel::showPane()
{
    const SettingsPane pane = m_context.ui.settingsPane();
    if (m_pane && pane == m_shown)
        return;
    m_shown = pane;
    // The tabs are one Tab stop, the shown pane's; the arrows walk them.
    for (SettingsSidebarRow *row : std::as_const(m_rows)) {
        row->setSelected(row->pane() == pane);
        row->setFocusPolicy(row->pane() == pane ? Qt::StrongFocus : Qt::ClickFocus);
    }
    m_title->setText(title(pane));
    QWidget *next = makePane(pane);
    next->setObjectName(QStringLiteral("pane"));
    next->setAutoFillBackground(false);
    // The old pane fades out (as a picture) while the new one fades in.
    QPixmap leaving;
    if (QWidget *old = m_scroll->takeWidget()) {
        if (isVisible())
            leaving = design::pictureOf(*m_scroll->viewport());
        old->deleteLater();
    }
    m_scroll->setWidget(next);
    next->setAutoFillBackground(false); // the panel's backdrop shows through
    m_scroll->verticalScrollBar()->setValue(0);
    m_pane = next;
    if (!leaving.isNull())
        crossFade(leaving, next);
}

void SettingsPanel::crossFade(const QPixmap &leaving, QWidget *next)
{
    const platform::MotionCurve curve = m_context.design.motion.control();
    if (!curve.animates())
        return;
    auto *picture = new QLabel(m_scroll);
    picture->setObjectName(QStringLiteral("leavingPane"));
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture->setPixmap(leaving);
    picture->setGeometry(m_scroll->viewport()->geometry());
    picture->show();
    if (QVariantAnimation *out = design::fadeOut(picture, curve))
        connect(out, &QVariantAnimation::finished, picture, &QObject::deleteLater);
    design::fadeIn(next, curve);
}

QWidget *SettingsPanel::makePane(SettingsPane pane)
{
    switch (pane) {
    case SettingsPane::appearance: return new AppearancePane(m_context);
    case SettingsPane::watch: return new WatchPane(m_context);
    case SettingsPane::launch: return new LaunchPane(m_context);
    case SettingsPane::capture: return new CapturePane(m_context);
    case SettingsPane::notifications: return new NotificationsPane(m_context);
    }
    return new AppearancePane(m_context);
}

void SettingsPanel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        closePanel();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool SettingsPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const qsizetype at = m_rows.indexOf(static_cast<SettingsSidebarRow *>(watched));
    if (at < 0 || (key->modifiers() & ~Qt::KeypadModifier))
        return QWidget::eventFilter(watched, event);
    qsizetype to = at;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: to = at - 1; break;
    case Qt::Key_Down:
    case Qt::Key_Right: to = at + 1; break;
    default: return QWidget::eventFilter(watched, event);
    }
    if (to < 0 || to >= m_rows.size())
        return true; // an end: the keyboard stays
    // The pane first, then the keyboard onto its tab: a reader hears the tab once the pane is in.
    m_context.ui.setSettingsPane(m_rows[to]->pane());
    design::FocusRing::giveFocus(m_rows[to]);
    return true;
}

void SettingsPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    design::MistBackground::paintPanel(painter, *this, radius);
}

} // namespace pelko::ui::settings
