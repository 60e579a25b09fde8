#pragma once

#include "model/Topic.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QVBoxLayout;
class QWidget;

namespace pelko::design {
class FlowLayout;
class Mascot;
class PanelField;
class TextAction;
}

namespace pelko::app {
struct AppContext;
}

namespace pelko::ui {

class PendingRow;

// The floating panel that answers three questions: when the next search runs (and a button to
// run it now or change its days and hour), what it will read, and what the person confided to it
// (added here, studied at once if they like). Escape and Return close it.
class NextSearchPanel final : public QWidget {
    Q_OBJECT

public:
    static constexpr int panelWidth = 660;
    static constexpr int panelHeight = 680;

    explicit NextSearchPanel(const app::AppContext &context, QWidget *parent = nullptr);

    // Pieces for tests.
    design::TextAction *runButton() const { return m_run; }
    design::TextAction *studyAllButton() const { return m_studyAll; }
    design::PanelField *addField() const { return m_addField; }
    design::TextAction *addButton() const { return m_add; }
    QList<PendingRow *> rows() const;
    QString subtitle() const;
    QString dateText() const;
    QString footerText() const;
    QWidget *scheduleEditor() const { return m_scheduleEditor; }

    // Adds what the field holds as one pending item, then empties the field.
    void addItem();
    // Adds the dropped links and files as pending items; false when none could be taken.
    bool addDropped(const QList<QUrl> &urls);

signals:
    void closeRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QWidget *makeHeader();
    QWidget *makeReadCard();
    QWidget *makePendingCard();
    QWidget *makeFooter();
    void refreshHeader();
    void refreshScope();
    void refreshPending();
    void loadDependencies();
    void study(const QList<Topic> &topics);
    void toggleScheduleEditor();

    const app::AppContext &m_context;
    design::Mascot *m_mascot = nullptr;
    QLabel *m_title = nullptr;
    design::TextAction *m_date = nullptr;
    QLabel *m_subtitle = nullptr;
    design::TextAction *m_run = nullptr;
    design::FlowLayout *m_scope = nullptr;
    QLabel *m_pendingHead = nullptr;
    design::TextAction *m_studyAll = nullptr;
    design::PanelField *m_addField = nullptr;
    design::TextAction *m_add = nullptr;
    QWidget *m_list = nullptr;
    QVBoxLayout *m_listLayout = nullptr;
    QWidget *m_empty = nullptr;
    QLabel *m_emptyText = nullptr;
    QLabel *m_footer = nullptr;
    QPointer<QWidget> m_scheduleEditor;
    QMap<QString, int> m_dependencies;
    quint64 m_dependencyGeneration = 0;
};

} // namespace pelko::ui
