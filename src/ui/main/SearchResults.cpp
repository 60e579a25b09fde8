/*
 * Shows the outcome of the current query as a card of grouped topic rows, or as a panel with two
 * buttons when nothing matches. refresh() is the hub: it parses the query from the UI state, asks
 * the index for groups once that is ready, resets the model, chooses card or panel, and has
 * place() size the card from the rows. Changes of the query or the topics, and the end of either
 * wait, lead back to it. Painting, clicks and the keyboard all read rows through rowAt(), where a
 * null topic marks a header. A chosen topic leaves through the m_open callback.
 */
#include "ui/main/SearchResults.h"

#include "app/AppContext.h"
#include "app/Commands.h"
#include "app/UiState.h"
#include "design/AccentPalette.h"
#include "design/AccessibleList.h"
#include "design/Announcer.h"
#include "design/ContentInsets.h"
#include "design/ElidedLabel.h"
#include "design/Metrics.h"
#include "design/MoreBelowHint.h"
#include "design/RoundedSurface.h"
#include "design/RowHandover.h"
#include "design/SlimScrollBar.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/AccentTheme.h"
#include "model/TopicList.h"
#include "model/WholeListWait.h"
#include "platform/Motion.h"
#include "ui/common/topic/PileRowDelegate.h"
#include "ui/common/topic/RowHover.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace pelko::ui::main {

using app::AppSection;
using design::Theme;
using design::Type;

namespace {

constexpr int kCardPadding = 8;
constexpr int kMaxCardWidth = 760;
constexpr int kGroupSpacing = 18;
// Kept free under the card when its rows would fill the whole height.
constexpr int kBottom = 11;

QFont headerFont()
{
    QFont font = Type::eyebrow.font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.1);
    return font;
}

// Group headers painted as text; topic rows as the shared topic row, whose hover fades in as the
// pointer comes onto it and back as it leaves.
class ResultsDelegate final : public QStyledItemDelegate {
public:
    ResultsDelegate(const design::Environment &env, const SearchResultsModel &model, QListView *view)
        : QStyledItemDelegate(view), m_env(env), m_model(model), m_view(view),
          m_hover(this, [this](const std::optional<QUuid> &id) { repaintRow(id); })
    {
        // An item view's mouse events arrive at its viewport, so the filter sits there. Without
        // tracking, moves would come only while a button is held, and the hover would not follow
        // the pointer.
        view->viewport()->setMouseTracking(true);
        view->viewport()->installEventFilter(this);
    }

    std::optional<QUuid> hovered() const { return m_hover.holder(); }
    std::optional<qreal> hoverOf(const QUuid &id) const { return m_hover.amountOf(id); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_view && watched == m_view->viewport()) {
            // A header, or a position outside the rows, answers with no id, so that only topics
            // can hold the hover.
            const auto hovered = common::hoveredRow(*m_view, *event, [this](int at) -> std::optional<QUuid> {
                const SearchResultsModel::Row *row = m_model.rowAt(at);
                return row && row->topic ? std::optional<QUuid>(row->topic->id) : std::nullopt;
            });
            if (hovered)
                m_hover.pass(*hovered, m_env.motion.control());
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }

    // Shared by sizeHint() and place(), so that the rows and the card around them agree. The first
    // header has no group above it to stand clear of: with text 12.3 pixels high it takes 13 + 4 =
    // 17, and each later one 18 + 17 = 35.
    static int headerHeight(bool first)
    {
        return (first ? 0 : kGroupSpacing) + int(std::ceil(QFontMetricsF(headerFont()).height())) + 4;
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const SearchResultsModel::Row *row = m_model.rowAt(index.row());
        if (!row)
            return {};
        // Measured at the list's width, the one the rows are painted at and the card is sized by.
        int width = option.rect.width() > 0 ? option.rect.width() : kMaxCardWidth - 2 * kCardPadding;
        // The viewport's width wins when the widget is a list. Otherwise the option's width holds,
        // or 760 - 2 * 8 = 744 when it has none.
        if (const auto *list = qobject_cast<const QListView *>(option.widget))
            width = list->viewport()->width();
        if (!row->topic)
            return {width, headerHeight(index.row() == 0)};
        // The 2 extra pixels are the one at the top and the one at the bottom that paint() leaves
        // free, which part neighbouring rows. place() adds the same 2 and must change with this.
        return {width, int(std::ceil(common::PileRowDelegate::rowHeight(*row->topic, width))) + 2};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const SearchResultsModel::Row *row = m_model.rowAt(index.row());
        if (!row)
            return;
        const QWidget *view = option.widget;
        // With no widget to read a scheme from, the light one is used.
        const auto scheme = view ? design::schemeOf(*view) : design::ColorScheme::Light;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        if (!row->topic) {
            painter->setFont(headerFont());
            painter->setPen(Theme::inkSecondary().in(scheme));
            // The 4 pixels off the bottom are those added in headerHeight(). As the text sits on
            // the bottom edge, the group spacing falls above it.
            const QRectF text = QRectF(option.rect).adjusted(14, 0, -14, -4);
            painter->drawText(text, Qt::AlignLeft | Qt::AlignBottom,
                              SearchResultsModel::headerText(row->status, row->count));
        } else {
            common::PileRowDelegate::RowState state;
            // The topic under the keyboard, while the results hold it.
            const bool keyboard = m_view && m_view->hasFocus();
            // Worked out from the focus and the current index, not from the option's state,
            // because the list keeps no selection.
            state.selected = keyboard && m_view->currentIndex() == index;
            state.keyboardInActiveWindow = keyboard && m_view->isActiveWindow();
            state.hovered = m_hover.holder() == row->topic->id;
            state.hover = m_hover.amountOf(row->topic->id);
            const QColor accent = design::AccentPalette::of(m_env.accent.value()).accent.in(scheme);
            common::PileRowDelegate::paintRow(*painter, QRectF(option.rect).adjusted(0, 1, 0, -1), *row->topic, state,
                                              scheme, accent);
        }
        painter->restore();
    }

private:
    // Looks the row up by its topic's id, as the hover belongs to a topic and row numbers change
    // when the model is reset. An id that is no longer in the model matches nothing and repaints
    // nothing. Just the one row is updated, so a fade doesn't redraw the whole list.
    void repaintRow(const std::optional<QUuid> &id) const
    {
        if (!id || !m_view)
            return;
        for (int row = 0; row < m_model.rowCount(); ++row) {
            const SearchResultsModel::Row *shown = m_model.rowAt(row);
            if (shown && shown->topic && shown->topic->id == *id) {
                m_view->viewport()->update(m_view->visualRect(m_model.index(row)));
                return;
            }
        }
    }

    design::Environment m_env;
    const SearchResultsModel &m_model;
    // The view owns the delegate and deletes it late in its own destruction, so this clears itself
    // when the view goes and is tested before use.
    QPointer<QListView> m_view;
    // Declared after m_model and m_view, and so built after them and destroyed before them: its
    // callback, repaintRow(), reads both.
    design::RowHandover m_hover;
};

} // namespace

AppSection sectionOfSearchGroup(TopicStatus status)
{
    // With no default here, a compiler can warn when a status is added to the enum. The return
    // after the switch answers for a value outside it.
    switch (status) {
    case TopicStatus::inbox:
    case TopicStatus::pending: return AppSection::inbox;
    case TopicStatus::program: return AppSection::program;
    case TopicStatus::reserve: return AppSection::reserve;
    case TopicStatus::done:
    case TopicStatus::dismissed: return AppSection::library;
    }
    return AppSection::inbox;
}

// Pending topics open in the inbox's section but carry a title of their own, which tells their
// group from the inbox's. Done and dismissed both take the library's title.
QString searchGroupTitle(TopicStatus status)
{
    switch (status) {
    case TopicStatus::pending: return QCoreApplication::translate("SearchResults", "En attente d’étude");
    default: return app::Sections::title(sectionOfSearchGroup(status));
    }
}

// ---- SearchResultsModel ----------------------------------------------------------------------

SearchResultsModel::SearchResultsModel(QObject *parent) : QAbstractListModel(parent) {}

// Flattens the groups into one list of rows: groups of 3 and 2 topics make 7 rows, with headers at
// 0 and 4. The rows only point at the topics, so these must live until the next call. The reset
// also makes the view forget its current row, which the focus handling in
// SearchResults::eventFilter() allows for.
void SearchResultsModel::setGroups(const QList<TopicSearchIndex::Group> &groups)
{
    beginResetModel();
    m_groups = groups;
    m_rows.clear();
    for (const TopicSearchIndex::Group &group : groups) {
        m_rows.append(Row{nullptr, group.status, group.topics.size()});
        for (const Topic *topic : group.topics)
            m_rows.append(Row{topic, group.status, 0});
    }
    endResetModel();
}

// Null for a row out of range, including the -1 of an invalid index, so callers pass an index's
// row without testing it first. The pointer holds until the next setGroups().
const SearchResultsModel::Row *SearchResultsModel::rowAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? &m_rows.at(row) : nullptr;
}

QString SearchResultsModel::headerText(TopicStatus status, qsizetype count)
{
    return QCoreApplication::translate("SearchResults", "%1 %2").arg(searchGroupTitle(status).toUpper()).arg(count);
}

int SearchResultsModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a row used as a parent has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SearchResultsModel::data(const QModelIndex &index, int role) const
{
    const Row *row = rowAt(index.row());
    if (!row)
        return {};
    // A topic tells where it lives, which its group's header shows (a header is no item to a
    // screen reader: the results count their topics).
    if (role == Qt::AccessibleDescriptionRole)
        return row->topic ? searchGroupTitle(row->status) : QVariant();
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    return row->topic ? row->topic->title.toString() : headerText(row->status, row->count);
}

Qt::ItemFlags SearchResultsModel::flags(const QModelIndex &index) const
{
    const Row *row = rowAt(index.row());
    if (!row)
        return Qt::NoItemFlags;
    // A header stays enabled, so the view's own key handling could stop on it. It is passed over
    // by topicRowFrom(), and a click on it is dropped for its null topic.
    return row->topic ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled;
}

// ---- SearchResults ---------------------------------------------------------------------------

SearchResults::SearchResults(const app::AppContext &context, TopicSearchIndex &index, Open open, QWidget *parent)
    : QWidget(parent), m_context(context), m_index(index),
      m_whole(new WholeListWait(context.topics, WholeListWait::everyTopic, this)), m_open(std::move(open)),
      m_model(new SearchResultsModel(this))
{
    setObjectName(QStringLiteral("searchResults"));
    const design::Environment &env = context.design;

    m_listCard = new design::RoundedSurface(24, Theme::surfaceLow(), this);
    m_list = new QListView(m_listCard);
    m_list->setFrameShape(QFrame::NoFrame);
    // Neither the list nor its viewport fills its background, so the rounded card behind shows
    // through.
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setAutoFillBackground(false);
    m_list->setAttribute(Qt::WA_TranslucentBackground);
    m_list->setMouseTracking(true);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBar(new design::SlimScrollBar(m_list));
    m_list->setResizeMode(QListView::Adjust);
    // Rows are laid out 200 at a time with events handled in between, so that a search with many
    // hits doesn't hold up typing.
    m_list->setLayoutMode(QListView::Batched);
    m_list->setBatchSize(200);
    // The current index alone marks the keyboard's topic, and the delegate shows it while the list
    // has the focus.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::StrongFocus);
    // The filter sees the keys before the list does, which lets Up and Down skip headers and lets
    // Up leave the list at its top.
    m_list->installEventFilter(this);
    m_list->setModel(m_model);
    // The groups' headers are no items: a reader counts the topics found.
    design::tellRowsByRealFocus(m_list, nullptr, true);
    // setItemDelegate() takes no ownership. The list is also passed as the delegate's parent, and
    // that is what deletes it.
    m_list->setItemDelegate(new ResultsDelegate(env, *m_model, m_list));
    m_list->setAccessibleName(tr("Résultats de la recherche"));
    m_list->viewport()->setCursor(Qt::PointingHandCursor);
    // A long list says there is more below its bottom edge.
    design::MoreBelowHint::attach(env, m_list);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &clicked) {
        const SearchResultsModel::Row *row = m_model->rowAt(clicked.row());
        if (row && row->topic)
            m_open(sectionOfSearchGroup(row->status), row->topic->id);
    });

    m_empty = new QWidget(this);
    auto *column = new QVBoxLayout(m_empty);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(design::Space::group);
    column->addStretch(1);
    m_emptyTitle = new design::ElidedLabel(QString(), Type::stepTitle.font(), Theme::ink(), 2, m_empty);
    m_emptyTitle->setAlignment(Qt::AlignHCenter);
    column->addWidget(m_emptyTitle);
    auto *message =
        new design::ElidedLabel(tr("Ni dans la pile, ni au programme, ni en réserve, ni dans la bibliothèque."),
                                Type::subhead.font(), Theme::inkSecondary(), 0, m_empty);
    message->setAlignment(Qt::AlignHCenter);
    column->addWidget(message);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, design::Space::item, 0, 0);
    buttons->setSpacing(design::Space::row);
    buttons->addStretch(1);
    m_add = new design::TextAction(env, QString(), Type::bodyBold.font(),
                                   design::DynamicColor::fixed(Theme::onAccent()), m_empty);
    // Run once now and again at each change of accent. The button is the connection's context, so
    // the updates end with it.
    auto plate = [this] {
        const QColor accent = design::AccentPalette::fixedColor(m_context.design.accent.value());
        m_add->setPlate(design::TextAction::Plate{design::DynamicColor::fixed(accent),
                                                  design::DynamicColor::fixed(accent), 14, 30});
    };
    plate();
    connect(&env.accent, &AccentState::valueChanged, m_add, plate);
    // The query is read at the click, so the idea gets the words of that moment and not those from
    // when the button was made.
    connect(m_add, &QAbstractButton::clicked, this, [this] { m_context.commands.addSearchIdea(m_context.ui.query()); });
    buttons->addWidget(m_add);
    m_clear = new design::TextAction(env, tr("Effacer la recherche"), Type::bodyStrong.font(),
                                     design::AccentPalette::of(env.accent.value()).deep, m_empty);
    connect(&env.accent, &AccentState::valueChanged, m_clear,
            [this](AccentTheme accent) { m_clear->setColor(design::AccentPalette::of(accent).deep); });
    connect(m_clear, &QAbstractButton::clicked, this, [this] { m_context.ui.setQuery(QString()); });
    buttons->addWidget(m_clear);
    buttons->addStretch(1);
    column->addLayout(buttons);
    column->addStretch(1);

    connect(&context.ui, &app::UiState::queryChanged, this, &SearchResults::refresh);
    connect(&context.topics, &TopicList::topicsChanged, this, &SearchResults::refresh);
    connect(m_whole, &WholeListWait::arrived, this, &SearchResults::refresh);
    // Only a search that waited is shown again: the hits on show stay as they are (and where
    // they are scrolled) when the index prepared itself for nothing new.
    connect(&index, &TopicSearchIndex::ready, this, [this] {
        if (m_waiting)
            refresh();
    });
    connect(&context.commands, &app::Commands::searchSubmitted, this, &SearchResults::openFirst);
    // Comes last, once all the widgets it touches exist, so that a search already under way shows
    // at once.
    refresh();
}

bool SearchResults::showsResults() const
{
    return !m_model->groups().isEmpty();
}

QString SearchResults::emptyTitle() const
{
    return m_emptyTitle->text();
}

// Has three ways out: a search that ended leaves the screen as it is, one whose texts aren't ready
// hides both card and panel, and any other fills the model and shows what it found. It can run
// many times for one query, as the topics change or a wait ends.
void SearchResults::refresh()
{
    const TopicQuery query = TopicQuery::parse(m_context.ui.query());
    // The search ends (a result opened, the field emptied): the content area takes another
    // screen; what is on show stays until then, and nothing is said of a search of nothing.
    if (query.isEmpty() && !m_query.isEmpty()) {
        // A Return that was still waiting is dropped with its search. m_query keeps the ended
        // search, in step with what stays on show, so further calls with an empty query stop here
        // too.
        m_openWhenShown = false;
        return;
    }
    m_query = query;
    m_waiting = !m_index.isReady();
    if (m_waiting) {
        // Right after a start, or as the whole list comes in, the texts are still being folded
        // off this thread: the results come once they are (ready()), the field stays live.
        // Nothing is shown meanwhile, neither an older query's hits nor "no topic".
        m_index.prepare();
        // Emptying the model also lets go of its pointers to the topics of an earlier result.
        m_model->setGroups({});
        m_listCard->setVisible(false);
        m_empty->setVisible(false);
        place();
        return;
    }
    // The model is filled first, because showsResults(), place() and sayCount() all take their
    // answers from it.
    m_model->setGroups(m_index.results(query));
    const bool results = showsResults();
    m_listCard->setVisible(results);
    // "No topic" is said only of the whole list: while a start holds a part of it, the search waits.
    m_empty->setVisible(!results && !m_whole->waiting());
    // The texts are set even while the panel stays hidden for the rest of the list, so they are
    // right once it appears.
    if (!results) {
        m_emptyTitle->setText(tr("Aucun sujet pour « %1 ».").arg(query.text));
        const QString add = tr("Ajouter « %1 » à fouiller").arg(query.text);
        m_add->setText(add);
        m_add->setAccessibleName(add);
        m_add->updateGeometry();
    }
    place();
    sayCount();
    // The flag is lowered before the topic opens, since opening may change the query and lead back
    // into refresh(). It is spent even when there is nothing to open.
    if (std::exchange(m_openWhenShown, false))
        openFirst();
}

// Only the sign of `delta` counts, and `row` itself is not tried, so starting from -1 finds the
// first topic. With headers at 0 and 2 and topics at 1 and 3, going down from 1 gives 3, and going
// up from 1 gives -1. There is no wrapping round.
int SearchResults::topicRowFrom(int row, int delta) const
{
    const int step = delta < 0 ? -1 : 1;
    for (int at = row + step; at >= 0 && at < m_model->rowCount(); at += step) {
        const SearchResultsModel::Row *r = m_model->rowAt(at);
        if (r && r->topic)
            return at;
    }
    return -1;
}

void SearchResults::enter()
{
    const int first = topicRowFrom(-1, 1);
    // With no topic to land on, or while hidden, the keyboard stays where it is.
    if (first < 0 || !isVisible())
        return;
    m_list->setFocus(Qt::OtherFocusReason);
    // Set after the focus, whose handler keeps a topic that was already current: coming in this
    // way starts on the first one regardless.
    m_list->setCurrentIndex(m_model->index(first));
    m_list->viewport()->update();
}

// The current index outlives the focus, so the focus is tested first. No current row, or a header,
// also gives null. The topic belongs to the model's rows and must not be kept past the next
// refresh().
const Topic *SearchResults::keyboardTopic() const
{
    if (!m_list->hasFocus())
        return nullptr;
    const SearchResultsModel::Row *row = m_model->rowAt(m_list->currentIndex().row());
    return row ? row->topic : nullptr;
}

bool SearchResults::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // Tab into the results lands on their first topic; the keyboard's row shows while they hold it.
        // A click leaves the list where the person scrolled it: the row pressed becomes the
        // current one, and going to the first topic here would scroll another row under the
        // pointer before the press is read.
        if (event->type() == QEvent::FocusIn) {
            // After a reset there is no current row and this is null. That case and a header both
            // lead to the first topic, while a topic already current is kept.
            const SearchResultsModel::Row *row = m_model->rowAt(m_list->currentIndex().row());
            const bool click = static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason;
            if (!click && (!row || !row->topic))
                if (const int first = topicRowFrom(-1, 1); first >= 0)
                    m_list->setCurrentIndex(m_model->index(first));
            // Taking the keyboard, the list is told as focused itself after its focus-in: the row
            // under the keyboard is told on the next turn, so that a screen reader ends on it.
            QTimer::singleShot(0, m_list, [list = m_list] {
                // Tested again because a turn has passed: the focus or the row may be gone. The
                // list is the timer's context, so the call is dropped if the list is deleted
                // first.
                if (!list->hasFocus() || !list->currentIndex().isValid() || !QAccessible::isActive())
                    return;
                QAccessibleEvent told(list, QAccessible::Focus);
                told.setChild(list->currentIndex().row());
                QAccessible::updateAccessibility(&told);
            });
        }
        m_list->viewport()->update();
    }
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // The keypad's own arrows and Enter carry the keypad modifier and count as plain keys.
        // With any other modifier the key is left to the list.
        if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier)
            return QWidget::eventFilter(watched, event);
        const int current = m_list->currentIndex().row();
        switch (key->key()) {
        case Qt::Key_Down:
        case Qt::Key_Up: {
            // With no current row, `current` is -1: Down then finds the first topic, and Up finds
            // none and hands the keyboard back.
            const int next = topicRowFrom(current, key->key() == Qt::Key_Down ? 1 : -1);
            if (next >= 0) {
                m_list->setCurrentIndex(m_model->index(next));
                m_list->scrollTo(m_model->index(next));
                m_list->viewport()->update();
            } else if (key->key() == Qt::Key_Up) {
                m_context.ui.setSearchFocused(true); // back to the field
            }
            // Used up even when Down finds no further topic, or the list would act on the key
            // itself.
            return true;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (const SearchResultsModel::Row *row = m_model->rowAt(current); row && row->topic)
                m_open(sectionOfSearchGroup(row->status), row->topic->id);
            return true;
        // Escape gives back only the keyboard here and leaves the query, where the same key in the
        // field clears it.
        case Qt::Key_Escape: m_context.ui.setSearchFocused(true); return true;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QString SearchResults::countText() const
{
    if (m_waiting)
        return {};
    if (!showsResults())
        return m_emptyTitle->text();
    // Adds up the groups and not the rows, which include headers: groups of 3 and 2 topics give 5,
    // though the model has 7 rows.
    qsizetype found = 0;
    for (const TopicSearchIndex::Group &group : m_model->groups())
        found += group.topics.size();
    return tr("%n sujets trouvés", nullptr, int(found));
}

// Called by refresh() and again by showEvent(), so a result that came while this widget was hidden
// is told when it appears.
void SearchResults::sayCount()
{
    // Said once per search, when it shows its result (not while it waits for its texts).
    if (!isVisible() || m_waiting || m_query.text == m_saidQuery)
        return;
    if (!showsResults() && m_whole->waiting())
        return;
    // Noted only past the tests above, so a search held back by one of them is still told later.
    // When the topics change under the same words, the new count is not told.
    m_saidQuery = m_query.text;
    design::Announcer::say(this, countText());
}

void SearchResults::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    sayCount();
}

void SearchResults::openFirst()
{
    // While hidden, a Return is ignored and not kept for later.
    if (!isVisible())
        return;
    if (m_waiting) {
        // refresh() takes this up once the texts are ready, so a quick Return isn't lost.
        m_openWhenShown = true;
        return;
    }
    if (!showsResults())
        return;
    // Needs at least one topic in the first group: a group without hits must not reach the model.
    const TopicSearchIndex::Group &first = m_model->groups().first();
    m_open(sectionOfSearchGroup(first.status), first.topics.first()->id);
}

bool SearchResults::event(QEvent *event)
{
    // The top inset is read from this widget in place() alone, so a property change lays out again
    // without waiting for a resize.
    if (event->type() == QEvent::DynamicPropertyChange)
        place();
    return QWidget::event(event);
}

void SearchResults::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

// Nothing is drawn here: the card and the panel are children that paint themselves.
void SearchResults::paintEvent(QPaintEvent *) {}

// Lays out both children by hand, whichever is shown, and can be called at any time as it only
// reads the current size, inset and rows.
void SearchResults::place()
{
    const int top = design::ContentInsets::read(this).top;
    // Taking 72 pixels off the bottom lifts the centred column 36 above the middle of the free
    // space.
    m_empty->setGeometry(0, top, width(), std::max(0, height() - top - 72));
    // A width of 700 gives a card of 700 - 40 = 660, while 1000 stops at the limit of 760. The
    // zero floor covers a widget narrower than its margins.
    const int cardWidth = std::max(0, std::min(kMaxCardWidth, width() - 32 - 8));
    const int available = std::max(0, height() - top - kBottom);
    // The card is as tall as its rows, up to the space there is.
    int content = 2 * kCardPadding;
    // The same width the list gets below, since a row's height depends on it.
    const int rowWidth = cardWidth - 2 * kCardPadding;
    // Measuring stops once the card is full, so a long list costs only about the rows that fit.
    // The min() below trims the last one's excess, and the list scrolls to the rest.
    for (int row = 0; row < m_model->rowCount() && content < available; ++row) {
        const SearchResultsModel::Row *r = m_model->rowAt(row);
        content += r->topic ? int(std::ceil(common::PileRowDelegate::rowHeight(*r->topic, rowWidth))) + 2
                            : ResultsDelegate::headerHeight(row == 0);
    }
    m_listCard->setGeometry(32, top, cardWidth, std::min(content, available));
    m_list->setGeometry(kCardPadding, kCardPadding, cardWidth - 2 * kCardPadding,
                        std::max(0, m_listCard->height() - 2 * kCardPadding));
}

} // namespace pelko::ui::main
