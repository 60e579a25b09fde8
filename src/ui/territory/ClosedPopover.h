#pragma once

#include "ui/territory/FolderChooser.h"

#include <QWidget>

class QScrollArea;
class QVBoxLayout;

namespace pelko {
class Preferences;
}

namespace pelko::app {
struct AppContext;
}

namespace pelko::design {
class ElidedLabel;
class PanelField;
class TextAction;
} // namespace pelko::design

namespace pelko::ui::territory {

class AccessRow;

// "Fermé au pelko": every closed folder and site with a remove mark, a field that closes a
// site, an address keyword or a typed path (Return), and a button that closes a folder chosen
// in the folder dialog. Every change goes to the settings at once.
class ClosedPopover final : public QWidget {
    Q_OBJECT
public:
    static constexpr int popoverWidth = 460;
    static constexpr int listHeight = 220;

    explicit ClosedPopover(const app::AppContext &context, QWidget *parent = nullptr);

    void setFolderChooser(FolderChooser chooser) { m_chooser = std::move(chooser); }

    design::PanelField *field() const { return m_field; }
    design::TextAction *folderButton() const { return m_folderButton; }
    QScrollArea *list() const { return m_scroll; }
    QList<AccessRow *> rows() const { return m_rowWidgets; }
    QString countText() const;

    // Return in the field; the folder button.
    void addTyped();
    void chooseFolder();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void rebuild();

    const app::AppContext &m_context;
    Preferences &m_preferences;
    QString m_home;
    FolderChooser m_chooser;
    design::ElidedLabel *m_count;
    design::PanelField *m_field;
    design::TextAction *m_folderButton;
    QScrollArea *m_scroll;
    QVBoxLayout *m_rows;
    QList<AccessRow *> m_rowWidgets;
};

} // namespace pelko::ui::territory
