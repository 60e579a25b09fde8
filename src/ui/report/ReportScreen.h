#pragma once

#include "judging/Insights.h"

#include <QWidget>

#include <memory>

class QStackedLayout;

namespace pelko {
class WholeListWait;
}

namespace pelko::app {
struct AppContext;
class ReportFigures;
} // namespace pelko::app

namespace pelko::ui::report {

class ReportPending;
class ReportView;

// What the main window's header says over the report section.
struct ReportHeader {
    QString title;        // "Bilan · novembre", only "Bilan" over the pending screen
    QString subtitle;     // "3 h 10 sur 21 h 25 · 11 adoptés sur 17"; empty when pending
    QString previous;     // "‹ octobre"; empty when pending
    bool hasNext = false; // "suivant ›" from an offset of 1
    double progress = 0;  // done minutes against the budget, 0 to 1
    bool pending = false;

    static constexpr int threshold = 5;
    static ReportHeader of(const Insights &insights, qint64 offset);
    static QString kicker(); // "Ce que ta veille t’a apporté"
};

// The report section ("Bilan"): the two-column report once 5 topics are done, the pending
// screen before. It shows the report's figures (ReportFigures) of the topics, the period and
// offset of the interface state and the weekly budget, asks for them again whenever one of those
// changes (while hidden, when shown again) and shows a spinner while the figures of its period
// are on their way; it leaves the section only through the interface state's requested section.
class ReportScreen final : public QWidget {
    Q_OBJECT
public:
    explicit ReportScreen(const app::AppContext &context, QWidget *parent = nullptr);
    ~ReportScreen() override;

    const Insights &insights() const { return m_insights; }
    ReportHeader header() const;
    bool showsReport() const;
    // The room the main window's section header takes above the cards; the screen reads it from
    // the content area that hosts it (ContentInsets), so this only overrides it.
    void setContentTop(int top);

    ReportView *reportView() const { return m_view; }
    ReportPending *pendingView() const { return m_pending; }

signals:
    // A new report was computed: the header follows.
    void insightsChanged();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void invalidate();
    void recompute();
    void showFigures();
    void interestsChanged();

    const app::AppContext &m_context;
    std::unique_ptr<app::ReportFigures> m_ownFigures; // when the context keeps none
    app::ReportFigures &m_figures;
    WholeListWait *m_whole; // every topic: the figures are of the whole list
    Insights m_insights;
    quint64 m_shownSerial = 0; // of the figures shown, 0 before any
    bool m_dirty = true;
    QStackedLayout *m_stack;
    ReportView *m_view;
    ReportPending *m_pending;
};

} // namespace pelko::ui::report
