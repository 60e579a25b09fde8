#include "ui/common/topic/TopicInspector.h"

#include "app/AppContext.h"
#include "app/Commands.h"
#include "design/HiddenLayout.h"
#include "design/InlineMarkdown.h"
#include "design/Inset.h"
#include "design/Metrics.h"
#include "design/MoreBelowHint.h"
#include "design/ParagraphTexts.h"
#include "design/SlimScrollBar.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "judging/BriefWriter.h"
#include "model/TopicList.h"
#include "ui/common/brief/BriefParts.h"
#include "ui/common/brief/BriefPending.h"
#include "ui/common/brief/BriefView.h"
#include "ui/common/topic/CardBackground.h"
#include "ui/common/topic/SourceList.h"
#include "ui/common/topic/TopicHeader.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <utility>

namespace pelko::ui::common {

using namespace design;

namespace {

// The last pixels of the scroll area fade into the card, whether or not more lies below.
class BottomFade : public QWidget {
public:
    explicit BottomFade(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFixedHeight(TopicInspector::fadeHeight);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QColor card = CardBackground::opaqueFill(*this);
        QColor clear = card;
        clear.setAlphaF(0);
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, clear);
        gradient.setColorAt(1, card);
        painter.fillRect(rect(), gradient);
    }
};

MarkdownText *markdown(const Environment &env, const QString &text, const design::TextStyle &style,
                       const DynamicColor &color, qreal lineSpacing)
{
    auto *label = new MarkdownText(env, text, style, color);
    label->setLineSpacing(lineSpacing);
    return label;
}

} // namespace

TopicInspector::Body TopicInspector::bodyFor(const Topic &topic, bool failed)
{
    if (topic.brief)
        return Body::brief;
    if (topic.status == TopicStatus::program)
        return failed ? Body::failed : Body::writing;
    return Body::summary;
}

TopicInspector::TopicInspector(const app::AppContext &context, const QUuid &id, std::optional<QString> kicker,
                               QWidget *parent)
    : QWidget(parent), m_context(context), m_id(id), m_kicker(std::move(kicker))
{
    setAttribute(Qt::WA_StyledBackground, false);
    // Its texts (the topic's, the brief's, the brief being written or failing) are read as the
    // person goes through the panel, not with the section's name each time the keyboard comes
    // back to the list beside it.
    design::tellTextsAsParagraphs(this);
    auto *panel = new QVBoxLayout(this);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(0);
    m_divider = new Hairline(this);
    m_actionArea = new QWidget(this);
    auto *actions = new QVBoxLayout(m_actionArea);
    actions->setContentsMargins(actionPadding, actionPadding, actionPadding, actionPadding);
    actions->setSpacing(0);
    makeScrollArea();
    panel->addSpacing(design::Space::item);
    panel->addWidget(m_divider);
    panel->addWidget(m_actionArea);
    m_actionArea->hide();
    CardBackground::attachShadow(this);

    connect(&context.topics, &pelko::TopicList::topicsUpdated, this, [this](const TopicChange &change) {
        if (change.reloaded || change.changed.contains(m_id) || change.added.contains(m_id) ||
            change.removed.contains(m_id))
            refresh();
    });
    connect(&context.briefs, &BriefWriter::failedChanged, this, [this] {
        if (m_body == Body::writing || m_body == Body::failed)
            refresh();
    });
    refresh();
}

void TopicInspector::makeScrollArea()
{
    auto *panel = static_cast<QVBoxLayout *>(layout());
    QScrollArea *old = m_scroll;
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("inspectorScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->setVerticalScrollBar(new design::SlimScrollBar(m_scroll));
    CardBackground::fillViewport(m_scroll->viewport(), *this);
    MoreBelowHint::attach(m_context.design, m_scroll);
    m_fade = new BottomFade(m_scroll);
    // The fade follows the viewport, which the scroll area sets after its own resize (and again
    // when a scroll bar comes or goes).
    m_scroll->viewport()->installEventFilter(this);
    if (old) {
        const int at = panel->indexOf(old);
        panel->insertWidget(at, m_scroll, 1);
        old->hide();
        old->deleteLater();
    } else {
        panel->insertWidget(m_header ? 1 : 0, m_scroll, 1);
    }
}

void TopicInspector::setTopicId(const QUuid &id)
{
    if (id == m_id)
        return;
    m_id = id;
    refresh();
}

void TopicInspector::setKicker(std::optional<QString> kicker)
{
    if (kicker == m_kicker)
        return;
    m_kicker = std::move(kicker);
    if (!m_header)
        return;
    // The header takes its kicker when made: made anew in its place, the body left as it is.
    m_header->hide();
    m_header->deleteLater();
    m_header = nullptr;
    if (m_topic)
        makeHeader(*m_topic);
}

void TopicInspector::makeHeader(const Topic &topic)
{
    m_header = new TopicHeader(m_context.design, m_context.pictures, topic, m_kicker, true, this);
    m_header->setTopCornerRadius(CardBackground::cornerRadius);
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, m_header);
}

void TopicInspector::setActions(QWidget *actions)
{
    if (m_actions == actions)
        return;
    delete m_actions;
    m_actions = actions;
    if (actions) {
        actions->setParent(m_actionArea);
        m_actionArea->layout()->addWidget(actions);
        actions->show();
    }
    m_actionArea->setVisible(actions != nullptr);
}

QWidget *TopicInspector::bodyWidget() const
{
    return m_scroll ? m_scroll->widget() : nullptr;
}

void TopicInspector::refresh()
{
    const std::optional<Topic> topic = m_id.isNull() ? std::nullopt : m_context.topics.topic(m_id);
    const bool failed = topic && m_context.briefs.hasFailed(topic->id);
    const Body body = topic ? bodyFor(*topic, failed) : Body::none;
    if (topic == m_topic && body == m_body)
        return;
    const bool otherTopic = !topic || !m_topic || topic->id != m_topic->id;
    const bool briefArrived = topic && m_topic && topic->brief.has_value() != m_topic->brief.has_value();
    m_topic = topic;
    m_body = body;

    if (!topic) {
        if (m_header)
            m_header->hide();
    } else if (!m_header) {
        makeHeader(*topic);
    } else {
        m_header->setTopic(*topic);
        m_header->show();
    }
    if (briefArrived)
        makeScrollArea(); // a new reading starts at the top
    rebuildBody(otherTopic || briefArrived);
}

void TopicInspector::rebuildBody(bool fromTop)
{
    // Off screen the body is let go: made again from the top when the panel shows or is told to.
    if (isVisible() || !m_topic)
        placeBody(fromTop);
    else
        dropBody();
}

void TopicInspector::dropBody()
{
    if (QWidget *old = m_scroll->takeWidget()) {
        // The old body may be the sender of the signal that led here (the retry action): it goes
        // once that signal is over, and at the latest with the panel.
        old->setParent(this);
        old->hide();
        old->deleteLater();
    }
}

void TopicInspector::placeBody(bool fromTop)
{
    QScrollBar *bar = m_scroll->verticalScrollBar();
    const int position = fromTop ? 0 : bar->value();
    dropBody();
    if (m_topic) {
        auto *holder = new QWidget;
        holder->setAutoFillBackground(false);
        auto *padding = new QVBoxLayout(holder);
        padding->setContentsMargins(bodyLeading, bodyTop, bodyTrailing, bodyBottom);
        padding->setSpacing(0);
        padding->addWidget(bodyOf(*m_topic, m_body));
        padding->addStretch(1);
        // A panel made while hidden has its scroll area's view still at Qt's first size: the body
        // would be measured at that width first, then again at its own.
        if (!isVisible())
            design::layOutHidden(*this);
        m_scroll->setWidget(holder);
        // Back to the reading position: the body sized first so that the bar reaches that far. A
        // body read from the top is left for the scroll area to size at its own width, its texts
        // laid out once.
        if (position > 0)
            holder->adjustSize();
        bar->setValue(position);
    }
    placeFade();
    // The body's texts, made apart and put in the panel, are read as paragraphs too.
    design::tellTextsAsParagraphs(this);
    emit bodyChanged(m_body);
}

QWidget *TopicInspector::bodyOf(const Topic &topic, Body body)
{
    const Environment &env = m_context.design;
    switch (body) {
    case Body::brief: return new BriefView(env, topic, *topic.brief, false);
    case Body::writing:
    case Body::failed: {
        app::Commands &commands = m_context.commands;
        const QUuid id = topic.id;
        return new BriefPending(env, topic, body == Body::failed, [&commands, id] { commands.retryBrief(id); });
    }
    case Body::summary:
    case Body::none: break;
    }
    return makeSummary(topic);
}

QWidget *TopicInspector::makeSummary(const Topic &topic)
{
    const Environment &env = m_context.design;
    auto *summary = new QWidget;
    summary->setObjectName(QStringLiteral("inspectorSummary"));
    auto *column = new QVBoxLayout(summary);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(design::Space::card);
    const TopicTexts texts = topic.decodeTexts();
    column->addWidget(new PlainText(topic.title, design::Type::sheetTitle.font(), tone(Theme::ink()), summary));
    column->addWidget(markdown(env, texts.summary, design::Type::subhead, Theme::inkSecondary(), 4));
    column->addWidget(
        new Inset(tr("Pourquoi pour toi"), markdown(env, texts.why, design::Type::lead, Theme::ink(), 3), summary));
    column->addWidget(
        new Inset(tr("Premier pas"), markdown(env, texts.firstStep, design::Type::lead, Theme::ink(), 3), summary));
    if (!topic.sources.isEmpty())
        column->addWidget(new SourceList(env, topic.sources, summary));
    return summary;
}

void TopicInspector::placeFade()
{
    const QRect viewport = m_scroll->viewport()->geometry();
    m_fade->setGeometry(viewport.left(), viewport.bottom() + 1 - fadeHeight, viewport.width(), fadeHeight);
    m_fade->raise();
}

bool TopicInspector::eventFilter(QObject *watched, QEvent *event)
{
    if (m_scroll && watched == m_scroll->viewport() &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        placeFade();
    return QWidget::eventFilter(watched, event);
}

void TopicInspector::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    CardBackground::paint(painter, *this);
}

void TopicInspector::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    makeBody();
}

bool TopicInspector::makeBody()
{
    if (!m_topic || bodyWidget())
        return false;
    placeBody(true);
    return true;
}

void TopicInspector::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && m_scroll)
        CardBackground::fillViewport(m_scroll->viewport(), *this);
}

} // namespace pelko::ui::common
