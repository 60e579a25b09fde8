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
// in two columns, read from the key tables of the application and of the screens. The first row
// shows the capture shortcut the person recorded; the program's first row names the agent in use.
// It is rebuilt each time it opens. Its lines (each group's title, then its rows, the left column
// before the right one) are a list a screen reader walks: while the sheet holds the keyboard, the
// arrows, Home and End move through them and the line reached is told ("Ctrl+K : Rechercher"),
// the first one as the sheet opens; the line reached shows on a plate.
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
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Makes `line` one of the lines the arrows walk, told by `name`.
    void addLine(QWidget *line, const QString &name);
    void moveTo(qsizetype index);
    bool keyboardHere() const;
    QWidget *currentLine() const { return m_lines.value(m_current); }

    const app::AppContext &m_context;
    QList<Group> m_groups;
    QList<QWidget *> m_lines;
    qsizetype m_current = 0;
    // Whether the arrows have moved since the sheet opened: the plate of the line reached shows
    // from then on.
    bool m_walked = false;
};

} // namespace pelko::ui::main
