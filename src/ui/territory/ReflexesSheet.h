#pragma once

#include "design/ConfirmSheet.h"
#include "design/Environment.h"
#include "ui/territory/ReflexesModel.h"

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QVBoxLayout;

namespace pelko::app {
struct AppContext;
}

namespace pelko::design {
class ElidedLabel;
class SegmentedControl;
class TextAction;
} // namespace pelko::design

namespace pelko::ui::territory {

class ReflexRow;

// Every learned reflex, grouped by what it does (rises, falls, waits), with a search on the
// titles, a filter on the switches, and "Tout oublier…" to learn again from now. While nothing
// is learned it says what learning needs and shows examples. Follows the model while open.
//
// A sheet of the main window: the window shows it while the interface state's showReflexes is
// set, and "Terminé", Return and Escape put it back.
class ReflexesSheet final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 560;

    // As the main window makes it: over a model of its own, closing through the interface state.
    ReflexesSheet(const app::AppContext &context, QWidget *parent = nullptr);
    ReflexesSheet(const design::Environment &env, ReflexesModel &model, QWidget *parent = nullptr);

    QLineEdit *queryField() const { return m_query; }
    design::SegmentedControl *filterControl() const { return m_filter; }
    design::TextAction *forgetButton() const { return m_forget; }
    design::TextAction *doneButton() const { return m_done; }
    QString countText() const;
    // The section titles and rows shown now, in order (not those on their way out).
    QStringList sectionTitles() const;
    QList<ReflexRow *> rows() const;
    // Rows and section titles fading out (a filter, a query or a switch sent them away).
    int leavingCount() const;
    // The confirmation while it is shown.
    design::ConfirmSheet *confirmation() const { return m_confirm; }
    void askToForget();

    QSize sizeHint() const override { return {kWidth, kHeight}; }

signals:
    void closeRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void rebuild();
    void showReflexes(const QList<Reflex> &reflexes);
    void showEmpty();
    void clearList();

    design::Environment m_env;
    ReflexesModel &m_model;
    design::ElidedLabel *m_count;
    QLineEdit *m_query;
    design::SegmentedControl *m_filter;
    QWidget *m_content;
    QVBoxLayout *m_list;
    bool m_showsEmpty = false;
    design::TextAction *m_forget;
    design::TextAction *m_done;
    QPointer<design::ConfirmSheet> m_confirm;
};

} // namespace pelko::ui::territory
