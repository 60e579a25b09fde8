#pragma once

#include "design/Environment.h"
#include "design/Type.h"

#include <QAbstractButton>

namespace pelko::design {

class Tween;

// The look of a check box: the box's side and corner, the label's text role and the gap between.
struct CheckBoxStyle {
    qreal box = 16;
    qreal radius = 4.5;
    int gap = 8;
    TextStyle text = Type::detail;

    // A choice inside a form.
    static CheckBoxStyle regular();
};

// A check box: a rounded box on the quiet field fill with a hairline border, filled with the
// accent and a white check while checked, and its label after it. A click on the box or the
// label, or Space, changes it; `toggled` says the change. Assistive tools see a check box named
// by its label, checked or not.
class CheckBox final : public QAbstractButton {
    Q_OBJECT
public:
    CheckBox(const Environment &env, const QString &label, const CheckBoxStyle &style = CheckBoxStyle::regular(),
             QWidget *parent = nullptr);

    const CheckBoxStyle &style() const { return m_style; }
    // Where the box is drawn, in the check box's coordinates.
    QRectF boxRect() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void checkStateSet() override;
    void nextCheckState() override;
    bool hitButton(const QPoint &pos) const override;

private:
    Environment m_env;
    CheckBoxStyle m_style;
    Tween *m_mark; // 0 unchecked, 1 checked
};

} // namespace pelko::design
