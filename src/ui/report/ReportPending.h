#pragma once

#include "design/Environment.h"

#include <QWidget>

namespace pelko::design {
class TextAction;
}

namespace pelko::ui::report {

// Shown instead of the report until 5 topics are done: the resting mascot, what is missing,
// five marks filled for the topics done so far, and a button that loads the example data.
class ReportPending final : public QWidget {
    Q_OBJECT
public:
    static constexpr int threshold = 5;

    explicit ReportPending(const design::Environment &env, QWidget *parent = nullptr);

    // Topics ever done, 0 to 4.
    void setDone(int done);
    int done() const { return m_done; }
    QString progressText() const;
    design::TextAction *exampleButton() const { return m_example; }

signals:
    void exampleRequested();

private:
    class Body;

    design::Environment m_env;
    int m_done = 0;
    Body *m_body;
    design::TextAction *m_example;
};

} // namespace pelko::ui::report
