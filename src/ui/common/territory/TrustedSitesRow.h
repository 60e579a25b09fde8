#pragma once

#include "design/Environment.h"
#include "ui/common/territory/SiteList.h"

#include <QWidget>

class QAbstractButton;
class QAction;
class QLineEdit;

namespace pelko::app {
struct AppContext;
}

namespace pelko::design {
class ElidedLabel;
class FlowLayout;
} // namespace pelko::design

namespace pelko::ui::common {

// One trusted site: its address, what its feed look-up found (a spinner only while it runs; a
// look-up that failed, or that no longer runs, says that the next search asks again), and a
// cross that removes it. Its context menu says whether the site lies on the person's own network
// ("Sur mon réseau"): only such a site may be read on a private or local address; the chip then
// says "· sur ton réseau". The chip takes the keyboard: the context-menu key and Shift+F10 open
// that menu, Space turns the mark on or off; assistive tools see a check box named by the address,
// checked while the site is on the own network.
class SiteChip final : public QWidget {
    Q_OBJECT
public:
    using LookupState = SiteList::LookupState;
    // `lookup`: where the look-up of an unchecked site stands (unused once it is checked).
    SiteChip(const design::Environment &env, const PrioritySite &site, LookupState lookup = LookupState::running,
             QWidget *parent = nullptr);
    const PrioritySite &site() const { return m_site; }
    // Shows the record's new state (its look-up ended) in place.
    void setSite(const PrioritySite &site, LookupState lookup = LookupState::running);
    QString stateText() const;
    // The state as a screen reader says it.
    QString spokenState() const;
    QAbstractButton *removeButton() const { return m_remove; }
    // The context menu's checkable "Sur mon réseau".
    QAction *ownNetworkAction() const { return m_ownNetwork; }

    static QString stateText(const PrioritySite &site, LookupState lookup = LookupState::running);
    static QString toolTipOf(const PrioritySite &site, LookupState lookup = LookupState::running);

    // Opens the context menu under the chip, as the context-menu key does.
    void openMenu();
    // Asks for the mark turned over, as the menu's entry does.
    void toggleOwnNetwork();

signals:
    void removeRequested(const QString &address);
    void ownNetworkRequested(const QString &address, bool ownNetwork);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void build();

    design::Environment m_env;
    PrioritySite m_site;
    LookupState m_lookup;
    QAbstractButton *m_remove = nullptr;
    QAction *m_ownNetwork = nullptr;
};

// The editor of the person's trusted sites ("Tes sites de référence"): a chip per site in the
// list's order, then a field that takes a new one (Return). What it types is read as an address
// (lower-case host without "www.", path as typed); text that names no site turns amber and
// stays. A new site shows at once and its feed is looked up on the side.
//
// Reusable: the host gives the list it keeps and the look-up; bound to the settings it follows
// them and uses the search's own look-up.
class TrustedSitesRow final : public QWidget {
    Q_OBJECT
public:
    TrustedSitesRow(const design::Environment &env, Bound<QList<PrioritySite>> sites, SiteList::FeedLookup lookup,
                    QWidget *parent = nullptr);
    // Bound to the settings' trusted sites, looked up by the search engine.
    TrustedSitesRow(const app::AppContext &context, QWidget *parent = nullptr);

    SiteList &list() const { return *m_list; }
    QLineEdit *field() const { return m_field; }
    bool isInvalid() const { return m_invalid; }
    QList<SiteChip *> chips() const;
    // Shows the list as it stands (the host changed it).
    void refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void submit();
    void orderKeys();
    void fitChips();
    void setInvalid(bool invalid);

    design::Environment m_env;
    SiteList *m_list;
    design::ElidedLabel *m_note;
    QWidget *m_chips;
    design::FlowLayout *m_flow;
    QLineEdit *m_field;
    bool m_invalid = false;
};

} // namespace pelko::ui::common
