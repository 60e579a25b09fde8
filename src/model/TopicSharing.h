#pragma once

#include "model/Judgment.h"
#include "model/Topic.h"

#include <QString>

#include <optional>

namespace pelko {

// The values many topics hold alike, shared by the topics one thread decodes rather than held once
// per topic (Topic::fromJson, and the start record's entries: TopicEntry). Each thread keeps its
// own table of them.

// The one held copy of a short text for a field held apart (a project's, an interest's or a kind's
// name, a date, a version): the topics share the value itself, not only its characters.
Seldom<QString> sharedName(std::optional<QString> text);
// The judge's criteria, shared as sharedName() shares texts: they take a few values.
Seldom<Judgment::Criteria> sharedCriteria(std::optional<Judgment::Criteria> criteria);

} // namespace pelko
