#pragma once

#include "design/Environment.h"

#include <QWidget>

#include <utility>

class QScrollArea;
class QVBoxLayout;

namespace pelko::design {
class TextAction;
}

namespace pelko::ui::territory {

// One closed folder or site of the access card and of the closed-entries popover: a hairline
// above, a folder or globe symbol, the entry (the home folder shown as "~", cut in the middle
// when long), "site" for a site, and a remove mark.
class AccessRow final : public QWidget {
    Q_OBJECT
public:
    static constexpr int rowHeight = 34;

    AccessRow(const design::Environment &env, const QString &entry, const QString &note, const QString &home,
              QWidget *parent = nullptr);

    QString entry() const { return m_entry; }
    bool isFolder() const;
    // What the row shows: the symbol's name, the entry, and the word after it ("site", or "").
    QString symbol() const;
    QString shownEntry() const { return m_shown; }
    QString shownNote() const;
    design::TextAction *removeButton() const { return m_remove; }

    QSize sizeHint() const override;

signals:
    void removeRequested(const QString &entry);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_entry;
    QString m_note;
    QString m_shown;
    design::TextAction *m_remove;
};

// One project of the access card: a hairline above, a folder symbol (or lines for a project
// known by its sentence), its name, and its sentence or its folder; a click opens it.
class ProjectRow final : public QWidget {
    Q_OBJECT
public:
    static constexpr int rowHeight = 40;

    ProjectRow(const design::Environment &env, const QString &name, const QString &description, const QString &folder,
               const QString &home, QWidget *parent = nullptr);

    QString name() const { return m_name; }
    QString symbol() const;
    // The second line: the sentence, else the folder with "~", else nothing.
    QString detail() const { return m_detail; }
    design::TextAction *removeButton() const { return m_remove; }

    QSize sizeHint() const override;

signals:
    void openRequested(const QString &name);
    void removeRequested(const QString &name);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QString m_name;
    QString m_detail;
    bool m_hasFolder;
    bool m_hasDescription;
    bool m_hovered = false;
    design::TextAction *m_remove;
};

// The list the rows sit in, in a popover: a frameless, transparent vertical scroll area with the
// more-below hint, and the column to insert rows into (before its final stretch).
std::pair<QScrollArea *, QVBoxLayout *> rowList(const design::Environment &env, QWidget *parent);

} // namespace pelko::ui::territory
