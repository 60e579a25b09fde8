#pragma once

#include "model/Topic.h"
#include "ui/common/judgment/CorrectionRules.h"

#include <QWidget>

namespace pelko::app {
struct AppContext;
}

namespace pelko::design {
class PanelTextArea;
}

namespace pelko::ui::common {

class PillButton;
class ReasonChip;
class ScoreChip;

// The small form in which the person gives a topic their own score out of 10, with optional
// reasons and words. "Enregistrer" (Ctrl+Return) writes the correction as one undoable change of the
// topic list, "Retirer ma note" removes it, "Annuler" (Escape) writes nothing; each then asks to
// be closed (dismissed). The judge's score with no reason removes any earlier correction.
class CorrectionEditor : public QWidget {
    Q_OBJECT
public:
    static constexpr int formWidth = 500;
    static constexpr int padding = 26;
    static constexpr qreal chipSide = 34;

    CorrectionEditor(const app::AppContext &context, const Topic &topic, QWidget *parent = nullptr);

    const CorrectionDraft &draft() const { return m_draft; }
    void selectScore(qint64 score);
    void toggleTag(const QString &tag);
    void setText(const QString &text);

    void save();
    void removeCorrection();
    void cancel();

    QList<ScoreChip *> scoreChips() const { return m_chips; }
    QList<ReasonChip *> tagChips() const { return m_tags; }
    PillButton *saveButton() const { return m_save; }
    PillButton *cancelButton() const { return m_cancel; }
    PillButton *removeButton() const { return m_remove; }
    design::PanelTextArea *field() const { return m_field; }

signals:
    void dismissed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();

    const app::AppContext &m_context;
    Topic m_topic;
    CorrectionDraft m_draft;
    QList<ScoreChip *> m_chips;
    QList<ReasonChip *> m_tags;
    design::PanelTextArea *m_field = nullptr;
    PillButton *m_remove = nullptr;
    PillButton *m_cancel = nullptr;
    PillButton *m_save = nullptr;
};

} // namespace pelko::ui::common
