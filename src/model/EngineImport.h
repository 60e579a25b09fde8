#pragma once

#include "model/Gallery.h"
#include "model/Json.h"
#include "model/Topic.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace pelko {

class Clock;

// Reads a saved engine answer (the JSON envelope an agent tool prints, whose structured output
// lists French "sujets") and turns its subjects into inbox topics. Used for the sample data.
namespace EngineImport {

// The topics of the answer, in answer order, found now for `project` in `gallery`; or the
// decoding error (not JSON, "sujets" missing, a subject lacking a required key or holding a
// value of another type). An answer without structured output gives no topic.
Decoded<QList<Topic>> topics(const QByteArray &data, const QString &project, Gallery gallery, const Clock &clock);

} // namespace EngineImport
} // namespace pelko
