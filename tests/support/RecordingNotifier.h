/*
 * Answers a search's notifications at once, without suspending, and leaves the trace in public
 * fields that a test reads afterwards.
 */
#pragma once

#include "model/Topic.h"
#include "search/SearchNotifier.h"

#include <QList>
#include <QStringList>

namespace pelko::test {

// Keeps every notification a search would have shown, in order.
struct RecordingNotifier final : SearchNotifier {
    QStringList failures;
    QList<QList<Topic>> results;
    int authorizationRequests = 0;
    QCoro::Task<bool> requestAuthorization() override
    {
        ++authorizationRequests;
        co_return true;
    }
    QCoro::Task<void> notifyFailure(QString message) override
    {
        failures.append(message);
        co_return;
    }
    QCoro::Task<void> notifyResults(QList<Topic> topics, const Preferences &) override
    {
        // An empty list is kept too, so there is one entry per call.
        results.append(topics);
        co_return;
    }
};

} // namespace pelko::test
