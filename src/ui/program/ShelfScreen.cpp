/*
 * Drives a shelf: a list of topics, the actions for the topic on show, and the keys that trigger
 * them. Buttons made by actionsFor and keys read by keyPressEvent end in the same act and rate,
 * which choose the next topic before they send the command. The chosen topic lives in m_selection,
 * and syncList carries it over to the delegate and the view's selection model. While the topics
 * are not all in, a spinner stands in the list's place until topicsArrived swaps them.
 */
#include "ui/program/ShelfScreen.h"

#include "app/AppContext.h"
#include "app/AppSection.h"
#include "app/Commands.h"
#include "app/TopicListModel.h"
#include "app/UiState.h"
#include "design/AccessibleList.h"
#include "design/Announcer.h"
#include "design/Metrics.h"
#include "design/MoreBelowHint.h"
#include "design/PictureFade.h"
#include "design/QuietPart.h"
#include "design/RoundedSurface.h"
#include "design/Spinner.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "ui/common/topic/DeepenButton.h"
#include "ui/common/topic/InboxNavigation.h"
#include "ui/common/topic/TopicInspector.h"
#include "ui/common/topic/TopicListView.h"
#include "ui/common/topic/TriageCard.h"
#include "ui/common/topic/TriageHint.h"
#include "ui/program/ActionButtons.h"
#include "ui/program/InkText.h"
#include "ui/program/ProgramKeys.h"
#include "ui/program/ShelfRowDelegate.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace pelko::ui::program {

using namespace design;

namespace {

// One source for the text, because the hint shows it and readingHintSize measures it; two
// different texts would give the line a wrong width.
QString hintFallback()
{
    return programKeyHint();
}

} // namespace

ShelfScreen::ShelfScreen(const app::AppContext &context, ShelfKind kind, QWidget *parent, qsizetype inPlaceLimit)
    : InspectorScreen(context, Shelves::query(kind),
                      kind == ShelfKind::reserve ? QStringLiteral("reserveScreen") : QStringLiteral("libraryScreen"),
                      parent, inPlaceLimit),
      m_kind(kind)
{
    // The screen holds the keyboard for its list: a screen reader names it by its section.
    setAccessibleName(
        app::Sections::title(kind == ShelfKind::reserve ? app::AppSection::reserve : app::AppSection::library));
    // The list column on its rounded surface, drawn by the column itself so that a picture of it
    // carries it too.
    m_pane = new RoundedSurface(listRadius, Theme::surfaceLow(), this);
    m_column = m_pane;
    auto *paneLayout = new QVBoxLayout(m_pane);
    paneLayout->setContentsMargins(design::around(design::Space::item));
    m_list = new common::TopicListView(
        context.design, m_model,
        kind == ShelfKind::reserve ? QStringLiteral("reserveList") : QStringLiteral("libraryList"), m_pane);
    // The callback asks for the screen's focus, not the list's, since the screen is what takes the
    // keyboard for its rows.
    m_delegate = new ShelfRowDelegate(
        context.design, kind, *m_model, [this] { return hasFocus(); }, m_list);
    m_list->setItemDelegate(m_delegate);
    // A shelf of thousands of topics: only the rows on show are measured before a frame.
    m_list->measureRowsWhenShown([this](int row) { return m_delegate->measure(row); });
    design::tellRowsByRealFocus(m_list, this);
    // The list scrolls to the row reached: the row is what a reader says.
    design::keepSilentWhileAway(m_list->verticalScrollBar());
    paneLayout->addWidget(m_list);
    // While a start's part of the topics lacks this shelf's, the pane shows that they are on
    // their way (the inspector's room kept beside it), and the rows once every topic is in.
    if (!topicsIn()) {
        m_waiting = new Spinner(SpinnerStyle::line(), Theme::inkSecondary(), &context.design.motion, m_pane);
        m_waiting->setObjectName(QStringLiteral("shelfWaiting"));
        paneLayout->addWidget(m_waiting, 1, Qt::AlignCenter);
        m_list->hide();
    }
    // A press also brings the keyboard to the screen, so the shelf's keys act at once on the topic
    // just chosen.
    connect(m_list, &common::TopicListView::topicPressed, this, [this](const QUuid &id) {
        select(id);
        setFocus(Qt::MouseFocusReason);
    });

    m_hint = new common::TriageHint(context, hintFallback(), this);
    m_readingHint = m_hint;
    m_hint->setFont(Theme::captionFont());

    // Has to stay last: showing the list goes through syncList, which uses m_list and m_delegate,
    // and the column and the reading hint must be set by then.
    start();
}

void ShelfScreen::topicsArrived()
{
    // Also holds when no spinner was made, as deleting null does nothing. A deleted widget leaves
    // its layout by itself, and the reset pointer makes a second call harmless.
    delete m_waiting;
    m_waiting = nullptr;
    m_list->show();
}

void ShelfScreen::scrollToTop()
{
    m_list->scrollToTop();
}

QAbstractButton *ShelfScreen::ringedButton() const
{
    // The ring is recognised by the object name of a direct child, not by the button's checked
    // state. Buttons of the reserve never get a ring from actionsFor, so the result there is null.
    for (QAbstractButton *button : m_buttons) {
        if (button->findChild<QWidget *>(QStringLiteral("ratingRing"), Qt::FindDirectChildrenOnly))
            return button;
    }
    return nullptr;
}

void ShelfScreen::select(const QUuid &id)
{
    m_selection = id;
    refresh();
}

void ShelfScreen::moveSelection(int step)
{
    // Steps from the topic on show, not from m_selection, which may be unset or name a topic that
    // has left the shelf. When no topic comes back from the step, the selection stays as it is.
    const auto shown = current();
    if (const auto id =
            common::InboxNavigation::moved(topics(), shown ? std::optional<QUuid>(shown->id) : std::nullopt, step))
        select(*id);
}

void ShelfScreen::act(ShelfMove move)
{
    const QList<Topic> shown = topics(); // the list as the person saw it
    const auto topic = current();
    if (!topic)
        return;
    // Worked out before the command runs: once the topic has left the shelf, its place in the list
    // can no longer tell which one follows.
    const std::optional<QUuid> next = Advance::afterLeaving(shown, topic->id);
    // The lambda holds locals by reference, so it must run before act returns. The selection
    // changes ahead of the command, so that a list updated by it already finds the next topic
    // chosen.
    showOnceAfter([&] {
        m_selection = next;
        m_context.commands.triage(topic->id, ShelfMoves::target(move));
        // With no topic to go on to, reading mode ends and the screen falls back to the list.
        if (!next && m_context.ui.expanded())
            m_context.ui.setExpanded(false);
    });
    design::Announcer::sayOnceQuiet(this, ShelfMoves::said(move));
}

void ShelfScreen::rate(Worth worth, bool advance)
{
    const QList<Topic> shown = topics();
    const auto topic = current();
    if (!topic)
        return;
    // Outside the reading card a rating leaves the selection and the mode alone; only the command
    // and the announcement follow.
    if (!advance) {
        m_context.commands.rate(topic->id, worth);
        design::Announcer::sayOnceQuiet(this, Ratings::said(worth));
        return;
    }
    const std::optional<QUuid> next = Advance::afterRating(shown, topic->id);
    showOnceAfter([&] {
        // A rated topic stays in the library, unlike one moved by act. Without a next topic the
        // selection is therefore pinned to the one just rated, which remains on show when reading
        // mode closes.
        m_selection = next ? next : std::optional<QUuid>(topic->id);
        m_context.commands.rate(topic->id, worth);
        if (!next)
            m_context.ui.setExpanded(false);
    });
    design::Announcer::sayOnceQuiet(this, Ratings::said(worth));
}

void ShelfScreen::showTopics(bool detail, bool moves)
{
    // The list is brought in step on every call, even when the details are to stay as they are.
    syncList();
    if (detail)
        showTopic(current(), moves);
}

void ShelfScreen::syncList()
{
    const auto row = common::InboxNavigation::currentRow(topics(), m_selection);
    QItemSelectionModel *selection = m_list->selectionModel();
    // No row to show: both the delegate's mark and the view's selection are dropped, so neither
    // keeps pointing at an earlier topic.
    if (!row) {
        m_delegate->setCurrent(std::nullopt, false);
        selection->clear();
        return;
    }
    // The row taking the selection passes into its selected look as the previous one leaves it.
    m_delegate->setCurrent(topics().at(*row).id, isVisible());
    const QModelIndex index = m_model->index(int(*row));
    // Only a real change goes further. Without this test each refresh on the same topic would
    // scroll the list back to it and undo the person's own scrolling.
    if (selection->currentIndex() != index || !selection->isSelected(index)) {
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        // The row shows whole, clear of the fade at the bottom (once on show, when it is not).
        m_list->bringClearOfFade(index);
    }
}

int ShelfScreen::pageRows(int direction) const
{
    // The rows that stand whole in the list's height from the topic on show on (at their measured
    // heights, or their guesses): Page Down or Up brings the last of them, at least the next.
    const auto row = common::InboxNavigation::currentRow(topics(), m_selection);
    if (!row)
        return 1;
    const int height = m_list->viewport()->height();
    int used = 0;
    int rows = 0;
    // The topic on show counts as the first row, and spacing is added only between rows. With a
    // height of 500, rows of 100 and a spacing of 8, the sums are 100, 208, 316, 424 and 532: four
    // rows fit. The walk also ends at either end of the list.
    for (int r = int(*row); r >= 0 && r < topics().size(); r += direction) {
        used += m_list->visualRect(m_model->index(r)).height() + (rows > 0 ? m_list->spacing() : 0);
        if (used > height)
            break;
        ++rows;
    }
    // One less than the rows that fit, as the first is where the step starts: four rows give a
    // step of 3. A single fitting row, or one taller than the view, still gives 1, so the key
    // never stalls on a tall row.
    return std::max(1, rows - 1);
}

QWidget *ShelfScreen::actionsFor(const Topic &topic, bool compact, QWidget *parent)
{
    const Environment &env = m_context.design;
    auto *area = new QWidget(parent);
    // Buttons join m_buttons as they are made, so the order of the calls below is the order
    // actionButtons() reports.
    auto connectMove = [this](QAbstractButton *button, ShelfMove move) {
        connect(button, &QAbstractButton::clicked, this, [this, move] { act(move); });
        m_buttons.append(button);
    };
    auto makeMove = [&](ShelfMove move, QWidget *in) {
        QAbstractButton *button = move == ShelfMove::keep
            ? ActionButtons::primary(env, ShelfMoves::label(move), ShelfMoves::keyLabel(move),
                                     QStringLiteral("calendar.badge.plus"), compact, in)
            : ActionButtons::keyed(env, ShelfMoves::label(move), ShelfMoves::keyLabel(move), compact, in);
        button->setObjectName(QStringLiteral("shelfMove-") + QString::number(int(move)));
        connectMove(button, move);
        return button;
    };
    // The group is a child of the area and goes away with it. Being exclusive, it keeps at most
    // one rating checked; for the reserve it stays empty.
    auto *ratings = new QButtonGroup(area);
    ratings->setExclusive(true);
    auto makeRating = [&](Worth worth, QWidget *in) {
        QAbstractButton *button = ActionButtons::keyed(env, worthLabel(worth), Ratings::keyLabel(worth), compact, in);
        button->setObjectName(QStringLiteral("rating-") + Ratings::keyLabel(worth));
        // Checked for assistive tools as the ring shows it; a click on the chosen one keeps it.
        button->setCheckable(true);
        // An unrated topic compares unequal to every rating, so no button is checked and none gets
        // the ring.
        button->setChecked(topic.worth == worth);
        ratings->addButton(button);
        if (topic.worth == worth)
            RatingRing::attach(env, button);
        // The compact form belongs to the reading bar, so the same flag serves as rate's
        // `advance`: a rating there moves on, one in the inspector stays.
        connect(button, &QAbstractButton::clicked, this, [this, worth, compact] { rate(worth, compact); });
        m_buttons.append(button);
        return button;
    };

    if (compact) {
        auto *row = new QHBoxLayout(area);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(design::Space::small);
        if (m_kind == ShelfKind::reserve) {
            for (const ShelfMove move : ShelfMoves::all())
                row->addWidget(makeMove(move, area));
        } else {
            auto *question = new InkText(Ratings::question(), design::Type::bodyStrong.font(), Theme::inkSecondary(),
                                         Qt::AlignCenter, area);
            // The text is centred, so the extra 20 leaves about 10 free on either side of the
            // question.
            question->setFixedWidth(question->sizeHint().width() + 20);
            row->addWidget(question);
            for (const Worth worth : Ratings::all())
                row->addWidget(makeRating(worth, area));
        }
        return area;
    }

    auto *column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    if (m_kind == ShelfKind::reserve) {
        column->setSpacing(design::Space::group);
        // Keeping the topic has a line to itself, and the other two moves share the one beneath.
        column->addWidget(makeMove(ShelfMove::keep, area));
        auto *row = new QHBoxLayout;
        row->setSpacing(design::Space::item);
        row->addWidget(makeMove(ShelfMove::toInbox, area));
        row->addWidget(makeMove(ShelfMove::remove, area));
        column->addLayout(row);
    } else {
        column->setSpacing(design::Space::item);
        column->addWidget(new InkText(Ratings::question(), design::Type::detailStrong.font(), Theme::inkSecondary(),
                                      Qt::AlignLeft | Qt::AlignVCenter, area));
        auto *row = new QHBoxLayout;
        row->setSpacing(design::Space::item);
        for (const Worth worth : Ratings::all())
            row->addWidget(makeRating(worth, area));
        column->addLayout(row);
    }
    return area;
}

QString ShelfScreen::kickerFor(const Topic &) const
{
    return Shelves::kicker(m_kind);
}

QSize ShelfScreen::readingHintSize() const
{
    // Outside the first triage the line is the fallback text alone, centred.
    QSize hintSize = m_hint->sizeHint();
    // Only the width is replaced; the height remains the hint's own. The measuring font must match
    // the one set on m_hint in the constructor, and the 2 extra pixels give the text a little
    // slack: 300 becomes 302.
    if (!m_hint->showsProgress())
        hintSize.setWidth(QFontMetrics(Theme::captionFont()).horizontalAdvance(hintFallback()) + 2);
    return hintSize;
}

void ShelfScreen::keyboardMoved()
{
    // The rows learn of the keyboard through the callback given to the delegate, which announces
    // no change, so they are repainted to ask again.
    m_list->viewport()->update();
}

void ShelfScreen::keyPressEvent(QKeyEvent *event)
{
    const auto key = shelfKeyFor(m_kind, event->key(), event->modifiers(), event->text());
    bool handled = false;
    if (key) {
        // Navigation is tried even on an empty shelf, and navigate decides whether the key is
        // used. Moves and ratings need a topic on show.
        if (const auto *navigation = std::get_if<Navigation>(&*key)) {
            handled = navigate(*navigation);
        } else if (current()) {
            if (const auto *move = std::get_if<ShelfMove>(&*key))
                act(*move);
            else
                rate(std::get<Worth>(*key), m_context.ui.expanded());
            handled = true;
        }
    }
    // A key left unaccepted goes on to the parent widget, which lets the window answer it.
    event->setAccepted(handled);
}

} // namespace pelko::ui::program
