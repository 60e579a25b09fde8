#pragma once

#include <QWidget>

class QPainter;
class QVBoxLayout;

namespace pelko::ui::territory {

// The frame of the territory cards: a rounded surface (radius 24, the card colour) that takes
// all the room its parent gives, with the card's content 22 pixels inside it. The frame has no
// behaviour of its own (no hover, no click, no focus) and does not clip its content.
//
// A card puts its widgets and layouts in body(): a column pinned to the top-left, spacing 0,
// no stretch (add one where the card wants its content kept up, or an action row pushed down).
class TerritoryCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int padding = 22;
    static constexpr qreal cornerRadius = 24;

    explicit TerritoryCard(QWidget *parent = nullptr);

    QVBoxLayout *body() const { return m_body; }

    // The card surface in `rect`, for a card that draws its own (the radius card).
    static void paintSurface(QPainter &painter, const QRectF &rect, const QWidget &widget);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVBoxLayout *m_body;
};

} // namespace pelko::ui::territory
