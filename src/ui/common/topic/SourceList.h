#pragma once

#include "design/ActionButton.h"
#include "design/Environment.h"
#include "model/Topic.h"

#include <QWidget>

namespace pelko::ui::common {

// One numbered source: the number in a small quiet square, then the source's title on one line
// in the accent's deep colour; the whole address in its tooltip; a click opens the page in the
// browser. A source that is no web link (a file, a script address) cannot be opened: its row is
// plain text in the ordinary ink, with nothing to click.
class SourceRow : public design::ActionButton {
    Q_OBJECT
public:
    static constexpr int spacing = 8;
    static constexpr qreal numberSide = 18;
    static constexpr qreal numberRadius = 5;

    SourceRow(const design::Environment &env, int number, const TopicSource &source, QWidget *parent = nullptr);

    const TopicSource &source() const { return m_source; }
    // Whether a click opens the page (tests turn it off).
    void setOpensLinks(bool open) { m_opensLinks = open; }
    QSize sizeHint() const override;

signals:
    void opened(const QUrl &url);

protected:
    void paintContent(QPainter &painter, const QRectF &rect) override;

private:
    void open();

    int m_number;
    TopicSource m_source;
    bool m_opensLinks = true;
};

// A topic's sources under the heading "Sources", numbered from 1 in their stored order (two
// sources with the same address are still two rows).
class SourceList : public QWidget {
    Q_OBJECT
public:
    static constexpr int spacing = 10;

    SourceList(const design::Environment &env, const QList<TopicSource> &sources, QWidget *parent = nullptr);

    QList<SourceRow *> rows() const { return m_rows; }

private:
    QList<SourceRow *> m_rows;
};

} // namespace pelko::ui::common
