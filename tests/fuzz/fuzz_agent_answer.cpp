// What an agent tool hands back: the `claude` envelope on standard output (read whatever the exit
// status), the file `codex` writes, and the records each pipeline step and the brief writer
// expect inside. Every decoder gives a value or throws the call's own error, nothing else.
#include "FuzzMain.h"

#include "agent/AgentEngine.h"
#include "model/Json.h"
#include "model/Topic.h"
#include "search/PipelineRecords.h"

#include <exception>

namespace {

using namespace pelko;

void decodeRecords(const QByteArray &answer)
{
    (void)Pipeline::decodeAnswer<Pipeline::CandidatesOutput>(answer);
    (void)Pipeline::decodeAnswer<Pipeline::JudgeOutput>(answer);
    (void)Pipeline::decodeAnswer<Pipeline::DigOutput>(answer);
    if (const Decoded<QJsonValue> value = json::parse(answer))
        (void)Brief::fromJson(*value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytes(data, size);
    decodeRecords(bytes);
    for (const int exitCode : {0, 1}) {
        ToolRun run;
        run.exitCode = exitCode;
        run.output = bytes;
        run.errorText = fuzz::text(data, size);
        try {
            decodeRecords(AgentEngine::claudeAnswer(run, EngineAgent::Claude).answer);
        } catch (const AgentError &) {
        }
        try {
            decodeRecords(AgentEngine::codexAnswer(run, bytes, EngineAgent::Codex).answer);
        } catch (const AgentError &) {
        }
    }
    return 0;
}
