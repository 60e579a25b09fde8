#pragma once

#include "design/Color.h"
#include "design/Environment.h"
#include "ui/territory/ReflexesModel.h"

#include <QWidget>

#include <optional>

namespace pelko::design {
class ElidedLabel;
class Switch;
} // namespace pelko::design

namespace pelko::ui::territory {

// One line of a reflex list under a hairline: the effect's arrow, the title over its evidence,
// and, for a learned reflex, its switch. Example rows and switched-off reflexes are drawn dimmed.
class ReflexRow final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kArrowWidth = 62;

    // A learned reflex with its switch, bound to the model.
    ReflexRow(const design::Environment &env, ReflexesModel &model, const Reflex &reflex, QWidget *parent = nullptr);
    // An example: no switch, dimmed.
    ReflexRow(const design::Environment &env, const ReflexesModel::Example &example, QWidget *parent = nullptr);

    QString arrow() const { return m_arrow; }
    QString title() const;
    design::Switch *toggle() const { return m_switch; }
    bool isDimmed() const;
    // The arrow's colour for its direction.
    static design::DynamicColor arrowColor(const QString &arrow);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void build(const QString &evidence);
    void restyle();

    design::Environment m_env;
    QString m_arrow;
    QString m_title;
    ReflexesModel *m_model = nullptr;
    QString m_id;
    bool m_dimmed = false;
    design::ElidedLabel *m_titleLabel = nullptr;
    design::Switch *m_switch = nullptr;
};

} // namespace pelko::ui::territory
