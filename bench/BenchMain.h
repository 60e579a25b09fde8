#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace pelko::bench {

// How many times a case that starts a window or a process repeats: `usual`, or the number
// PELKO_BENCH_REPETITIONS gives (tools/bench-compare.sh --repetitions, for a shorter comparison).
inline int repetitions(int usual)
{
    const char *given = std::getenv("PELKO_BENCH_REPETITIONS");
    const int n = given ? std::atoi(given) : 0;
    return n > 0 ? n : usual;
}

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
