#include "ui/inbox/InboxScreen.h"

#include "app/AppContext.h"
#include "app/Commands.h"
#include "app/TopicListModel.h"
#include "app/UiState.h"
#include "design/ContentInsets.h"
#include "design/MoreBelowHint.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "judging/Calibration.h"
#include "model/Clock.h"
#include "model/Preferences.h"
#include "model/TopicStore.h"
#include "platform/Motion.h"
#include "ui/inbox/DecisionGhost.h"
#include "ui/inbox/InboxKeys.h"
#include "ui/inbox/InboxNavigation.h"
#include "ui/inbox/InboxRowDelegate.h"
#include "ui/inbox/TriageBar.h"
#include "ui/inbox/TriageCard.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace pelko::ui::inbox {

using namespace design;

namespace {

constexpr int hintHeight = 18;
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
    : QWidget(parent), m_context(context), m_model(new app::TopicListModel(context.store, app::TopicListModel::inbox(), this))
{
    setObjectName(QStringLiteral("inboxScreen"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MacShowFocusRect, false);

    m_pane = new QWidget(this);
    auto *paneLayout = new QVBoxLayout(m_pane);
    paneLayout->setContentsMargins(8, 8, 8, 8);
    m_list = new QListView(m_pane);
    m_list->setObjectName(QStringLiteral("inboxList"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setMouseTracking(true);
    m_list->setSpacing(1);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setAutoFillBackground(false);
    m_list->setModel(m_model);
    m_delegate = new InboxRowDelegate(context.design, *m_model, [this] { return hasFocus(); }, m_list);
    m_list->setItemDelegate(m_delegate);
    paneLayout->addWidget(m_list);
    MoreBelowHint::attach(context.design, m_list);
    connect(m_list, &QAbstractItemView::pressed, this, [this](const QModelIndex &index) {
        if (const Topic *topic = m_model->topicAt(index.row()))
            select(topic->id);
        setFocus(Qt::MouseFocusReason);
    });

    m_slot = new QWidget(this);
    m_bar = new TriageBar(context.design, this);
    connect(m_bar, &TriageBar::decided, this, &InboxScreen::decide);
    m_hint = new QLabel(this);
    m_hint->setTextFormat(Qt::PlainText);
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setFont(Theme::systemFont(12));
    m_hint->setForegroundRole(QPalette::PlaceholderText);

    // Every change of the inbox (a decision, an undo, a search adding topics) arrives row by row.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &InboxScreen::refresh);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &InboxScreen::refresh);
    connect(m_model, &QAbstractItemModel::rowsMoved, this, &InboxScreen::refresh);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &InboxScreen::refresh);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &InboxScreen::refresh);
    connect(m_model, &QAbstractItemModel::modelReset, this, &InboxScreen::refresh);

    app::UiState &ui = context.ui;
    connect(&ui, &app::UiState::expandedChanged, this, [this] {
        m_shownId.reset(); // the card is made again in the other mode
        refresh();
        placeChildren();
        setFocus();
    });
    connect(&ui, &app::UiState::requestedTopicChanged, this, &InboxScreen::serveRequestedTopic);
    connect(&ui, &app::UiState::calibrationNoteChanged, this, &InboxScreen::updateHint);
    connect(&context.preferences, &Preferences::calibratedChanged, this, &InboxScreen::updateHint);
    connect(&context.preferences, &Preferences::calibrationStartChanged, this, &InboxScreen::updateHint);

    // The first triage starts the first time the inbox is shown.
    Preferences &preferences = context.preferences;
    if (!preferences.calibrated() && !preferences.calibrationStart())
        preferences.setCalibrationStart(context.clock.now());

    m_count = m_model->rowCount();
    serveRequestedTopic();
    refresh();
    updateHint();
}

InboxScreen::~InboxScreen()
{
    // A leaving card in flight finishes on its own: it is only a picture.
}

const QList<Topic> &InboxScreen::topics() const
{
    return m_model->topics();
}

std::optional<Topic> InboxScreen::current() const
{
    const auto row = InboxNavigation::currentRow(topics(), m_selection);
    if (!row)
        return std::nullopt;
    return topics().at(*row);
}

DecisionGhost *InboxScreen::ghost() const
{
    return m_ghost.data();
}

QString InboxScreen::hintText() const
{
    return m_hint->text();
}

void InboxScreen::updateHint()
{
    const Preferences &preferences = m_context.preferences;
    QString text;
    if (!preferences.calibrated() && preferences.calibrationStart()) {
        text = tr("Premier tri : chaque décision apprend au pelko ce qui compte pour toi.");
        if (const auto note = m_context.ui.calibrationNote())
            text += QStringLiteral("  ") + tr("Noté : %1").arg(*note);
    } else if (m_context.ui.expanded()) {
        text = tr("Espace ou Échap pour réduire · après une décision, le sujet suivant s’affiche");
    } else {
        text = tr("↑ ↓ pour naviguer · Espace pour agrandir · Ctrl+Z pour annuler");
    }
    m_hint->setText(text);
}

void InboxScreen::select(const QUuid &id)
{
    m_selection = id;
    refresh();
}

void InboxScreen::moveSelection(int step)
{
    if (const auto id = InboxNavigation::moved(topics(), m_selection, step))
        select(*id);
}

void InboxScreen::decide(Decision decision)
{
    const QList<Topic> shown = topics(); // the list as the person saw it when deciding
    const auto row = InboxNavigation::currentRow(shown, m_selection);
    if (!row)
        return;
    const Topic topic = shown.at(*row);
    const std::optional<QUuid> next = InboxNavigation::nextAfterDecision(shown, topic.id);
    const bool reduce = m_context.design.motion.reduceMotion();

    // The decided card leaves as a picture; a card still leaving from an earlier decision goes at once.
    if (m_ghost)
        delete m_ghost;
    if (m_card && window()) {
        auto *ghost = new DecisionGhost(m_context.design, m_card, decision, window());
        m_ghost = ghost;
        m_card = nullptr;
        m_shownId.reset();
        connect(ghost, &DecisionGhost::phaseChanged, this, [this](int phase) {
            if (phase >= 2 && m_card)
                m_card->show();
        });
        connect(ghost, &QObject::destroyed, this, [this] {
            if (m_card)
                m_card->show();
        });
    }

    app::UiState &ui = m_context.ui;
    const TopicStatus target = Decisions::target(decision);
    if (!m_context.preferences.calibrated())
        ui.setCalibrationNote(Calibration::hint(topic, target));

    // The store first: the decision is made, whatever the picture does afterwards.
    m_selection = next;
    m_context.commands.triage(topic.id, target);
    if (!next && ui.expanded())
        ui.setExpanded(false);

    // The rest of the sequence acts on shared state only, so it runs to its end even when the
    // main window replaces this screen by its empty state meanwhile.
    const app::AppContext &context = m_context;
    if (const auto section = Decisions::pulsed(decision))
        QTimer::singleShot(pulseMs(decision, reduce), &ui, [&ui, section = *section] { ui.pulse(section); });
    if (!next) {
        QTimer::singleShot(sequenceMs(decision, reduce), &ui, [&context] {
            const Preferences &preferences = context.preferences;
            if (preferences.calibrated() || !preferences.calibrationStart() || !context.store.inbox().isEmpty())
                return;
            context.ui.setCalibrationNote(std::nullopt);
            context.ui.setShowCalibration(true);
        });
    }
}

void InboxScreen::refresh()
{
    m_delegate->recount();
    const std::optional<Topic> topic = current();
    const bool changedTopic = (topic ? std::optional<QUuid>(topic->id) : std::nullopt) != m_shownId;
    showCard(topic);
    syncList(changedTopic);
    const qsizetype count = m_model->rowCount();
    if (count != m_count) {
        m_count = count;
        QTimer::singleShot(0, this, [this] { setFocus(); });
    }
}

void InboxScreen::syncList(bool scroll)
{
    const auto row = InboxNavigation::currentRow(topics(), m_selection);
    QItemSelectionModel *selection = m_list->selectionModel();
    if (!row) {
        selection->clear();
        return;
    }
    const QModelIndex index = m_model->index(int(*row));
    if (selection->currentIndex() != index || !selection->isSelected(index))
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    if (scroll && isVisible())
        m_list->scrollTo(index);
}

void InboxScreen::showCard(const std::optional<Topic> &topic)
{
    const bool reading = m_context.ui.expanded();
    if (topic && m_card && m_shownId == topic->id && m_card->topic() == *topic && m_card->isReading() == reading)
        return;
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
    m_card = new TriageCard(m_context, *topic, reading, m_slot);
    m_shownId = topic->id;
    m_card->setGeometry(m_slot->rect());
    // Under a card still lifting, the next card waits until the flight starts.
    m_card->setVisible(!m_ghost || m_ghost->phase() >= 2);
    placeChildren();
}

void InboxScreen::serveRequestedTopic()
{
    const auto requested = m_context.ui.requestedTopic();
    if (!requested || m_model->rowOf(*requested) < 0)
        return;
    m_selection = *requested;
    m_context.ui.setRequestedTopic(std::nullopt);
    refresh();
}

int InboxScreen::contentTop() const
{
    return ContentInsets::read(this).top;
}

bool InboxScreen::hasBanner() const
{
    return ContentInsets::read(this).hasBanner;
}

bool InboxScreen::event(QEvent *event)
{
    // The main window tells its screen where to start through "contentTop" and "hasBanner".
    if (event->type() == QEvent::DynamicPropertyChange)
        placeChildren();
    return QWidget::event(event);
}

void InboxScreen::placeChildren()
{
    const QRect content = rect().adjusted(leadingMargin, 0, -trailingMargin, -bottomMargin);
    const int top = contentTop();
    const QSize barSize = m_bar->sizeHint();
    const bool expanded = m_context.ui.expanded() && m_card;
    updateHint();
    if (expanded) {
        m_pane->hide();
        const QRect slot(content.left(), content.top() + top, content.width(), content.height() - top);
        m_slot->setGeometry(slot);
        const int hintTop = content.bottom() - expandedBottom - hintHeight;
        m_hint->setGeometry(content.left(), hintTop, content.width(), hintHeight);
        m_bar->setGeometry(content.center().x() - barSize.width() / 2, hintTop - expandedSpacing - barSize.height(), barSize.width(),
                           barSize.height());
    } else {
        m_pane->show();
        const bool withCard = m_card != nullptr;
        const int cardWidth = withCard ? std::clamp(content.width() - columnSpacing - minimumList, 0, maximumCard) : 0;
        const int paneWidth = withCard ? content.width() - columnSpacing - cardWidth : content.width();
        m_pane->setGeometry(content.left(), content.top() + top, paneWidth, content.height() - top);
        const int columnLeft = content.left() + paneWidth + columnSpacing;
        const int columnTop = content.top() + (hasBanner() ? top : cardTopWithoutBanner);
        const int hintTop = content.bottom() - hintHeight;
        const int barTop = hintTop - cardSpacing - barSize.height();
        m_slot->setGeometry(columnLeft, columnTop, cardWidth, std::max(0, barTop - cardSpacing - columnTop));
        m_bar->setGeometry(columnLeft + (cardWidth - barSize.width()) / 2, barTop, barSize.width(), barSize.height());
        m_hint->setGeometry(columnLeft, hintTop, cardWidth, hintHeight);
        m_hint->setVisible(withCard);
    }
    if (m_card)
        m_card->setGeometry(m_slot->rect());
    m_slot->raise();
    m_bar->raise();
    m_hint->raise();
    update();
}

void InboxScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeChildren();
}

void InboxScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    placeChildren();
    QTimer::singleShot(0, this, [this] {
        if (!window() || !window()->focusWidget() || window()->focusWidget() == this)
            setFocus();
    });
}

void InboxScreen::paintEvent(QPaintEvent *)
{
    if (!m_pane->isVisible())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(continuousRoundedRect(m_pane->geometry(), 24), Theme::surfaceLow().in(*this));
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
    case InboxAction::keep:
    case InboxAction::later:
    case InboxAction::dismiss:
        if (!current()) {
            event->ignore();
            return;
        }
        decide(*action == InboxAction::keep ? Decision::keep : *action == InboxAction::later ? Decision::later : Decision::dismiss);
        break;
    }
    event->accept();
}

} // namespace pelko::ui::inbox
