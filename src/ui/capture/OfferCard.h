#pragma once

#include "design/ActionButton.h"

namespace pelko::ui::capture {

// An offer of the capture (the copied link, a browser tab): a card with an initial in a quiet
// square, a title of up to two lines and a one-line subline, and an action word on an accent
// capsule. Pressing anywhere on the card takes the offer.
class OfferCard final : public design::ActionButton {
    Q_OBJECT

public:
    OfferCard(const design::Environment &env, QString initial, QString title, QString subline, QString action,
              QWidget *parent = nullptr);

    QString title() const { return m_title; }
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintContent(QPainter &painter, const QRectF &rect) override;

private:
    QRectF textRect(const QRectF &rect) const;

    QString m_initial;
    QString m_title;
    QString m_subline;
    QString m_action;
};

} // namespace pelko::ui::capture
