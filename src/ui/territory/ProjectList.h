#pragma once

#include <QPointer>
#include <QWidget>

#include "design/Popover.h"

class QScrollArea;
class QVBoxLayout;

namespace pelko::app {
struct AppContext;
}

namespace pelko::design {
class Popover;
}

namespace pelko::ui::territory {

class ProjectRow;

// Every project, for the access card's overflow link in the mode "Seulement…": each row opens
// the project editor beside it, and its mark removes the project.
class ProjectList final : public QWidget {
    Q_OBJECT
public:
    static constexpr int listWidth = 400;
    static constexpr int maxListHeight = 320;

    explicit ProjectList(const app::AppContext &context, QWidget *parent = nullptr);

    QList<ProjectRow *> rows() const { return m_rowWidgets; }
    design::Popover *editorPopover() const { return m_editor; }

    void openProject(const QString &name, QWidget *anchor);

private:
    void rebuild();

    const app::AppContext &m_context;
    QString m_home;
    QScrollArea *m_scroll;
    QVBoxLayout *m_rows;
    QList<ProjectRow *> m_rowWidgets;
    QPointer<design::Popover> m_editor;
};

} // namespace pelko::ui::territory
