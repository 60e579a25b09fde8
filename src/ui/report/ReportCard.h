#pragma once

#include "design/AccentPalette.h"
#include "design/Color.h"
#include "design/Environment.h"
#include "design/PaintedText.h"
#include "judging/Insights.h"

#include <QFont>
#include <QWidget>

#include <memory>

namespace pelko {
class AccentState;
}

namespace pelko::ui::report {

using design::AccentPalette;
using design::DynamicColor;

// The container every report card draws itself in: a rounded rectangle (radius 24) on the card
// fill, no border and no shadow, its content inset by 20 on every side. A card paints its whole
// content; texts from outside (titles, domains) are drawn as plain text. Its texts are kept in
// its painted-text record.
//
// Cards that keep their natural height answer naturalHeight(width); the report screen lays the
// cards out by hand so that the others take what remains of their column.
class ReportCard : public QWidget, public design::PaintedTexts {
    Q_OBJECT
public:
    static constexpr qreal padding = 20;
    static constexpr qreal radius = 24;

    explicit ReportCard(const design::Environment &env, QWidget *parent = nullptr);

    void setInsights(std::shared_ptr<const Insights> insights);
    const Insights &insights() const { return *m_insights; }

    // The height the card needs at a width (cards that grow return their minimum).
    virtual qreal naturalHeight(qreal width) const = 0;

    // The card's content as plain text, for screen readers.
    QString summary() const;

protected:
    void paintEvent(QPaintEvent *event) final;
    virtual void paintContent(QPainter &painter, const QRectF &content) = 0;
    virtual void insightsChanged() {}
    virtual QString describe() const = 0;

    QRectF contentRect() const;
    QColor color(const DynamicColor &color) const;
    AccentPalette palette() const;
    AccentState &accentState() const { return m_env.accent; }
    const design::Environment &environment() const { return m_env; }
    static AccentPalette green();

public:
    // Draws one line of text at the top-left `at`, elided to `width` (0: no limit); returns
    // the width drawn.
    static qreal drawLine(QPainter &painter, const QPointF &at, const QString &text, const QFont &font,
                          const QColor &color, qreal width = 0, Qt::Alignment align = Qt::AlignLeft);
    // Word-wrapped text in at most `maxLines` lines (0: all); returns the height used.
    static qreal drawWrapped(QPainter &painter, const QPointF &at, const QString &text, const QFont &font,
                             const QColor &color, qreal width, int maxLines = 0, Qt::Alignment align = Qt::AlignLeft);
    static qreal wrappedHeight(const QString &text, const QFont &font, qreal width, int maxLines = 0);
    static qreal lineHeight(const QFont &font);
    static qreal textWidth(const QString &text, const QFont &font);

protected:
private:
    design::Environment m_env;
    std::shared_ptr<const Insights> m_insights;
};

} // namespace pelko::ui::report
