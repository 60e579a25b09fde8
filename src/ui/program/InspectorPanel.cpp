/*
 * Builds the whole panel once, in the constructor, as one column without margins: header,
 * scrolling body, hairline, actions. The topic is copied and has no setter, so another topic needs
 * another panel. The fill is painted twice in the same colour: paintEvent() draws the rounded
 * shape, and paintBody() gives it to the scroll viewport through its palette, again at each
 * palette change.
 */
#include "ui/program/InspectorPanel.h"

#include "app/AppContext.h"
#include "design/ElidedLabel.h"
#include "design/InlineMarkdown.h"
#include "design/Inset.h"
#include "design/MoreBelowHint.h"
#include "design/Shapes.h"
#include "design/SourceList.h"
#include "design/Theme.h"
#include "ui/topic/TopicHeader.h"

#include <QEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace pelko::ui::program {

using namespace design;

namespace {

InlineMarkdownLabel *prose(const Environment &env, const QString &text, const DynamicColor &color, QWidget *parent)
{
    auto *label = new InlineMarkdownLabel(env, text, parent);
    label->setFont(Theme::systemFont(14));
    label->setColor(color);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Minimum makes the hinted height a floor: long text lengthens the column and scrolls instead
    // of being squeezed.
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    return label;
}

// The panel's fill laid over the window colour: the body paints it opaque, so the fading "more
// below" edge fades into the panel itself.
QColor opaqueFill(const QWidget &widget)
{
    const ColorScheme scheme = schemeOf(widget);
    QColor over = Theme::surface().in(scheme);
    // The alpha is the weight of the mix, so it is read before the colour is made opaque;
    // afterwards it would be 1 and the translucency lost.
    const qreal a = over.alphaF();
    over.setAlphaF(1);
    return mixed(Theme::windowColor(scheme), over, a);
}

} // namespace

InspectorPanel::InspectorPanel(const app::AppContext &context, const Topic &topic, const std::optional<QString> &kicker,
                               QWidget *actions, QWidget *parent)
    : QWidget(parent), m_topic(topic), m_actions(actions)
{
    setObjectName(QStringLiteral("inspectorPanel"));
    setAccessibleName(topic.title);
    const Environment &env = context.design;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *header = new topic::TopicHeader(env, context.pictures, topic, kicker, true, this);
    // With no margins the header fills the panel's top corners, so its radius must match the one
    // paintEvent() uses.
    header->setTopCornerRadius(cornerRadius);
    layout->addWidget(header);

    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_body = scroll->viewport();
    auto *body = new QWidget;
    body->setAutoFillBackground(false);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(24, 20, 24, 12);
    column->setSpacing(16);
    column->addWidget(new ElidedLabel(topic.title, Theme::displayFont(22), Theme::ink(), 0, body));
    // A missing tldr and an empty one count alike: no label is made, so the column gets no extra
    // gap. The other texts follow the same rule.
    if (topic.tldr && !topic.tldr->isEmpty())
        column->addWidget(new ElidedLabel(*topic.tldr, Theme::systemFont(15, QFont::Medium), Theme::ink(), 0, body));
    if (!topic.summary.isEmpty())
        column->addWidget(prose(env, topic.summary, Theme::inkSecondary(), body));
    if (!topic.why.isEmpty())
        column->addWidget(new Inset(tr("Pourquoi pour toi"), prose(env, topic.why, Theme::ink(), nullptr), body));
    if (!topic.firstStep.isEmpty())
        column->addWidget(new Inset(tr("Premier pas"), prose(env, topic.firstStep, Theme::ink(), nullptr), body));
    if (!topic.sources.isEmpty())
        column->addWidget(new SourceList(env, topic.sources, body));
    // Takes the spare height, so a short topic stays at the top.
    column->addStretch(1);
    // The scroll area takes ownership of the body, which had no parent until here.
    scroll->setWidget(body);
    MoreBelowHint::attach(env, scroll);
    layout->addWidget(scroll, 1);
    layout->addSpacing(8);

    // Only reserves the line's place: paintEvent() finds it by this object name and draws there,
    // so both names must stay the same.
    auto *hairline = new QWidget(this);
    hairline->setFixedHeight(1);
    hairline->setObjectName(QStringLiteral("inspectorHairline"));
    layout->addWidget(hairline);

    auto *actionArea = new QWidget(this);
    auto *padded = new QVBoxLayout(actionArea);
    padded->setContentsMargins(actionPadding, actionPadding, actionPadding, actionPadding);
    // The action area becomes the parent and deletes the widget with the panel. The pointer must
    // not be null.
    actions->setParent(actionArea);
    padded->addWidget(actions);
    layout->addWidget(actionArea);
    paintBody();
}

void InspectorPanel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        paintBody();
}

// Setting the viewport's palette notifies the viewport and its children, not this panel, so the
// call from changeEvent() does not come back round.
void InspectorPanel::paintBody()
{
    QPalette palette = m_body->palette();
    palette.setColor(QPalette::Window, opaqueFill(*this));
    palette.setColor(QPalette::Base, opaqueFill(*this));
    m_body->setPalette(palette);
    m_body->setAutoFillBackground(true);
}

void InspectorPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(continuousRoundedRect(rect(), cornerRadius), opaqueFill(*this));
    if (auto *line = findChild<QWidget *>(QStringLiteral("inspectorHairline")))
        painter.fillRect(line->geometry(), Theme::line().in(*this));
}

} // namespace pelko::ui::program
