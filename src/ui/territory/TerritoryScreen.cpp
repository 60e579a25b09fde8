#include "ui/territory/TerritoryScreen.h"

#include "app/AppContext.h"
#include "design/ContentInsets.h"
#include "design/MoreBelowHint.h"
#include "design/ScrollBounce.h"
#include "design/SlimScrollBar.h"
#include "ui/territory/DomainsCard.h"
#include "ui/territory/ReflexesCard.h"
#include "ui/territory/ReflexesModel.h"
#include "ui/territory/TerritoryCards.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <functional>

namespace pelko::ui::territory {

// The scrolled row of the page: it places the four cards at the page's geometry.
class TerritoryContent final : public QWidget {
public:
    TerritoryContent(const app::AppContext &context, QWidget *parent) : QWidget(parent)
    {
        for (TerritorySlot slot :
             {TerritorySlot::domains, TerritorySlot::radius, TerritorySlot::access, TerritorySlot::reflexes})
            cards[int(slot)] = makeTerritoryCard(slot, context, this);
    }

    // Lays the cards out for an area of that size under the header.
    void layOut(QSize area)
    {
        const int column = TerritoryGeometry::of(area).columnWidth;
        geometry =
            TerritoryGeometry::of(area, needs(TerritorySlot::access, column), needs(TerritorySlot::reflexes, column));
        // The content follows the viewport's width: a vertical scroll bar, when it shows, takes
        // its room from the domains card rather than pushing the page sideways.
        resize(area.width(), geometry.rowHeight);
        cards[int(TerritorySlot::domains)]->setGeometry(geometry.domains);
        cards[int(TerritorySlot::radius)]->setGeometry(geometry.radius);
        cards[int(TerritorySlot::access)]->setGeometry(geometry.access);
        cards[int(TerritorySlot::reflexes)]->setGeometry(geometry.reflexes);
    }

    // The height a card's content needs at a width.
    int needs(TerritorySlot slot, int width) const
    {
        const QWidget *card = cards[int(slot)];
        return card->hasHeightForWidth() ? card->heightForWidth(width) : card->minimumSizeHint().height();
    }

    TerritoryGeometry geometry;
    QWidget *cards[4] = {};

protected:
    // A card whose content changed asks for room again.
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest && relayoutRequested)
            relayoutRequested();
        return QWidget::event(event);
    }

public:
    std::function<void()> relayoutRequested;
};

TerritoryScreen::TerritoryScreen(const app::AppContext &context, QWidget *parent)
    : QWidget(parent), m_scroll(new QScrollArea(this)), m_content(new TerritoryContent(context, nullptr))
{
    setObjectName(QStringLiteral("territoryScreen"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(false);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->setVerticalScrollBar(new design::SlimScrollBar(m_scroll));
    m_scroll->setAutoFillBackground(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->setWidget(m_content);
    // After setWidget, which turns the fill on: the window's background shows between the cards.
    m_content->setAutoFillBackground(false);
    m_content->relayoutRequested = [this] { place(); };
    design::MoreBelowHint::attach(context.design, m_scroll);
    m_bounce = design::ScrollBounce::attach(context.design, m_scroll);
    // A slot picked on the radar gives the keyboard to the editor's field, below the radar: on a
    // page that scrolls, the editor comes into view with it. Queued: once the editor has its new
    // title and suggestions laid out.
    connect(static_cast<DomainsCard *>(domainsCard()), &DomainsCard::editorWanted, this,
            [this] { QMetaObject::invokeMethod(this, &TerritoryScreen::showEditor, Qt::QueuedConnection); });
    place();
}

void TerritoryScreen::showEditor()
{
    QWidget *editor = static_cast<DomainsCard *>(domainsCard())->editor();
    if (!isVisible())
        return;
    const QRect at(editor->mapTo(m_scroll->viewport(), QPoint(0, 0)), editor->size());
    m_scroll->verticalScrollBar()->setValue(design::MoreBelowHint::clearValue(m_scroll, at));
}

const TerritoryGeometry &TerritoryScreen::geometry() const
{
    return m_content->geometry;
}

QWidget *TerritoryScreen::domainsCard() const
{
    return m_content->cards[int(TerritorySlot::domains)];
}

QWidget *TerritoryScreen::radiusCard() const
{
    return m_content->cards[int(TerritorySlot::radius)];
}

QWidget *TerritoryScreen::accessCard() const
{
    return m_content->cards[int(TerritorySlot::access)];
}

QWidget *TerritoryScreen::reflexesCard() const
{
    return m_content->cards[int(TerritorySlot::reflexes)];
}

void TerritoryScreen::catchUpAhead()
{
    static_cast<ReflexesCard *>(reflexesCard())->model().follow();
}

void TerritoryScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Shown without being told ahead: what waited comes on the turn after.
    static_cast<ReflexesCard *>(reflexesCard())->model().follow();
}

void TerritoryScreen::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    static_cast<ReflexesCard *>(reflexesCard())->model().pause();
}

bool TerritoryScreen::event(QEvent *event)
{
    if (event->type() == QEvent::DynamicPropertyChange)
        place();
    return QWidget::event(event);
}

void TerritoryScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void TerritoryScreen::place()
{
    const int top = design::ContentInsets::read(this).top;
    const QSize area(width(), std::max(height() - top, 0));
    m_scroll->setGeometry(0, top, area.width(), area.height());
    // The row fits the area; when it is taller the scroll bar shows and narrows the viewport.
    const int column = TerritoryGeometry::of(area).columnWidth;
    const TerritoryGeometry fit = TerritoryGeometry::of(area, m_content->needs(TerritorySlot::access, column),
                                                        m_content->needs(TerritorySlot::reflexes, column));
    const int barWidth = fit.scrollRange > 0 ? m_scroll->verticalScrollBar()->sizeHint().width() : 0;
    m_content->layOut(QSize(std::max(area.width() - barWidth, 0), area.height()));
}

} // namespace pelko::ui::territory
