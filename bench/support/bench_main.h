// What every benchmark program shares: a smoke run, in which CI runs each benchmark once to prove it still runs
// (FZ_BENCH_SMOKE set: one iteration each, no figure read), and a main that fails when a benchmark reported an error.
#pragma once

#include <benchmark/benchmark.h>

#include <vector>

namespace fz_bench {

bool smokeRun();
// A benchmark's own minimum time or iteration count, cut to a single iteration in a smoke run.
double minTime(double seconds);
benchmark::IterationCount iterations(benchmark::IterationCount count);

// The console report, noting whether any run ended in an error.
class Reporter : public benchmark::ConsoleReporter {
public:
    explicit Reporter(OutputOptions options = OO_Defaults) : ConsoleReporter(options) {}
    void ReportRuns(const std::vector<Run>& runs) override;
    bool failed() const { return _failed; }

private:
    bool _failed = false;
};

// Parses the benchmark flags (a smoke run asks for the least time); false when a flag is unknown.
bool initialize(int argc, char** argv);
// Runs the benchmarks registered so far through `reporter`; the process's exit code (1 after an error).
int runRegistered(Reporter& reporter);

}  // namespace fz_bench

// In place of BENCHMARK_MAIN().
#define FZ_BENCHMARK_MAIN()                              \
    int main(int argc, char** argv) {                    \
        if (!fz_bench::initialize(argc, argv)) return 2; \
        fz_bench::Reporter reporter;                     \
        return fz_bench::runRegistered(reporter);        \
    }
