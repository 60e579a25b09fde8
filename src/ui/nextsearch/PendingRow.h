#pragma once

#include "model/Topic.h"

#include <QWidget>

class QLabel;

namespace pelko::design {
class PanelField;
class TextAction;
}

namespace pelko::app {
struct AppContext;
}

namespace pelko::ui {

// One confided item: its title and where it comes from, a field for why it matters (written to
// the store when the person is done with it, only when it changed and only while the item still
// waits), and its study and remove actions.
class PendingRow final : public QWidget {
    Q_OBJECT

public:
    PendingRow(const app::AppContext &context, const Topic &topic, QWidget *parent = nullptr);

    QUuid topicId() const { return m_id; }
    design::PanelField *whyField() const { return m_why; }
    design::TextAction *studyButton() const { return m_study; }
    design::TextAction *removeButton() const { return m_remove; }
    // Shows the topic's new fields (the why only while the person is not typing in it).
    void update(const Topic &topic);
    void setStudyEnabled(bool enabled);
    // The source badge: "Lien", "Fichier" or "Idée".
    static QString sourceBadge(const Topic &topic);

signals:
    void studyRequested(const pelko::Topic &topic);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void commitWhy();

    const app::AppContext &m_context;
    QUuid m_id;
    Topic m_topic;
    QLabel *m_title;
    QLabel *m_origin;
    design::PanelField *m_why;
    design::TextAction *m_study;
    design::TextAction *m_remove;
};

} // namespace pelko::ui
