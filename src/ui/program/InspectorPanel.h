#pragma once

#include "model/Topic.h"

#include <QString>
#include <QWidget>

#include <optional>

namespace pelko::app {
struct AppContext;
}

namespace pelko::ui::program {

// The detail of the topic on show beside the program's timeline and the shelves' lists: the
// topic's compact header with a small title above it (the kicker), its text in a scrolling body,
// a hairline, and the screen's own actions under it. The panel decides nothing: the actions are
// the screen's widgets.
class InspectorPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal cornerRadius = 24;
    static constexpr int actionPadding = 18;
    static constexpr int width = 480;

    InspectorPanel(const app::AppContext &context, const Topic &topic, const std::optional<QString> &kicker, QWidget *actions,
                   QWidget *parent = nullptr);

    const Topic &topic() const { return m_topic; }
    QWidget *actions() const { return m_actions; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void paintBody();

    QWidget *m_body = nullptr;
    Topic m_topic;
    QWidget *m_actions;
};

} // namespace pelko::ui::program
