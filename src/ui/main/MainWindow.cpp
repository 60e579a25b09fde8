#include "ui/main/MainWindow.h"

#include "app/AppContext.h"
#include "app/Commands.h"
#include "app/MenuKeys.h"
#include "app/UiState.h"
#include "base/Log.h"
#include "base/Updater.h"
#include "design/Announcer.h"
#include "design/EmptyState.h"
#include "design/Entrance.h"
#include "design/Metrics.h"
#include "design/MistBackground.h"
#include "design/SegmentedControl.h"
#include "design/SlimScrollBar.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "design/Type.h"
#include "design/WidgetPicture.h"
#include "judging/ReportPeriod.h"
#include "model/Preferences.h"
#include "model/TopicList.h"
#include "model/TopicSearch.h"
#include "platform/PlainToolTip.h"
#include "platform/WindowFit.h"
#include "ui/main/ContentArea.h"
#include "ui/main/KeyHold.h"
#include "ui/main/Outcomes.h"
#include "ui/main/OverlayLayer.h"
#include "ui/main/SearchField.h"
#include "ui/main/SearchResults.h"
#include "ui/main/Sidebar.h"
#include "ui/main/WindowKeys.h"
#include "ui/updates/UpdatePrompts.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace pelko::ui::main {

using app::AppSection;
using app::FocusArea;

namespace {

// The least room between the header's first line and the toolbar beside it.
constexpr int kToolbarRoom = 16;

// A widget in which text is being typed.
bool isTextField(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QTextEdit *>(widget) ||
        qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget);
}

// A scroll area that only scrolls: the keys go on to the window (the arrows move the keyboard
// between the sidebar and the content), and it paints nothing of its own.
class OverflowArea final : public QScrollArea {
public:
    explicit OverflowArea(QWidget *parent) : QScrollArea(parent)
    {
        setObjectName(QStringLiteral("overflow"));
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setFocusPolicy(Qt::NoFocus);
        viewport()->setAutoFillBackground(false);
        setAutoFillBackground(false);
        setVerticalScrollBar(new design::SlimScrollBar(this));
        setHorizontalScrollBar(new design::SlimScrollBar(this));
    }

    // Brings into sight what a person's Tab reaches, not what Qt hands the keyboard to when the
    // widget that held it is hidden or disabled (the screen a change of section leaves, whose
    // keyboard passes along the chain on its way to the new screen): the window would scroll
    // sideways to the toolbar, and draw itself whole, in the turn of the swap.
    bool focusNextPrevChild(bool next) override
    {
        const QWidget *before = QApplication::focusWidget();
        // The move without the scroll area's step, which is only the bringing into sight.
        if (before && (!before->isVisible() || !before->isEnabled()))
            return QWidget::focusNextPrevChild(next); // NOLINT(bugprone-parent-virtual-call)
        return QScrollArea::focusNextPrevChild(next);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override { event->ignore(); }
};

} // namespace

MainWindow::MainWindow(const app::AppContext &context, QWidget *parent)
    : QMainWindow(parent), m_context(context), m_root(new QStackedWidget(this)), m_keyHold(new KeyHold(this))
{
    setObjectName(QStringLiteral("main"));
    setWindowTitle(QStringLiteral("pelko"));
    // Below the content's minimum (a work area smaller than it) the content scrolls rather than
    // lays itself over itself; above it, the area shows no bar and the content fills it.
    auto *area = new OverflowArea(this);
    area->setWidget(m_root);
    // Setting the widget turns its background fill on: the content paints its own.
    m_root->setAutoFillBackground(false);
    setCentralWidget(area);

    connect(&context.preferences, &Preferences::onboardedChanged, this, &MainWindow::refreshRoot);
    connect(qApp, &QApplication::focusChanged, this, &MainWindow::trackFocus);
    connect(&context.ui, &app::UiState::searchFocusedChanged, this, [this] {
        if (m_context.ui.searchFocused()) {
            ++m_focusMoves;
            // A search fades its results in too.
            warmFade();
        }
    });
    connect(&context.ui, &app::UiState::requestedSectionChanged, this, &MainWindow::takeRequestedSection);
    refreshRoot();
    // Requests made before the window was made are carried out as it opens.
    takeRequestedSection();
    takeStoredSection();
}

MainWindow::~MainWindow()
{
    disconnect(qApp, &QApplication::focusChanged, this, &MainWindow::trackFocus);
}

void MainWindow::shapeWindow(bool onboarding)
{
    if (m_shapedForOnboarding == onboarding)
        return;
    m_shapedForOnboarding = onboarding;
    // The sizes are the content's: the menu bar comes on top of them. The window takes them where
    // the screen's work area holds them with the window manager's frame, else what it holds.
    const auto withMenu = [this](QSize size) {
        const QWidget *bar = menuWidget();
        return size + QSize(0, bar ? bar->sizeHint().height() : 0);
    };
    m_root->setMinimumSize(onboarding ? onboardingFloor : contentFloor);
    if (onboarding) {
        // The first run: a fixed window, centred, never full screen.
        if (isFullScreen())
            showNormal();
        platform::WindowFitter::apply(
            *this,
            [withMenu] {
                return platform::WindowFitter::Sizes{withMenu(onboardingSize), withMenu(onboardingSize)};
            },
            true);
    } else {
        // The main window: resizable, at least its minimum, at its usual size.
        platform::WindowFitter::apply(*this, [withMenu] {
            return platform::WindowFitter::Sizes{withMenu(usualSize), withMenu(QSize(minimumWidth, minimumHeight))};
        });
    }
}

void MainWindow::refreshRoot()
{
    shapeWindow(!m_context.preferences.onboarded());
    if (!m_context.preferences.onboarded()) {
        if (!m_onboarding) {
            m_onboarding = ScreenRegistry::onboarding()(m_context, m_root);
            m_root->addWidget(m_onboarding);
        }
        m_root->setCurrentWidget(m_onboarding);
        return;
    }
    if (!m_frame)
        buildNavigation();
    m_root->setCurrentWidget(m_frame);
    if (m_onboarding) {
        m_root->removeWidget(m_onboarding);
        m_onboarding->deleteLater();
        m_onboarding = nullptr;
        // The first run is over: the inbox it ends on takes the keyboard at once.
        bringContentForward();
    }
}

// The toolbar over the top of the content: the report's period, the capture button and the search
// field.
void MainWindow::buildToolbar()
{
    m_toolbar = new QWidget(m_detail);
    m_toolbar->setObjectName(QStringLiteral("toolbar"));
    auto *tools = new QHBoxLayout(m_toolbar);
    tools->setContentsMargins(0, 0, 0, 0);
    tools->setSpacing(design::Space::row);
    // In the report, once there is something to report: the period.
    m_periods =
        new design::SegmentedControl(m_context.design,
                                     {reportPeriodLabel(ReportPeriod::week), reportPeriodLabel(ReportPeriod::month),
                                      reportPeriodLabel(ReportPeriod::year)},
                                     m_toolbar);
    m_periods->setObjectName(QStringLiteral("reportPeriod"));
    m_periods->setAccessibleName(tr("Période"));
    m_periods->setFixedWidth(220);
    m_periods->setCurrent(int(m_context.ui.reportPeriod()));
    connect(m_periods, &design::SegmentedControl::chosen, this,
            [this](int index) { m_context.ui.setReportPeriod(ReportPeriod(index)); });
    connect(&m_context.ui, &app::UiState::reportPeriodChanged, m_periods,
            [this] { m_periods->setCurrent(int(m_context.ui.reportPeriod())); });
    tools->addWidget(m_periods);
    tools->addSpacing(design::Space::item);
    auto *capture = new design::TextAction(m_context.design, tr("Ajouter un sujet"), design::Type::bodyStrong.font(),
                                           design::Theme::ink(), m_toolbar);
    m_capture = capture;
    capture->setAccessibleName(tr("Ajouter un sujet"));
    capture->setTrailingSymbol(QStringLiteral("plus"));
    capture->setPlate(design::TextAction::Plate{design::Theme::fill(), design::Theme::line(), 12, 28});
    capture->setToolTip(
        platform::plainToolTip(tr("Ajouter un sujet (%1)").arg(app::menuKeys().keyText(app::MenuKey::capture))));
    capture->setObjectName(QStringLiteral("captureButton"));
    connect(capture, &QAbstractButton::clicked, this, [this] { m_context.commands.requestCapture(); });
    tools->addWidget(capture);
    m_searchField = new SearchField(m_context, m_toolbar);
    connect(m_searchField, &SearchField::left, this,
            [this] { restoreFocus(m_lastZone.value_or(FocusArea::sidebar), nullptr); });
    // A search is likely to follow: the texts of the topics are folded ahead, off this thread.
    connect(m_searchField, &SearchField::entered, this, [this] { m_context.searchIndex.prepare(); });
    tools->addWidget(m_searchField);
}

void MainWindow::buildNavigation()
{
    const app::UiState &ui = m_context.ui;
    m_frame = new QWidget(m_root);
    m_frame->setObjectName(QStringLiteral("navigation"));
    m_root->addWidget(m_frame);
    // When the main window takes the place of the first run in a window already on screen, its
    // content fades and grows in. A window that opens on it shows it at once: the first frame a
    // person sees is the inbox with its rows, never a blank content area waiting on a fade.
    if (isVisible()) {
        m_entrance = design::Entrance::apply(m_frame, m_context.design.motion);
        drawPeriodsAhead();
    }
    auto *row = new QHBoxLayout(m_frame);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The sidebar stands at the right edge of its column, so that a narrowing column slides it out.
    m_sidebarColumn = new QWidget(m_frame);
    m_sidebarColumn->setObjectName(QStringLiteral("sidebarColumn"));
    m_sidebarColumn->setFixedWidth(Sidebar::width);
    m_sidebarColumn->installEventFilter(this);
    // The pointer moving over the sidebar, on its items or between them, is seen here.
    m_sidebarColumn->setMouseTracking(true);
    m_sidebar = new Sidebar(m_context, m_sidebarColumn);
    m_sidebarWidth = new design::Tween(
        qreal(Sidebar::width),
        [this] {
            const qreal width = m_sidebarWidth->real();
            m_sidebarColumn->setFixedWidth(std::max(0, int(std::round(width))));
            if (width <= 0 && m_sidebarWidth->target().toReal() <= 0)
                m_sidebar->hide();
        },
        this);
    row->addWidget(m_sidebarColumn);
    m_detail = new design::MistBackground(m_frame);
    m_detail->setObjectName(QStringLiteral("detail"));
    row->addWidget(m_detail, 1);
    m_content = new ContentArea(m_context, m_section, m_detail);
    // The fade's last frames show the content live again over the backdrop, painted large: its
    // picture is drawn meanwhile, on a thread of its own.
    connect(m_content, &ContentArea::fadingOut, m_detail, &design::MistBackground::warmAhead);
    // Each screen in it is a region named by its section (a screen reader says the section as the
    // keyboard comes into it); the area itself is named by its section for when it holds the
    // keyboard, and stands for nothing around them.
    m_detail->installEventFilter(this);

    buildToolbar();

    auto *captureShortcut = new QAction(tr("Ajouter un sujet"), this);
    captureShortcut->setShortcut(QKeySequence(app::menuShortcut(app::MenuKey::capture)));
    captureShortcut->setShortcutContext(Qt::WindowShortcut);
    connect(captureShortcut, &QAction::triggered, this, [this] {
        if (!m_panel)
            m_context.commands.requestCapture();
    });
    addAction(captureShortcut);

    m_panelLayer = new OverlayLayer(m_context.design, true, m_frame);
    m_panelLayer->setObjectName(QStringLiteral("panelLayer"));
    connect(m_panelLayer, &OverlayLayer::closeRequested, this, &MainWindow::closePanel);
    m_sheetLayer = new OverlayLayer(m_context.design, false, m_frame);
    m_sheetLayer->setObjectName(QStringLiteral("sheetLayer"));
    connect(m_sheetLayer, &OverlayLayer::closeRequested, &m_context.commands, &app::Commands::closeSheets);
    if (base::Updater *updates = m_context.updates) {
        // The release notes sheet is open while the update driver shows the notes, both ways.
        app::UiState *state = &m_context.ui;
        const auto followNotes = [state, updates] {
            if (updates->showingNotes())
                state->openSheet(Sheet::releaseNotes);
            else
                state->closeSheet(Sheet::releaseNotes);
        };
        connect(updates, &base::Updater::showingNotesChanged, this, followNotes);
        connect(state, &app::UiState::sheetsChanged, this, [state, updates] {
            if (updates->showingNotes() && !state->isSheetOpen(Sheet::releaseNotes))
                updates->setShowingNotes(false);
        });
        followNotes();
        new updates::UpdatePrompts(m_context.design, *updates, *this);
    }

    m_sidebar->setSection(m_section);
    connect(m_sidebar, &Sidebar::sectionChosen, this, &MainWindow::setSection);
    connect(&m_context.commands, &app::Commands::sidebarToggleRequested, this, &MainWindow::toggleSidebar);
    connect(&m_context.commands, &app::Commands::contentFocusRequested, this, &MainWindow::bringContentForward);
    // An undo says what it put back, nothing else on screen tells a screen reader; and the topic
    // the next key acts on, where the keyboard stayed: told as focused before, a reader would not
    // name it again.
    connect(&m_context.commands, &app::Commands::undone, this, [this](const Topic &topic, app::UndoKind kind) {
        const std::optional<Topic> keyboard = m_content->keyboardTopic();
        design::Announcer::sayOnceQuiet(
            this,
            Outcomes::undone(topic, kind,
                             keyboard ? std::optional<QString>(keyboard->title.toString()) : std::nullopt));
    });
    connect(m_content, &ContentArea::swapped, this, &MainWindow::applyContentFocus);
    connect(m_content, &ContentArea::screenReplaced, this, [this](bool hadKeyboard) {
        if (hadKeyboard)
            bringContentForward();
    });
    // The card growing or going back (Space) changes nothing where the keyboard is: a screen
    // reader is told.
    connect(&ui, &app::UiState::expandedChanged, this, [this] {
        if (isActiveWindow())
            design::Announcer::say(this, m_context.ui.expanded() ? tr("Carte agrandie") : tr("Carte réduite"));
    });
    // Down in the search field goes into the results.
    connect(m_searchField, &SearchField::downPressed, this, [this] {
        if (SearchResults *results = m_content->searchResults())
            results->enter();
    });
    connect(&ui, &app::UiState::panelsChanged, this, &MainWindow::refreshPanel);
    connect(&ui, &app::UiState::sheetsChanged, this, &MainWindow::refreshSheet);

    connect(&m_context.topics, &TopicList::topicsChanged, this, &MainWindow::refreshToolbar);
    connect(&m_context.topics, &TopicList::topicsChanged, this, &MainWindow::takeBackKeyboardOnceFilled);
    connect(m_content->header(), &SectionHeader::kickerChanged, this, &MainWindow::placeToolbar);
    m_context.ui.setSidebarShown(true);
    refreshToolbar();
    refreshPanel();
    refreshSheet();
}

void MainWindow::refreshToolbar()
{
    if (!m_periods)
        return;
    bool enough = false;
    if (m_section == AppSection::report)
        enough = m_context.topics.count(TopicStatus::done) >= 5;
    m_periods->setVisible(enough);
    placeToolbar();
}

void MainWindow::placeToolbar()
{
    if (!m_detail)
        return;
    m_content->setGeometry(m_detail->rect());
    // The header's first line runs beside the toolbar. When the toolbar would cover it, the
    // capture button gives up its label (its symbol, name and tip stay), then the search field
    // narrows; the header's kicker stops short of what is left.
    const QRect kicker = m_content->kickerRect().adjusted(0, 0, kToolbarRoom, 0);
    const auto at = [this] {
        m_toolbar->adjustSize();
        const QSize size = m_toolbar->sizeHint();
        return QRect(m_detail->width() - size.width() - 16, 12, size.width(), size.height());
    };
    m_capture->setText(tr("Ajouter un sujet"));
    m_searchField->setFixedWidth(SearchField::width);
    QRect place = at();
    if (place.intersects(kicker)) {
        m_capture->setText(QString());
        place = at();
    }
    if (place.intersects(kicker)) {
        m_searchField->setFixedWidth(SearchField::narrowWidth);
        place = at();
    }
    m_toolbar->setGeometry(place);
    m_toolbar->raise();
    m_content->setToolbarRect(m_toolbar->isVisibleTo(this) ? place : QRect());
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_detail && event->type() == QEvent::Resize)
        placeToolbar();
    if (watched == m_sidebarColumn && event->type() == QEvent::Resize)
        m_sidebar->setGeometry(m_sidebarColumn->width() - Sidebar::width, 0, Sidebar::width, m_sidebarColumn->height());
    // So does the pointer moving over it (not a window shown under a pointer at rest), and Ctrl
    // going down anywhere in the window, on its way to a section's shortcut.
    const bool pointerMoves = watched == m_sidebarColumn && event->type() == QEvent::MouseMove;
    const bool ctrlDown = watched == windowHandle() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Control;
    if (pointerMoves || ctrlDown)
        warmFade();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::warmFade()
{
    if (m_content)
        m_content->warmFade();
    if (m_detail)
        m_detail->warmAhead();
}

void MainWindow::setSection(AppSection section)
{
    if (section == m_section)
        return;
    m_section = section;
    qCInfo(lcShell).noquote() << "shell: main window shows" << app::Sections::rawValue(section);
    emit sectionShown(section);
    if (!m_sidebar)
        return;
    m_sidebar->setSection(section);
    m_content->setSection(section);
    m_sidebarForEmpty = false; // the person moves on: the sidebar keeps what it has
    refreshToolbar();
    // A text field left focused by the previous section gives the keyboard back to the sidebar
    // (one the new section's content took meanwhile keeps it, and so does one the person went
    // back to, as the search field with Ctrl+K).
    QPointer<QWidget> before = QApplication::focusWidget();
    QTimer::singleShot(sectionFocusDelayMs, this, [this, before, moves = m_focusMoves] {
        QWidget *focus = QApplication::focusWidget();
        if (m_context.ui.query().isEmpty() && isTextField(focus) && focus == before && moves == m_focusMoves &&
            !m_panel && !m_sheet)
            setFocusArea(FocusArea::sidebar);
    });
}

void MainWindow::takeRequestedSection()
{
    const std::optional<AppSection> requested = m_context.ui.requestedSection();
    if (!requested)
        return;
    setSection(*requested);
    m_context.ui.setRequestedSection(std::nullopt);
    bringContentForward();
}

void MainWindow::takeStoredSection()
{
    if (const std::optional<AppSection> section = m_context.commands.takeStoredSection())
        setSection(*section);
}

void MainWindow::toggleSidebar()
{
    if (!m_sidebar)
        return;
    const bool shown = m_sidebarWidth->target().toReal() <= 0;
    if (!shown && focusArea() == FocusArea::sidebar)
        setFocusArea(sectionHasTopics() ? std::optional<FocusArea>(FocusArea::content) : std::nullopt);
    // The column slides with the panel animation (on screen); the sidebar shows from the start
    // of its way in and hides at the end of its way out.
    if (shown)
        m_sidebar->show();
    const qreal width = shown ? qreal(Sidebar::width) : 0.0;
    if (isVisible())
        m_sidebarWidth->animateTo(width, m_context.design.motion.panel());
    else
        m_sidebarWidth->setNow(width);
    m_content->setSidebarHidden(!shown);
    m_context.ui.setSidebarShown(shown);
}

bool MainWindow::sectionHasTopics() const
{
    if (!m_sidebar)
        return false;
    return m_sidebar->counts().value(m_section, 0) > 0;
}

std::optional<FocusArea> MainWindow::focusArea() const
{
    return m_zone;
}

void MainWindow::trackFocus()
{
    ++m_focusMoves;
    if (!m_sidebar)
        return;
    const QWidget *focus = QApplication::focusWidget();
    std::optional<FocusArea> zone;
    if (focus && (focus == m_sidebar || m_sidebar->isAncestorOf(focus)))
        zone = FocusArea::sidebar;
    else if (focus && (focus == m_content || m_content->isAncestorOf(focus)))
        zone = FocusArea::content;
    else if (!focus || focus->window() != this)
        zone = m_zone; // the window is not active: the zone stays for when it comes back
    if (zone == m_zone)
        return;
    m_zone = zone;
    if (zone)
        m_lastZone = zone;
    if (zone != FocusArea::sidebar)
        m_sidebarForEmpty = false;
    m_sidebar->setHasKeyboard(zone == FocusArea::sidebar);
    // The keyboard on the sidebar reaches for another section: the fade gets ready for it.
    if (zone == FocusArea::sidebar)
        warmFade();
    emit focusAreaChanged();
}

void MainWindow::setFocusArea(std::optional<FocusArea> area)
{
    if (!m_sidebar)
        return;
    if (!area) {
        if (QWidget *focus = QApplication::focusWidget(); focus && focus->window() == this)
            focus->clearFocus();
    } else if (*area == FocusArea::sidebar && m_sidebar->isVisible() && m_sidebarWidth->target().toReal() > 0) {
        m_sidebar->setFocus(Qt::OtherFocusReason);
    } else if (*area == FocusArea::content) {
        m_content->focusContent();
    }
    // Focus follows at once when the window is active; keep the zone for when it is not.
    if (!isActiveWindow())
        noteZone(area);
}

void MainWindow::noteZone(std::optional<FocusArea> area)
{
    if (area == m_zone)
        return;
    m_zone = area;
    if (area)
        m_lastZone = area;
    m_sidebar->setHasKeyboard(area == FocusArea::sidebar);
    emit focusAreaChanged();
}

void MainWindow::restoreFocus(std::optional<FocusArea> area, QWidget *widget)
{
    if (m_contentWanted) {
        // A section was asked for while the panel or sheet was open.
        applyContentFocus();
        return;
    }
    if (widget && widget->isVisible() && widget->window() == this) {
        widget->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (area == FocusArea::sidebar) {
        setFocusArea(area);
        return;
    }
    bringContentForward();
}

void MainWindow::takeBackKeyboardOnceFilled()
{
    // A section that fills again (its file came back, a start read it late) takes back the
    // keyboard its emptiness gave the sidebar, once the sidebar counts its topics.
    if (!m_sidebarForEmpty)
        return;
    QTimer::singleShot(0, this, [this] {
        if (m_sidebarForEmpty && m_zone == FocusArea::sidebar && sectionHasTopics() && !m_panel && !m_sheet) {
            m_sidebarForEmpty = false;
            bringContentForward();
        }
    });
}

void MainWindow::bringContentForward()
{
    m_contentWanted = true;
    // Keys typed before the new screen is in are meant for it, not for what has the keyboard now.
    if (m_content && m_content->swapPending() && !m_panel && !m_sheet)
        m_keyHold->start();
    // Once the new screen is in (ContentArea::swapped), and after the current event.
    QTimer::singleShot(0, this, &MainWindow::applyContentFocus);
}

void MainWindow::applyContentFocus()
{
    if (m_content && m_content->swapPending() && m_contentWanted && !m_panel && !m_sheet)
        return; // again once swapped
    if (!m_contentWanted || !m_content || m_panel || m_sheet || m_root->currentWidget() != m_frame) {
        m_keyHold->release();
        return;
    }
    m_contentWanted = false;
    const bool controls = m_section == AppSection::territory || m_section == AppSection::report;
    const bool content = (controls || sectionHasTopics()) && m_content->focusContent();
    if (!content) {
        setFocusArea(FocusArea::sidebar);
        m_sidebarForEmpty = !controls && !sectionHasTopics();
        if (m_sidebarForEmpty)
            sayEmptyState();
    } else if (!isActiveWindow())
        noteZone(FocusArea::content); // the content has the keys as soon as the window is active
    m_keyHold->release();
}

void MainWindow::sayEmptyState()
{
    // The keyboard is on the sidebar's row, which a reader says first; the screen beside it shows
    // only its empty state, said after it (the first run ending on an empty pile, a section's key
    // onto a section with nothing in it), once the window's arrival is told.
    const design::EmptyState *empty = m_content->emptyState();
    if (!empty || empty->content().title.isEmpty())
        return;
    const design::EmptyStateContent &shown = empty->content();
    design::Announcer::sayOnceQuiet(this, shown.message.isEmpty() ? shown.title : shown.title + u' ' + shown.message);
}

void MainWindow::focusInto(QWidget *content, OverlayLayer *layer)
{
    // A panel that takes the keyboard itself does so, Tab stop or not (the settings).
    if (content->focusPolicy() != Qt::NoFocus) {
        content->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (QWidget *w = content->nextInFocusChain(); w && w != content && content->isAncestorOf(w);
         w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(content) && w->isEnabled()) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // Nothing inside takes the keyboard: the layer does, so that Escape still closes.
    layer->setFocusPolicy(Qt::StrongFocus);
    layer->setFocus(Qt::OtherFocusReason);
}

void MainWindow::closePanel()
{
    m_context.commands.closePanels();
}

void MainWindow::refreshPanel()
{
    if (!m_panelLayer)
        return;
    const std::optional<Panel> wanted = m_context.ui.panel();
    if (wanted == m_panel)
        return;
    const bool opening = !m_panel;
    m_panel = wanted;
    if (!wanted) {
        m_panelLayer->dismiss();
        m_panelLayer->setFocusPolicy(Qt::NoFocus);
        m_toolbar->show();
        placeToolbar();
        restoreFocus(m_focusBeforePanel, m_widgetBeforePanel);
        return;
    }
    if (opening) {
        m_focusBeforePanel = m_zone;
        m_widgetBeforePanel = QApplication::focusWidget();
    }
    // While a panel is open the toolbar has neither the capture button nor the search field.
    m_toolbar->hide();
    placeToolbar();
    QWidget *panel = ScreenRegistry::panel(*wanted)(m_context, m_panelLayer);
    m_panelLayer->present(panel);
    if (m_sheetLayer->isPresenting())
        m_sheetLayer->raise();
    else
        focusInto(panel, m_panelLayer);
}

void MainWindow::refreshSheet()
{
    if (!m_sheetLayer)
        return;
    const std::optional<Sheet> wanted = m_context.ui.sheet();
    if (wanted == m_sheet)
        return;
    const bool opening = !m_sheet;
    m_sheet = wanted;
    if (!wanted) {
        m_sheetLayer->dismiss();
        m_sheetLayer->setFocusPolicy(Qt::NoFocus);
        restoreFocus(m_focusBeforeSheet, m_widgetBeforeSheet);
        return;
    }
    if (opening) {
        m_focusBeforeSheet = m_zone;
        m_widgetBeforeSheet = QApplication::focusWidget();
    }
    QWidget *sheet = ScreenRegistry::sheet(*wanted)(m_context, m_sheetLayer);
    m_sheetLayer->present(sheet);
    m_sheetLayer->raise();
    focusInto(sheet, m_sheetLayer);
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (!m_sidebar || modifiers != Qt::NoModifier) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // "?" (whichever key types it) shows the shortcuts; Ctrl+/ is the menu item's.
    if (app::menuKeys().actionFor(event->key(), event->modifiers(), event->text()) == app::MenuKey::shortcuts) {
        m_context.ui.openSheet(Sheet::shortcuts);
        event->accept();
        return;
    }
    if (m_panel || m_sheet) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    const std::optional<FocusArea> zone = focusArea();
    const std::optional<WindowKey> key = windowKeys().actionFor(event->key(), event->modifiers(), event->text());
    if (zone == FocusArea::sidebar && key == WindowKey::toContent) {
        if (sectionHasTopics())
            setFocusArea(FocusArea::content);
        event->accept();
        return;
    }
    if (zone == FocusArea::sidebar && key == WindowKey::expandFromSidebar) {
        const bool topicSection = m_section == AppSection::inbox || m_section == AppSection::program ||
            m_section == AppSection::reserve || m_section == AppSection::library;
        if (topicSection && sectionHasTopics()) {
            setFocusArea(FocusArea::content);
            m_context.ui.toggleExpanded();
            event->accept();
            return;
        }
    }
    if (zone == FocusArea::content && key == WindowKey::toSidebar) {
        setFocusArea(FocusArea::sidebar);
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::changeEvent(QEvent *event)
{
    // A notification may have left a section to show while the window was away.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        takeStoredSection();
    QMainWindow::changeEvent(event);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // Every key of the window passes here before it reaches the widget holding the keyboard.
    if (QWindow *window = windowHandle())
        window->installEventFilter(this);
    if (m_frame)
        drawPeriodsAhead();
    // The keyboard's place is settled before the first frame: the window comes on screen as it
    // stays, the inbox holding the keys (the sidebar, when there is nothing to sort), rather than
    // changing its look a moment after it appeared.
    if (!m_panel && !m_sheet && !m_zone && m_frame && m_root->currentWidget() == m_frame) {
        m_contentWanted = true;
        applyContentFocus();
    }
    // A window manager may still hand the keyboard elsewhere as the window settles. The toolbar
    // takes it only when the person asks (Ctrl+K already, a click): it keeps it.
    QTimer::singleShot(initialFocusDelayMs, this, [this] {
        QWidget *focus = QApplication::focusWidget();
        if (m_panel || m_sheet || (focus && m_toolbar && m_toolbar->isAncestorOf(focus)))
            return;
        if (!m_zone)
            bringContentForward();
        else if (isTextField(focus))
            setFocusArea(FocusArea::sidebar);
    });
}

void MainWindow::drawPeriodsAhead()
{
    // The report's period shows as the report's key comes: drawn for the first time (its labels'
    // glyphs made), it would weigh on the first frame of the fade into the report.
    QTimer::singleShot(drawAheadAfterMs, this, [this] {
        if (m_periods && !m_periods->isVisible())
            design::drawAhead(*m_periods);
    });
}

} // namespace pelko::ui::main
