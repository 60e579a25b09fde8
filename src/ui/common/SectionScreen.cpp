#include "ui/common/SectionScreen.h"

#include "app/AppContext.h"
#include "app/UiState.h"
#include "design/AccessibleRegion.h"
#include "design/ContentInsets.h"
#include "design/HiddenLayout.h"
#include "model/TopicList.h"
#include "model/WholeListWait.h"
#include "platform/FirstPicture.h"
#include "ui/common/topic/InboxNavigation.h"
#include "ui/common/topic/TopicListView.h"

#include <QAccessible>
#include <QEvent>

#include <utility>

namespace pelko::ui::common {

SectionScreen::SectionScreen(const app::AppContext &context, const app::TopicListModel::Query &query,
                             const QString &name, QWidget *parent, std::optional<qsizetype> inPlaceLimit)
    : QWidget(parent), m_context(context), m_model(new app::TopicListModel(context.topics, query, this, inPlaceLimit)),
      m_whole(new WholeListWait(context.topics, query.status, this))
{
    setObjectName(name);
    // A region of its own, named by its section (each screen sets its name), from its first
    // object on: a screen reader keeps what it learnt of an object, what holds it first.
    design::tellAsRegion(this);
    setFocusPolicy(Qt::StrongFocus);
    m_detailTimer.setSingleShot(true);
    m_detailTimer.setInterval(0);
    connect(&m_detailTimer, &QTimer::timeout, this, &SectionScreen::detailTurn);
    m_catchUpTimer.setSingleShot(true);
    m_catchUpTimer.setInterval(0);
    connect(&m_catchUpTimer, &QTimer::timeout, this, &SectionScreen::catchUp);
    m_layOutTimer.setSingleShot(true);
    m_layOutTimer.setInterval(0);
    connect(&m_layOutTimer, &QTimer::timeout, this, [this] {
        if (isVisible())
            return;
        // One turn each: started from this one, the next comes after the frames due meanwhile.
        if (makeDetailRest())
            m_layOutTimer.start();
        else
            design::layOutHidden(*this);
    });
    m_quietTimer.setSingleShot(true);
    connect(&m_quietTimer, &QTimer::timeout, this, [this] {
        if (isVisible() && m_detailShown)
            prepareAhead();
    });

    // The topic list tells each change once its queries, the screen's rows among them, are up to date.
    connect(&context.topics, &TopicList::topicsChanged, this, &SectionScreen::refreshOrPutOff);
    connect(&context.ui, &app::UiState::requestedTopicChanged, this, &SectionScreen::serveRequestedTopic);
    // A topic asked for before the rows came in is served once they are.
    connect(m_model, &app::TopicListModel::filled, this, &SectionScreen::serveRequestedTopic);
    // The whole list: the only wait of a screen. Its model, made first, was told first: it holds
    // the rows, or puts them in order on another thread and tells filled() (the waiting state
    // stays until then).
    m_waiting = m_whole->waiting();
    connect(m_whole, &WholeListWait::arrived, this, &SectionScreen::rowsCame);
    connect(m_model, &app::TopicListModel::filled, this, &SectionScreen::rowsCame);
}

const QList<Topic> &SectionScreen::topics() const
{
    return m_model->topics();
}

std::optional<Topic> SectionScreen::current() const
{
    const auto row = InboxNavigation::currentRow(topics(), m_selection);
    if (!row)
        return std::nullopt;
    return topics().at(*row);
}

bool SectionScreen::topicsIn() const
{
    return !m_whole->waiting();
}

bool SectionScreen::rowsIn() const
{
    return topicsIn() && m_model->isFilled();
}

bool SectionScreen::detailComing() const
{
    // Rows still on their way find the list at the width they are shown at.
    return !m_detailShown && (!rowsIn() || current().has_value());
}

void SectionScreen::start()
{
    serveRequestedTopic();
    refresh();
    rowsCame();
}

void SectionScreen::rowsCame()
{
    if (!rowsIn())
        return;
    if (std::exchange(m_waiting, false))
        topicsArrived();
    if (!m_detailShown)
        m_detailTimer.start();
    else
        refreshOrPutOff(); // rows put in order on another thread, after the detail came
}

void SectionScreen::detailTurn()
{
    if (!rowsIn() || m_detailShown)
        return;
    m_detailShown = true;
    // In place, as if made with the rows.
    m_behind = false;
    m_catchUpTimer.stop();
    showTopics(true, false);
    placeChildren();
    // What the next key needs comes at the turn after. A screen made ahead, still hidden, makes
    // what the detail left and lays out what it made on the turns after, not in the one it shows.
    if (isVisible())
        m_quietTimer.start(0);
    else
        m_layOutTimer.start();
}

void SectionScreen::refresh()
{
    m_behind = false;
    m_catchUpTimer.stop();
    // Hidden, nothing moves: the screen shows what it became.
    showTopics(m_detailShown, m_detailShown && isVisible());
    placeChildren();
    if (isVisible() && m_detailShown)
        m_quietTimer.start(quietTime());
}

void SectionScreen::refreshOrPutOff()
{
    if (m_deciding)
        return; // shown once the decision is over
    if (isVisible()) {
        refresh();
        return;
    }
    m_behind = true;
    m_catchUpTimer.start(hiddenCatchUpMs);
}

void SectionScreen::catchUpAhead()
{
    if (m_behind && !isVisible())
        m_catchUpTimer.start(0);
}

void SectionScreen::showOnceAfter(const std::function<void()> &decision)
{
    if (std::exchange(m_deciding, true)) {
        decision();
        return;
    }
    decision();
    m_deciding = false;
    refreshOrPutOff();
}

int SectionScreen::quietTime()
{
    return QAccessible::isActive() ? quietWithReaderMs : quietMs;
}

void SectionScreen::catchUp()
{
    // The detail's turn, still to come, shows the topics in place itself.
    if (!m_behind || m_detailTimer.isActive())
        return;
    refresh();
    if (!isVisible())
        m_layOutTimer.start();
}

void SectionScreen::startAfresh()
{
    m_selection.reset();
    scrollToTop();
    refreshOrPutOff();
}

void SectionScreen::takeKeyboard()
{
    if (isVisible())
        setFocus();
}

void SectionScreen::serveRequestedTopic()
{
    if (TopicListView::takeRequestedTopic(m_context.ui, *m_model, m_selection))
        refreshOrPutOff();
}

QRect SectionScreen::contentRect() const
{
    return rect().adjusted(leadingMargin, 0, -trailingMargin, -bottomMargin);
}

int SectionScreen::contentTop() const
{
    return design::ContentInsets::read(this).top;
}

bool SectionScreen::hasBanner() const
{
    return design::ContentInsets::read(this).hasBanner;
}

bool SectionScreen::event(QEvent *event)
{
    // The window is about to be drawn for the first time, before it shows: no frame to share
    // with the rows, so the detail is made now and the window maps with it.
    if (event->type() == platform::firstPictureEvent() && m_detailTimer.isActive()) {
        m_detailTimer.stop();
        // At its place in the window, as the picture will lay it out.
        design::layOutHidden(*window());
        detailTurn();
    }
    // The main window tells its screen where to start through "contentTop" and "hasBanner".
    if (event->type() == QEvent::DynamicPropertyChange) {
        const QByteArray name = static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName();
        if (name == design::ContentInsets::topProperty || name == design::ContentInsets::bannerProperty)
            placeChildren();
    }
    return QWidget::event(event);
}

void SectionScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeChildren();
}

void SectionScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Changes not caught up with while hidden are shown before the first frame.
    if (m_behind)
        refresh();
    else
        placeChildren();
    if (m_detailShown)
        m_quietTimer.start(quietTime());
}

} // namespace pelko::ui::common
