#include "ui/main/ContentArea.h"

#include "ui/common/SectionScreen.h"

#include "agent/AgentEngine.h"
#include "app/AppContext.h"
#include "app/Commands.h"
#include "app/ReportFigures.h"
#include "app/TimeTicker.h"
#include "app/UiState.h"
#include "design/Banner.h"
#include "design/PictureMemory.h"
#include "design/TransitionEffect.h"
#include "design/Tween.h"
#include "model/Clock.h"
#include "model/Preferences.h"
#include "model/TopicList.h"
#include "model/TopicSearch.h"
#include "model/WholeListWait.h"
#include "model/file/TopicFileSync.h"
#include "platform/Motion.h"
#include "search/SearchEngine.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QUrl>

#include <utility>

namespace pelko::ui::main {

using app::AppSection;

namespace {

constexpr int kHeaderLeft = 32;
constexpr int kHeaderTop = 14;
constexpr int kHeaderTrailing = 8;
constexpr int kNarrowTrailing = 512;
constexpr int kBannerTop = 108;
constexpr int kToolbarGap = 16; // the least room between the header's first line and the toolbar

} // namespace

ContentArea::ContentArea(const app::AppContext &context, AppSection section, QWidget *parent)
    : QWidget(parent), m_context(context), m_section(section), m_stack(new SectionStack(context, this)),
      m_header(new SectionHeader(context, this)), m_bannerPresence(new design::Tween(
                                                      0.0, [this] { bannerMoved(); }, this)),
      m_fade(
          *this, context.design.motion, design::PictureMemory::forInterface(),
          [this] {
              return QList<QWidget *>{m_stack, m_header};
          },
          [this] { place(); })
{
    setObjectName(QStringLiteral("contentArea"));
    setFocusPolicy(Qt::StrongFocus);
    connect(m_stack, &SectionStack::screenMade, this, &ContentArea::screenMade);
    m_pending.setSingleShot(true);
    m_pending.setInterval(swapDelayMs);
    connect(&m_pending, &QTimer::timeout, this, &ContentArea::swap);

    const TopicList &topics = context.topics;
    connect(&topics, &TopicList::topicsChanged, this, [this] {
        evaluate();
        refreshHeader();
    });
    // The header's figures of every topic (the report's) follow the whole list when it comes in.
    WholeListWait::onArrival(topics, WholeListWait::everyTopic, this, [this] { refreshHeader(); });
    const TopicFileSync &topicFile = context.topicFile;
    connect(&topicFile, &TopicFileSync::saveErrorChanged, this, &ContentArea::refreshBanner);
    connect(&topicFile, &TopicFileSync::topicFileSetAside, this, [this] {
        evaluate();
        refreshBanner();
    });
    connect(&topicFile, &TopicFileSync::isDemoChanged, this, &ContentArea::refreshBanner);
    connect(&topicFile, &TopicFileSync::fileBeingWrittenChanged, this, &ContentArea::refreshBanner);
    connect(&topicFile, &TopicFileSync::isPreviewChanged, this, &ContentArea::refreshBanner);
    auto all = [this] {
        evaluate();
        refreshHeader();
        refreshBanner();
    };
    connect(&context.engine, &SearchEngine::phaseChanged, this, all);
    connect(&context.engine, &SearchEngine::lastSearchChanged, this, all);
    connect(&context.preferences, &Preferences::weeklyMinutesChanged, this, all);
    connect(&context.preferences, &Preferences::scheduleChanged, this, all);
    connect(&context.ticker, &app::TimeTicker::minute, this, all);
    connect(&context.ui, &app::UiState::queryChanged, this, [this] {
        keyMayHaveChanged();
        refreshHeader();
    });
    // A search that waited for its texts counts its topics once they are folded.
    connect(&context.searchIndex, &TopicSearchIndex::ready, this, [this] {
        if (shownSearch())
            refreshHeader();
    });
    connect(&context.ui, &app::UiState::reportPeriodChanged, this, &ContentArea::refreshHeader);
    connect(&context.ui, &app::UiState::reportOffsetChanged, this, &ContentArea::refreshHeader);
    // The report's figures computed on another thread come into its header when they land (on
    // the next turn: figures computed in place land while the header reads them).
    if (context.reportFigures)
        connect(context.reportFigures, &app::ReportFigures::landed, this, &ContentArea::refreshHeader,
                Qt::QueuedConnection);
    connect(&context.ui, &app::UiState::expandedChanged, this, &ContentArea::place);

    m_lastKey = changeKey();
    // First appearance: what is asked for now is shown at once.
    m_shownSection = m_section;
    m_shownSearch = app::UiState::hasQuery(context.ui.query());
    refreshBanner();
    evaluate();
    refreshHeader();
}

QString ContentArea::changeKey() const
{
    return app::Sections::rawValue(m_section) + QStringLiteral("·") +
        (app::UiState::hasQuery(m_context.ui.query()) ? QStringLiteral("true") : QStringLiteral("false"));
}

bool ContentArea::shownSearch() const
{
    return m_shownSearch.value_or(app::UiState::hasQuery(m_context.ui.query()));
}

SearchResults *ContentArea::searchResults() const
{
    return m_stack->searchResults();
}

std::optional<Topic> ContentArea::keyboardTopic() const
{
    auto *screen = qobject_cast<const common::SectionScreen *>(m_stack->shown());
    QWidget *focus = QApplication::focusWidget();
    if (!screen || !focus || !screen->isVisible() || (focus != screen && !screen->isAncestorOf(focus)))
        return std::nullopt;
    return screen->current();
}

design::EmptyState *ContentArea::emptyState() const
{
    return m_stack->emptyState();
}

void ContentArea::setSection(AppSection section)
{
    if (section == m_section)
        return;
    m_section = section;
    keyMayHaveChanged();
}

void ContentArea::setSidebarHidden(bool hidden)
{
    if (hidden == m_sidebarHidden)
        return;
    m_sidebarHidden = hidden;
    applyInsets();
    place();
}

void ContentArea::keyMayHaveChanged()
{
    const QString key = changeKey();
    if (key == m_lastKey)
        return;
    m_lastKey = key;
    // Fade out, down to a veil the screen on show is still seen through, and swap once the burst
    // of changes is over.
    m_pending.start();
    m_fade.out();
    emit fadingOut();
    // The screen to show is in by the swap, which only shows it.
    m_stack->prepare(m_section);
}

void ContentArea::swap()
{
    m_context.ui.setExpanded(false);
    m_shownSection = m_section;
    m_shownSearch = app::UiState::hasQuery(m_context.ui.query());
    ++m_swaps;
    evaluate();
    // Another section's header, not a change of this one's lines: it comes in with the content.
    replaceHeader();
    place();
    // The new content's first paint comes on a turn of its own, then the way back in (a key told
    // in between fades out again from there).
    m_fade.swapped();
    emit swapped();
}

void ContentArea::evaluate()
{
    // What the screens show may change: while the fade comes in their picture is drawn again.
    m_fade.layersChanged();
    const QPointer<QWidget> before = m_stack->shown();
    const bool hadKeyboard = m_stack->holdsKeyboard();
    // The area takes the keyboard when its screen has nothing to hold it: a screen reader names it
    // by the section it shows.
    setAccessibleName(app::Sections::title(shownSection()));
    m_stack->choose(shownSearch(), shownSection());
    applyInsets();
    place();
    // The screen holding the keyboard gave way (its section emptied, a search began or ended):
    // the main window gives the keyboard to what stands in its place.
    if (hadKeyboard && m_stack->shown() != before)
        emit screenReplaced(true);
}

HeaderContent ContentArea::headerContent() const
{
    if (shownSearch()) {
        const TopicQuery query = TopicQuery::parse(m_context.ui.query());
        return HeaderContent::forSearch(
            query.text,
            m_context.searchIndex.isReady() ? std::optional(m_context.searchIndex.count(query)) : std::nullopt);
    }
    return HeaderContent::forSection(shownSection(), m_context);
}

void ContentArea::refreshHeader()
{
    m_fade.layersChanged();
    m_header->setContent(headerContent());
}

void ContentArea::replaceHeader()
{
    m_header->setContent(headerContent(), false);
}

void ContentArea::refreshBanner()
{
    const TopicFileSync &file = m_context.topicFile;
    BannerChoice::Inputs in;
    in.saveError = file.saveError();
    in.topicFile = file.filePath();
    in.setAsidePath = file.setAsidePath() == m_setAsideClosed ? QString() : file.setAsidePath();
    in.setAsideReason = file.setAsideReason();
    in.conflictTitles = file.conflictTitles();
    in.fileBeingWritten = file.isFileBeingWritten();
    in.demo = file.isDemo();
    in.preview = file.isPreview();
    in.phase = m_context.engine.phase();
    in.isReady = [this](EngineAgent agent) { return m_context.agent.status(agent) == EngineAgent::Status::Ready; };
    in.lastSearch = m_context.engine.lastSearch();
    in.schedule = m_context.preferences.schedule();
    in.now = m_context.clock.now();
    const std::optional<BannerChoice> choice = BannerChoice::choose(in);
    if (choice == m_banner && (m_bannerView != nullptr) == choice.has_value())
        return;
    m_banner = choice;
    design::Banner *before = m_bannerView;
    m_bannerView = nullptr;
    // A banner that was still leaving gives way to what comes now.
    if (m_leavingBanner && (choice || before)) {
        retireBanner(m_leavingBanner);
        m_leavingBanner = nullptr;
    }
    if (before) {
        if (choice) {
            retireBanner(before); // one banner replaces another in place
        } else {
            // It leaves on the presence's move and goes at its end; it takes no more clicks.
            m_leavingBanner = before;
            before->setAttribute(Qt::WA_TransparentForMouseEvents);
            before->setObjectName(QStringLiteral("leavingBanner"));
        }
    }
    if (choice) {
        auto control = [this](const std::optional<BannerChoice::Control> &c) -> std::optional<design::Banner::Action> {
            if (!c)
                return std::nullopt;
            return design::Banner::Action{c->label, [this, does = c->does] { run(does); }};
        };
        m_bannerView = new design::Banner(
            m_context.design,
            choice->kind == BannerChoice::Kind::error ? design::Banner::Kind::Error : design::Banner::Kind::Info,
            choice->title, choice->message, control(choice->link), control(choice->action), this);
        m_bannerView->setObjectName(QStringLiteral("contentBanner"));
        m_bannerView->show();
        m_bannerView->raise();
    }
    // The first look of the area shows what is there at once; later a banner arriving or leaving
    // moves with the panel animation.
    const qreal presence = choice ? 1.0 : 0.0;
    if (m_bannerPresence->target().toReal() != presence) {
        const platform::Motion &motion = m_context.design.motion;
        m_bannerSlides = !motion.reduceMotion();
        if (isVisible())
            m_bannerPresence->animateTo(presence, motion.panel());
        else
            m_bannerPresence->setNow(presence);
    }
    bannerMoved();
    applyInsets();
    refreshHeader();
    place();
}

void ContentArea::run(BannerChoice::Does does)
{
    using Does = BannerChoice::Does;
    app::Commands &commands = m_context.commands;
    switch (does) {
    case Does::retrySave: commands.retrySave(); break;
    case Does::openFolder:
        if (m_banner && !m_banner->folder.isEmpty())
            QDesktopServices::openUrl(QUrl::fromLocalFile(m_banner->folder));
        break;
    case Does::forgetSetAside: m_setAsideClosed = m_context.topicFile.setAsidePath(); break;
    case Does::leaveDemo: commands.setDemo(false); break;
    case Does::dismissFailure: commands.dismissSearchFailure(); break;
    case Does::searchNow: commands.searchNow(); break;
    case Does::searchWith: {
        const std::optional<EngineAgent> other = m_banner ? m_banner->otherAgent : std::nullopt;
        commands.dismissSearchFailure();
        if (other)
            commands.searchWith(*other);
        break;
    }
    case Does::reconnect:
        commands.dismissSearchFailure();
        m_context.ui.setSettingsPane(app::SettingsPane::launch);
        m_context.ui.openPanel(app::Panel::settings);
        break;
    }
    refreshBanner();
}

design::ContentInsets ContentArea::insets() const
{
    return design::ContentInsets::of(m_banner.has_value(), m_sidebarHidden);
}

design::ContentInsets ContentArea::shownInsets() const
{
    design::ContentInsets shown = insets();
    const int without = design::ContentInsets::of(false, m_sidebarHidden).top;
    const int with = design::ContentInsets::of(true, m_sidebarHidden).top;
    shown.top = without + int(std::round((with - without) * std::clamp(m_bannerPresence->real(), 0.0, 1.0)));
    return shown;
}

design::Banner *ContentArea::leavingBanner() const
{
    return m_leavingBanner.data();
}

void ContentArea::retireBanner(design::Banner *banner)
{
    // It may be the one whose button is being clicked: it goes once that click returned.
    banner->hide();
    banner->setParent(nullptr);
    banner->deleteLater();
}

void ContentArea::bannerMoved()
{
    const qreal presence = m_bannerPresence->real();
    // The banner that left is gone once its move ended.
    if (m_leavingBanner && presence <= 0.0 && m_bannerPresence->target().toReal() <= 0.0) {
        retireBanner(m_leavingBanner);
        m_leavingBanner = nullptr;
    }
    if (design::Banner *banner = m_bannerView ? m_bannerView : m_leavingBanner.data())
        design::TransitionEffect::arrive(*banner, std::clamp(presence, 0.0, 1.0), 1.0);
    applyInsets();
    place();
}

bool ContentArea::narrowHeader() const
{
    if (shownSearch() || m_banner || m_context.ui.expanded())
        return false;
    const AppSection shown = shownSection();
    return shown == AppSection::program || shown == AppSection::reserve || shown == AppSection::library;
}

void ContentArea::applyInsets()
{
    m_stack->setInsets(shownInsets());
}

void ContentArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_fade.resized();
    place();
}

void ContentArea::setToolbarRect(const QRect &rect)
{
    if (rect == m_toolbarRect)
        return;
    m_toolbarRect = rect;
    place();
}

QRect ContentArea::kickerRect() const
{
    return {m_header->pos(),
            QSize(int(std::ceil(m_header->kickerWidth())), int(std::ceil(SectionHeader::kickerLineHeight())))};
}

void ContentArea::place()
{
    const int shift = m_sidebarHidden ? design::ContentInsets::hiddenSidebarShift : 0;
    const int slide = m_fade.slide();
    const QRect full(0, slide, width(), height());
    m_stack->place(full);
    const int trailing = narrowHeader() ? kNarrowTrailing : kHeaderTrailing;
    m_header->setGeometry(kHeaderLeft, kHeaderTop + shift + slide, std::max(0, width() - kHeaderLeft - trailing),
                          m_header->sizeHint().height());
    m_header->raise();
    const QRect kicker(m_header->pos(), QSize(m_header->width(), int(std::ceil(SectionHeader::kickerLineHeight()))));
    m_header->setKickerEnd(m_toolbarRect.intersects(kicker)
                               ? std::optional<qreal>(m_toolbarRect.left() - kToolbarGap - m_header->x())
                               : std::nullopt);
    m_fade.placeVeil();
    if (design::Banner *banner = m_bannerView ? m_bannerView : m_leavingBanner.data()) {
        const int bannerWidth = std::max(0, width() - kHeaderLeft - kHeaderTrailing);
        const int bannerHeight =
            banner->heightForWidth(bannerWidth) > 0 ? banner->heightForWidth(bannerWidth) : banner->sizeHint().height();
        // On its way in or out it comes from above the top edge (unless motion is reduced).
        const int top = kBannerTop + shift;
        const qreal away = 1.0 - std::clamp(m_bannerPresence->real(), 0.0, 1.0);
        const int lift = m_bannerSlides ? int(std::round(away * (top + bannerHeight))) : 0;
        banner->setGeometry(kHeaderLeft, top - lift, bannerWidth, bannerHeight);
        banner->raise();
    }
}

} // namespace pelko::ui::main
