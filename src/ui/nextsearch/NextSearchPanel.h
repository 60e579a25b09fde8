#pragma once

#include "model/Topic.h"
#include "search/Discovery.h"

#include <functional>

#include <QPointer>
#include <QWidget>

class QLabel;
class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace pelko::design {
class FlowLayout;
class Mascot;
class PanelField;
class Button;
class TextAction;
} // namespace pelko::design

namespace pelko::app {
struct AppContext;
}

namespace pelko::ui::common {
class TrustLine;
}

namespace pelko::ui::nextsearch {

class PendingItems;
class PendingList;
class PendingRow;
class ScopeChip;

// The floating panel that answers three questions: when the next search runs (and a button to
// run it now or change its days and hour), what it will read, and what the person confided to it
// (added here, studied at once if they like). Escape and Return close it.
class NextSearchPanel final : public QWidget {
    Q_OBJECT

public:
    static constexpr int panelWidth = 660;
    static constexpr int panelHeight = 680;
    // In a window lower than the panel, its height gives way down to this (the pending card
    // takes what is left).
    static constexpr int panelMinimumHeight = 560;

    QSize sizeHint() const override { return {panelWidth, panelHeight}; }

    // Where the installed applications come from (read off the interface thread).
    using AppSource = std::function<QList<Discovery::App>()>;

    explicit NextSearchPanel(const app::AppContext &context, QWidget *parent = nullptr);
    NextSearchPanel(const app::AppContext &context, AppSource installedApps, QWidget *parent = nullptr);

    // Pieces for tests.
    design::Button *runButton() const { return m_run; }
    design::TextAction *studyAllButton() const { return m_studyAll; }
    design::PanelField *addField() const { return m_addField; }
    design::TextAction *addButton() const { return m_add; }
    // The live rows of the pending list (those in sight), and the list itself.
    QList<PendingRow *> rows() const;
    PendingList *pendingList() const { return m_pendingList; }
    const PendingItems &pendingItems() const { return *m_pending; }
    QString subtitle() const;
    QString dateText() const;
    QString footerText() const;
    QWidget *scheduleEditor() const { return m_scheduleEditor; }
    QWidget *appsEditor() const { return m_appsEditor; }
    // The chips of "Ce que je fouille", in their order.
    QList<ScopeChip *> scopeChips() const;
    ScopeChip *appsChip() const;
    common::TrustLine *trustLine() const { return m_trust; }
    // The installed applications have been read at least once.
    bool appsLoaded() const { return m_appsLoaded; }
    // How many times the installed applications were read.
    int appReads() const { return m_appReads; }

    // Opens the applications editor once the installed applications are read again.
    void openApps();
    void toggleScheduleEditor();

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
    // Scrolls the cards so that the widget with the keyboard shows whole.
    void keepFocusInView();
    QWidget *makeFooter();
    void refreshHeader();
    void refreshScope();
    void refreshPending();
    void loadDependencies();
    void study(const QList<Topic> &topics);
    void loadApps(bool thenOpenEditor);
    void showAppsEditor();

    const app::AppContext &m_context;
    AppSource m_appSource;
    design::Mascot *m_mascot = nullptr;
    QLabel *m_title = nullptr;
    design::TextAction *m_date = nullptr;
    QLabel *m_subtitle = nullptr;
    design::Button *m_run = nullptr;
    design::FlowLayout *m_scope = nullptr;
    QLabel *m_pendingHead = nullptr;
    design::TextAction *m_studyAll = nullptr;
    design::PanelField *m_addField = nullptr;
    design::TextAction *m_add = nullptr;
    PendingItems *m_pending = nullptr;
    PendingList *m_pendingList = nullptr;
    QWidget *m_empty = nullptr;
    QLabel *m_emptyText = nullptr;
    QLabel *m_footer = nullptr;
    QPointer<QWidget> m_scheduleEditor;
    QPointer<QWidget> m_appsEditor;
    common::TrustLine *m_trust = nullptr;
    QScrollArea *m_body = nullptr;
    QList<Discovery::App> m_apps;
    bool m_appsLoaded = false;
    int m_appReads = 0;
    quint64 m_appsGeneration = 0;
    QMap<QString, int> m_dependencies;
    quint64 m_dependencyGeneration = 0;
};

} // namespace pelko::ui::nextsearch
