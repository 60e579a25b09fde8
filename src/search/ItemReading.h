#pragma once

#include "model/Bench.h"
#include "search/PipelineRecords.h"
#include "search/PipelineServices.h"

#include <QList>

#include <QCoro/QCoroTask>

#include <utility>

namespace pelko::Pipeline {

// Reads every raw item into an item for the judge, a few pages at a time (at most
// `services.readsInFlight`), and gives them back in the input order whatever order the pages
// answer in. Text the person already saw is used as it is, without reading the page; a link
// that the services' gate refuses (not a web link, or on a closed site) is never fetched. Never fails: a page that cannot be read gives an
// item with empty content at read level none.
QCoro::Task<QList<BenchItem>> readItems(Services services, QList<RawItem> items);

// The block that presents one unreadable item in the dig prompt.
QString digBlock(const BenchItem &item);

// Asks the agent, with web search, to find a readable page for each unreadable item, reads
// what it found and gives back the items, same length and order, improved where it could. A
// page found on a closed site (the services' gate) is neither read nor kept.
// An empty list makes no call. Throws the dig prompt's loading error or the step's error.
QCoro::Task<std::pair<QList<BenchItem>, double>> dig(Services services, QList<BenchItem> items);

} // namespace pelko::Pipeline
