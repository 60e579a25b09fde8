#pragma once

#include "ui/report/ReportCard.h"

namespace pelko::design {
class TextAction;
}

namespace pelko::ui::report {

// The gems of the period, as many rows as the card's height holds, and the way to the library
// where topics are rated.
class GemsCard final : public ReportCard {
    Q_OBJECT
public:
    GemsCard(const design::Environment &env, QWidget *parent = nullptr);

    qreal naturalHeight(qreal width) const override;
    // How many rows are shown at the current size.
    int shownRows() const;
    // "adopté dans Kovalo · 12 mars".
    static QString detailLine(const Topic &topic);

    design::TextAction *libraryLink() const { return m_link; }

signals:
    void libraryRequested();

protected:
    void paintContent(QPainter &painter, const QRectF &content) override;
    void resizeEvent(QResizeEvent *event) override;
    void insightsChanged() override;
    QString describe() const override;

private:
    qreal listTop() const;
    // The header at a card width: the title and the count on one line beside the link when they
    // fit, else the title (wrapped) and the count below it; never cut.
    bool countBelow(qreal width) const;
    qreal headerHeight(qreal width) const;

    design::TextAction *m_link;
};

} // namespace pelko::ui::report
