#pragma once

#include "ui/report/ReportCard.h"

#include <QMap>
#include <QStringList>

namespace pelko::design {
class TextAction;
}

namespace pelko::ui::report {

// Planned against done time per domain of the period, as rows of hour cells with a mark at
// the planned time, and the first followed interest on which nothing happened, with the way
// to the territory to replace it.
class DomainTimeCard final : public ReportCard {
    Q_OBJECT
public:
    static constexpr int shownLines = 6;
    static constexpr qreal rowHeight = 22;

    DomainTimeCard(const design::Environment &env, QWidget *parent = nullptr);

    // The followed interests in their order and their weights.
    void setInterests(const QStringList &interests, const QMap<QString, int> &weights);

    qreal naturalHeight(qreal width) const override;

    // The first followed interest that names no line of the period; none when every one does.
    static std::optional<QString> idleInterest(const QStringList &interests, const QList<Insights::DomainLine> &lines);
    std::optional<QString> idleInterest() const;
    QString idleText() const; // " réglé à 4, aucun sujet traité sur la période." after the name
    QRectF cellsRect(int row) const;

    design::TextAction *replaceLink() const { return m_replace; }

signals:
    void territoryRequested();

protected:
    void paintContent(QPainter &painter, const QRectF &content) override;
    void resizeEvent(QResizeEvent *event) override;
    void insightsChanged() override;
    QString describe() const override;

private:
    QList<Insights::DomainLine> shown() const;
    // The column of the times done: as wide as the widest of them (a figure is never cut).
    qreal timeWidth() const;
    // The column of the names: 108 wide, wider for a longer name as long as the cells keep room
    // for their hours; a name longer than that is cut.
    qreal nameWidth() const;
    qreal idleBoxHeight(qreal width) const;
    qreal rowsTop() const;
    // The legend for the scale the rows are drawn at; whether it goes below the title (the two
    // do not fit on one line at the card's width) and the header's height then.
    QString legendText() const;
    bool legendBelow() const;
    qreal headerHeight() const;
    void placeReplace();
    // "Le remplacer ›" tells assistive tools the line of the interest it replaces.
    void tellWhatReplaceReplaces();

    QStringList m_interests;
    QMap<QString, int> m_weights;
    design::TextAction *m_replace;
    QRectF m_idleBox;
};

} // namespace pelko::ui::report
