#pragma once

#include "design/Environment.h"
#include "share/ShareRequest.h"

#include <QWidget>

namespace pelko {

namespace design {
class Button;
class ElidedLabel;
class Mascot;
} // namespace design

namespace share {

class ProjectChips;
class ShareModel;
class SymbolView;
class WhyField;

// The share sheet: what is being shared (title, site, whether the page's text came along), the
// person's reason, the project chips, and "Annuler" / "Ajouter". It reads and edits the model
// and says when the person confirms, cancels or drops something more on it. 440 wide; its
// height follows its content.
class ShareSheet final : public QWidget {
    Q_OBJECT

public:
    static constexpr int sheetWidth = 440;
    static constexpr int inset = 18;
    static constexpr int sectionGap = 16;

    ShareSheet(const design::Environment &env, ShareModel &model, QWidget *parent = nullptr);

    // What the sheet shows now, for tests and accessibility.
    QString shownTitle() const;
    QString shownSite() const; // empty when hidden
    QString shownSymbol() const;
    bool showsPageTextNote() const;
    bool showsError() const;
    ProjectChips *chips() const { return m_chips; }
    WhyField *whyField() const { return m_why; }
    design::Button *addButton() const { return m_add; }
    design::Button *cancelButton() const { return m_cancel; }

signals:
    void done();
    void cancel();
    void dropped(const pelko::share::ShareItem &item);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void refresh();
    void confirm();
    void fitHeight();
    void placeMascot();

    design::Environment m_env;
    ShareModel &m_model;
    design::Mascot *m_mascot;
    QWidget *m_mascotSlot;
    design::ElidedLabel *m_dot;
    SymbolView *m_symbol;
    design::ElidedLabel *m_title;
    design::ElidedLabel *m_site;
    QWidget *m_pageTextNote;
    WhyField *m_why;
    ProjectChips *m_chips = nullptr;
    design::ElidedLabel *m_error;
    design::Button *m_cancel;
    design::Button *m_add;
    bool m_dragging = false;
};

} // namespace share
} // namespace pelko
