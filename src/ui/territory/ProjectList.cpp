/*
 * Shows the projects as rows in a scrolling list of limited height. The rows come from the
 * preferences: a rebuild follows each change of the projects or their descriptions, and replaces
 * the rows rather than editing them in place. A row only asks: removal goes through TerritoryEdits
 * to the preferences, while opening puts a ProjectEditor in a popover beside the row.
 */
#include "ui/territory/ProjectList.h"

#include "app/AppContext.h"
#include "base/Paths.h"
#include "design/ElidedLabel.h"
#include "design/Metrics.h"
#include "design/MoreBelowHint.h"
#include "design/Popover.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/Preferences.h"
#include "ui/territory/AccessRows.h"
#include "ui/territory/ProjectEditor.h"
#include "ui/territory/TerritoryEdits.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include <tuple>
#include <utility>

namespace pelko::ui::territory {

using design::Theme;
using design::Type;

ProjectList::ProjectList(const app::AppContext &context, QWidget *parent)
    : QWidget(parent), m_context(context), m_home(base::Paths::home())
{
    setObjectName(QStringLiteral("projectList"));
    setFixedWidth(listWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(design::around(design::Space::section));
    column->setSpacing(design::Space::row);
    column->addWidget(new design::ElidedLabel(tr("Tes projets"), Type::cardTitle.font(), Theme::ink(), 1, this));

    std::tie(m_scroll, m_rows) = rowList(context.design, this);
    column->addWidget(m_scroll);

    connect(&context.preferences, &Preferences::projectsChanged, this, &ProjectList::rebuild);
    connect(&context.preferences, &Preferences::projectDescriptionsChanged, this, &ProjectList::rebuild);
    rebuild();
}

// Rows are hidden at once but deleted later, because a rebuild may be set off from inside a row's
// own removeRequested handler, where deleting the sender directly would pull it from under the
// running signal.
void ProjectList::rebuild()
{
    const Preferences &preferences = m_context.preferences;
    for (ProjectRow *row : std::as_const(m_rowWidgets)) {
        row->hide();
        row->deleteLater();
    }
    m_rowWidgets.clear();
    int at = 0;
    const QStringList names = preferences.projectNames();
    for (const QString &name : names) {
        const QUrl folder = preferences.projects().value(name);
        auto *row = new ProjectRow(m_context.design, name, preferences.projectDescriptions().value(name),
                                   folder.isEmpty() ? QString() : folder.toLocalFile(), m_home, m_scroll->widget());
        connect(row, &ProjectRow::removeRequested, this,
                [this](const QString &n) { TerritoryEdits::removeProject(m_context.preferences, n); });
        connect(row, &ProjectRow::openRequested, this, [this, row](const QString &n) { openProject(n, row); });
        m_rows->insertWidget(at++, row);
        m_rowWidgets << row;
    }
    // Each row counts one unit more than its own height. The result is held between 1 and
    // maxListHeight: 400 units of rows become 320 and scroll, and an empty list gives 1.
    const int content = int(names.size()) * (1 + ProjectRow::rowHeight);
    m_scroll->setFixedHeight(std::max(std::min(content, maxListHeight), 1));
}

void ProjectList::openProject(const QString &name, QWidget *anchor)
{
    // One editor at a time: m_editor is a QPointer, so it reads as null once the earlier popover
    // has been destroyed.
    if (m_editor)
        m_editor->close();
    auto *editor = new ProjectEditor(m_context, name);
    auto *popover = new design::Popover(editor);
    popover->setMotion(&m_context.design.motion);
    m_editor = popover;
    connect(editor, &ProjectEditor::dismissed, popover, &QWidget::close);
    popover->open(anchor, design::Popover::Side::leading);
}

} // namespace pelko::ui::territory
