#pragma once

#include "base/Updater.h"

#include <QWidget>

class QBoxLayout;

namespace pelko::app {
struct AppContext;
}

namespace pelko::design {
class Button;
class ElidedLabel;
class Spinner;
class TextAction;
} // namespace pelko::design

namespace pelko::ui::updates {

class ProgressLine;

// The sidebar's card while an update is under way: Pelko's icon, "pelko <version>" and where the
// update stands, then the phase's row: "Nouveautés" and "Installer" while it is available, the
// download bar and its percentage, the installing spinner, or "Plus tard" and "Relancer" once
// it is ready. 112 high, as wide as the sidebar gives (where the phase's two actions do not fit
// side by side, the text action stands above the button and the card grows by that line); hidden
// while there is no update.
class UpdateCard final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 112;
    static constexpr int kPhaseRowHeight = 28;

    UpdateCard(const app::AppContext &context, base::Updater &updater, QWidget *parent = nullptr);

    // The subtitle of a phase.
    static QString subtitle(const base::UpdatePhase &phase);
    // "Téléchargement… 42 %", or "Téléchargement…" without a fraction.
    static QString downloadText(std::optional<double> progress);

    // The pieces a test reads.
    QString titleText() const;
    QString subtitleText() const;
    QString phaseText() const;
    design::TextAction *textAction() const { return m_text; }
    design::Button *filledButton() const { return m_filled; }
    ProgressLine *progressLine() const { return m_progress; }
    // Whether the phase's text action stands above its button (they do not fit side by side).
    bool actionsStacked() const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();
    void arrangeActions();

    const app::AppContext &m_context;
    base::Updater &m_updater;
    design::ElidedLabel *m_title;
    design::ElidedLabel *m_subtitle;
    QWidget *m_download;
    ProgressLine *m_progress;
    design::ElidedLabel *m_downloadText;
    QWidget *m_installing;
    design::Spinner *m_spinner;
    QWidget *m_phaseRow;
    QWidget *m_actions;
    QBoxLayout *m_actionsLayout;
    design::TextAction *m_text;
    design::Button *m_filled;
};

} // namespace pelko::ui::updates
