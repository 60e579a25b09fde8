#pragma once

#include "model/Json.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

#include <optional>

namespace pelko {

// The figures of the last search: when its searches started, how many topics it added, what the
// agent said it cost, how long it took, and the followed topics no link covered.
// JSON: {"added", "costUSD", "date", "seconds", "uncovered"?}; "uncovered" is left out when empty.
struct SearchReport {
    QDateTime date;
    qint64 added = 0;
    double costUSD = 0;
    qint64 seconds = 0;
    std::optional<QStringList> uncovered;

    static Decoded<SearchReport> fromJson(const QJsonValue &value);
    QJsonObject toJson() const;
    // Pretty-printed JSON with sorted keys, as the settings keep it.
    QByteArray encoded() const;
    bool operator==(const SearchReport &) const = default;
};

} // namespace pelko
