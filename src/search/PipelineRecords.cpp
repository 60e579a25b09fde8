/*
 * Decodes the agent's JSON answers into records. Each `fromJson` reads its keys through a
 * `JsonReader` without checking in between, and `finish` alone decides whether the caller gets the
 * record or an error.
 */
#include "search/PipelineRecords.h"

namespace pelko::Pipeline {

Decoded<Candidate> Candidate::fromJson(const QJsonValue &value)
{
    JsonReader in(value);
    Candidate c;
    c.title = in.required<QString>("title");
    c.url = in.required<QString>("url");
    c.kind = in.required<QString>("kind");
    c.about = in.required<QString>("about");
    return in.finish(std::move(c));
}

Decoded<Dug> Dug::fromJson(const QJsonValue &value)
{
    JsonReader in(value);
    Dug d;
    d.id = in.required<QString>("id");
    // `found` is independent of the optional keys: an answer with `found` true and no `url`
    // decodes, and `dig` then skips it.
    d.found = in.required<bool>("found");
    d.url = in.optional<QString>("url");
    d.title = in.optional<QString>("title");
    d.what = in.optional<QString>("what");
    return in.finish(std::move(d));
}

Decoded<CandidatesOutput> CandidatesOutput::fromJson(const QJsonValue &value)
{
    JsonReader in(value);
    CandidatesOutput out;
    // The elements are decoded through the `JsonCodec` specialisation, which leads back to
    // `Candidate::fromJson`.
    out.candidates = in.required<QList<Candidate>>(key);
    return in.finish(std::move(out));
}

Decoded<JudgeOutput> JudgeOutput::fromJson(const QJsonValue &value)
{
    JsonReader in(value);
    JudgeOutput out;
    out.judgments = in.required<QList<Judgment>>(key);
    return in.finish(std::move(out));
}

Decoded<DigOutput> DigOutput::fromJson(const QJsonValue &value)
{
    JsonReader in(value);
    DigOutput out;
    out.results = in.required<QList<Dug>>(key);
    return in.finish(std::move(out));
}

} // namespace pelko::Pipeline
