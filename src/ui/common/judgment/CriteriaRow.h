#pragma once

#include "design/Environment.h"
#include "design/PaintedText.h"
#include "model/Judgment.h"
#include "model/Topic.h"

#include <QPointer>
#include <QWidget>

namespace pelko::app {
struct AppContext;
}

namespace pelko::ui::common {

class CorrectionEditor;
class PillButton;

// One of the judge's criteria on five dots: its label over the dots, as one accessible element
// ("Impact 4 sur 5").
class CriterionGauge : public QWidget, public design::PaintedTexts {
    Q_OBJECT
public:
    CriterionGauge(const design::Environment &env, const QString &label, qint64 value, bool large,
                   QWidget *parent = nullptr);
    qint64 value() const { return m_value; }
    // How many of the five dots are filled for a value.
    static int filledDots(qint64 value);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    design::Environment m_env;
    QString m_label;
    qint64 m_value;
    bool m_large;
};

// The tinted panel that explains the judge's score: "Pourquoi cette note", the four gauges, and
// the capsule through which the person gives their own score ("Pas d’accord ?", or "Ta note : 7"
// once they did), which opens the correction editor in a popover.
class CriteriaRow : public QWidget {
    Q_OBJECT
public:
    CriteriaRow(const app::AppContext &context, const Topic &topic, const Judgment::Criteria &criteria, bool large,
                QWidget *parent = nullptr);
    ~CriteriaRow() override;

    PillButton *correctionButton() const { return m_button; }
    QList<CriterionGauge *> gauges() const { return m_gauges; }
    // The open editor, when the popover shows.
    CorrectionEditor *editor() const;
    void openEditor();
    // The button's text: "Pas d’accord ?" or "Ta note : <score>".
    static QString buttonText(const Topic &topic);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const app::AppContext &m_context;
    Topic m_topic;
    PillButton *m_button;
    QList<CriterionGauge *> m_gauges;
    QPointer<QWidget> m_popover;
};

} // namespace pelko::ui::common
