#include "ui/program/InspectorScreen.h"

#include "app/AppContext.h"
#include "app/UiState.h"
#include "design/PictureFade.h"
#include "design/QuietPart.h"
#include "platform/Motion.h"
#include "ui/common/topic/CardBackground.h"
#include "ui/common/topic/TopicInspector.h"
#include "ui/common/topic/TriageCard.h"
#include "ui/program/ActionButtons.h"

#include <QAccessible>
#include <QEvent>
#include <QHBoxLayout>

#include <algorithm>

namespace pelko::ui::program {

InspectorScreen::InspectorScreen(const app::AppContext &context, const app::TopicListModel::Query &query,
                                 const QString &name, QWidget *parent, std::optional<qsizetype> inPlaceLimit)
    : common::SectionScreen(context, query, name, parent, inPlaceLimit), m_slot(new QWidget(this))
{
    // The detail is made again for each topic reached: a screen reader hears the row the keyboard
    // is on, not the pieces of the detail coming and going (each would come before the row).
    design::keepSilentWhileAway(m_slot);
    m_owedDetail.setSingleShot(true);
    m_owedDetail.setInterval(0);
    connect(&m_owedDetail, &QTimer::timeout, this, &InspectorScreen::showOwedDetail);
    // Entering or leaving reading mode, from anywhere, brings the keyboard back here.
    app::UiState &ui = context.ui;
    connect(&ui, &app::UiState::expandedChanged, this, [this] {
        refreshOrPutOff();
        takeKeyboard();
    });
}

void InspectorScreen::showTopic(const std::optional<Topic> &topic, bool animated)
{
    const bool reading = m_context.ui.expanded() && topic;
    if (topic == m_shownTopic && reading == m_shownReading)
        return;
    if (m_rowFirst && animated) {
        // Told of the row by a queued call, the reader hears it before this timer's turn.
        m_owedDetail.start();
        return;
    }
    m_owedDetail.stop(); // shown now, whatever a key left owed
    const bool switching = reading != m_shownReading;
    const bool anotherTopic = (topic ? std::optional<QUuid>(topic->id) : std::nullopt) !=
        (m_shownTopic ? std::optional<QUuid>(m_shownTopic->id) : std::nullopt);
    // The same topic with new stored fields is made again in place; a new topic or the other mode
    // comes with its move.
    const std::optional<Move> move = !animated ? std::nullopt
        : switching                            ? std::optional(Move::switching)
        : anotherTopic                         ? std::optional(Move::topic)
                                               : std::nullopt;
    if (move)
        leave(*move);

    m_buttons.clear();
    discard({m_card, m_bar, m_inspector});
    m_card = nullptr;
    m_bar = nullptr;
    m_inspector = nullptr;
    m_shownTopic = topic;
    m_shownReading = reading;
    if (!topic) {
        placeChildren();
        return;
    }

    if (reading) {
        m_card = new common::TriageCard(m_context, *topic, true, m_slot);
        m_card->show();
        m_bar = new ActionCapsule(this);
        design::keepSilentWhileAway(m_bar);
        m_bar->row()->addWidget(actionsFor(*topic, true, m_bar));
        m_bar->show();
    } else {
        m_inspector = new common::TopicInspector(m_context, topic->id, kickerFor(*topic), this);
        design::keepSilentWhileAway(m_inspector);
        m_inspector->setActions(actionsFor(*topic, false, nullptr));
        // Placed before it shows: its body is laid out at its own width, once.
        placeChildren();
        m_inspector->show();
    }
    placeChildren();
    if (move)
        arrive(*move);
}

platform::MotionCurve InspectorScreen::leavingCurve(Move move) const
{
    // The other mode clears quickly; another topic fades out with the selection's motion.
    if (move == Move::switching)
        return platform::MotionCurve{QEasingCurve(QEasingCurve::OutCubic), leaveMs};
    return m_context.design.motion.control();
}

platform::MotionCurve InspectorScreen::arrivingCurve(Move move) const
{
    const platform::Motion &motion = m_context.design.motion;
    return move == Move::switching ? motion.panel() : motion.control();
}

void InspectorScreen::leave(Move move)
{
    const platform::MotionCurve curve = leavingCurve(move);
    if (move == Move::switching) {
        // The whole mode goes: the list and the inspector, or the card with its bar and line. The
        // inspector and the card stand for one thing: the one going morphs into the one coming,
        // moving with it; with less motion it only fades.
        QWidget *shape = m_inspector ? static_cast<QWidget *>(m_inspector) : static_cast<QWidget *>(m_card);
        const bool morph = shape && shape->isVisible() && !m_context.design.motion.reduceMotion();
        m_morphing = nullptr;
        for (QWidget *view : {m_column, static_cast<QWidget *>(m_inspector), static_cast<QWidget *>(m_card),
                              static_cast<QWidget *>(m_bar), m_readingHint}) {
            if (!view || !view->isVisible())
                continue;
            if (morph && view == shape) {
                m_morphFrom = QRect(view->mapTo(this, QPoint(0, 0)), view->size());
                m_morphing = design::PictureFade::out(view, this, arrivingCurve(move));
            } else {
                design::PictureFade::out(view, this, curve);
            }
        }
        return;
    }
    // Another topic in the same mode: the inspector cross-fades, the card fades out under the next.
    if (m_inspector)
        design::PictureFade::out(m_inspector, this, curve);
    if (m_card)
        design::PictureFade::out(m_card, this, curve);
}

void InspectorScreen::arrive(Move move)
{
    const platform::MotionCurve curve = arrivingCurve(move);
    const bool reduced = m_context.design.motion.reduceMotion();
    // The reading card grows in from 97 % as it fades in; with less motion it only fades.
    design::PictureFade *card =
        m_card ? design::PictureFade::in(m_card, this, curve, reduced ? 1.0 : cardHiddenScale) : nullptr;
    design::PictureFade *inspector = m_inspector ? design::PictureFade::in(m_inspector, this, curve) : nullptr;
    if (move != Move::switching)
        return;
    // The other mode's shape comes from where the one going stood, and that one goes where it comes.
    design::PictureFade *coming = card ? card : inspector;
    QWidget *shape = m_card ? static_cast<QWidget *>(m_card) : static_cast<QWidget *>(m_inspector);
    if (m_morphing && coming && shape) {
        coming->travel(m_morphFrom);
        m_morphing->travel(QRect(shape->mapTo(this, QPoint(0, 0)), shape->size()));
    }
    m_morphing = nullptr;
    for (QWidget *view : {m_column, static_cast<QWidget *>(m_bar), m_readingHint}) {
        if (view && view->isVisible())
            design::PictureFade::in(view, this, curve);
    }
}

QList<design::PictureFade *> InspectorScreen::fades() const
{
    QList<design::PictureFade *> moving;
    const auto all = findChildren<design::PictureFade *>(Qt::FindDirectChildrenOnly);
    for (design::PictureFade *fade : all) {
        if (!fade->isHidden())
            moving.append(fade);
    }
    return moving;
}

bool InspectorScreen::makeDetailRest()
{
    // The inspector on show is placed and shown in the screen (showTopic()): its body is made at
    // its width.
    return m_inspector && m_inspector->makeBody();
}

void InspectorScreen::placeChildren()
{
    const bool reading = m_card != nullptr;
    design::PictureFade::setShown(m_column, !reading);
    m_slot->setVisible(reading);
    design::PictureFade::setShown(m_readingHint, reading);
    if (reading)
        placeReading(m_slot, m_card, m_bar, m_readingHint, readingHintSize());
    else
        placeBrowse(m_column, m_inspector);
}

void InspectorScreen::placeBrowse(QWidget *list, QWidget *inspector)
{
    const QRect content = contentRect();
    const int top = contentTop();
    const bool room = inspector || detailComing();
    const int listWidth = std::max(0, content.width() - (room ? columnSpacing + inspectorWidth : 0));
    list->setGeometry(content.left(), content.top() + top, listWidth, std::max(0, content.height() - top));
    if (inspector) {
        const int inspectorTop = content.top() + (hasBanner() ? top : inspectorTopWithoutBanner);
        inspector->setGeometry(content.left() + listWidth + columnSpacing, inspectorTop, inspectorWidth,
                               std::max(0, content.bottom() - inspectorTop));
    }
}

void InspectorScreen::placeReading(QWidget *slot, QWidget *card, QWidget *bar, QWidget *hint, QSize hintSize)
{
    const QRect content = contentRect();
    const int top = contentTop();
    const QRect cardRect(content.left(), content.top() + top, content.width(), std::max(0, content.height() - top));
    // The card's shadow falls outside it: the slot holding it (raised over the list) reaches as
    // far as the shadow does, within the screen, or the shadow would be cut square at the card.
    const int reach = common::CardBackground::shadowReach();
    const QRect room = cardRect.adjusted(-reach, -reach, reach, reach) & rect();
    slot->setGeometry(room);
    card->setGeometry(cardRect.translated(-room.topLeft()));
    hintSize = hintSize.boundedTo(content.size());
    const int hintTop = content.bottom() - expandedBottom - hintSize.height();
    hint->setGeometry(content.center().x() - hintSize.width() / 2, hintTop, hintSize.width(), hintSize.height());
    const QSize barSize = bar->sizeHint();
    bar->setGeometry(content.center().x() - barSize.width() / 2, hintTop - expandedSpacing - barSize.height(),
                     barSize.width(), barSize.height());
    slot->raise();
    bar->raise();
    hint->raise();
}

bool InspectorScreen::navigate(Navigation key)
{
    app::UiState &ui = m_context.ui;
    switch (key) {
    case Navigation::toSidebar: return false; // the main window gives the keyboard to the sidebar
    case Navigation::up: moveRowFirst(-1); return true;
    case Navigation::down: moveRowFirst(1); return true;
    case Navigation::pageUp: moveRowFirst(-pageRows(-1)); return true;
    case Navigation::pageDown: moveRowFirst(pageRows(1)); return true;
    case Navigation::first: moveRowFirst(-int(topics().size())); return true;
    case Navigation::last: moveRowFirst(int(topics().size())); return true;
    case Navigation::toggleExpanded:
        if (!current())
            return false;
        ui.toggleExpanded();
        return true;
    case Navigation::collapse:
        if (!ui.expanded())
            return false;
        ui.setExpanded(false);
        return true;
    }
    return false;
}

void InspectorScreen::moveRowFirst(int step)
{
    // A screen reader says the row once it has asked about it; the inspector made in the key's own
    // turn, with its buttons, ratings and texts, and drawn fading in, kept its questions waiting.
    m_rowFirst = QAccessible::isActive();
    moveSelection(step);
    m_rowFirst = false;
}

void InspectorScreen::showOwedDetail()
{
    showTopic(current(), isVisible());
    placeChildren();
}

void InspectorScreen::discard(std::initializer_list<QWidget *> widgets)
{
    for (QWidget *widget : widgets) {
        if (widget) {
            design::PictureFade::setShown(widget, false);
            widget->deleteLater();
        }
    }
}

void InspectorScreen::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    keyboardMoved();
}

void InspectorScreen::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    keyboardMoved();
}

} // namespace pelko::ui::program
