/*
 * Shows the learned reflexes in a fixed-size sheet with a search field, a filter, a scrolling list
 * and a footer. Typing, filtering and the model's changed signal all lead to rebuild, which leaves
 * the list bare until the model is ready, then shows either the reflexes or the progress with
 * examples. Reflexes are matched to the views already in the list by key, whereas the empty state
 * is made afresh each time. Closing is only asked for, through closeRequested; "Tout oublier"
 * first goes through a confirmation sheet.
 */
#include "ui/territory/ReflexesSheet.h"

#include "app/AppContext.h"
#include "app/Commands.h"
#include "app/UiState.h"
#include "design/AccentPalette.h"
#include "design/ConfirmSheet.h"
#include "design/ElidedLabel.h"
#include "design/FocusFirst.h"
#include "design/Icons.h"
#include "design/Metrics.h"
#include "design/MoreBelowHint.h"
#include "design/Presence.h"
#include "design/SegmentedControl.h"
#include "design/Shapes.h"
#include "design/SheetCard.h"
#include "design/SlimScrollBar.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "ui/territory/ReflexProgress.h"
#include "ui/territory/ReflexRow.h"

#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QSet>
#include <QVBoxLayout>

#include <functional>

namespace pelko::ui::territory {

using design::Theme;
using design::Type;

namespace {

// A quiet rounded field with the magnifying glass before the text.
class SearchBox final : public QWidget {
public:
    // The layout makes the field a child of this box, so the box owns it from here on, while the
    // sheet keeps its own pointer to read the text.
    explicit SearchBox(QLineEdit *field, QWidget *parent = nullptr) : QWidget(parent)
    {
        setFixedHeight(30);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(design::Space::group, 0, design::Space::group, 0);
        row->setSpacing(design::Space::small);
        m_glass = new QLabel;
        row->addWidget(m_glass);
        row->addWidget(field, 1);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The glass is drawn at paint time so that its colour and sharpness follow the present
        // theme and the screen's pixel ratio.
        m_glass->setPixmap(design::Icons::pixmap(QStringLiteral("magnifyingglass"), 13, Theme::inkTertiary().in(*this),
                                                 devicePixelRatioF()));
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(design::continuousRoundedRect(rect(), design::Radius::control), Theme::fill().in(*this));
    }

private:
    QLabel *m_glass;
};

// Paints nothing itself: the sheet's paintEvent finds it by its object name and draws the line
// over its geometry. It must therefore be a direct child of the sheet, as widgets added to the
// sheet's own column are.
QWidget *divider()
{
    auto *line = new QWidget;
    line->setFixedHeight(1);
    line->setAutoFillBackground(false);
    line->setObjectName(QStringLiteral("divider"));
    return line;
}

design::ElidedLabel *sectionLabel(const QString &text)
{
    QFont font = Type::eyebrow.font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.1);
    auto *label = new design::ElidedLabel(text, font, Theme::inkSecondary(), 1);
    // sectionOf tells a section title from other labels by this name, so the two must stay the
    // same.
    label->setObjectName(QStringLiteral("section"));
    return label;
}

// A section title with its 14 of room above, one view so that both come and go together.
QWidget *sectionBlock(const QString &text)
{
    auto *block = new QWidget;
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, design::Space::block, 0, 0);
    column->setSpacing(0);
    column->addWidget(sectionLabel(text));
    return block;
}

// Accepts a title label itself or a block that holds one as a direct child; for a row, another
// label or the null widget of a spacer it gives null, so callers can pass whatever the layout
// holds.
design::ElidedLabel *sectionOf(QWidget *view)
{
    if (auto *label = qobject_cast<design::ElidedLabel *>(view))
        return label->objectName() == QLatin1String("section") ? label : nullptr;
    return view ? view->findChild<design::ElidedLabel *>(QStringLiteral("section"), Qt::FindDirectChildrenOnly)
                : nullptr;
}

// Built from the group and not from the title, whose count varies: going from 3 shown to 2 keeps
// the key, so the section counts as the same one.
QString groupKey(Reflex::Group group)
{
    return QStringLiteral("section:") + QString::number(int(group));
}

} // namespace

// Makes its own model and hands it to the other constructor by reference. The model can't be given
// its parent in that call, since the sheet's QObject base isn't built yet.
ReflexesSheet::ReflexesSheet(const app::AppContext &context, QWidget *parent)
    : ReflexesSheet(context.design, *new ReflexesModel(context.topics, context.preferences, context.clock), parent)
{
    // From here the sheet owns the model, which is deleted with its other children.
    m_model.setParent(this);
    // With the interface state as context object, the connection ends with it as well as with the
    // sheet. The commands are captured by reference, so they must still exist whenever
    // closeRequested is emitted.
    connect(this, &ReflexesSheet::closeRequested, &context.ui,
            [&commands = context.commands] { commands.closeSheet(app::Sheet::reflexes); });
}

// Takes no ownership of the model: a caller using this constructor directly must keep it alive as
// long as the sheet uses it.
ReflexesSheet::ReflexesSheet(const design::Environment &env, ReflexesModel &model, QWidget *parent)
    : QWidget(parent), m_env(env), m_model(model)
{
    setFixedSize(kWidth, kHeight);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Header.
    auto *header = new QVBoxLayout;
    header->setContentsMargins(design::around(design::Space::sheet));
    header->setSpacing(design::Space::row);
    auto *titleLine = new QHBoxLayout;
    titleLine->setSpacing(design::Space::group);
    auto *title = new QLabel(tr("Ses réflexes"));
    title->setFont(Type::wordmark.font());
    titleLine->addWidget(title, 0, Qt::AlignBaseline);
    m_count = new design::ElidedLabel(QString(), Type::body.font(), Theme::inkSecondary(), 1);
    titleLine->addWidget(m_count, 1, Qt::AlignBottom);
    header->addLayout(titleLine);
    auto *searchLine = new QHBoxLayout;
    searchLine->setSpacing(design::Space::group);
    m_query = new QLineEdit;
    m_query->setFrame(false);
    m_query->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0; }"));
    m_query->setFont(Type::body.font());
    m_query->setPlaceholderText(tr("Filtrer les réflexes"));
    m_query->setAccessibleName(tr("Filtrer les réflexes"));
    design::tellFocusFirst(m_query);
    searchLine->addWidget(new SearchBox(m_query), 1);
    // The order of the segments is that of ReflexesModel::Filter (all 0, active 1, off 2), because
    // showReflexes casts the current index to it. Moving or adding a segment means changing the
    // enum too.
    m_filter = new design::SegmentedControl(env, {tr("Tous"), tr("Actifs"), tr("Coupés")});
    m_filter->setAccessibleName(tr("Réflexes montrés"));
    m_filter->setFixedWidth(220);
    searchLine->addWidget(m_filter);
    header->addLayout(searchLine);
    column->addLayout(header);
    column->addWidget(divider());

    // The list.
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBar(new design::SlimScrollBar(scroll));
    scroll->viewport()->setAutoFillBackground(false);
    m_content = new QWidget;
    m_list = new QVBoxLayout(m_content);
    m_list->setContentsMargins(design::Space::sheet, 0, design::Space::sheet, design::Space::card);
    m_list->setSpacing(design::Space::tight);
    scroll->setWidget(m_content);
    m_content->setAutoFillBackground(false); // (setWidget turns it on) the sheet shows through
    design::MoreBelowHint::attach(env, scroll);
    column->addWidget(scroll, 1);
    column->addWidget(divider());

    // Footer.
    auto *footerBox = new QWidget;
    footerBox->setFixedHeight(60);
    auto *footer = new QHBoxLayout(footerBox);
    footer->setContentsMargins(design::Space::sheet, 0, design::Space::sheet, 0);
    footer->setSpacing(design::Space::row);
    const design::AccentPalette palette = design::AccentPalette::of(env.accent.value());
    m_forget = new design::TextAction(env, tr("Tout oublier…"), Type::bodyStrong.font(), palette.deep);
    footer->addWidget(m_forget, 0, Qt::AlignVCenter);
    // The sentence wraps to a second line where a language makes it longer than the footer.
    footer->addWidget(new design::ElidedLabel(tr("Un réflexe coupé n’est plus appliqué, mais reste appris."),
                                              Type::caption.font(), Theme::inkSecondary(), 2),
                      1, Qt::AlignVCenter);
    m_done = new design::TextAction(env, tr("Terminé"), Type::bodyStrong.font(),
                                    design::DynamicColor::fixed(Theme::onAccent()));
    m_done->setPlate(design::TextAction::Plate{palette.accent, palette.accent, 14, 28});
    footer->addWidget(m_done, 0, Qt::AlignVCenter);
    column->addWidget(footerBox);

    // The query and the filter stand outside the list, so rebuild can run straight from their
    // signals without deleting the widget that sent them.
    connect(m_query, &QLineEdit::textChanged, this, &ReflexesSheet::rebuild);
    connect(m_filter, &design::SegmentedControl::chosen, this, &ReflexesSheet::rebuild);
    connect(m_forget, &QAbstractButton::clicked, this, &ReflexesSheet::askToForget);
    connect(m_done, &QAbstractButton::clicked, this, &ReflexesSheet::closeRequested);
    // Queued: a switch of a row changes the model from inside the row, which the list replaces.
    connect(&m_model, &ReflexesModel::changed, this, &ReflexesSheet::rebuild, Qt::QueuedConnection);
    // The first fill; if the model is still deriving a large list, it leaves the list empty and
    // the model's changed signal brings the real one.
    rebuild();
}

QString ReflexesSheet::countText() const
{
    return m_count->text();
}

// Views on their way out stay in the layout during their motion; they are skipped, so the answer
// is the list as it will settle.
QStringList ReflexesSheet::sectionTitles() const
{
    QStringList titles;
    for (int i = 0; i < m_list->count(); ++i) {
        QWidget *view = m_list->itemAt(i)->widget();
        if (design::ElidedLabel *label = sectionOf(view); label && !design::isLeaving(view))
            titles << label->text();
    }
    return titles;
}

// Gives the example rows as well while nothing is learned, since they are ReflexRow widgets in the
// same layout.
QList<ReflexRow *> ReflexesSheet::rows() const
{
    QList<ReflexRow *> rows;
    for (int i = 0; i < m_list->count(); ++i)
        if (auto *row = qobject_cast<ReflexRow *>(m_list->itemAt(i)->widget()); row && !design::isLeaving(row))
            rows << row;
    return rows;
}

int ReflexesSheet::leavingCount() const
{
    int count = 0;
    for (int i = 0; i < m_list->count(); ++i)
        if (design::isLeaving(m_list->itemAt(i)->widget()))
            ++count;
    return count;
}

void ReflexesSheet::rebuild()
{
    // A large list's reflexes come from another thread: the list stays empty until they land.
    if (!m_model.isReady()) {
        clearList();
        // A cleared list must not pass for the examples; showReflexes sees it has no items and
        // sets it up again.
        m_showsEmpty = false;
        m_count->setText(QString());
        return;
    }
    const QList<Reflex> &reflexes = m_model.reflexes();
    // Both numbers cover everything learned, whatever the query and filter: with 5 reflexes, one
    // of them off, it says 5 and 4 even when a single row is shown.
    m_count->setText(ReflexesModel::sheetCountText(int(reflexes.size()), m_model.activeCount()));
    if (reflexes.isEmpty())
        showEmpty();
    else
        showReflexes(reflexes);
}

void ReflexesSheet::clearList()
{
    // takeAt only detaches the item, so the widget and the item are each deleted; a spacer has a
    // null widget, for which delete does nothing. Deletion is immediate, so this must not run from
    // inside a signal of a view in the list, hence the queued connection to the model.
    while (QLayoutItem *item = m_list->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

void ReflexesSheet::showReflexes(const QList<Reflex> &reflexes)
{
    // Only a list that shows the examples or holds nothing is started over. The stretch then
    // counts as an item, so later calls skip this and leave the present views to be matched by
    // key.
    if (m_showsEmpty || m_list->count() == 0) {
        clearList();
        m_list->addStretch(1);
        m_showsEmpty = false;
    }
    // Rows and section titles come and go with the quick motion as the query, the filter or a
    // switch lets them in or sends them away; a row whose reflex changed is made again.
    const auto filter = ReflexesModel::Filter(m_filter->current());
    // Holds only ids of learned reflexes that are off, the form ReflexesModel::filtered expects;
    // it is taken once so that the three groups are filtered on the same state.
    QSet<QString> disabled;
    for (const Reflex &r : reflexes)
        if (!m_model.isOn(r.id))
            disabled.insert(r.id);
    // Keys and makers run in parallel: each key appended below is followed by its maker, so index
    // i means the same view in both. An entry added to one alone would pair keys with the wrong
    // views.
    QStringList keys;
    QList<std::function<QWidget *()>> makers;
    QHash<QString, QString> titles;
    for (const Reflex::Group group : {Reflex::Group::up, Reflex::Group::down, Reflex::Group::waits}) {
        const QList<Reflex> shown = ReflexesModel::filtered(reflexes, group, m_query->text(), filter, disabled);
        // A group without a match adds neither title nor rows, so its section goes away as a
        // whole.
        if (shown.isEmpty())
            continue;
        // Counts what is shown, not what is learned: a group of 3 with 2 titles matching the query
        // gets " · 2".
        const QString title = ReflexesModel::sectionTitle(group, int(shown.size()));
        keys << groupKey(group);
        titles.insert(keys.last(), title);
        makers << [title] { return sectionBlock(title); };
        for (const Reflex &reflex : shown) {
            // A new effect, title or evidence changes the key, so the row is made again with the
            // new text. The on or off state is left out, so a row switched under "Tous" keeps its
            // key. The separator keeps the fields apart: "ab" with "c" and "a" with "bc" would
            // otherwise join into the same key.
            keys << QStringList{reflex.id, reflex.effect, reflex.title, reflex.evidence}.join(QChar(0x1f));
            // The reflex is captured by value because the maker runs after this loop, when `shown`
            // is gone.
            makers << [this, reflex] { return new ReflexRow(m_env, m_model, reflex); };
        }
    }
    // The index asked for is a position in `keys`, which is why it can be used on `makers`
    // directly.
    design::syncKeyedViews(
        *m_list, keys, [&](int index) { return makers.at(index)(); }, m_env.motion.control());
    // A section that stays says its new count.
    for (QWidget *view : design::keyedViews(*m_list))
        if (design::ElidedLabel *label = sectionOf(view))
            label->setText(titles.value(design::viewKey(view)));
}

void ReflexesSheet::showEmpty()
{
    // Nothing is kept from before, not even from an earlier empty state, so the decision count in
    // the marks and in the text is read anew.
    clearList();
    m_showsEmpty = true;
    const QList<Reflex::Group> groups{Reflex::Group::up, Reflex::Group::down, Reflex::Group::waits};
    m_list->addSpacing(design::Space::card);
    auto *progress = new ReflexProgress(m_env);
    progress->setDecisions(m_model.decisions());
    m_list->addWidget(progress);
    m_list->addSpacing(design::Space::small);
    m_list->addWidget(new design::ElidedLabel(ReflexesModel::sheetEmptyText(m_model.decisions()), Type::body.font(),
                                              Theme::inkSecondary(), 0));
    const auto examples = ReflexesModel::sheetExamples();
    // Walks the groups in the order showReflexes uses and picks the examples of each: two going
    // up, two going down and one that waits. The titles carry no count, as nothing is learned yet.
    for (const Reflex::Group group : groups) {
        m_list->addWidget(sectionBlock(ReflexesModel::sectionTitle(group, std::nullopt)));
        for (const auto &example : examples)
            if (example.group == group)
                m_list->addWidget(new ReflexRow(m_env, example));
    }
    // Takes the height left over, so the examples stay together at the top.
    m_list->addStretch(1);
}

void ReflexesSheet::askToForget()
{
    // One question at a time: m_confirm is set while a confirmation is open and cleared by its
    // finished signal.
    if (m_confirm)
        return;
    // The number in the message is that of all learned reflexes, those switched off included,
    // since forgetting concerns them too.
    auto *sheet = new design::ConfirmSheet(m_env, this, tr("Tout oublier ?"),
                                           ReflexesModel::forgetMessage(int(m_model.reflexes().size())),
                                           tr("Tout oublier"), tr("Annuler"), design::ConfirmStyle::destructive());
    // Answered, the question is over even before the sheet is deleted.
    connect(sheet, &design::ConfirmSheet::finished, this, [this] { m_confirm = nullptr; });
    connect(sheet, &design::ConfirmSheet::confirmed, this, [this] {
        // Forgetting comes before the request to close, because the model may belong to this sheet
        // and has to be there still. The rebuild that follows from it is queued, so it doesn't run
        // in the middle of this handler.
        m_model.forgetAll();
        emit closeRequested();
    });
    m_confirm = sheet;
    sheet->open();
}

// Qt offers a key to the focused widget first, so this sees only those that the search field or a
// button left unhandled. Accepting the event keeps the same key from also acting on the sheet's
// parent.
void ReflexesSheet::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape) {
        emit closeRequested();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ReflexesSheet::paintEvent(QPaintEvent *)
{
    // The card goes first, as the dividers are drawn over it.
    design::paintSheetCard(*this);
    QPainter painter(this);
    const QColor line = Theme::line().in(*this);
    // Only direct children are looked up, so each geometry is already in the sheet's coordinates
    // and needs no mapping; the colour is read at every paint and follows the theme.
    for (const QWidget *d : findChildren<QWidget *>(QStringLiteral("divider"), Qt::FindDirectChildrenOnly))
        painter.fillRect(d->geometry(), line);
}

} // namespace pelko::ui::territory
