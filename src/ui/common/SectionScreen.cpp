#include "ui/common/SectionScreen.h"

#include "app/AppContext.h"
#include "app/UiState.h"
#include "design/ContentInsets.h"
#include "ui/common/topic/InboxNavigation.h"
#include "ui/common/topic/TopicList.h"

#include <QEvent>

namespace pelko::ui::common {

SectionScreen::SectionScreen(const app::AppContext &context, const app::TopicListModel::Query &query,
                             const QString &name, QWidget *parent, std::optional<qsizetype> inPlaceLimit)
    : QWidget(parent), m_context(context), m_model(new app::TopicListModel(context.store, query, this, inPlaceLimit))
{
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    connect(&context.ui, &app::UiState::requestedTopicChanged, this, &SectionScreen::serveRequestedTopic);
    // A topic asked for before the rows came in is served once they are.
    connect(m_model, &app::TopicListModel::filled, this, &SectionScreen::serveRequestedTopic);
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

void SectionScreen::start()
{
    serveRequestedTopic();
    refresh();
}

void SectionScreen::serveRequestedTopic()
{
    if (TopicList::takeRequestedTopic(m_context.ui, *m_model, m_selection))
        refresh();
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
    // The main window tells its screen where to start through "contentTop" and "hasBanner".
    if (event->type() == QEvent::DynamicPropertyChange)
        placeChildren();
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
    placeChildren();
}

} // namespace pelko::ui::common
