#pragma once

#include "design/ActionButton.h"
#include "design/Color.h"

#include <functional>

namespace pelko::share {

// A button of the share sheet: a label in a filled rounded rectangle (radius 8, 30 high). A
// disabled button is drawn faded and takes no clicks.
class SheetButton final : public design::ActionButton {
    Q_OBJECT

public:
    static constexpr qreal height = 30;
    static constexpr qreal cornerRadius = 8;
    static constexpr qreal disabledOpacity = 0.45;

    // `fill` and `ink` are asked for at each paint, so they follow the appearance and the accent.
    SheetButton(const design::Environment &env, const QString &text, qreal padding,
                std::function<QColor(const QWidget &)> fill, std::function<QColor(const QWidget &)> ink,
                QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintContent(QPainter &painter, const QRectF &rect) override;
    void changeEvent(QEvent *event) override;

private:
    qreal m_padding;
    std::function<QColor(const QWidget &)> m_fill;
    std::function<QColor(const QWidget &)> m_ink;
};

} // namespace pelko::share
