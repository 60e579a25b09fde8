#pragma once

#include "model/Topic.h"

#include <QDateTime>
#include <QList>

#include <functional>
#include <optional>

namespace pelko {

class Clock;

// The topics that are not the person's own:
//  - the demo history (resource ":/demo/demo-history.json", in the topic file's format), whose
//    dates are moved up to the present when demo mode starts;
//  - the sample search (resource ":/demo/search-kovalo-2026-10-26.json", an engine answer),
//    imported for the project "Kovalo" when PELKO_SAMPLE_DATA is set and there is no topic file.
namespace DemoData {

// The demo history with its dates moved so that the latest `foundAt` is `now`; nothing when the
// resource is missing or does not decode.
std::optional<QList<Topic>> demoHistory(const QDateTime &now);

// Moves every topic's foundAt, triagedAt, doneAt, keptAt, changedAt and correction date by the same
// amount, so that the latest foundAt becomes `now` (no move for an empty list). Other dates
// (publication, brief) keep their values.
QList<Topic> shiftedToNow(QList<Topic> topics, const QDateTime &now);

// The sample topics when PELKO_SAMPLE_DATA is set (whatever its value); nothing otherwise or
// when the resource is missing or does not decode.
std::optional<QList<Topic>> sampleTopics(const Clock &clock);

// The topic list's fallback for a missing topic file: the sample topics.
std::function<std::optional<QList<Topic>>()> sampleFallback(const Clock &clock);

} // namespace DemoData
} // namespace pelko
