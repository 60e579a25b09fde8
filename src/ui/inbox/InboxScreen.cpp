#include "ui/inbox/InboxScreen.h"

#include "app/AppContext.h"
#include "app/AppSection.h"
#include "app/Commands.h"
#include "app/TopicListModel.h"
#include "app/UiState.h"
#include "design/AccessibleList.h"
#include "design/Announcer.h"
#include "design/Color.h"
#include "design/Metrics.h"
#include "design/MoreBelowHint.h"
#include "design/PictureFade.h"
#include "design/QuietPart.h"
#include "design/RoundedSurface.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "model/TopicList.h"
#include "platform/Motion.h"
#include "platform/StartupTrace.h"
#include "ui/common/topic/InboxNavigation.h"
#include "ui/common/topic/TopicListView.h"
#include "ui/common/topic/TriageCard.h"
#include "ui/common/topic/TriageHint.h"
#include "ui/inbox/DecisionGhost.h"
#include "ui/inbox/InboxKeys.h"
#include "ui/inbox/InboxRowDelegate.h"
#include "ui/inbox/TriageBar.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QListView>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace pelko::ui::inbox {

using namespace design;

namespace {

// The list pane's fill over the window colour, opaque. The list paints it too, so that its fading
// "more below" edge is a plain gradient into the pane rather than a picture of the whole list.
QColor paneFill(const QWidget &widget)
{
    const ColorScheme scheme = schemeOf(widget);
    QColor over = Theme::surfaceLow().in(scheme);
    const qreal alpha = over.alphaF();
    over.setAlphaF(1);
    return mixed(Theme::windowColor(scheme), over, alpha);
}

// Room around the card inside its slot for the card's shadow (blur 30, 20 down), never over the list.
const QMargins shadowRoom(InboxScreen::columnSpacing, 30, 30, 50);
constexpr int expandedBottom = 22;
constexpr int expandedSpacing = 8;

} // namespace

int InboxScreen::pulseMs(Decision decision, bool reduceMotion)
{
    return DecisionGhost::liftMs + Decisions::flightMs(decision, reduceMotion) * 85 / 100;
}

int InboxScreen::sequenceMs(Decision decision, bool reduceMotion)
{
    return pulseMs(decision, reduceMotion) + settleMs;
}

InboxScreen::InboxScreen(const app::AppContext &context, QWidget *parent)
    : common::SectionScreen(context, app::TopicListModel::inbox(), QStringLiteral("inboxScreen"), parent)
{
    // The screen holds the keyboard for its list: a screen reader names it by its section.
    setAccessibleName(app::Sections::title(app::AppSection::inbox));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MacShowFocusRect, false);

    // The list's pane paints its rounded ground itself, so that a picture of the pane carries it
    // when the pane fades out or in.
    m_pane = new RoundedSurface(24, paneFill, this);
    auto *paneLayout = new QVBoxLayout(m_pane);
    paneLayout->setContentsMargins(design::around(design::Space::item));
    auto *list = new common::TopicListView(context.design, m_model, QStringLiteral("inboxList"), m_pane);
    m_list = list;
    m_list->viewport()->setAutoFillBackground(true);
    paintPane();
    m_delegate = new InboxRowDelegate(
        context.design, *m_model, [this] { return hasFocus(); }, m_list);
    m_list->setItemDelegate(m_delegate);
    // Thousands of rows to sort: only the rows on show are measured before a frame.
    list->measureRowsWhenShown([this](int row) { return m_delegate->measure(row); });
    design::tellRowsByRealFocus(list, this);
    // The list scrolls to the row reached frame by frame: the row is what a reader says.
    design::keepSilentWhileAway(m_list->verticalScrollBar());
    paneLayout->addWidget(m_list);
    connect(list, &common::TopicListView::topicPressed, this, [this](const QUuid &id) {
        select(id);
        setFocus(Qt::MouseFocusReason);
    });

    m_slot = new QWidget(this);
    // The card is made again at each arrow: a screen reader hears the row reached, not the card.
    design::keepSilentWhileAway(m_slot);
    m_switch = new Tween(
        1.0, [this] { placeChildren(); }, this);
    m_scroll = new Tween(
        0, [this] { m_list->verticalScrollBar()->setValue(m_scroll->value().toInt()); }, this);
    m_bar = new TriageBar(context.design, this);
    connect(m_bar, &TriageBar::decided, this, &InboxScreen::decide);
    // Under the bar: the keyboard hint, or during the first triage its progress and the lesson
    // of the latest decision.
    m_hint = new common::TriageHint(context, fallbackHint(false), this);
    m_hint->setWraps(true);
    m_hint->installEventFilter(this);

    app::UiState &ui = context.ui;
    connect(&ui, &app::UiState::expandedChanged, this, &InboxScreen::switchLayout);

    m_count = m_model->rowCount();
    start();
}

InboxScreen::~InboxScreen()
{
    // A leaving card in flight finishes on its own: it is only a picture. Deleted with the window
    // it lies over (this screen, when it is one), it has no card of this screen to show.
    if (m_ghost)
        m_ghost->disconnect(this);
}

QListView *InboxScreen::list() const
{
    return m_list;
}

DecisionGhost *InboxScreen::ghost() const
{
    return m_ghost.data();
}

common::TriageHint *InboxScreen::hint() const
{
    return m_hint;
}

QString InboxScreen::fallbackHint(bool expanded)
{
    return inboxKeyHint(expanded);
}

void InboxScreen::select(const QUuid &id)
{
    m_selection = id;
    refresh();
}

void InboxScreen::moveSelection(int step)
{
    if (const auto id = common::InboxNavigation::moved(topics(), m_selection, step))
        select(*id);
}

void InboxScreen::decide(Decision decision)
{
    // The list as the person saw it when deciding (read before the topic list changes it; not copied,
    // which would make the list copy all its topics at its next change).
    const QList<Topic> &shown = topics();
    const auto row = common::InboxNavigation::currentRow(shown, m_selection);
    if (!row)
        return;
    const Topic topic = shown.at(*row);
    const std::optional<QUuid> next = common::InboxNavigation::nextAfterDecision(shown, topic.id);
    const bool reduce = m_context.design.motion.reduceMotion();

    // The decided card leaves as a picture; a card still leaving from an earlier decision goes at once.
    if (m_ghost) {
        // Its end would show the card waiting under it, which is the card leaving now.
        m_ghost->disconnect(this);
        delete m_ghost;
    }
    if (m_card && window()) {
        auto *ghost = new DecisionGhost(m_context.design, m_card, decision, window());
        m_ghost = ghost;
        m_card = nullptr;
        m_shownId.reset();
        // The next card comes out from under the leaving one as it flies off, fading in with it.
        connect(ghost, &DecisionGhost::phaseChanged, this, [this, decision](int phase) {
            if (phase < 2 || !m_card)
                return;
            m_card->show();
            const bool reduced = m_context.design.motion.reduceMotion();
            arrive(1.0, DecisionGhost::flightCurve(Decisions::flightMs(decision, reduced)));
        });
        connect(ghost, &QObject::destroyed, this, [this] {
            if (m_card)
                m_card->show();
        });
    }

    app::UiState &ui = m_context.ui;
    // The topic list first: the decision is made, whatever the picture does afterwards. What it
    // sets off (the next topic, the enlarged card closed after the last one) shows once, after it.
    showOnceAfter([&] {
        m_selection = next;
        m_context.commands.decide(topic.id, Decisions::target(decision));
        if (!next && ui.expanded()) {
            // The decided card stays in its place until its picture is taken: taken now, the place
            // changes with the layout.
            if (m_ghost)
                m_ghost->takePictureNow();
            ui.setExpanded(false);
        }
    });
    // Said once the next topic is on show: a screen reader hears the row reached, then the outcome.
    design::Announcer::say(this, Decisions::said(decision));

    // The rest of the sequence acts on shared state only, so it runs to its end even when the
    // main window replaces this screen by its empty state meanwhile.
    if (const auto section = Decisions::pulsed(decision))
        QTimer::singleShot(pulseMs(decision, reduce), &ui, [&ui, section = *section] { ui.pulse(section); });
    if (!next) {
        app::Commands &commands = m_context.commands;
        QTimer::singleShot(sequenceMs(decision, reduce), &commands, [&commands] { commands.offerCalibration(); });
    }
}

void InboxScreen::showTopics(bool detail, bool moves)
{
    m_delegate->recount();
    const std::optional<Topic> topic = current();
    const bool changedTopic = (topic ? std::optional<QUuid>(topic->id) : std::nullopt) != m_shownId;
    // The first card comes as it would have come with the rows: it neither grows in nor scrolls
    // the list.
    if (detail)
        showCard(topic, moves);
    syncList(changedTopic, moves);
    const qsizetype count = m_model->rowCount();
    if (count != m_count) {
        m_count = count;
        QTimer::singleShot(0, this, [this] { takeKeyboard(); });
    }
}

void InboxScreen::scrollToTop()
{
    m_list->scrollToTop();
}

void InboxScreen::prepareAhead()
{
    const QList<Topic> &list = topics();
    const auto row = common::InboxNavigation::currentRow(list, m_selection);
    const std::optional<QUuid> next =
        row ? common::InboxNavigation::nextAfterDecision(list, list.at(*row).id) : std::nullopt;
    const int nextRow = next ? m_model->rowOf(*next) : -1;
    if (nextRow < 0 || !isVisible()) {
        delete m_spare;
        return;
    }
    const Topic &topic = list.at(nextRow);
    const bool reading = m_context.ui.expanded();
    if (m_spare && m_spare->topic() == topic && m_spare->isReading() == reading)
        return;
    delete m_spare;
    // Made and laid out now, while nothing happens, so that it shows at once after the next key.
    m_spare = new common::TriageCard(m_context, topic, reading, m_slot);
    m_spare->hide();
    m_spare->setGeometry(cardRect());
    if (QLayout *layout = m_spare->layout())
        layout->activate();
}

common::TriageCard *InboxScreen::spare() const
{
    return m_spare.data();
}

common::TriageCard *InboxScreen::takeSpare(const Topic &topic, bool reading)
{
    if (!m_spare || !(m_spare->topic() == topic) || m_spare->isReading() != reading)
        return nullptr;
    common::TriageCard *card = m_spare;
    m_spare = nullptr;
    return card;
}

void InboxScreen::syncList(bool scroll, bool animated)
{
    const auto row = common::InboxNavigation::currentRow(topics(), m_selection);
    QItemSelectionModel *selection = m_list->selectionModel();
    if (!row) {
        m_delegate->setCurrent(std::nullopt, false);
        selection->clear();
        return;
    }
    // The row taking the selection fades into its selected look as the previous one fades out.
    m_delegate->setCurrent(topics().at(*row).id, isVisible());
    const QModelIndex index = m_model->index(int(*row));
    if (selection->currentIndex() != index || !selection->isSelected(index))
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    // The list follows the topic on show whenever it changes; at once (or once the screen shows)
    // when the card does not move either.
    if (scroll && animated)
        scrollListTo(index);
    else if (scroll)
        m_list->bringClearOfFade(index);
}

void InboxScreen::scrollListTo(const QModelIndex &index)
{
    // The least scrolling that brings the row into view whole, clear of the fade at the bottom,
    // animated like a selection.
    // Measured with the rows around it first: the rows a list has not shown stand at a guess.
    m_list->measureAround(index);
    QScrollBar *bar = m_list->verticalScrollBar();
    const int from = bar->value();
    m_scroll->setNow(from);
    const int to = design::MoreBelowHint::clearValue(m_list, m_list->visualRect(index));
    if (to == from)
        return;
    m_scroll->animateTo(to, m_context.design.motion.control());
}

void InboxScreen::arrive(qreal hiddenScale, const platform::MotionCurve &curve)
{
    // The card holds a scroll area over an opaque body: it comes as a picture of itself (with its
    // shadow), the live card showing at the end. An arrival still running gives way to this one.
    if (PictureFade::arriving(m_slot))
        PictureFade::setShown(m_slot, false);
    m_slot->show();
    if (m_card)
        PictureFade::in(m_slot, this, curve, hiddenScale);
}

PictureFade *InboxScreen::cardArrival() const
{
    return PictureFade::arriving(m_slot);
}

qreal InboxScreen::cardOpacity() const
{
    if (const PictureFade *fade = cardArrival())
        return fade->opacity();
    return m_card && m_card->isVisible() ? 1.0 : 0.0;
}

qreal InboxScreen::cardScale() const
{
    const PictureFade *fade = cardArrival();
    return fade ? fade->scale() : 1.0;
}

bool InboxScreen::isMoving() const
{
    return cardArrival() || paneFade() || m_switch->running() || m_scroll->running() || m_delegate->isMoving();
}

void InboxScreen::switchLayout()
{
    // A hidden screen takes the other layout on its turn, at once.
    if (!isVisible()) {
        m_switch->setNow(1.0);
        refreshOrPutOff();
        return;
    }
    // Where the card, the bar and the hint are now (perhaps half-way through another switch).
    const Layout from{m_pane->geometry(), m_slot->geometry().marginsRemoved(shadowRoom), m_bar->geometry(),
                      m_hint->geometry()};
    const bool moves = isVisible() && m_card;
    const bool paneWasShown = m_pane->isVisible() || PictureFade::arriving(m_pane);
    // The list pane fades as a picture of itself (its scroll area would come out dark under a
    // graphics effect): the picture of the pane leaving is taken while it is still on show.
    if (moves && paneWasShown && m_context.ui.expanded())
        PictureFade::out(m_pane, this, m_context.design.motion.panel());
    refreshOrPutOff(); // the card is made again in the other mode (after a decision under way)
    takeKeyboard();
    const bool shown = isVisible() && m_card;
    if (shown && !paneWasShown && m_pane->isVisible())
        PictureFade::in(m_pane, this, m_context.design.motion.panel());
    if (!shown) {
        m_switch->setNow(1.0);
        placeChildren();
        return;
    }
    const bool reduced = m_context.design.motion.reduceMotion();
    if (reduced) {
        // Nothing moves: the other layout fades in.
        m_switch->setNow(1.0);
        placeChildren();
        arrive(1.0, m_context.design.motion.panel());
        return;
    }
    // The card and the bar move and resize to their places in the other layout, the list fades.
    m_switchFrom = from;
    m_switch->setNow(0.0);
    m_switch->animateTo(1.0, m_context.design.motion.panel());
}

QRect InboxScreen::cardRect() const
{
    return m_slot->rect().marginsRemoved(shadowRoom);
}

PictureFade *InboxScreen::paneFade() const
{
    const auto fades = findChildren<PictureFade *>(Qt::FindDirectChildrenOnly);
    for (PictureFade *fade : fades)
        if (!fade->isHidden() && fade->view() == m_pane)
            return fade;
    return nullptr;
}

qreal InboxScreen::paneOpacity() const
{
    if (const PictureFade *fade = paneFade())
        return fade->opacity();
    return m_pane->isVisible() ? 1.0 : 0.0;
}

void InboxScreen::showCard(const std::optional<Topic> &topic, bool moves)
{
    const bool reading = m_context.ui.expanded();
    if (topic && m_card && m_shownId == topic->id && m_card->topic() == *topic && m_card->isReading() == reading)
        return;
    const std::optional<QUuid> before = m_shownId;
    if (m_card) {
        m_card->hide();
        m_card->deleteLater();
        m_card = nullptr;
    }
    m_shownId.reset();
    m_bar->setVisible(topic.has_value());
    if (!topic) {
        placeChildren();
        return;
    }
    m_card = takeSpare(*topic, reading);
    if (!m_card)
        m_card = new common::TriageCard(m_context, *topic, reading, m_slot);
    m_shownId = topic->id;
    m_card->setGeometry(cardRect());
    // Under a card still lifting, the next card waits until the flight starts.
    const bool underGhost = m_ghost && m_ghost->phase() < 2;
    m_card->setVisible(!underGhost);
    placeChildren();
    // Another topic's card grows in from 97 % as it fades in (only fades with reduced motion).
    // The same topic made again (another mode, new data) stays as it is.
    if (moves && !underGhost && before != topic->id) {
        const bool reduced = m_context.design.motion.reduceMotion();
        arrive(reduced ? 1.0 : cardHiddenScale, m_context.design.motion.control());
    }
}

void InboxScreen::paintPane()
{
    QPalette palette = m_list->viewport()->palette();
    palette.setColor(QPalette::Base, paneFill(*this));
    palette.setColor(QPalette::Window, paneFill(*this));
    m_list->viewport()->setPalette(palette);
}

void InboxScreen::showEvent(QShowEvent *event)
{
    common::SectionScreen::showEvent(event);
    // The first triage starts the first time the inbox is shown (a kept screen may be made
    // before).
    m_context.commands.startFirstTriage();
}

void InboxScreen::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        paintPane();
}

bool InboxScreen::eventFilter(QObject *watched, QEvent *event)
{
    // The hint line changed its length (a new lesson, the first triage ending).
    if (watched == m_hint && event->type() == QEvent::LayoutRequest)
        placeChildren();
    return QWidget::eventFilter(watched, event);
}

InboxScreen::Layout InboxScreen::Layout::between(const Layout &from, const Layout &to, qreal t)
{
    const auto mix = [t](const QRect &a, const QRect &b) {
        const auto at = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
        return QRect(at(a.x(), b.x()), at(a.y(), b.y()), at(a.width(), b.width()), at(a.height(), b.height()));
    };
    return {mix(from.pane, to.pane), mix(from.slot, to.slot), mix(from.bar, to.bar), mix(from.hint, to.hint)};
}

InboxScreen::Layout InboxScreen::layoutFor(bool expanded) const
{
    const QRect content = contentRect();
    const int top = contentTop();
    const QSize barSize = m_bar->sizeHint();
    const bool withCard = m_card || detailComing();
    const int hintWidth = m_hint->sizeHint().width();
    Layout layout;
    // The list keeps its place in both layouts; it is only hidden under the enlarged card.
    const int cardWidth = withCard ? std::clamp(content.width() - columnSpacing - minimumList, 0, maximumCard) : 0;
    const int paneWidth = withCard ? content.width() - columnSpacing - cardWidth : content.width();
    layout.pane = QRect(content.left(), content.top() + top, paneWidth, content.height() - top);
    if (expanded) {
        layout.slot = QRect(content.left(), content.top() + top, content.width(), content.height() - top);
        const int width = std::min(hintWidth, content.width());
        const int height = m_hint->heightForWidth(width);
        const int hintTop = content.bottom() - expandedBottom - height;
        layout.hint = QRect(content.center().x() - width / 2, hintTop, width, height);
        layout.bar = QRect(content.center().x() - barSize.width() / 2, hintTop - expandedSpacing - barSize.height(),
                           barSize.width(), barSize.height());
        return layout;
    }
    const int columnLeft = content.left() + paneWidth + columnSpacing;
    const int columnTop = content.top() + (hasBanner() ? top : cardTopWithoutBanner);
    // The keyboard hint no wider than the bar above it: a longer one wraps onto another line. (The
    // first triage's capsule keeps the card's width for its lesson.)
    const int room = m_hint->showsProgress() ? cardWidth : std::min(cardWidth, barSize.width());
    const int width = std::min(hintWidth, room);
    const int height = m_hint->heightForWidth(width);
    const int hintTop = content.bottom() - height;
    const int barTop = hintTop - cardSpacing - barSize.height();
    layout.slot = QRect(columnLeft, columnTop, cardWidth, std::max(0, barTop - cardSpacing - columnTop));
    layout.bar = QRect(columnLeft + (cardWidth - barSize.width()) / 2, barTop, barSize.width(), barSize.height());
    layout.hint = QRect(columnLeft + (cardWidth - width) / 2, hintTop, width, height);
    return layout;
}

void InboxScreen::placeChildren()
{
    const bool expanded = m_context.ui.expanded() && m_card;
    m_hint->setFallback(fallbackHint(expanded));
    Layout layout = layoutFor(expanded);
    // Switching layouts: the card, the bar and the hint move between their two places.
    if (m_switchFrom && m_switch->real() < 1.0)
        layout = Layout::between(*m_switchFrom, layout, m_switch->real());
    else
        m_switchFrom.reset();
    m_pane->setGeometry(layout.pane);
    // Hidden under the enlarged card; coming back, it shows once its picture arrived.
    PictureFade::setShown(m_pane, !expanded);
    m_slot->setGeometry(layout.slot.marginsAdded(shadowRoom));
    m_bar->setGeometry(layout.bar);
    m_hint->setGeometry(layout.hint);
    m_hint->setVisible(m_card != nullptr);
    if (m_card)
        m_card->setGeometry(cardRect());
    m_slot->raise();
    m_bar->raise();
    m_hint->raise();
    update();
}

void InboxScreen::paintEvent(QPaintEvent *)
{
    // The pane paints its own ground.
    if (m_pane->isVisible() && m_model->rowCount() > 0)
        platform::tracePainted("inbox", m_model->rowCount());
}

void InboxScreen::keyPressEvent(QKeyEvent *event)
{
    const auto action = inboxActionFor(event->key(), event->modifiers(), event->text());
    if (!action) {
        event->ignore();
        return;
    }
    app::UiState &ui = m_context.ui;
    switch (*action) {
    case InboxAction::toSidebar:
        // The main window gives the keyboard to the sidebar.
        event->ignore();
        return;
    case InboxAction::up: moveSelection(-1); break;
    case InboxAction::down: moveSelection(1); break;
    case InboxAction::toggleExpanded: ui.toggleExpanded(); break;
    case InboxAction::collapse:
        if (!ui.expanded()) {
            event->ignore();
            return;
        }
        ui.setExpanded(false);
        break;
    case InboxAction::pageUp:
    case InboxAction::pageDown:
        if (!m_card) {
            event->ignore();
            return;
        }
        m_card->turnPage(*action == InboxAction::pageDown ? 1 : -1);
        break;
    case InboxAction::keep:
    case InboxAction::later:
    case InboxAction::dismiss:
        if (!current()) {
            event->ignore();
            return;
        }
        decide(*decisionOf(*action));
        break;
    }
    event->accept();
}

} // namespace pelko::ui::inbox
