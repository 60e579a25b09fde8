#pragma once

#include "design/Color.h"

#include <QWidget>

#include <optional>

namespace pelko::share {

// A symbol of the icon set drawn centred in a fixed square, optionally on a rounded tile.
class SymbolView final : public QWidget {
    Q_OBJECT

public:
    struct Tile {
        design::DynamicColor fill;
        qreal radius = 0;
    };

    SymbolView(const QString &symbol, qreal symbolSize, int side, const design::DynamicColor &color,
               std::optional<Tile> tile = std::nullopt, QWidget *parent = nullptr);

    QString symbol() const { return m_symbol; }
    void setSymbol(const QString &symbol);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
    qreal m_symbolSize;
    design::DynamicColor m_color;
    std::optional<Tile> m_tile;
};

} // namespace pelko::share
