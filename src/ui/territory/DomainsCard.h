#pragma once

#include "design/Environment.h"
#include "ui/territory/TerritoryCard.h"

#include <QWidget>

class QLineEdit;

namespace pelko {
class Preferences;
}

namespace pelko::app {
struct AppContext;
}

namespace pelko::design {
class ElidedLabel;
class FlowLayout;
class TextAction;
class Tween;
} // namespace pelko::design

namespace pelko::ui::territory {

class DomainsModel;
class InterestRadar;

// The editor panel under the radar: the slot's title, "Retirer", the suggestions and the add
// field, on the soft accent with a border that strengthens while the field has the keyboard.
class DomainEditor final : public QWidget {
    Q_OBJECT
public:
    DomainEditor(const design::Environment &env, DomainsModel &model, QWidget *parent = nullptr);

    QLineEdit *field() const { return m_field; }
    QString title() const;
    // The chips shown, in order.
    QStringList chips() const;
    void refresh();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void submit();

    design::Environment m_env;
    DomainsModel &m_model;
    design::ElidedLabel *m_title;
    design::TextAction *m_remove;
    QWidget *m_flowBox;
    design::FlowLayout *m_flow;
    QWidget *m_fieldBox;
    QLineEdit *m_field;
    design::Tween *m_focus;
};

// The card of the person's domains: up to six interests on the radar, where their weights are
// set, and the panel that adds, replaces or removes the domain of the picked slot.
class DomainsCard final : public TerritoryCard {
    Q_OBJECT
public:
    DomainsCard(const app::AppContext &context, QWidget *parent = nullptr);
    DomainsCard(const design::Environment &env, Preferences &preferences, QWidget *parent = nullptr);

    DomainsModel &model() const { return *m_model; }
    InterestRadar *radar() const { return m_radar; }
    DomainEditor *editor() const { return m_editor; }
    QString countText() const;

signals:
    // A slot picked on the radar gave the keyboard to the editor's field: the page shows the
    // editor (it may lie below what a low window shows).
    void editorWanted();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void refresh();

    design::Environment m_env;
    DomainsModel *m_model;
    design::ElidedLabel *m_count;
    InterestRadar *m_radar;
    DomainEditor *m_editor;
    bool m_appearing = false; // inside showEvent: the model picks its first slot
};

} // namespace pelko::ui::territory
