/*
 * Draws the two kinds of list row, closed entries and projects, and builds the scrolling list that
 * can hold rows in a popover. Each row paints its symbol and texts by hand and has one child
 * widget, the remove mark, at its right end. The resize handler places that mark, and the paint
 * code takes its left edge as the limit for the text, so the two must agree. A row edits nothing
 * itself: it emits its entry or name and leaves the change to the receiver. Both rows are one
 * pixel taller than their rowHeight, to make room for the dividing line.
 */
#include "ui/territory/AccessRows.h"

#include "design/Icons.h"
#include "design/MoreBelowHint.h"
#include "design/SlimScrollBar.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "ui/territory/TerritoryEdits.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace pelko::ui::territory {

using design::Theme;
using design::Type;

namespace {

// Both rows use these, so their texts start at the same place, 18 + 10 = 28 pixels from the left.
// The spacing also separates an entry from its note.
constexpr int kSymbolWidth = 18;
constexpr int kSpacing = 10;
// The least distance between the text and the remove mark.
constexpr int kMinGap = 6;

design::TextAction *removeMark(const design::Environment &env, QWidget *parent)
{
    auto *mark = new design::TextAction(env, QString(), Type::tagBold.font(), Theme::inkTertiary(), parent);
    mark->setTrailingSymbol(QStringLiteral("xmark"));
    // The mark can be reached with the Tab key, while a click on it doesn't take the focus.
    mark->setFocusPolicy(Qt::TabFocus);
    // The mark is at least 18 by 18 pixels, so it stays easy to hit even if its symbol asks for
    // less.
    mark->resize(mark->sizeHint().expandedTo(QSize(18, 18)));
    return mark;
}

// QRect::right() is the last pixel inside the rectangle, hence the + 1 to sit flush with the edge.
// In a row 240 wide, an 18-pixel mark goes to x 222 and covers 222 to 239. For a 34-pixel row
// starting at y 1 the center is 17, so the mark goes to y 9, with 8 pixels left above and below.
void placeRemove(QWidget *mark, const QRect &row)
{
    mark->move(row.right() + 1 - mark->width(), row.center().y() - mark->height() / 2 + 1);
}

void paintDivider(QPainter &painter, const QWidget &widget)
{
    painter.fillRect(QRectF(0, 0, widget.width(), 1), Theme::line().in(widget));
}

} // namespace

// ---- AccessRow --------------------------------------------------------------------------------

AccessRow::AccessRow(const design::Environment &env, const QString &entry, const QString &note, const QString &home,
                     QWidget *parent)
    : QWidget(parent), m_entry(entry), m_note(note), m_shown(TerritoryEdits::shortened(entry, home)),
      m_remove(removeMark(env, this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(1 + rowHeight);
    setAccessibleName(m_shown);
    // Each remove mark says what it removes.
    m_remove->setAccessibleName(QCoreApplication::translate("AccessRow", "Retirer %1").arg(m_shown));
    // Sends the stored entry and not m_shown, which may have been shortened for display and would
    // no longer match.
    connect(m_remove, &QAbstractButton::clicked, this, [this] { emit removeRequested(m_entry); });
}

bool AccessRow::isFolder() const
{
    return TerritoryEdits::isFolderEntry(m_entry);
}

QString AccessRow::symbol() const
{
    return isFolder() ? QStringLiteral("folder") : QStringLiteral("globe");
}

// A note from the caller wins for folders and sites alike. Without one, a site still gets its word
// and a folder gets nothing.
QString AccessRow::shownNote() const
{
    if (!m_note.isEmpty())
        return m_note;
    return isFolder() ? QString() : tr("site");
}

QSize AccessRow::sizeHint() const
{
    return {240, 1 + rowHeight};
}

// paintEvent reads the mark's position, so it must be set before the first paint; Qt delivers a
// resize event before a widget is first shown.
void AccessRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeRemove(m_remove, QRect(0, 1, width(), rowHeight));
}

void AccessRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintDivider(painter, *this);
    const QRect row(0, 1, width(), rowHeight);
    const qreal centerY = row.center().y() + 0.5;
    design::Icons::paint(painter, QRectF(0, centerY - 8, kSymbolWidth, 16), symbol(), Theme::inkSecondary().in(*this));

    const QString note = shownNote();
    const QFont noteFont = Type::caption.font();
    const int noteWidth = note.isEmpty() ? 0 : QFontMetrics(noteFont).horizontalAdvance(note);
    const int textLeft = kSymbolWidth + kSpacing;
    const int textRight = m_remove->x() - kMinGap;
    // The note gets its full width first and the entry takes what is left. In a 240-pixel row with
    // an 18-pixel mark, the text runs from 28 to 216; a 20-pixel note and its spacing take 30 of
    // those 188, leaving 158. A very narrow row gives 0, not a negative width.
    const int entryRoom = std::max(textRight - textLeft - (noteWidth ? noteWidth + kSpacing : 0), 0);

    QFont entryFont = Type::detail.font();
    entryFont.setFamilies({QStringLiteral("monospace")});
    // The hint lets font matching settle on a fixed-width font where no family has that name.
    entryFont.setStyleHint(QFont::Monospace);
    const QFontMetrics entryMetrics(entryFont);
    const QString shown = entryMetrics.elidedText(m_shown, Qt::ElideMiddle, entryRoom);
    painter.setFont(entryFont);
    painter.setPen(Theme::ink().in(*this));
    const QRect entryRect(textLeft, row.top(), entryRoom, row.height());
    painter.drawText(entryRect, Qt::AlignLeft | Qt::AlignVCenter, shown);
    if (!note.isEmpty()) {
        painter.setFont(noteFont);
        painter.setPen(Theme::inkTertiary().in(*this));
        // Measured on the shortened text actually drawn, so the note follows the entry directly
        // instead of standing at the right edge.
        const int noteLeft = textLeft + entryMetrics.horizontalAdvance(shown) + kSpacing;
        painter.drawText(QRect(noteLeft, row.top(), noteWidth + 2, row.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         note);
    }
}

// ---- ProjectRow -------------------------------------------------------------------------------

ProjectRow::ProjectRow(const design::Environment &env, const QString &name, const QString &description,
                       const QString &folder, const QString &home, QWidget *parent)
    : QWidget(parent), m_name(name), m_hasFolder(!folder.isEmpty()), m_hasDescription(!description.isEmpty()),
      m_remove(removeMark(env, this))
{
    // The description wins over the folder here, but symbol() looks only at the folder, so a
    // project with both shows a folder symbol beside its sentence.
    m_detail = m_hasDescription ? description : (m_hasFolder ? TerritoryEdits::shortened(folder, home) : QString());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(1 + rowHeight);
    setCursor(Qt::PointingHandCursor);
    // Tab can give the row the focus, which is what lets keyPressEvent open it without a mouse.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(m_name);
    setAccessibleDescription(m_detail);
    m_remove->setAccessibleName(QCoreApplication::translate("AccessRow", "Retirer %1").arg(m_name));
    connect(m_remove, &QAbstractButton::clicked, this, [this] { emit removeRequested(m_name); });
}

QString ProjectRow::symbol() const
{
    return m_hasFolder ? QStringLiteral("folder") : QStringLiteral("text.alignleft");
}

QSize ProjectRow::sizeHint() const
{
    return {240, 1 + rowHeight};
}

void ProjectRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeRemove(m_remove, QRect(0, 1, width(), rowHeight));
}

// The row opens on release and only if the pointer is still inside, so dragging away cancels the
// click. The remove mark is a button that takes its own clicks, so removing a project doesn't open
// it as well.
void ProjectRow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit openRequested(m_name);
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void ProjectRow::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) &&
        event->modifiers() == Qt::NoModifier) {
        emit openRequested(m_name);
        event->accept();
        return;
    }
    // Other keys, and the ones above with a modifier held, go to the base class so that they can
    // travel on to the parent.
    QWidget::keyPressEvent(event);
}

void ProjectRow::enterEvent(QEnterEvent *event)
{
    // Only paintEvent uses this flag, so each change has to be followed by a repaint.
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void ProjectRow::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

void ProjectRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintDivider(painter, *this);
    const QRect row(0, 1, width(), rowHeight);
    // The focus gets the same tint as hovering, since nothing else painted here would show it.
    // QWidget repaints on focus changes by itself, so no focus handler is needed.
    if (m_hovered || hasFocus())
        painter.fillRect(row, Theme::hover().in(*this));
    const qreal centerY = row.center().y() + 0.5;
    design::Icons::paint(painter, QRectF(0, centerY - 8, kSymbolWidth, 16), symbol(), Theme::inkSecondary().in(*this));

    const int textLeft = kSymbolWidth + kSpacing;
    const int room = std::max(m_remove->x() - kMinGap - textLeft, 0);
    const QFont nameFont = Type::bodyStrong.font();
    const QFont detailFont = Type::caption.font();
    const QFontMetrics nameMetrics(nameFont);
    const QFontMetrics detailMetrics(detailFont);
    // The name and the detail are centered as one block, one pixel apart. With fonts 17 and 14
    // pixels high the block is 32, so the name starts at 1 + (40 - 32) / 2 = 5. Without a detail
    // it would start at 12.
    const int block = nameMetrics.height() + (m_detail.isEmpty() ? 0 : 1 + detailMetrics.height());
    int y = row.top() + (row.height() - block) / 2;
    painter.setFont(nameFont);
    painter.setPen(Theme::ink().in(*this));
    painter.drawText(QRect(textLeft, y, room, nameMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     nameMetrics.elidedText(m_name, Qt::ElideRight, room));
    if (!m_detail.isEmpty()) {
        y += nameMetrics.height() + 1;
        painter.setFont(detailFont);
        painter.setPen((m_hasDescription ? Theme::inkSecondary() : Theme::inkTertiary()).in(*this));
        // There is room for one line only, so line breaks become spaces before the text is
        // measured. A sentence is then cut at its end, and a folder path in the middle so that its
        // last part stays readable.
        const QString line = QString(m_detail).replace(QLatin1Char('\n'), QLatin1Char(' '));
        painter.drawText(QRect(textLeft, y, room, detailMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         detailMetrics.elidedText(line, m_hasDescription ? Qt::ElideRight : Qt::ElideMiddle, room));
    }
}

// ---- The list of rows ---------------------------------------------------------------------------

std::pair<QScrollArea *, QVBoxLayout *> rowList(const design::Environment &env, QWidget *parent)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the width of the viewport, so with no horizontal bar the rows shorten
    // their texts instead of scrolling sideways.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBar(new design::SlimScrollBar(scroll));
    scroll->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    auto *content = new QWidget;
    auto *rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    // The stretch takes the spare height and keeps a short list at the top. Rows have to be
    // inserted before it, at count() - 1; a plain addWidget would put them after it.
    rows->addStretch(1);
    // The scroll area now owns the content, and with it the layout returned below, so neither is
    // for the caller to delete.
    scroll->setWidget(content);
    // After setWidget, which turns the fill on: the rows sit on the popover's surface.
    content->setAutoFillBackground(false);
    design::MoreBelowHint::attach(env, scroll);
    return {scroll, rows};
}

} // namespace pelko::ui::territory
