#include "support/bench_main.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace fz_bench {

namespace {

// Benchmarks without a time or count of their own stop after the first iteration that lasts this long.
char kSmokeMinTime[] = "--benchmark_min_time=0.000001";
constexpr double kSmokeSeconds = 0.000001;

}  // namespace

bool smokeRun() {
    static const bool smoke = std::getenv("FZ_BENCH_SMOKE") != nullptr;
    return smoke;
}

double minTime(double seconds) {
    return smokeRun() ? kSmokeSeconds : seconds;
}

benchmark::IterationCount iterations(benchmark::IterationCount count) {
    return smokeRun() ? 1 : count;
}

void Reporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) _failed = _failed || run.error_occurred;
    ConsoleReporter::ReportRuns(runs);
}

bool initialize(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    // Ahead of the caller's own flags, which still win.
    if (smokeRun()) args.insert(args.begin() + 1, kSmokeMinTime);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return false;
    return true;
}

int runRegistered(Reporter& reporter) {
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.failed()) std::fprintf(stderr, "a benchmark reported an error\n");
    return reporter.failed() ? 1 : 0;
}

}  // namespace fz_bench
