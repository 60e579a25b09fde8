/*
 * Builds the scrolling page that shows a brief next to a column of links, and keeps the column
 * widths in step with the scroll viewport. The constructor assembles the page once for a width of
 * 0; after that, a viewport resize reaches eventFilter, which asks columnsFor for the new widths
 * and calls layoutColumns when they differ. A link click goes to scrollTo, which finds the part's
 * widget through the BriefView and lets a tween move the scroll bar there.
 */
#include "ui/common/brief/BriefReading.h"

#include "design/ElidedLabel.h"
#include "design/Metrics.h"
#include "design/MoreBelowHint.h"
#include "design/ReadingScroll.h"
#include "design/SlimScrollBar.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "design/Type.h"
#include "model/DurationText.h"
#include "platform/Motion.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace pelko::ui::common {

using namespace design;

BriefReading::Columns BriefReading::columnsFor(qreal width)
{
    // Half of what is left beside 600. From 120 up it becomes a left gutter, capped at 180, and
    // below 180 the side column takes the same width. Width 900 gives 150 for both and leaves the
    // brief 900 - 80 - 190 - 40 - 150 = 440. Width 800 gives only 100, so the gutter goes, the
    // side column returns to 180 and the brief gets 500.
    const qreal gutter = (width - 600) / 2;
    Columns columns;
    columns.side = (gutter >= 120 && gutter < 180) ? gutter : 180;
    columns.gutter = gutter >= 120 ? std::min<qreal>(gutter, 180) : 0;
    const qreal room =
        width - 2 * sideMargin - (columns.gutter > 0 ? columns.gutter + rowSpacing : 0) - rowSpacing - columns.side;
    // A narrow area makes the room negative (width 0 gives -260), hence the floor of 0. The cap of
    // 680 is reached at width 1200.
    columns.brief = std::clamp<qreal>(room, 0, maxBrief);
    return columns;
}

QList<BriefReading::Part> BriefReading::partsOf(const Brief &brief)
{
    return common::BriefView::partsOf(brief);
}

QString BriefReading::title(Part part, const std::optional<QString> &project)
{
    return common::BriefView::title(part, project);
}

BriefReading::BriefReading(const Environment &env, const Topic &topic, const Brief &brief, QWidget *parent)
    : QWidget(parent), m_env(env)
{
    auto *outer = new QVBoxLayout(this);
    constexpr int actionBarStrip = 104; // the free strip the reading screen keeps for its action bar
    outer->setContentsMargins(0, 0, 0, actionBarStrip);
    // The arrows stay the screen's, even after a click on the brief.
    m_scroll = new design::ReadingScroll(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    // A permanent bar keeps the viewport width, which the columns are computed from, independent
    // of how tall the brief is.
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBar(new design::SlimScrollBar(m_scroll));
    // The tween's value is copied to the bar on its callback; scrollTo is what sets it going.
    m_scrolling = new Tween(
        0, [this] { m_scroll->verticalScrollBar()->setValue(m_scrolling->value().toInt()); }, this);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->viewport()->installEventFilter(this);
    outer->addWidget(m_scroll);

    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(sideMargin, design::Space::spread, sideMargin, design::Space::sheet);
    row->setSpacing(rowSpacing);
    row->addStretch(1);
    m_gutter = new QWidget(content);
    // Only the width of this empty widget matters: it holds the space on the left that balances
    // the side column.
    m_gutter->setFixedHeight(1);
    row->addWidget(m_gutter, 0, Qt::AlignTop);

    // The brief itself, in its wide form; the side links scroll to its parts.
    m_view = new common::BriefView(env, topic, brief, true, content);
    m_brief = m_view;
    row->addWidget(m_brief, 0, Qt::AlignTop);

    // The side column: the links and the reading time.
    m_side = new QWidget(content);
    auto *side = new QVBoxLayout(m_side);
    side->setContentsMargins(0, 0, 0, 0);
    side->setSpacing(design::Space::lines);
    auto *heading = new QLabel(tr("SUR CETTE FICHE"), m_side);
    QFont headingFont = design::Type::eyebrow.font();
    headingFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.1);
    heading->setFont(headingFont);
    heading->setForegroundRole(QPalette::PlaceholderText);
    side->addWidget(heading);
    side->addSpacing(design::Space::small);
    // The same partsOf list decides which blocks the BriefView builds, so each link has a section
    // to scroll to.
    for (const Part part : partsOf(brief)) {
        auto *link =
            new TextAction(env, title(part, topic.project), design::Type::body.font(), Theme::inkSecondary(), m_side);
        link->setContentsMargins(0, design::Space::inset, 0, design::Space::inset);
        connect(link, &QAbstractButton::clicked, this, [this, part] { scrollTo(part); });
        side->addWidget(link, 0, Qt::AlignLeft);
    }
    side->addSpacing(design::Space::block);
    auto *footer = new ElidedLabel(tr("%1 de lecture").arg(durationText(brief.minutes)) + QLatin1Char('\n') +
                                       tr("%n sources relues", nullptr, int(brief.sources.size())),
                                   design::Type::caption.font(), Theme::inkTertiary(), 0, m_side);
    side->addWidget(footer);
    side->addStretch(1);
    row->addWidget(m_side, 0, Qt::AlignTop);
    row->addStretch(1);

    // The scroll area takes ownership of the content here, after its layout is in place.
    m_scroll->setWidget(content);
    content->setAutoFillBackground(false); // (setWidget turns it on) the card shows through
    MoreBelowHint::attach(env, m_scroll);
    // Gives m_columns and the widgets a common starting state, with no gutter and a brief of width
    // 0, until the first resize brings the real width.
    layoutColumns(0);
}

QWidget *BriefReading::bodyViewport() const
{
    return m_scroll->viewport();
}

void BriefReading::layoutColumns(qreal width)
{
    m_columns = columnsFor(width);
    // A hidden widget drops out of the row together with its spacing, which is why columnsFor
    // counts rowSpacing for the gutter only when there is one.
    m_gutter->setVisible(m_columns.gutter > 0);
    m_gutter->setFixedWidth(int(std::round(m_columns.gutter)));
    m_side->setFixedWidth(int(std::round(m_columns.side)));
    m_brief->setFixedWidth(int(std::round(m_columns.brief)));
}

bool BriefReading::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize) {
        const qreal width = m_scroll->viewport()->width();
        // Many widths share one result (from 1200 up it stays 180, 180 and 680), so the fixed
        // widths are then left alone. The event is passed on either way, as the viewport still
        // needs it.
        if (columnsFor(width) != m_columns)
            layoutColumns(width);
    }
    return QWidget::eventFilter(watched, event);
}

void BriefReading::scrollTo(Part part)
{
    QWidget *target = m_view->partWidget(part);
    if (!target)
        return;
    QScrollBar *bar = m_scroll->verticalScrollBar();
    // The section's y inside the content is the bar value that puts it at the top. With content
    // 2000 high and a viewport of 800, the maximum is 1200, so a section at 1500 stops at 1200.
    const int y = std::clamp(target->mapTo(m_scroll->widget(), QPoint(0, 0)).y(), bar->minimum(), bar->maximum());
    // With the panel animation (its reduced form is a short ease, not a jump).
    m_scrolling->setNow(bar->value());
    m_scrolling->animateTo(y, m_env.motion.panel());
}

int BriefReading::scrollTarget() const
{
    return m_scrolling->target().toInt();
}

} // namespace pelko::ui::common
