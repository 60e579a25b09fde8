#pragma once

#include "design/ActionButton.h"
#include "design/GalleryColors.h"

#include <optional>

namespace pelko::ui::nextsearch {

// One thing the next search reads, as a small rounded chip: a symbol, a name and an optional
// detail (a count, the radius zone). A chip with a palette (projects green, interests violet)
// draws in it; without one it draws in the current accent and follows its changes. Only a
// clickable chip (the applications) answers the pointer.
class ScopeChip final : public design::ActionButton {
    Q_OBJECT

public:
    ScopeChip(const design::Environment &env, std::optional<design::GalleryColors> colors, const QString &symbol,
              const QString &label, const QString &detail = {}, QWidget *parent = nullptr);

    void setClickable(bool clickable);
    void setDetail(const QString &detail);
    QString label() const { return m_label; }
    QString detail() const { return m_detail; }
    // The chip's fill and symbol colours where it draws.
    QColor fillColor() const;
    QColor symbolColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintContent(QPainter &painter, const QRectF &rect) override;

private:
    std::optional<design::GalleryColors> m_colors;
    QString m_symbol;
    QString m_label;
    QString m_detail;
};

} // namespace pelko::ui::nextsearch
