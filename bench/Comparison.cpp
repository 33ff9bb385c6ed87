/*
 * Runs pairs of measured work through the benchmark library and prints their medians as a table.
 * RunAll registers each comparison under its name, RunBothSides puts the costs of both sides into
 * the run's counters, and Table reads the medians of those counters back and holds their ratios
 * against the targets. The sides time themselves; the library's own times are not printed.
 */
#include "Comparison.h"

#include "base/Error.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace bench {
namespace {

// The names of the counters are an agreement with Table::Print: it finds the other side's counter
// by putting "against_" before the name, and at() throws for one that is not there.
void RunBothSides(benchmark::State& state, const Comparison& comparison)
{
    while (state.KeepRunning()) {
        const Cost against = comparison.Against();
        const Cost work = comparison.Work();
        state.counters = {{"ms", work.Milliseconds},
                          {"against_ms", against.Milliseconds},
                          {"cpu_ms", work.ProcessorMilliseconds},
                          {"against_cpu_ms", against.ProcessorMilliseconds},
                          {"MB", work.PeakMegabytes},
                          {"against_MB", against.PeakMegabytes},
                          {"statements", work.Statements},
                          {"commits", work.Commits}};
    }
}

// Keeps only a reference to the comparisons, so they must outlive the run, as they do in RunAll.
class Table : public benchmark::BenchmarkReporter
{
public:
    explicit Table(const std::vector<Comparison>& comparisons) : m_comparisons(comparisons) {}

    bool ReportContext(const Context&) override
    {
        std::printf("%-38s %11s %11s %-13s %6s %6s %-6s %9s %10s %7s\n", "medians", "work", "against", "", "ratio",
                    "target", "", "cpu ratio", "statements", "commits");
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        // The library hands over single runs and other aggregates as well, and makes medians only
        // from two repetitions on. The name registered in RunAll leads back to the comparison, so
        // names must be unique: the first match would lend its target to both.
        for (const Run& run : runs) {
            if (run.aggregate_name == "median")
                Print(*std::ranges::find(m_comparisons, run.run_name.function_name.c_str(), &Comparison::Name), run);
        }
    }

private:
    static void Print(const Comparison& comparison, const Run& medians)
    {
        const auto median = [&](const std::string& counter) { return medians.counters.at(counter).value; };
        // Work of 30 ms against 20 ms gives 1.50, which still meets a target of 1.5.
        const auto ratio = [&](const std::string& counter) { return median(counter) / median("against_" + counter); };
        const auto printRatio = [&](const QString& name, const char* unit, double target) {
            std::printf("%-38s %8.3f %s %8.3f %s %-13s %6.2f %6.1f %-6s", qPrintable(name), median(unit), unit,
                        median(std::string("against_") + unit), unit, qPrintable(comparison.AgainstName), ratio(unit),
                        target, ratio(unit) <= target ? "met" : "MISSED");
        };

        printRatio(comparison.Name, "ms", comparison.Target);
        std::printf(" %9.2f %10.0f %7.0f", ratio("cpu_ms"), median("statements"), median("commits"));
        // A negative number of expected commits skips this check, as a memory target of zero skips
        // the line below.
        if (comparison.ExpectedCommits >= 0 && median("commits") != comparison.ExpectedCommits)
            std::printf(" MISSED: %d expected", comparison.ExpectedCommits);
        std::printf("\n");
        if (comparison.MemoryTarget > 0) {
            printRatio("    peak memory", "MB", comparison.MemoryTarget);
            std::printf("\n");
        }
        if (comparison.Detail)
            std::printf("    %s\n", qPrintable(comparison.Detail()));
        // Shows the lines at once, since the next comparison may take long.
        std::fflush(stdout);
    }

    const std::vector<Comparison>& m_comparisons;
};

} // namespace

Stopwatch::Stopwatch() : m_processor(std::clock())
{
    m_watch.start();
}

Cost Stopwatch::Elapsed() const
{
    // Both become milliseconds: 250,000 ticks at 1,000,000 a second are 250. The counts and the
    // memory stay zero for the caller to fill.
    return {static_cast<double>(m_watch.nsecsElapsed()) / 1e6,
            1000.0 * static_cast<double>(std::clock() - m_processor) / CLOCKS_PER_SEC};
}

Cost Time(const std::function<void()>& work)
{
    const Stopwatch watch;
    work();
    return watch.Elapsed();
}

void Require(bool condition, const char* expectation)
{
    // The expectation is worded to follow "expected that", as in "the report is filled".
    if (!condition)
        throw base::Error(QString("The benchmark expected that %1.").arg(expectation));
}

void RunAll(const std::vector<Comparison>& comparisons)
{
    for (const Comparison& comparison : comparisons) {
        benchmark::RegisterBenchmark(qPrintable(comparison.Name), RunBothSides, comparison)
            ->Iterations(1)
            ->Repetitions(comparison.Repetitions);
    }
    Table table(comparisons);
    benchmark::RunSpecifiedBenchmarks(&table);
}

} // namespace bench
