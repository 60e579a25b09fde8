#pragma once

#include "design/ActionButton.h"
#include "design/Color.h"

#include <QFont>

#include <functional>
#include <optional>

namespace pelko::ui::common {

// A labelled button of the inbox painted whole: a filled capsule or rounded rectangle, a label,
// and optionally a small key cap after it (the triage bar, the editor's buttons, the reason
// chips, the correction button). Colours are functions, so they follow the accent and the
// appearance at paint time.
class PillButton : public design::ActionButton {
    Q_OBJECT
public:
    using Colour = std::function<QColor(const QWidget &)>;

    struct Look {
        QFont font;
        Colour text;
        Colour fill; // none: no fill
        qreal height = 32;
        qreal padding = 16; // left and right
        std::optional<QString> keyCap;
        Colour keyCapFill;
        std::optional<QString> leadingSymbol;
    };

    PillButton(const design::Environment &env, Shape shape, const QString &label, Look look, QWidget *parent = nullptr);

    void setLabel(const QString &label);
    void setLook(Look look);
    QString label() const { return m_label; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    static constexpr qreal keyCapSide = 18;
    static constexpr qreal keyCapRadius = 5;
    static constexpr qreal gap = 8;

protected:
    void paintContent(QPainter &painter, const QRectF &rect) override;

private:
    QString m_label;
    Look m_look;
};

} // namespace pelko::ui::common
