#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace pelko {
enum class TopicStatus : quint8;
}

namespace pelko::app {

// The six sections of the main window, in the order of the sidebar and the section menu. A
// section travels as text only as its raw value, the French label itself ("À trier"…), compared
// exactly.
enum class AppSection { inbox, program, reserve, library, territory, report };

// The two zones of the main window that can hold the keyboard.
enum class FocusArea { sidebar, content };

namespace Sections {

// The six sections in order.
const QList<AppSection> &all();
// "À trier", "Programme", "Réserve", "Bibliothèque", "Ton territoire", "Bilan".
QString rawValue(AppSection section);
// The section whose raw value is exactly `text` (no trimming, case and accents count).
std::optional<AppSection> fromRawValue(const QString &text);
// The visible title: the raw value looked up in the string table (the raw value without one).
QString title(AppSection section);
// The topic status a section shows; none for the territory and the report.
std::optional<TopicStatus> status(AppSection section);
// The section that shows topics of `status`; none for pending and dismissed topics.
std::optional<AppSection> of(TopicStatus status);

} // namespace Sections
} // namespace pelko::app
