#pragma once

#include "model/Bench.h"
#include "model/Json.h"
#include "model/Judgment.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace pelko::Pipeline {

// One link the agent proposes. Only ever read from the agent's answer: all four keys are
// required texts, and the address is kept as the agent wrote it (it is checked when the link
// becomes a work item).
struct Candidate {
    QString title;
    QString url;
    QString kind;  // the agent's guess, free text
    QString about; // which project, topic or tool of the search the link is for

    static Decoded<Candidate> fromJson(const QJsonValue &value);
};

// The dig step's answer for one unreadable item. Absent and null optional keys read alike.
struct Dug {
    QString id; // the identifier the dig prompt gave the item
    bool found = false;
    std::optional<QString> url;
    std::optional<QString> title;
    std::optional<QString> what; // the agent's account of the item

    static Decoded<Dug> fromJson(const QJsonValue &value);
};

// What each step's answer holds: one object with one key holding a list. An empty list is a
// valid answer; a missing key, something else than a list, or one element that fails makes the
// whole answer fail.
struct CandidatesOutput {
    static constexpr const char *key = "candidates";
    QList<Candidate> candidates;

    static Decoded<CandidatesOutput> fromJson(const QJsonValue &value);
};

struct JudgeOutput {
    static constexpr const char *key = "judgments";
    QList<Judgment> judgments;

    static Decoded<JudgeOutput> fromJson(const QJsonValue &value);
};

struct DigOutput {
    static constexpr const char *key = "results";
    QList<Dug> results;

    static Decoded<DigOutput> fromJson(const QJsonValue &value);
};

// Decodes an agent's answer (JSON text) as a step's output record.
template <typename Output>
Decoded<Output> decodeAnswer(const QByteArray &bytes)
{
    Decoded<QJsonValue> value = json::parse(bytes);
    if (!value)
        return value.error();
    return Output::fromJson(*value);
}

// One item to read, as a search collected it (a found link, a feed item, a pending capture).
struct RawItem {
    QString title;
    std::optional<QUrl> url;
    std::optional<QString> note;
    QString origin;              // "capture" for a pending capture; other origins are the caller's
    std::optional<QString> seen; // text the person already saw when capturing the page
};

} // namespace pelko::Pipeline

namespace pelko {

// The agent's records are read, never written: their codecs only decode.
template <>
struct JsonCodec<Pipeline::Candidate> {
    static Decoded<Pipeline::Candidate> decode(const QJsonValue &value) { return Pipeline::Candidate::fromJson(value); }
};

template <>
struct JsonCodec<Pipeline::Dug> {
    static Decoded<Pipeline::Dug> decode(const QJsonValue &value) { return Pipeline::Dug::fromJson(value); }
};

} // namespace pelko
