/*
 * Shows one snapshot as a small or medium widget and turns clicks, keys and assistive presses on
 * it into link signals. A new snapshot or family goes through rebuild, which throws the whole
 * content away and builds it afresh from m_shown, so no child is ever updated in place and
 * pointers to children last only until the next rebuild. Rows, tiles and badges let the mouse
 * through; the view itself tells a click from a drag and finds the row under the pointer. Opening
 * a topic ends in linkActivated, whichever way it was asked for.
 */
#include "widget/WidgetView.h"

#include "design/AccentPalette.h"
#include "design/Icons.h"
#include "design/Metrics.h"
#include "design/MistBackground.h"
#include "design/ScoreBadge.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/Clock.h"
#include "widget/FitText.h"
#include "widget/NextSearchLine.h"
#include "widget/NextSearchText.h"
#include "widget/WeekRing.h"
#include "widget/WidgetLinks.h"
#include "widget/WidgetRow.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace pelko::widget {

namespace {

// A listed topic is a link for assistive tools: named by its title, its press opens the topic in
// Pelko as a click on it does.
class RowAccessible final : public QAccessibleWidget {
public:
    explicit RowAccessible(WidgetRow *row) : QAccessibleWidget(row, QAccessible::Link) {}

    // Replaces the base class's list, so a press is the one action offered, and doAction answers
    // no other name.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        auto *row = static_cast<WidgetRow *>(widget());
        // A row holds no pointer to its view, so its parents are climbed until the view turns up.
        // A row outside a view, or another action name, ends the loop with nothing done.
        for (QWidget *at = row->parentWidget(); at; at = at->parentWidget()) {
            if (auto *view = qobject_cast<WidgetView *>(at); view && name == pressAction()) {
                emit view->linkActivated(links::topic(row->item().id));
                return;
            }
        }
    }
};

QAccessibleInterface *rowAccessible(const QString &, QObject *object)
{
    // Null for any other object lets Qt go on to its other factories; an interface that is
    // returned belongs to Qt from then on.
    if (auto *row = qobject_cast<WidgetRow *>(object))
        return new RowAccessible(row);
    return nullptr;
}

constexpr int kSmallRing = 62;
constexpr int kMediumRing = 76;
constexpr int kWeekColumnWidth = 100;
constexpr int kMediumColumnsSpacing = 14;
constexpr int kListSpacing = 8;
constexpr int kTightListSpacing = 4; // between rows whose lines are set taller
constexpr qreal kSmallBadge = 16;
constexpr qreal kSmallTitleMinScale = 0.85;

// A symbol drawn in one colour, fitted into a square (the check mark of a finished week).
class SymbolView : public QWidget {
public:
    SymbolView(const QString &symbol, int side, const design::DynamicColor &color, QWidget *parent = nullptr)
        : QWidget(parent), m_symbol(symbol), m_color(color)
    {
        setFixedSize(side, side);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The colour is resolved at each paint rather than once in the constructor, so a repaint
        // uses what it stands for at that moment.
        design::Icons::paint(painter, QRectF(rect()), m_symbol, m_color.in(*this));
    }

private:
    QString m_symbol;
    design::DynamicColor m_color;
};

// A small score badge without shadow or sheen (the small widget's first topic).
class BadgeView : public QWidget {
public:
    BadgeView(const WidgetSnapshot::Item &item, qreal side, QWidget *parent = nullptr)
        : QWidget(parent), m_look{item.score, item.unread, false}
    {
        setFixedSize(int(side), int(side));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAccessibleName(design::ScoreBadge::accessibleLabel(m_look));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        design::ScoreBadge::paint(painter, QRectF(rect()), m_look, design::schemeOf(*this), -1, false);
    }

private:
    design::ScoreBadge::Look m_look;
};

FitText *text(const QString &content, const QFont &font, const design::DynamicColor &color, int maxLines = 1,
              qreal minScale = 1.0)
{
    // Made without a parent: the caller has to put it into a layout, which gives it an owner.
    return new FitText(content, font, color, maxLines, minScale);
}

// The widget's own words: a line more rather than a cut word where a language says them longer.
FitText *withSpareLine(FitText *text)
{
    text->setSpareLines(1);
    return text;
}

QVBoxLayout *column(QWidget *owner, int spacing)
{
    auto *layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QHBoxLayout *row(int spacing)
{
    // Has no owner yet, unlike a column. Widgets added to it get their parent only when the row
    // itself goes into a column with addLayout, so that step must not be left out.
    auto *layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

} // namespace

WidgetView::WidgetView(Family family, const Clock &clock, design::AnimationCache &animations, QWidget *parent)
    : QWidget(parent), m_family(family), m_clock(clock), m_animations(animations),
      m_shown(WidgetSnapshot::empty(clock.now()))
{
    // The initializer of a local static runs once, so the factory is installed with the first view
    // and not again for later ones.
    static const bool factory = [] {
        QAccessible::installFactory(rowAccessible);
        return true;
    }();
    Q_UNUSED(factory);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // Comes before rebuild, which takes the content's geometry from rect().
    setFixedSize(familySize(family));
    rebuild();
}

void WidgetView::setSnapshot(const std::optional<WidgetSnapshot> &snapshot)
{
    // Set before rebuild, because buildNextSearchLine reads it. Without a snapshot the view shows
    // an empty one for the present moment, and this flag keeps it from announcing a search.
    m_hasSnapshot = snapshot.has_value();
    m_shown = snapshot.value_or(WidgetSnapshot::empty(m_clock.now()));
    rebuild();
}

void WidgetView::setFamily(Family family)
{
    if (family == m_family)
        return;
    m_family = family;
    // The new size has to be in place before rebuild lays the content into rect().
    setFixedSize(familySize(family));
    rebuild();
}

QSize WidgetView::sizeHint() const
{
    return familySize(m_family);
}

void WidgetView::rebuild()
{
    // Takes all rows, rings and texts of the old content with it, since they are its children; on
    // the first call there should be nothing to delete.
    delete m_content;
    m_content = m_family == Family::small ? buildSmall() : buildMedium();
    m_content->setParent(this);
    // The view has no layout of its own, so the content is placed by hand. The view's size is
    // fixed per family, so this needs doing only here.
    m_content->setGeometry(rect().adjusted(contentMargin, contentMargin, -contentMargin, -contentMargin));
    // Setting a parent leaves a widget hidden, so without this call content rebuilt in a visible
    // view would not appear.
    m_content->show();
    // Named by what a press does, the way its rows are by the topic each opens: "pelko" alone
    // said nothing of it.
    setAccessibleName(linkName(mode()));
    // Read back from the content just built, so it has to come after m_content is assigned.
    setAccessibleDescription(texts().join(QStringLiteral(", ")));
    update();
}

// Gives null when there is no line to show; both callers therefore add the spacing above it only
// after testing the result.
QWidget *WidgetView::buildNextSearchLine(bool shortForm, bool centred)
{
    // No time for a search nobody scheduled: none read yet, none due by itself.
    if (!m_hasSnapshot || (!m_shown.searching && !m_shown.showsNextSearch()))
        return nullptr;
    return new NextSearchLine(nextSearchText::line(m_shown, shortForm, m_clock.now()), nextSearchText::symbol(m_shown),
                              centred);
}

// The column at the right of the small ring: a check mark with a caption of up to two lines, or a
// figure above its caption. Text that is too wide may shrink to the scale given with it, as low as
// 0.6 for the figure.
QWidget *WidgetView::buildStatusColumn(const design::DynamicColor &deep)
{
    using design::Theme;
    const Mode mode = this->mode();
    const StatusText status = statusText(m_shown, mode);
    auto *box = new QWidget;
    auto *layout = column(box, 2);
    layout->setContentsMargins(0, design::Space::lines, 0, 0);
    if (status.checkmark) {
        layout->addWidget(new SymbolView(QStringLiteral("checkmark"), 26, deep), 0, Qt::AlignRight);
        FitText *caption = text(status.caption, design::Type::widgetHeading.font(), deep, 2, 0.65);
        withSpareLine(caption)->setHorizontalAlignment(Qt::AlignRight);
        layout->addWidget(caption);
    } else {
        // An open week puts no count here, so its text takes the title font instead of the big
        // figure font and keeps the column's spacing of 2.
        const bool count = mode != Mode::weekOpen;
        FitText *figure =
            text(status.figure, (count ? design::Type::widgetFigure : design::Type::title).font(), deep, 1, 0.6);
        figure->setHorizontalAlignment(Qt::AlignRight);
        layout->addWidget(figure);
        if (count)
            layout->setSpacing(0); // the caption sits close under the big figure
        FitText *caption = text(status.caption, design::Type::subheadBold.font(), Theme::ink(), 1, 0.7);
        withSpareLine(caption)->setHorizontalAlignment(Qt::AlignRight);
        layout->addWidget(caption);
    }
    layout->addStretch();
    return box;
}

// Ring and status stand at the top, and below them comes one of three endings: the call to
// complete an open week, the sleeping line when nothing is to sort or planned, or the first topic.
// It makes no WidgetRow, so urlAt gives url() wherever the small widget is clicked.
QWidget *WidgetView::buildSmall()
{
    using design::Theme;
    const Mode mode = this->mode();
    const design::AccentPalette palette = design::AccentPalette::of(accentOf(m_shown));
    auto *content = new QWidget;
    auto *layout = column(content, 0);

    auto *top = row(8);
    top->setAlignment(Qt::AlignTop);
    top->addWidget(new WeekRing(m_shown, sleeping(mode), kSmallRing, palette.accent, m_animations), 0, Qt::AlignTop);
    top->addSpacing(design::Space::small);
    top->addWidget(buildStatusColumn(palette.deep), 1);
    layout->addLayout(top);
    layout->addSpacing(design::Space::small);
    // Takes up the free height, which pushes whatever follows to the bottom edge.
    layout->addStretch(1);

    if (mode == Mode::weekOpen) {
        layout->addWidget(
            withSpareLine(text(WidgetText::tr("Programme fini."), design::Type::detailStrong.font(), Theme::ink())));
        layout->addSpacing(design::Space::lines);
        layout->addWidget(text(WidgetText::tr("Compléter ›"), design::Type::detailBold.font(), palette.deep));
    } else if (m_shown.toSortCount < 1 && m_shown.programCount < 1) {
        layout->addWidget(withSpareLine(text(WidgetText::tr("Je dors jusqu’à la prochaine fouille."),
                                             design::Type::detailStrong.font(), Theme::ink(), 2)));
        if (QWidget *line = buildNextSearchLine(false, false)) {
            layout->addSpacing(design::Space::tight);
            layout->addWidget(line);
        }
    } else {
        // Topics to sort go before planned ones. The choice rests on the count, which is kept
        // apart from the list: a count of 3 with an empty list passes the branch above, hence the
        // test before first().
        const QList<WidgetSnapshot::Item> items = m_shown.toSortCount >= 1 ? m_shown.toSort : m_shown.program;
        if (!items.isEmpty()) {
            const WidgetSnapshot::Item &first = items.first();
            if (mode == Mode::planned) {
                QFont header = design::Type::fineStrong.font();
                header.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
                layout->addWidget(text(WidgetText::tr("À lire ensuite").toUpper(), header, Theme::inkSecondary()));
                layout->addSpacing(design::Space::lines);
            }
            // A title a little too long for its two lines is made smaller before it loses its end.
            layout->addWidget(text(first.title, design::Type::detailBold.font(), Theme::ink(), 2, kSmallTitleMinScale));
            layout->addSpacing(design::Space::tight);
            auto *detail = row(5);
            detail->addWidget(new BadgeView(first, kSmallBadge), 0, Qt::AlignVCenter);
            detail->addWidget(new WidgetDetail(first.detail), 1, Qt::AlignVCenter);
            layout->addLayout(detail);
        }
    }
    return content;
}

QWidget *WidgetView::buildWeekColumn()
{
    using design::Theme;
    const design::AccentPalette palette = design::AccentPalette::of(accentOf(m_shown));
    auto *box = new QWidget;
    box->setFixedWidth(kWeekColumnWidth);
    auto *layout = column(box, 0);
    // With its twin at the end, this stretch centres the ring and its captions in the height.
    layout->addStretch(1);
    layout->addWidget(new WeekRing(m_shown, sleeping(mode()), kMediumRing, palette.accent, m_animations), 0,
                      Qt::AlignHCenter);
    layout->addSpacing(design::Space::tight);
    FitText *caption = text(WidgetText::tr("Ta semaine"), design::Type::fine.font(), Theme::inkSecondary(), 0);
    caption->setHorizontalAlignment(Qt::AlignHCenter);
    layout->addWidget(caption);
    FitText *week = text(m_shown.weekLabel, design::Type::bodyBold.font(), Theme::ink(), 1, 0.8);
    week->setHorizontalAlignment(Qt::AlignHCenter);
    layout->addWidget(week);
    // The column is narrow, so the line is asked for in its short form, and centred like the
    // captions above it.
    if (QWidget *line = buildNextSearchLine(true, true)) {
        layout->addSpacing(design::Space::tight);
        layout->addWidget(line);
    }
    layout->addStretch(1);
    return box;
}

// Shows the heading over as many whole rows as fit, or over a message and the week's tiles. The
// fit is worked out here, before any layout has run, because rows that do not fit are not to be
// shown at all.
QWidget *WidgetView::buildListColumn(const design::DynamicColor &deep)
{
    using design::Theme;
    const Mode mode = this->mode();
    auto *box = new QWidget;
    auto *layout = column(box, kListSpacing);
    FitText *title = text(heading(m_shown, mode), design::Type::widgetHeading.font(), deep);
    layout->addWidget(title);
    const QList<WidgetSnapshot::Item> items = listedItems(m_shown);
    if (mode != Mode::weekOpen && !items.isEmpty()) {
        // The rows that fit whole under the heading (a title on two lines takes a second one's
        // room). Where the language sets its lines taller (Japanese, Chinese, Korean), the rows
        // stand closer rather than one of them giving way.
        const QSize inner = familySize(m_family) - QSize(2 * contentMargin, 2 * contentMargin);
        // Must equal the width buildMedium's layout will give this column: an inner width of 300
        // leaves 300 - 100 - 14 = 186. A change to the margins or columns there has to be followed
        // here, or the rows are measured for the wrong width.
        const int width = inner.width() - kWeekColumnWidth - kMediumColumnsSpacing;
        QList<WidgetRow *> rows;
        for (const WidgetSnapshot::Item &item : items)
            rows << new WidgetRow(item);
        const int heading = title->heightForWidth(width);
        // Counts the rows that fit at a given spacing, each paying for the gap above it. Say the
        // heading is 20, a row 32 and the inner height 130: a spacing of 8 reaches 60, 100, then
        // 140, so two fit; a spacing of 4 reaches 56, 92, 128, so three do.
        const auto fitting = [&](int spacing) {
            int used = heading;
            qsizetype count = 0;
            for (const WidgetRow *row : rows) {
                used += spacing + row->heightForWidth(width);
                if (used > inner.height() && count > 0) // the first row always shows
                    break;
                ++count;
            }
            return count;
        };
        qsizetype shown = fitting(kListSpacing);
        // The tighter spacing is used only when it wins at least one more row; otherwise the rows
        // keep the wider one.
        if (shown < rows.size() && fitting(kTightListSpacing) > shown) {
            shown = fitting(kTightListSpacing);
            layout->setSpacing(kTightListSpacing);
        }
        // The rows were made without a parent for measuring. Those added now belong to the box
        // through its layout; the rest have no owner, so they are deleted here.
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (i < shown)
                layout->addWidget(rows[i]);
            else
                delete rows[i];
        }
        layout->addStretch(1);
    } else {
        // Reached for an open week even when topics are listed, and for an empty list in any other
        // mode.
        const EmptyStateText empty = emptyState(m_shown, mode);
        FitText *message = text(empty.text, design::Type::detail.font(), Theme::inkSecondary(), 0);
        message->setLineGap(2);
        if (!empty.callToAction.isEmpty())
            message->setEmphasis(empty.callToAction, deep);
        layout->addWidget(message);
        // Keeps the message under the heading and the tiles at the bottom; the tiles share the
        // width by equal stretch.
        layout->addStretch(1);
        auto *tiles = row(8);
        for (const TileText &tile : weekTiles(m_shown))
            tiles->addWidget(new WidgetTile(tile.value, tile.caption), 1);
        layout->addLayout(tiles);
    }
    return box;
}

QWidget *WidgetView::buildMedium()
{
    const design::AccentPalette palette = design::AccentPalette::of(accentOf(m_shown));
    auto *content = new QWidget;
    auto *layout = new QHBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kMediumColumnsSpacing);
    // The week column has a fixed width and the list column the only stretch, so the list gets all
    // that remains, as buildListColumn assumes.
    layout->addWidget(buildWeekColumn());
    layout->addWidget(buildListColumn(palette.deep), 1);
    return content;
}

QList<WidgetRow *> WidgetView::rows() const
{
    // Gives the rows in the order they were added, top to bottom; empty for the small widget. The
    // pointers die with the next rebuild.
    return m_content ? m_content->findChildren<WidgetRow *>() : QList<WidgetRow *>();
}

NextSearchLine *WidgetView::nextSearchLine() const
{
    return m_content ? m_content->findChild<NextSearchLine *>() : nullptr;
}

QStringList WidgetView::texts() const
{
    // Every text piece in the order of the layout: top to bottom, the week column before the list.
    QStringList all;
    if (!m_content)
        return all;
    // findChildren goes depth first in the order children were added, so the order of the build
    // functions' calls decides the order of the texts. Rows give their full title and detail, not
    // the elided ones on screen.
    for (QWidget *child : m_content->findChildren<QWidget *>()) {
        if (auto *fit = qobject_cast<FitText *>(child))
            all << fit->text();
        else if (auto *line = qobject_cast<NextSearchLine *>(child))
            all << line->text();
        else if (auto *detail = qobject_cast<WidgetDetail *>(child))
            all << detail->text();
        else if (auto *row = qobject_cast<WidgetRow *>(child))
            all << row->item().title << row->item().detail;
        else if (auto *tile = qobject_cast<WidgetTile *>(child))
            all << tile->value() << tile->caption();
    }
    return all;
}

QUrl WidgetView::urlAt(const QPoint &pos) const
{
    for (WidgetRow *row : rows()) {
        // Rows lie several widgets deep, so their corner is mapped into the view's coordinates,
        // those of `pos`. The gaps between rows, the heading and the week column belong to no row
        // and fall to the general link.
        if (QRect(row->mapTo(this, QPoint(0, 0)), row->size()).contains(pos))
            return links::topic(row->item().id);
    }
    return url();
}

void WidgetView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Moved in by half a pixel so that the outline, 1 wide and centred on the path, lies wholly
    // inside the widget instead of losing its outer half at the edge.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath shape = design::continuousRoundedRect(frame, cornerRadius);
    painter.save();
    painter.setClipPath(shape);
    design::MistBackground::paint(painter, QRectF(rect()), design::schemeOf(*this) == design::ColorScheme::Dark);
    // Lifts the clip before the outline is drawn: its outer half lies beyond the shape and would
    // be cut away.
    painter.restore();
    painter.strokePath(shape, QPen(design::Theme::line().in(*this), 1));
}

void WidgetView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A value here means that a left press is under way; the move and release handlers do nothing
    // of their own without it.
    m_pressAt = event->position().toPoint();
    // Cleared at the press too, so a drag whose release never arrived does not swallow the next
    // click.
    m_dragging = false;
    event->accept();
}

void WidgetView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressAt || m_dragging)
        return;
    // Horizontal and vertical travel are added: with a drag distance of 10, a move by 6 and 4
    // already counts. The flag then stops further moves from emitting dragStarted again.
    if ((event->position().toPoint() - *m_pressAt).manhattanLength() >= QApplication::startDragDistance()) {
        m_dragging = true;
        emit dragStarted();
    }
}

void WidgetView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressAt) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // A press that became a drag is no click, even if it ends where it began, and neither is one
    // released outside the view. Read before the state is reset below.
    const bool click = !m_dragging && rect().contains(event->position().toPoint());
    // The press is over before the signal goes out, so a slot that brings further mouse events
    // about finds no press left behind.
    m_pressAt.reset();
    m_dragging = false;
    if (click)
        emit linkActivated(urlAt(event->position().toPoint()));
}

void WidgetView::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (event->modifiers() == Qt::NoModifier &&
        (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        // A focused row does not handle the key, so the event travels up to the view, and
        // focusWidget() tells which row it came from. When the view itself has the focus the cast
        // gives null and the general link is used.
        const auto *row = qobject_cast<const WidgetRow *>(focusWidget());
        emit linkActivated(row ? links::topic(row->item().id) : url());
        event->accept();
        return;
    }
    // Other keys go to the base class, which ignores most of them and so leaves them to the
    // parent.
    QWidget::keyPressEvent(event);
}

} // namespace pelko::widget
