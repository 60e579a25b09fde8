#pragma once

#include "search/JudgeStep.h"
#include "search/PipelineServices.h"

namespace pelko::Pipeline {

// The judge step's agent wired to the pipeline: the "judge-prompt" template, and each filled
// prompt run through the step runner with "judge-schema" and no web search.
JudgeAgent judgeAgent(const Services &services);

} // namespace pelko::Pipeline
