#pragma once

#include "design/KeyTable.h"

#include <QList>
#include <QString>
#include <QWidget>

namespace pelko::app {
struct AppContext;
}

namespace pelko::ui::main {

// The sheet "Raccourcis clavier": the application's keyboard shortcuts in four groups laid out
// in two columns, read from the key tables of the application and of the screens. The first row shows the capture shortcut the person recorded; the program's
// first row names the agent in use. It is rebuilt each time it opens.
class ShortcutsSheet final : public QWidget {
    Q_OBJECT

public:
    using Row = design::KeyLine;
    struct Group {
        QString title;
        QList<Row> rows;
    };

    ShortcutsSheet(const app::AppContext &context, QWidget *parent = nullptr);

    // The four groups, in order: "Partout", "À trier", "Programme", "Réserve et Bibliothèque".
    static QList<Group> groups(const app::AppContext &context);
    const QList<Group> &shownGroups() const { return m_groups; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    const app::AppContext &m_context;
    QList<Group> m_groups;
};

} // namespace pelko::ui::main
