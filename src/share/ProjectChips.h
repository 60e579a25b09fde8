#pragma once

#include "design/ActionButton.h"

#include <QStringList>
#include <QWidget>

#include <optional>

namespace pelko::design {
class Tween;
}

namespace pelko::share {

// One project of the share sheet: its name in a capsule, washed at rest, green with a dot when
// chosen. The name stays on one line, cut with an ellipsis when the row runs short of width.
class ProjectChip final : public design::ActionButton {
    Q_OBJECT

public:
    static constexpr qreal height = 26;
    static constexpr qreal padding = 10;
    static constexpr qreal dotSize = 6;
    static constexpr qreal dotGap = 5;

    ProjectChip(const design::Environment &env, const QString &name, QWidget *parent = nullptr);

    QString name() const { return m_name; }
    bool isChosen() const { return m_chosen; }
    void setChosen(bool chosen);
    // The name as drawn at the current width.
    QString shownName() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintContent(QPainter &painter, const QRectF &rect) override;

private:
    QString m_name;
    bool m_chosen = false;
    design::Tween *m_look; // 0 = at rest, 1 = chosen
};

// "Pour quel projet ?" and one chip for each of the first five projects, on one line. A chip
// tapped when not chosen asks to choose it; the chosen chip tapped asks for no project.
class ProjectChips final : public QWidget {
    Q_OBJECT

public:
    static constexpr int shownLimit = 5;
    static constexpr int spacing = 6;
    static constexpr int headingGap = 8;

    ProjectChips(const design::Environment &env, const QStringList &projects, QWidget *parent = nullptr);

    // The projects that get a chip: the first five, in order.
    static QStringList shown(const QStringList &projects);
    // The choice after a tap on `tapped`.
    static std::optional<QString> afterTap(const std::optional<QString> &current, const QString &tapped);

    // Shows the chip named `project` (exactly) as chosen; a name without a chip shows none.
    void setSelection(const std::optional<QString> &project);
    std::optional<QString> selection() const { return m_selection; }
    QList<ProjectChip *> chips() const { return m_chips; }

signals:
    void picked(const std::optional<QString> &project);

private:
    QList<ProjectChip *> m_chips;
    std::optional<QString> m_selection;
};

} // namespace pelko::share
