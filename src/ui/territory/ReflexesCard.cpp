/*
 * Shows the first learned reflexes as rows, or an empty state with progress and examples while
 * there are none. The model drives it: each change queues rebuild(), which syncs the rows, picks
 * which of the two boxes is visible and then refits the empty state and the header. The same two
 * fits run on every resize, because what they show depends on the card's size as well as on the
 * model. Rows write their switches to the shared model themselves, and the full list opens through
 * the UI state.
 */
#include "ui/territory/ReflexesCard.h"

#include "app/AppContext.h"
#include "app/UiState.h"
#include "design/AccentPalette.h"
#include "design/ElidedLabel.h"
#include "design/Metrics.h"
#include "design/Presence.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "ui/territory/ReflexProgress.h"
#include "ui/territory/ReflexRow.h"
#include "ui/territory/ReflexesModel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace pelko::ui::territory {

using design::Theme;
using design::Type;

ReflexesCard::ReflexesCard(const app::AppContext &context, QWidget *parent)
    : ReflexesCard(context.design, context.topics, context.preferences, context.clock, context.ui, parent)
{}

ReflexesCard::ReflexesCard(const design::Environment &env, const TopicList &topics, Preferences &preferences,
                           const Clock &clock, app::UiState &ui, QWidget *parent)
    : TerritoryCard(parent), m_env(env), m_model(new ReflexesModel(topics, preferences, clock, this)), m_ui(ui)
{
    auto *column = new QVBoxLayout;
    body()->addLayout(column, 1);
    column->setSpacing(design::Space::item);

    auto *header = new QHBoxLayout;
    header->setSpacing(design::Space::item);
    auto *title = new QLabel(tr("Ses réflexes"));
    title->setFont(Type::headingBold.font());
    m_title = title;
    header->addWidget(title, 0, Qt::AlignBottom);
    m_subtitle = new design::ElidedLabel(tr("appris tout seul · coupe ceux qui se trompent"), Type::caption.font(),
                                         Theme::inkSecondary(), 1);
    header->addWidget(m_subtitle, 0, Qt::AlignBottom);
    header->addStretch(1);
    header->addSpacing(design::Space::tight);
    m_seeAll = new design::TextAction(env, QString(), Type::bodyStrong.font(),
                                      design::AccentPalette::of(env.accent.value()).deep);
    // The lambda outlives the constructor, so it reads the member m_env and not the parameter.
    // With m_seeAll as context, the connection ends with the button.
    connect(&env.accent, &AccentState::valueChanged, m_seeAll,
            [this] { m_seeAll->setColor(design::AccentPalette::of(m_env.accent.value()).deep); });
    connect(m_seeAll, &QAbstractButton::clicked, this, &ReflexesCard::openSheet);
    header->addWidget(m_seeAll, 0, Qt::AlignBottom);
    column->addLayout(header);

    m_rowsBox = new QWidget;
    m_rows = new QVBoxLayout(m_rowsBox);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
    column->addWidget(m_rowsBox);

    m_empty = new QWidget;
    auto *empty = new QVBoxLayout(m_empty);
    empty->setContentsMargins(0, design::Space::small, 0, 0);
    empty->setSpacing(design::Space::group);
    m_progress = new ReflexProgress(env);
    empty->addWidget(m_progress);
    m_progressText = new design::ElidedLabel(QString(), Type::detail.font(), Theme::inkSecondary(), 0);
    empty->addWidget(m_progressText);
    const auto examples = ReflexesModel::cardExamples();
    m_example1 = new ReflexRow(env, examples.at(0));
    m_example2 = new ReflexRow(env, examples.at(1));
    auto *exampleBox = new QVBoxLayout;
    exampleBox->setSpacing(design::Space::item);
    exampleBox->addWidget(m_example1);
    exampleBox->addWidget(m_example2);
    empty->addLayout(exampleBox);
    empty->addStretch(1);
    // The empty state takes the spare height of the column, which is what fitEmptyState() then
    // shares out among text and examples.
    column->addWidget(m_empty, 1);
    column->addStretch(0);

    // Queued: a row's switch changes the model from inside the row, which the list replaces.
    connect(m_model, &ReflexesModel::changed, this, &ReflexesCard::rebuild, Qt::QueuedConnection);
    // The first fill is a direct call, as the queued connection only brings later changes; it
    // needs all the widgets above to exist.
    rebuild();
}

QList<ReflexRow *> ReflexesCard::rows() const
{
    QList<ReflexRow *> rows;
    for (QWidget *view : design::keyedViews(*m_rows))
        if (auto *row = qobject_cast<ReflexRow *>(view))
            rows << row;
    return rows;
}

bool ReflexesCard::showsSubtitle() const
{
    // isHidden() reports the explicit choice made in fitHeader(), whereas isVisible() would be
    // false as long as the card's window is not shown.
    return !m_subtitle->isHidden();
}

QString ReflexesCard::progressText() const
{
    return m_progressText->text();
}

void ReflexesCard::rebuild()
{
    const QList<Reflex> &reflexes = m_model->reflexes();
    m_seeAll->setText(ReflexesModel::seeAllText(int(reflexes.size())));
    // The new text can change the button's width, so the layout is told to ask for its size again;
    // fitHeader() below measures it too.
    m_seeAll->updateGeometry();
    // Rows come and go with the quick motion; a row whose reflex changed is made again.
    const QList<Reflex> shown = reflexes.mid(0, kShown);
    QStringList keys;
    for (const Reflex &reflex : shown)
        keys << QStringList{reflex.id, reflex.effect, reflex.title, reflex.evidence}.join(QChar(0x1f));
    // The factory captures the local list by reference, so it may only be called while rebuild()
    // runs.
    design::syncKeyedViews(
        *m_rows, keys, [&](int index) { return new ReflexRow(m_env, *m_model, shown.at(index), m_rowsBox); },
        m_env.motion.control());
    // A large list's reflexes come from another thread: the card shows only its title until then.
    const bool ready = m_model->isReady();
    m_rowsBox->setVisible(ready && !reflexes.isEmpty());
    m_empty->setVisible(ready && reflexes.isEmpty());
    m_seeAll->setVisible(ready);
    m_progress->setDecisions(m_model->decisions());
    fitEmptyState();
    fitHeader();
}

int ReflexesCard::heightForWidth(int width) const
{
    // The empty card asks only for its plainest form, text without examples. The examples never
    // raise the wanted height; fitEmptyState() adds them when the card is given more.
    if (!m_model->reflexes().isEmpty())
        return TerritoryCard::heightForWidth(width);
    const int inner = std::max(width - 2 * padding, 1);
    const design::ElidedLabel text(ReflexesModel::progressText(m_model->decisions(), false), Type::detail.font(),
                                   Theme::inkSecondary(), 0);
    const int header = std::max(m_title->sizeHint().height(), m_seeAll->sizeHint().height());
    // The literals repeat the constructor's layout: 8 between header and empty state, 6 above the
    // progress marks, 10 below them. With the marks' 5 that is 29 on top of padding, header and
    // text, and a spacing changed there must be changed here.
    return 2 * padding + header + 8 + 6 + ReflexProgress::kHeight + 10 + text.heightForWidth(inner);
}

QSize ReflexesCard::minimumSizeHint() const
{
    const int width = TerritoryCard::minimumSizeHint().width();
    // A narrow width would wrap the text into more lines and push the minimum height up, so the
    // height is taken at 420 or wider: a minimum width of 300 still uses the height for 420.
    return {width, heightForWidth(std::max(width, 420))};
}

void ReflexesCard::fitEmptyState()
{
    if (m_model->reflexes().size() > 0)
        return;
    // Before the first layout the box may have no width; 1 keeps the measurements below on a
    // positive number.
    const int width = std::max(m_empty->width(), 1);
    // The height the card leaves below its header, whatever the form shown now takes.
    const int room = height() - padding - m_empty->y();
    const auto textHeight = [&](bool examples) {
        // The wording depends on whether examples follow, so the probe measures that wording with
        // the same font and line setting as m_progressText, without touching the label on screen.
        design::ElidedLabel probe(ReflexesModel::progressText(m_model->decisions(), examples), Type::detail.font(),
                                  Theme::inkSecondary(), 0);
        return probe.heightForWidth(width);
    };
    const int block = 6 + ReflexProgress::kHeight + 10;
    const int row1 =
        m_example1->heightForWidth(width) > 0 ? m_example1->heightForWidth(width) : m_example1->sizeHint().height();
    const int row2 =
        m_example2->heightForWidth(width) > 0 ? m_example2->heightForWidth(width) : m_example2->sizeHint().height();
    const int formA = block + textHeight(true) + 10 + row1 + 8 + row2;
    const int formB = block + textHeight(true) + 10 + row1;
    // The fullest form that fits wins. With a text height of 32 and rows of 48, block is 21, formA
    // 167 and formB 111: a room of 167 shows two examples, 150 shows one and 100 shows the text
    // alone.
    m_form = room >= formA ? EmptyForm::twoExamples : room >= formB ? EmptyForm::oneExample : EmptyForm::plain;
    m_progressText->setText(ReflexesModel::progressText(m_model->decisions(), m_form != EmptyForm::plain));
    m_example1->setVisible(m_form != EmptyForm::plain);
    m_example2->setVisible(m_form == EmptyForm::twoExamples);
}

void ReflexesCard::fitHeader()
{
    // The subtitle shows whole on its line, or not at all.
    const int needed =
        m_title->sizeHint().width() + 8 + m_subtitle->sizeHint().width() + 8 + 4 + m_seeAll->sizeHint().width();
    // Size hints are compared, not current widths, so a hidden or squeezed subtitle can come back.
    // With a title of 90, a subtitle of 230 and a button of 70, needed is 410: an inner width of
    // 410 shows it, 409 hides it.
    m_subtitle->setVisible(width() - 2 * padding >= needed);
}

void ReflexesCard::resizeEvent(QResizeEvent *event)
{
    TerritoryCard::resizeEvent(event);
    fitHeader();
    fitEmptyState();
}

void ReflexesCard::openSheet()
{
    m_ui.openSheet(app::Sheet::reflexes);
}

} // namespace pelko::ui::territory
