#pragma once

#include "design/Environment.h"

#include "search/Discovery.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLineEdit;
class QVBoxLayout;

namespace pelko::design {
class FlowLayout;
class Mascot;
class PanelField;
}

namespace pelko::ui::territory {
class AppsGrid;
}

namespace pelko::onboarding {

class Card;
class GroundModel;
class PrimaryButton;
class ToneLabel;

// The second step: what was read on this computer and where the first search will look. The
// interests card (job, interests as chips, trusted sites) above the projects card (folders
// dropped or chosen) and the applications card; "Lancer la première fouille" writes the
// settings and calls `launch`.
class GroundStep final : public QWidget {
    Q_OBJECT
public:
    GroundStep(const design::Environment &env, GroundModel &model, std::function<void()> back,
               std::function<void()> launch, QWidget *parent = nullptr);

    GroundModel &model() const { return m_model; }
    PrimaryButton *launchButton() const { return m_launch; }
    QLineEdit *interestField() const;
    QLineEdit *siteField() const;
    QLineEdit *jobField() const;
    // The counter's text ("Ajoute au moins un sujet ou un projet", "2 sur 6 · …").
    QString counterText() const;
    // Opens the folder picker (modal).
    void chooseFolders();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void rebuild();
    void rebuildChips();
    void rebuildProjects();
    void rebuildApps();
    void launchFirstSearch();

    design::Environment m_env;
    GroundModel &m_model;
    std::function<void()> m_back;
    std::function<void()> m_launchAction;
    design::Mascot *m_mascot;
    ToneLabel *m_title;
    ToneLabel *m_subtitle;
    design::PanelField *m_job;
    ToneLabel *m_counter;
    QWidget *m_chips;
    design::FlowLayout *m_chipFlow;
    QLineEdit *m_draft;
    QWidget *m_sites;
    design::FlowLayout *m_siteFlow;
    QLineEdit *m_siteDraft;
    ToneLabel *m_projectsCount;
    ToneLabel *m_projectsCaption;
    QVBoxLayout *m_projectRows;
    QWidget *m_projectList;
    Card *m_dropZone;
    QWidget *m_dropBig;
    QWidget *m_dropLine;
    ToneLabel *m_appsCount;
    QWidget *m_appsBox;
    QVBoxLayout *m_appFlow;
    QPointer<ui::territory::AppsGrid> m_appsGrid;
    QList<Discovery::App> m_gridApps;
    PrimaryButton *m_launch;
};

} // namespace pelko::onboarding
