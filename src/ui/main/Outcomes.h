#pragma once

#include <QString>

#include <optional>

namespace pelko {
struct Topic;
} // namespace pelko

namespace pelko::app {
enum class UndoKind;
} // namespace pelko::app

namespace pelko::ui::main::Outcomes {

// What a screen reader is told after Ctrl+Z: what the undo put back ("Annulé : « Serde » revient.",
// a rating or a score given back), then, when the keyboard is on a list of topics, the topic the
// next key acts on ("Tu es sur « Vite 6 »."): the undo leaves the keyboard where it was, which a
// reader would not say again.
QString undone(const Topic &topic, app::UndoKind kind, const std::optional<QString> &keyboardTitle);

} // namespace pelko::ui::main::Outcomes
