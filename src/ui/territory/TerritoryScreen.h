#pragma once

#include "ui/common/KeptScreen.h"
#include "ui/territory/TerritoryGeometry.h"

#include <QWidget>

class QScrollArea;

namespace pelko::design {
class ScrollBounce;
}

namespace pelko::app {
struct AppContext;
}

namespace pelko::ui::territory {

class TerritoryContent;

// The section "Ton territoire": the domains card on the left and, on the right, the radius,
// access and reflexes cards, under the main window's header (the "contentTop" the content area
// sets). The page holds no data: each card reads and writes the settings itself. It scrolls
// vertically only when the area is too low for the right column, and then bounces at its ends.
// Kept alive by the main window: once hidden, its reflexes learn nothing from the topics until it
// catches up, ahead of showing again.
class TerritoryScreen final : public QWidget, public common::KeptScreen {
    Q_OBJECT
public:
    explicit TerritoryScreen(const app::AppContext &context, QWidget *parent = nullptr);

    // The layout in force (for the area under the header).
    const TerritoryGeometry &geometry() const;
    QScrollArea *scrollArea() const { return m_scroll; }
    design::ScrollBounce *bounce() const { return m_bounce; }
    // The card in each place.
    QWidget *domainsCard() const;
    QWidget *radiusCard() const;
    QWidget *accessCard() const;
    QWidget *reflexesCard() const;
    void catchUpAhead() override;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void place();
    // Scrolls the page so that the domains' editor shows whole, clear of the fade.
    void showEditor();

    QScrollArea *m_scroll;
    TerritoryContent *m_content;
    design::ScrollBounce *m_bounce;
};

} // namespace pelko::ui::territory
