#include "widget/WidgetWindow.h"

#include "design/WindowRole.h"
#include "model/WidgetSettings.h"
#include "platform/DesktopWindow.h"
#include "platform/ShownPlace.h"
#include "widget/SnapshotSource.h"
#include "widget/WidgetContent.h"
#include "widget/WidgetView.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace pelko::widget {

namespace {

constexpr int kScreenMargin = 24;
constexpr int kSaveDelayMs = 400;

} // namespace

Qt::WindowFlags WidgetWindow::flags()
{
    // It takes the keyboard when the person brings it forward (a screen reader's user walks its
    // rows by Tab), never by coming on screen.
    return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint;
}

WidgetWindow::WidgetWindow(SnapshotSource &source, WidgetSettings &settings, const Clock &clock,
                           design::AnimationCache &animations, OpenLink openLink, std::optional<Family> family,
                           QWidget *parent)
    : QWidget(parent, flags()), m_source(source), m_settings(settings)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Its own name: a screen reader and the window list tell it from Pelko's main window.
    setWindowTitle(WidgetText::tr("Widget pelko"));
    design::announceAsWindow(this, QAccessible::Window);
    if (!family) {
        if (const auto stored = settings.family())
            family = familyFromText(*stored);
    }
    m_view = new WidgetView(family.value_or(Family::small), clock, animations, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setFixedSize(m_view->size());
    m_settings.setFamily(familyText(m_view->family()));

    m_view->setSnapshot(source.snapshot());
    connect(&source, &SnapshotSource::reloaded, this, [this] { m_view->setSnapshot(m_source.snapshot()); });
    connect(m_view, &WidgetView::linkActivated, this, [openLink = std::move(openLink)](const QUrl &url) {
        if (openLink)
            openLink(url);
    });
    connect(m_view, &WidgetView::dragStarted, this, [this] {
        if (windowHandle())
            windowHandle()->startSystemMove();
    });
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(kSaveDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this, &WidgetWindow::savePosition);
    placeAtStart();
    platform::keepOffTaskbar(*this);
    // The window manager may place it elsewhere without a word: where it stands is asked of the
    // X server while it settles, so that the place kept is the one seen.
    platform::ShownPlaceWatch::keep(*this);
}

Family WidgetWindow::family() const
{
    return m_view->family();
}

QRect WidgetWindow::grownInside(const QRect &from, const QSize &size, const QRect &area)
{
    // The edges nearest the work area's sides stay where they are, so the widget grows away from
    // them; then it is kept whole inside the area.
    QRect to(from.topLeft(), size);
    if (from.center().x() > area.center().x())
        to.moveRight(from.right());
    if (from.center().y() > area.center().y())
        to.moveBottom(from.bottom());
    to.moveLeft(std::max(area.left(), std::min(to.left(), area.right() - to.width() + 1)));
    to.moveTop(std::max(area.top(), std::min(to.top(), area.bottom() - to.height() + 1)));
    return to;
}

void WidgetWindow::setFamily(Family family)
{
    const QRect before = geometry();
    m_view->setFamily(family);
    setFixedSize(m_view->size());
    const QScreen *screen = QGuiApplication::screenAt(before.center());
    if (!screen)
        screen = this->screen();
    if (screen && size() != before.size())
        move(grownInside(before, size(), screen->availableGeometry()).topLeft());
    m_settings.setFamily(familyText(family));
    m_settings.sync();
}

QMenu *WidgetWindow::buildMenu()
{
    auto *menu = new QMenu(this);
    auto *group = new QActionGroup(menu);
    const std::pair<Family, QString> choices[] = {{Family::small, WidgetText::tr("Petit")},
                                                  {Family::medium, WidgetText::tr("Moyen")}};
    for (const auto &entry : choices) {
        // A variable of its own: clang 14, which clang-tidy runs on, cannot capture a structured binding.
        const Family choice = entry.first;
        QAction *action = menu->addAction(entry.second);
        action->setCheckable(true);
        action->setChecked(family() == choice);
        action->setData(familyText(choice));
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, choice] { setFamily(choice); });
    }
    menu->addSeparator();
    connect(menu->addAction(WidgetText::tr("Fermer le widget")), &QAction::triggered, this, &QWidget::close);
    return menu;
}

void WidgetWindow::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = buildMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void WidgetWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (isVisible())
        m_saveTimer.start();
}

void WidgetWindow::placeAtStart()
{
    const Family family = m_view->family();
    if (const std::optional<QPoint> at = m_settings.position(familyText(family))) {
        const QRect wanted(*at, size());
        // A remembered place on a screen that is gone is forgotten.
        for (const QScreen *screen : QGuiApplication::screens()) {
            if (screen->availableGeometry().contains(wanted.center())) {
                move(wanted.topLeft());
                return;
            }
        }
    }
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // The small one in the work area's top right corner, the medium one below its place:
        // both show, one below the other.
        const int top = area.top() + kScreenMargin +
            (family == Family::small ? 0 : familySize(Family::small).height() + kScreenMargin);
        move(area.right() - width() - kScreenMargin, top);
    }
}

void WidgetWindow::savePosition()
{
    m_settings.setPosition(familyText(m_view->family()), pos());
    m_settings.sync();
}

} // namespace pelko::widget
