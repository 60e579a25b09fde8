/*
 * Builds a settings card with two modes, one listing closed entries and the other listing
 * projects, and keeps it in step with the preferences. The constructor creates the fixed widgets
 * once; rebuild then sets their texts and creates the rows anew. Removing a row or switching the
 * mode edits the preferences and leaves the widgets alone: the preference signals lead back to
 * rebuild, so a change made elsewhere shows up in the same way. The popovers opened from the card
 * share one slot, so opening one closes the one before it.
 */
#include "ui/territory/AccessCard.h"

#include "app/AppContext.h"
#include "base/Paths.h"
#include "design/AccentPalette.h"
#include "design/ElidedLabel.h"
#include "design/Fade.h"
#include "design/Metrics.h"
#include "design/Popover.h"
#include "design/SegmentedControl.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "ui/territory/AccessRows.h"
#include "ui/territory/ClosedPopover.h"
#include "ui/territory/ProjectEditor.h"
#include "ui/territory/ProjectList.h"
#include "ui/territory/TerritoryEdits.h"

#include <QBoxLayout>
#include <QFontMetrics>

#include <utility>

namespace pelko::ui::territory {

using design::Theme;
using design::Type;
using Mode = Preferences::AccessMode;

namespace {

// The segments in their order: "Tout, sauf…" then "Seulement…".
int segmentOf(Mode mode)
{
    // The inverse of modeOf. Both must match the order of the labels given to the segmented
    // control in the constructor.
    return mode == Mode::allExcept ? 0 : 1;
}

Mode modeOf(int segment)
{
    // Any index other than 0 counts as the second mode, so a third segment would need its own case
    // here.
    return segment == 0 ? Mode::allExcept : Mode::only;
}

} // namespace

// A negative row count is taken as 0, which shows no rows and leaves everything to the overflow
// link. The context and its preferences are held by reference, so both must outlive the card.
AccessCard::AccessCard(const app::AppContext &context, int visible, QWidget *parent)
    : TerritoryCard(parent), m_context(context), m_preferences(context.preferences), m_visible(std::max(visible, 0)),
      m_home(base::Paths::home())
{
    setObjectName(QStringLiteral("accessCard"));
    QVBoxLayout *column = body();
    column->setSpacing(design::Space::item);

    // Header: the title and the mode switch side by side, or one above the other when narrow.
    m_header = new QBoxLayout(QBoxLayout::LeftToRight);
    m_header->setSpacing(design::Space::item);
    auto *title =
        new design::ElidedLabel(tr("Ce qu’il a le droit de lire"), Type::headingBold.font(), Theme::ink(), 0, this);
    // The full text width plus 2 pixels becomes the minimum, so the layout can't squeeze the title
    // into an ellipsis. arrangeHeader reads this minimum to decide whether the switch fits beside
    // it.
    title->setMinimumWidth(QFontMetrics(Type::headingBold.font()).horizontalAdvance(title->text()) + 2);
    m_title = title;
    m_switch = new design::SegmentedControl(context.design, design::SegmentStyle::fitted(),
                                            {tr("Tout, sauf…"), tr("Seulement…")}, this);
    m_switch->setAccessibleName(tr("Ce qu’il a le droit de lire"));
    // The fixed size also takes effect at once, so width() is already right when rebuild calls
    // arrangeHeader at the end of the constructor.
    m_switch->setFixedSize(m_switch->sizeHint());
    // Every click writes the mode, the current one included.
    connect(m_switch, &design::SegmentedControl::activated, this,
            [this](int index) { m_preferences.setAccessMode(modeOf(index)); });
    m_header->addWidget(m_title);
    m_header->addStretch(1);
    m_header->addWidget(m_switch);
    column->addLayout(m_header);

    m_intro = new design::ElidedLabel(QString(), Type::detail.font(), Theme::inkSecondary(), 0, this);
    column->addWidget(m_intro);

    // The rows have a layout of their own, so rebuild can append to it while the intro stays above
    // and the empty line below. No spacing is needed, as each row paints a dividing line along its
    // top.
    m_rows = new QVBoxLayout;
    m_rows->setSpacing(0);
    column->addLayout(m_rows);

    m_empty = new design::ElidedLabel(QString(), Type::detail.font(), Theme::inkTertiary(), 0, this);
    m_empty->setContentsMargins(0, design::Space::tight, 0, design::Space::tight);
    column->addWidget(m_empty);
    column->addStretch(1);

    m_actions = new QWidget(this);
    auto *actions = new QHBoxLayout(m_actions);
    actions->setContentsMargins(0, 0, 0, 0);
    const design::AccentPalette palette = design::AccentPalette::of(context.design.accent.value());
    m_add = new design::TextAction(context.design, QString(), Type::bodyStrong.font(), palette.deep, m_actions);
    m_overflow = new design::TextAction(context.design, QString(), Type::bodyStrong.font(), palette.deep, m_actions);
    actions->addWidget(m_add);
    actions->addStretch(1);
    actions->addWidget(m_overflow);
    column->addWidget(m_actions);
    connect(m_add, &QAbstractButton::clicked, this, &AccessCard::add);
    connect(m_overflow, &QAbstractButton::clicked, this, &AccessCard::showEverything);

    // An accent change affects only the color of the two links, so they are recolored in place
    // without a rebuild.
    connect(&context.design.accent, &AccentState::valueChanged, this, [this](AccentTheme accent) {
        const design::AccentPalette p = design::AccentPalette::of(accent);
        m_add->setColor(p.deep);
        m_overflow->setColor(p.deep);
    });
    connect(&m_preferences, &Preferences::accessModeChanged, this, &AccessCard::rebuild);
    connect(&m_preferences, &Preferences::exclusionsChanged, this, &AccessCard::rebuild);
    connect(&m_preferences, &Preferences::projectsChanged, this, &AccessCard::rebuild);
    connect(&m_preferences, &Preferences::projectDescriptionsChanged, this, &AccessCard::rebuild);
    // The first fill comes last because it uses every widget created above.
    rebuild();
}

Preferences::AccessMode AccessCard::mode() const
{
    return m_preferences.accessMode();
}

QString AccessCard::introduction() const
{
    return m_intro->text();
}

QStringList AccessCard::shownRows() const
{
    // Reads the preferences with the same cut as rebuild, not the widgets; a list shorter than
    // m_visible comes back whole.
    return TerritoryEdits::rows(m_preferences, mode()).mid(0, m_visible);
}

QString AccessCard::emptyLine() const
{
    // isHidden reflects the widget's own flag, so the answer is right even before the card is on
    // screen, when isVisible would still be false.
    return m_empty->isHidden() ? QString() : m_empty->text();
}

QString AccessCard::addText() const
{
    return m_add->text();
}

QString AccessCard::overflowText() const
{
    return m_overflow->isHidden() ? QString() : m_overflow->text();
}

// Runs once from the constructor and then on each connected preference signal, whichever mode that
// signal concerns. Rows are dropped and created again rather than compared, so a pointer taken
// from rowWidgets is good only until the next run.
void AccessCard::rebuild()
{
    const Mode current = mode();
    const bool closed = current == Mode::allExcept;
    m_switch->setCurrent(segmentOf(current));
    m_intro->setText(closed ? tr("Il lit tout ce que tu lui ouvres, sauf :")
                            : tr("Tes projets. Il ne lit que les fichiers de dépendances de leurs dossiers ; un projet "
                                 "sans dossier est fouillé d’après sa description."));

    // A rebuild may start from a row's own remove signal, so the row can't be deleted on the spot
    // while its code is still running. hide takes it off the screen now, and deleteLater frees it
    // once control is back in the event loop.
    for (QWidget *row : std::as_const(m_rowWidgets)) {
        row->hide();
        row->deleteLater();
    }
    m_rowWidgets.clear();
    const QStringList all = TerritoryEdits::rows(m_preferences, current);
    for (const QString &row : all.mid(0, m_visible)) {
        QWidget *widget = nullptr;
        if (closed) {
            auto *access = new AccessRow(m_context.design, row, QString(), m_home, this);
            connect(access, &AccessRow::removeRequested, this, &AccessCard::remove);
            widget = access;
        } else {
            // A project without a folder gives an empty URL, passed on as an empty string, which
            // ProjectRow reads as having no folder.
            const QUrl folder = m_preferences.projects().value(row);
            auto *project = new ProjectRow(m_context.design, row, m_preferences.projectDescriptions().value(row),
                                           folder.isEmpty() ? QString() : folder.toLocalFile(), m_home, this);
            connect(project, &ProjectRow::removeRequested, this, &AccessCard::remove);
            // The row is captured to serve as the popover's anchor. The connection ends with the
            // row, so the pointer is valid whenever the lambda runs.
            connect(project, &ProjectRow::openRequested, this,
                    [this, project](const QString &name) { openProject(name, project); });
            widget = project;
        }
        m_rows->addWidget(widget);
        m_rowWidgets << widget;
    }

    m_empty->setText(closed ? tr("Rien de fermé pour l’instant.") : tr("Aucun dossier : la fouille reste générale."));
    m_empty->setVisible(all.isEmpty());
    m_add->setText(closed ? tr("+ Fermer un dossier ou un site") : tr("+ Ajouter un projet"));
    // With five rows and m_visible at 3, hidden is 2 and the link shows. With two rows it is -1,
    // which is raised to 0 for the text and hides the link.
    const qsizetype hidden = all.size() - m_visible;
    m_overflow->setText(tr("et %n autres ›", nullptr, int(std::max<qsizetype>(hidden, 0))));
    m_overflow->setVisible(hidden > 0);
    m_add->updateGeometry();
    m_overflow->updateGeometry();
    arrangeHeader();

    // A mode switch brings the other list in with the quick motion; the first fill and edits of
    // the same list show at once.
    const bool switched = m_shownMode && *m_shownMode != current;
    m_shownMode = current;
    if (switched) {
        // The title and the switch are left out, as they are the same in both modes.
        QList<QWidget *> arriving{m_intro, m_empty, m_actions};
        arriving += m_rowWidgets;
        for (QWidget *view : std::as_const(arriving))
            design::fadeIn(view, m_context.design.motion.control());
    }
}

// Puts the switch beside the title when both and the gap fit inside the card's padding, and below
// it otherwise. If the title takes 180, the gap 12 and the switch 200, side by side needs 392
// pixels of room, and 391 stacks them.
void AccessCard::arrangeHeader()
{
    const int room = width() - 2 * padding;
    const int wanted = m_title->minimumWidth() + m_header->spacing() + m_switch->width();
    const bool side = room >= wanted;
    const QBoxLayout::Direction direction = side ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    // This runs on every resize, so the layout is touched only when the direction really changes.
    // Stacked, the switch needs the left alignment, since a fixed-size widget would otherwise be
    // centered in its row.
    if (m_header->direction() != direction) {
        m_header->setDirection(direction);
        m_header->setAlignment(m_switch, side ? Qt::Alignment() : Qt::AlignLeft);
    }
}

void AccessCard::resizeEvent(QResizeEvent *event)
{
    TerritoryCard::resizeEvent(event);
    arrangeHeader();
}

// Rows of both kinds send their removals here, so the current mode decides whether the string is a
// closed entry or a project name.
void AccessCard::remove(const QString &row)
{
    if (mode() == Mode::allExcept)
        TerritoryEdits::removeEntry(m_preferences, row);
    else
        TerritoryEdits::removeProject(m_preferences, row);
}

// m_popover is a QPointer and turns null when its popover is destroyed, so the check also holds
// for one that has already gone. It is set before open is called, and callers use it right
// afterwards to tie the content's signals to closing. The side is a design::Popover::Side passed
// as an int.
void AccessCard::openPopover(QWidget *content, QWidget *anchor, int side)
{
    if (m_popover)
        m_popover->close();
    auto *popover = new design::Popover(content);
    popover->setMotion(&m_context.design.motion);
    m_popover = popover;
    popover->open(anchor, design::Popover::Side(side));
}

void AccessCard::add()
{
    if (mode() == Mode::only) {
        // No name is passed here, whereas openProject gives the editor the name of an existing
        // project.
        auto *editor = new ProjectEditor(m_context, std::nullopt);
        openPopover(editor, m_add, int(design::Popover::Side::leading));
        // This must follow openPopover: before that call m_popover still holds the previous
        // popover or null.
        connect(editor, &ProjectEditor::dismissed, m_popover.data(), &QWidget::close);
        return;
    }
    openPopover(new ClosedPopover(m_context), m_actions, int(design::Popover::Side::below));
}

void AccessCard::showEverything()
{
    if (mode() == Mode::only) {
        auto *list = new ProjectList(m_context);
        openPopover(list, m_actions, int(design::Popover::Side::below));
        return;
    }
    // In this mode the full list and the add action use the same popover, so both links lead to
    // it.
    openPopover(new ClosedPopover(m_context), m_actions, int(design::Popover::Side::below));
}

void AccessCard::openProject(const QString &name, QWidget *anchor)
{
    auto *editor = new ProjectEditor(m_context, name);
    openPopover(editor, anchor, int(design::Popover::Side::leading));
    connect(editor, &ProjectEditor::dismissed, m_popover.data(), &QWidget::close);
}

} // namespace pelko::ui::territory
