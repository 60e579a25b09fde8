#pragma once

#include "design/Environment.h"
#include "ui/inbox/TriageDecision.h"

#include <QWidget>

namespace pelko::ui::common {
class PillButton;
}

namespace pelko::ui::inbox {

// The three decision buttons under the inbox card, on a translucent capsule: "Garder" (filled
// with the accent), "Plus tard" and "Pas pour moi", each with its key cap. The bar knows nothing
// of topics: a click only says which decision was chosen. Its buttons take no keyboard focus
// (the keys belong to the inbox).
class TriageBar : public QWidget {
    Q_OBJECT
public:
    explicit TriageBar(const design::Environment &env, QWidget *parent = nullptr);

    QList<common::PillButton *> buttons() const { return m_buttons; }
    common::PillButton *button(Decision decision) const { return m_buttons.value(int(decision)); }

signals:
    void decided(pelko::ui::inbox::Decision decision);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<common::PillButton *> m_buttons;
};

} // namespace pelko::ui::inbox
