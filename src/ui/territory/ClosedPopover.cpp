/*
 * Shows the closed folders and sites and edits them in the settings, which hold the only list.
 * Return in the field, the folder button and a row's remove mark write through TerritoryEdits;
 * exclusionsChanged then runs rebuild, which makes the rows and the count anew. The handlers never
 * touch the rows themselves, so a change made elsewhere in the settings shows up the same way.
 */
#include "ui/territory/ClosedPopover.h"

#include "app/AppContext.h"
#include "base/Paths.h"
#include "design/ElidedLabel.h"
#include "design/Metrics.h"
#include "design/MoreBelowHint.h"
#include "design/PanelField.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/Preferences.h"
#include "ui/territory/AccessRows.h"
#include "ui/territory/TerritoryEdits.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include <tuple>
#include <utility>

namespace pelko::ui::territory {

using design::Theme;
using design::Type;

// Keeps references to the context and its preferences, so both must outlive the popover. The home
// path is read once, here, and handed to the rows and the edits.
ClosedPopover::ClosedPopover(const app::AppContext &context, QWidget *parent)
    : QWidget(parent), m_context(context), m_preferences(context.preferences), m_home(base::Paths::home()),
      m_chooser(desktopFolderChooser())
{
    setObjectName(QStringLiteral("closedPopover"));
    setFixedWidth(popoverWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(design::around(design::Space::section));
    column->setSpacing(design::Space::row);

    auto *header = new QHBoxLayout;
    header->setSpacing(design::Space::item);
    auto *title = new design::ElidedLabel(tr("Fermé au pelko"), Type::cardTitle.font(), Theme::ink(), 1, this);
    title->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    // Empty until rebuild. It takes the width left over, since the title's Maximum policy keeps
    // the title from growing past its size hint.
    m_count = new design::ElidedLabel(QString(), Type::detail.font(), Theme::inkSecondary(), 1, this);
    header->addWidget(title, 0, Qt::AlignBottom);
    header->addWidget(m_count, 1, Qt::AlignBottom);
    column->addLayout(header);

    auto *entry = new QHBoxLayout;
    entry->setSpacing(design::Space::item);
    m_field = new design::PanelField(context.design, this);
    m_field->setPlaceholderText(tr("Un site ou un mot-clé d’adresse…"));
    m_field->setAccessibleName(tr("Fermer un site ou un dossier"));
    connect(m_field, &QLineEdit::returnPressed, this, &ClosedPopover::addTyped);
    // The standard button of the design system: ink on the quiet fill, a hairline around it.
    m_folderButton =
        new design::TextAction(context.design, tr("Choisir un dossier…"), Type::bodyStrong.font(), Theme::ink(), this);
    m_folderButton->setPlate(design::TextAction::Plate{Theme::fill(), Theme::line(), 12, 28});
    m_folderButton->setAccessibleName(tr("Choisir un dossier…"));
    connect(m_folderButton, &QAbstractButton::clicked, this, &ClosedPopover::chooseFolder);
    entry->addWidget(m_field, 1);
    entry->addWidget(m_folderButton, 0, Qt::AlignVCenter);
    column->addLayout(entry);

    std::tie(m_scroll, m_rows) = rowList(context.design, this);
    column->addWidget(m_scroll);

    column->addWidget(new design::ElidedLabel(tr("Un dossier fermé n’est jamais lu, ni par la fouille ni par les "
                                                 "pré-études. Ses sous-dossiers aussi. Un site "
                                                 "fermé n’est jamais cité comme source."),
                                              Type::caption.font(), Theme::inkSecondary(), 0, this));

    connect(&m_preferences, &Preferences::exclusionsChanged, this, &ClosedPopover::rebuild);
    // The signal only tells of later changes, so the entries already stored need this first call.
    // It comes last because it uses m_count, m_scroll and m_rows.
    rebuild();
}

QString ClosedPopover::countText() const
{
    return m_count->text();
}

void ClosedPopover::rebuild()
{
    const QStringList entries = m_preferences.exclusions();
    const qsizetype count = entries.size();
    m_count->setText(count == 0 ? tr("aucune exception") : tr("%n exceptions", nullptr, int(count)));
    for (AccessRow *row : std::as_const(m_rowWidgets)) {
        // A row's own removeRequested can lead back here through the settings, so the row may
        // still be inside its signal: deleteLater waits for the event loop, and hiding takes the
        // row off the screen meanwhile.
        row->hide();
        row->deleteLater();
    }
    m_rowWidgets.clear();
    int at = 0;
    for (const QString &entry : entries) {
        auto *row = new AccessRow(m_context.design, entry, QString(), m_home, m_scroll->widget());
        connect(row, &AccessRow::removeRequested, this,
                [this](const QString &e) { TerritoryEdits::removeEntry(m_preferences, e); });
        // Old rows can still sit in the layout until they are deleted; counting from 0 puts the
        // new ones ahead of them, in the settings' order.
        m_rows->insertWidget(at++, row);
        m_rowWidgets << row;
    }
    // The list grows with its rows up to its height, then scrolls.
    const int content = int(entries.size()) * (1 + AccessRow::rowHeight);
    // Capped at 220 pixels; without entries the height is 0 and the list is hidden as well.
    m_scroll->setFixedHeight(std::min(content, listHeight));
    m_scroll->setVisible(!entries.isEmpty());
}

void ClosedPopover::addTyped()
{
    TerritoryEdits::addTyped(m_preferences, m_field->text(), m_home);
    // Emptied whether or not the edit took the text.
    m_field->clear();
}

void ClosedPopover::chooseFolder()
{
    // The desktop's own dialog, with no title or prompt of ours.
    const std::optional<QString> folder = m_chooser(this, {});
    // Without a folder the settings stay as they are.
    if (folder)
        TerritoryEdits::addFolder(m_preferences, *folder, m_home);
}

void ClosedPopover::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_field->setFocus();
}

} // namespace pelko::ui::territory
