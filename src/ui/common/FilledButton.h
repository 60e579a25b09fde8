#pragma once

#include "design/ActionButton.h"
#include "design/Environment.h"

namespace pelko::ui::common {

// A filled action: a bold white title on the accent's fixed colour, radius 8, `height` high,
// padded by 14 on each side. Return in its window runs it when it is the default one.
class FilledButton final : public design::ActionButton {
    Q_OBJECT

public:
    FilledButton(const design::Environment &env, const QString &title, qreal fontSize = 12.5, int height = 28,
                 QWidget *parent = nullptr);
    void setTitle(const QString &title);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintContent(QPainter &painter, const QRectF &rect) override;
    void changeEvent(QEvent *event) override;

private:
    qreal m_fontSize;
};

} // namespace pelko::ui::common
