#pragma once

#include "model/Preferences.h"
#include "ui/territory/TerritoryCard.h"

#include <QPointer>

#include <optional>

#include "design/Popover.h"

class QBoxLayout;
class QVBoxLayout;

namespace pelko::app {
struct AppContext;
}

namespace pelko::design {
class ElidedLabel;

class SegmentedControl;
class TextAction;
} // namespace pelko::design

namespace pelko::ui::territory {

// The card "Ce qu’il a le droit de lire": the access mode ("Tout, sauf…" or "Seulement…"),
// then, for that mode, the closed folders and sites or the projects: at most `visible` rows, a
// link to the rest, and the add action (the closed-entries popover, or the project editor).
// Everything it shows and changes lives in the settings.
class AccessCard final : public TerritoryCard {
    Q_OBJECT
public:
    // The rows the territory page lists before folding the rest.
    static constexpr int pageRows = 3;

    AccessCard(const app::AppContext &context, int visible, QWidget *parent = nullptr);

    // What the card shows now.
    Preferences::AccessMode mode() const;
    QString introduction() const;
    // The entries or project names of the shown rows, in order.
    QStringList shownRows() const;
    QList<QWidget *> rowWidgets() const { return m_rowWidgets; }
    // The empty-list line ("" when the list has rows).
    QString emptyLine() const;
    QString addText() const;
    // The overflow link ("" when everything fits).
    QString overflowText() const;

    design::SegmentedControl *modeSwitch() const { return m_switch; }
    design::TextAction *addButton() const { return m_add; }
    design::TextAction *overflowButton() const { return m_overflow; }
    // The popover open from this card, if any (editor, closed entries or every project).
    design::Popover *popover() const { return m_popover; }

    // The actions of the card's controls.
    void add();
    void showEverything();
    void openProject(const QString &name, QWidget *anchor);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    void arrangeHeader();
    void remove(const QString &row);
    void openPopover(QWidget *content, QWidget *anchor, int side);

    const app::AppContext &m_context;
    Preferences &m_preferences;
    int m_visible;
    QString m_home;
    QBoxLayout *m_header;
    QWidget *m_title;
    design::SegmentedControl *m_switch;
    design::ElidedLabel *m_intro;
    QVBoxLayout *m_rows;
    QList<QWidget *> m_rowWidgets;
    design::ElidedLabel *m_empty;
    design::TextAction *m_add;
    design::TextAction *m_overflow;
    QWidget *m_actions;
    QPointer<design::Popover> m_popover;
    std::optional<Preferences::AccessMode> m_shownMode;
};

} // namespace pelko::ui::territory
