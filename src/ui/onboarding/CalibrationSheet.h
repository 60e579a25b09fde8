#pragma once

#include "judging/Calibration.h"
#include "ui/common/judgment/CalibrationSummary.h"

#include <QWidget>

class QAbstractButton;
class QScrollArea;

namespace pelko::app {
struct AppContext;
}

namespace pelko::design {
class Button;
}

namespace pelko::ui::onboarding {

class ToneLabel;

// The sheet that closes the first triage: what was decided, at most three lessons, and one
// question (too close, right, too far) that moves the search radius. Confirming ("C’est réglé",
// or Return) stores the radius, sets "calibrated" and hides the panel; any other closing of the
// panel sets "calibrated" and leaves the radius alone.
class CalibrationSheet final : public QWidget {
    Q_OBJECT
public:
    explicit CalibrationSheet(const app::AppContext &context, QWidget *parent = nullptr);
    ~CalibrationSheet() override;

    static constexpr QSize kSize{620, 500};

    Calibration::Fit fit() const { return m_fit; }
    void choose(Calibration::Fit fit);
    // How far the highlight of an answer has come in (0 to 1; it moves with the control motion).
    qreal shownSelection(Calibration::Fit fit) const;
    void confirm();
    const ui::common::CalibrationSummary &summary() const { return m_summary; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The part between the header's top and the footer, which scrolls when it holds too much.
    QScrollArea *body() const { return m_scroll; }
    design::Button *confirmButton() const { return m_confirm; }

signals:
    void closed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();
    // Ends the calibration once, however the sheet goes.
    void endCalibration();

    const app::AppContext &m_context;
    Calibration::Fit m_fit = Calibration::Fit::right;
    ui::common::CalibrationSummary m_summary;
    QScrollArea *m_scroll;
    QWidget *m_lessons;
    ToneLabel *m_sentence;
    QList<QAbstractButton *> m_choices;
    design::Button *m_confirm;
};

} // namespace pelko::ui::onboarding
