#pragma once

#include "design/PanelField.h"

#include <QUrl>

#include <functional>

namespace pelko::ui::capture {

// The capture's entry field: a panel field that also takes links dropped on it (web links and
// local files; only link items are accepted, never dropped text or file contents).
class CaptureField final : public design::PanelField {
    Q_OBJECT

public:
    using DropHandler = std::function<bool(const QList<QUrl> &urls)>;

    explicit CaptureField(const design::Environment &env, QWidget *parent = nullptr);

    // What a drop does; answers whether the drop was taken.
    void setDropHandler(DropHandler handler) { m_onDrop = std::move(handler); }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    DropHandler m_onDrop;
};

} // namespace pelko::ui::capture
