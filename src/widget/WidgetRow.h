#pragma once

#include "model/WidgetSnapshot.h"

#include <QWidget>

namespace pelko::widget {

// One listed topic of the widget: its score badge (a "?" when nothing could be read), its
// title and its detail, each on one line.
class WidgetRow : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal badgeSide = 22;

    explicit WidgetRow(const WidgetSnapshot::Item &item, QWidget *parent = nullptr);

    const WidgetSnapshot::Item &item() const { return m_item; }
    // The title and detail as drawn at the current width (elided when too long).
    QString shownTitle() const;
    QString shownDetail() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF textRect() const;

    WidgetSnapshot::Item m_item;
};

// A figure and its caption on a rounded wash (the medium widget's week tiles).
class WidgetTile : public QWidget {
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
