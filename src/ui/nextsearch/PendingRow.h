#pragma once

#include "model/Topic.h"

#include <QWidget>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QMenu;

namespace pelko::design {
class ElidedLabel;
class RemoveButton;
class SourceBadge;
class TextAction;
} // namespace pelko::design

namespace pelko::app {
struct AppContext;
}

namespace pelko::ui::nextsearch {

class ProjectButton;

// One confided item: where it comes from (a badge and a caption), its title, why it matters
// (a quiet line that turns into a field; written to the topic list when the person leaves it, only
// when it changed and only while the item still waits), the project it belongs to, and its
// study and remove actions. A note under the row says what the search does with a site it
// cannot read as it stands.
class PendingRow final : public QWidget {
    Q_OBJECT

public:
    PendingRow(const app::AppContext &context, const Topic &topic, QWidget *parent = nullptr);

    QUuid topicId() const { return m_id; }
    QLineEdit *whyField() const { return m_why; }
    design::TextAction *whyButton() const { return m_whyButton; }
    design::TextAction *studyButton() const { return m_study; }
    QAbstractButton *removeButton() const;
    QAbstractButton *projectButton() const;
    design::SourceBadge *badge() const { return m_badge; }
    QString caption() const;
    // The note under the row ("" when there is none).
    QString noteText() const;
    bool isEditingWhy() const { return m_editing; }

    // Turns the why line into a field holding the current why, with the keyboard.
    void startEditingWhy();
    // The project menu as it opens: "Sans projet", then every project name.
    QMenu *projectMenu();
    // Shows the topic's new fields (the why only while the person is not typing in it).
    void update(const Topic &topic);
    void setStudyEnabled(bool enabled);
    // The row's height at this width, tall enough for the why as a quiet line or as a field.
    int rowHeight(int width) const;

signals:
    void studyRequested(const pelko::Topic &topic);
    // The remove button was pressed: the topic is about to be taken back.
    void removing();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void commitWhy();
    void showWhy();
    void chooseProject(const std::optional<QString> &project);

    const app::AppContext &m_context;
    QUuid m_id;
    Topic m_topic;
    bool m_editing = false;
    design::SourceBadge *m_badge;
    design::ElidedLabel *m_title;
    design::ElidedLabel *m_caption;
    design::TextAction *m_whyButton;
    QLineEdit *m_why;
    ProjectButton *m_project;
    design::TextAction *m_study;
    design::RemoveButton *m_remove;
    QWidget *m_note;
    QLabel *m_noteLabel;
};

} // namespace pelko::ui::nextsearch
