#pragma once

#include <benchmark/benchmark.h>

namespace pelko::bench {

// Runs the benchmarks named on the command line (all by default), after the caller made its
// Qt application object.
inline int run(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace pelko::bench
