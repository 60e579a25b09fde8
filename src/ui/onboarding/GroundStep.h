#pragma once

#include "design/Environment.h"
#include "design/Metrics.h"

#include "search/Discovery.h"
#include "ui/common/territory/SiteList.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>

class QLineEdit;
class QScrollArea;
class QVBoxLayout;

namespace pelko {
class AgentEngine;
}

namespace pelko::design {
class Button;
class FlowLayout;
class Mascot;
class Tween;
class PanelField;
} // namespace pelko::design

namespace pelko::ui::common {
class AppsGrid;
class TrustedSitesRow;
class TrustLine;
} // namespace pelko::ui::common

namespace pelko::ui::onboarding {

class Card;
class DropZone;
class GroundModel;
class ToneLabel;

// Where project folders are dropped, or clicked to choose one. Idle: clear, with a neutral
// dashed border; lit (pointer over it, or files dragged over the step): the accent's soft fill
// and an accent dashed border, moving between the two with the quick control motion.
class DropZone final : public QWidget {
    Q_OBJECT
public:
    DropZone(const design::Environment &env, QWidget *parent = nullptr);
    void setTargeted(bool targeted);
    bool isLit() const { return m_hovered || m_targeted; }
    // How lit it is drawn now (0 idle to 1 lit).
    qreal shownLight() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void relight();

    design::Environment m_env;
    bool m_hovered = false;
    bool m_targeted = false;
    design::Tween *m_light;
};

// The second step: what was read on this computer and where the first search will look. The
// interests card (job, interests as chips, trusted sites) above the projects card (folders
// dropped or chosen) and the applications card; "Lancer la première fouille" writes the
// settings and calls `launch`. The trusted sites are the territory's sites row over the step's
// own list; `feedLookup` looks a new site's feed up (the search engine's, in the application).
class GroundStep final : public QWidget {
    Q_OBJECT
public:
    // The mascot's frame, and the least it gives way to when the window is low (a small screen,
    // a language whose lines are taller): the step then holds whole without scrolling, or, lower
    // still, scrolls with its mascot at that size, never a dot.
    static constexpr int mascotFrame = 80;
    static constexpr int mascotFloor = 56;
    // The room under the projects and applications cards, clear of the footer's line.
    static constexpr int underCards = design::Space::card;

    GroundStep(const design::Environment &env, GroundModel &model, const AgentEngine &agent,
               ui::common::SiteList::FeedLookup feedLookup, std::function<void()> back, std::function<void()> launch,
               QWidget *parent = nullptr);

    GroundModel &model() const { return m_model; }
    design::Button *launchButton() const { return m_launch; }
    QLineEdit *interestField() const;
    QLineEdit *siteField() const;
    ui::common::TrustedSitesRow *sitesRow() const { return m_sitesRow; }
    ui::common::TrustLine *trustLine() const { return m_trust; }
    QLineEdit *jobField() const;
    // What takes the keyboard when the step comes in: its first field, the job.
    QWidget *firstFocus() const;
    // The counter's text ("Ajoute au moins un sujet ou un projet", "2 sur 6 · …").
    QString counterText() const;
    // Opens the folder picker (modal).
    void chooseFolders();
    // The drop zone, lit while the pointer is over it or files are dragged over the step.
    DropZone *dropZone() const { return m_dropZone; }
    // The chip of an interest, while it is listed.
    QWidget *chipOf(const QString &topic) const;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // Return launches the first search when it can, unless a field used it (an interest or a
    // site typed in).
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QVBoxLayout *buildHeader(const AgentEngine &agent);
    QWidget *buildInterests(ui::common::SiteList::FeedLookup feedLookup);
    QWidget *buildProjects();
    QWidget *buildApps();
    void rebuild();
    void rebuildChips();
    void rebuildProjects();
    void rebuildApps();
    void launchFirstSearch();
    // Fits the step to the height it is shown in: the mascot gives way first; what still does
    // not fit scrolls, with room enough under it for the "more below" hint to tell it.
    void fitHeight();

    design::Environment m_env;
    GroundModel &m_model;
    std::function<void()> m_back;
    std::function<void()> m_launchAction;
    QScrollArea *m_contentScroll;
    QVBoxLayout *m_column;
    design::Mascot *m_mascot;
    ToneLabel *m_title;
    ToneLabel *m_subtitle;
    design::PanelField *m_job;
    ToneLabel *m_counter;
    QWidget *m_chips;
    design::FlowLayout *m_chipFlow;
    QLineEdit *m_draft;
    bool m_fieldTookReturn = false;
    QSet<QString> m_rowFolders;
    ui::common::TrustLine *m_trust;
    ui::common::TrustedSitesRow *m_sitesRow;
    ToneLabel *m_projectsCount;
    ToneLabel *m_projectsCaption;
    QVBoxLayout *m_projectRows;
    QWidget *m_projectList;
    DropZone *m_dropZone;
    QWidget *m_dropBig;
    QWidget *m_dropLine;
    ToneLabel *m_appsCount;
    QWidget *m_appsBox;
    QVBoxLayout *m_appFlow;
    QPointer<ui::common::AppsGrid> m_appsGrid;
    QList<Discovery::App> m_gridApps;
    design::Button *m_launch;
};

} // namespace pelko::ui::onboarding
