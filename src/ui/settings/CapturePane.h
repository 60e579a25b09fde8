#pragma once

#include <QWidget>

namespace pelko::app {
struct AppContext;
}
namespace pelko::design {
class ElidedLabel;
class TextAction;
} // namespace pelko::design

namespace pelko::ui::settings {

class ShortcutRecorder;

// "Capture": the global shortcut that opens the capture from anywhere, and what the capture
// proposes without typing (the link just copied). Under Wayland no program may listen to a shortcut for the whole
// desktop: the pane says so and records nothing.
class CapturePane final : public QWidget {
    Q_OBJECT

public:
    // `grabsAllowed`: whether this session lets a program grab keys (not under Wayland).
    CapturePane(const app::AppContext &context, QWidget *parent = nullptr);
    CapturePane(const app::AppContext &context, bool grabsAllowed, QWidget *parent = nullptr);

    ShortcutRecorder *recorder() const { return m_recorder; }
    // The refusal of the last recorded shortcut, empty when none.
    QString refusal() const;

private:
    void showReset();

    const app::AppContext &m_context;
    ShortcutRecorder *m_recorder;
    design::TextAction *m_reset;
    design::ElidedLabel *m_refusal;
};

} // namespace pelko::ui::settings
