#pragma once

#include "design/PaintedText.h"
#include "model/WidgetSnapshot.h"

#include <QWidget>

namespace pelko::widget {

// Draws a topic's detail ("Kovalo · 30 min") on one line in `rect`: when it does not fit, the
// part before its last " · " gives way (cut with an ellipsis) and the figure after it stays whole.
// Notes what it drew on a widget that keeps a record. Gives the text as drawn.
QString drawDetail(QPainter &painter, const QFont &font, const QString &detail, const QRectF &rect,
                   const QColor &color);
// The detail as drawDetail draws it in `width`.
QString fittedDetail(const QString &detail, const QFont &font, qreal width);

// One listed topic of the widget: its score badge (a "?" when nothing could be read), its
// title on one line (cut with an ellipsis: the medium widget then holds three topics) and its
// detail on one line. It keeps a record of the texts it painted.
class WidgetRow : public QWidget, public design::PaintedTexts {
    Q_OBJECT

public:
    static constexpr qreal badgeSide = 22;
    static constexpr int titleLines = 1;

    explicit WidgetRow(const WidgetSnapshot::Item &item, QWidget *parent = nullptr);

    const WidgetSnapshot::Item &item() const { return m_item; }
    // The title and detail as drawn at the current width (the title's lines joined by a space;
    // elided when too long).
    QString shownTitle() const;
    QString shownDetail() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF textRect() const;

    WidgetSnapshot::Item m_item;
};

// A topic's detail on one line (the small widget's first topic), drawn as drawDetail draws it.
class WidgetDetail : public QWidget, public design::PaintedTexts {
    Q_OBJECT

public:
    explicit WidgetDetail(const QString &detail, QWidget *parent = nullptr);

    QString text() const { return m_detail; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_detail;
};

// A figure and its caption on a rounded wash (the medium widget's week tiles), with a record
// of the texts it painted.
class WidgetTile : public QWidget, public design::PaintedTexts {
    Q_OBJECT

public:
    WidgetTile(const QString &value, const QString &caption, QWidget *parent = nullptr);

    QString value() const { return m_value; }
    QString caption() const { return m_caption; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_value;
    QString m_caption;
};

} // namespace pelko::widget
