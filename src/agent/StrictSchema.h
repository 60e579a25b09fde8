#pragma once

#include <QString>

namespace pelko {

// The strict form of a JSON schema that `codex` requires for structured answers: in every object
// schema with "properties", every property is required, no other property is allowed, and a
// property the caller left optional may be null instead. Written as compact JSON with sorted
// members. A text that is not a JSON object or array comes back unchanged.
QString strictSchema(const QString &schema);

} // namespace pelko
