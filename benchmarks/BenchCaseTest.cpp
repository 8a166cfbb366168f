// The benchmark harness's own test: a case is reported with a figure only
// when the result of its timed loop is the result it checked, under Google
// Benchmark and in the loop mode that callgrind counts. Runs a fixed few
// iterations and asserts on outcomes only, never on times.
#include "BenchCase.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace {

// How often each fixture case's Run() was called.
template <class Case>
int g_runs = 0;

// Writes "12.50" from 12.5 as the real cases do: the value passed through
// the barrier, then formatted; snprintf is where a garbled value shows.
struct Sound {
    double value = 12.5;
    char buffer[64] = {};

    void Run()
    {
        ++g_runs<Sound>;
        nvbench::Opaque(value);
        std::snprintf(buffer, sizeof buffer, "%.2f", value);
        nvbench::Opaque(buffer);
    }
    bool Verify(std::string* why) const
    {
        if (std::strcmp(buffer, "12.50") == 0)
            return true;
        *why = std::string("wrote ") + buffer;
        return false;
    }
};

// Its input changes after the checked call, as a barrier that garbles a
// double did: the timed loop formats a different, much longer number.
struct CorruptsAfterCheck : Sound {
    void Run()
    {
        ++g_runs<CorruptsAfterCheck>;
        Sound::Run();
        value = 2.45944e+198;
    }
};

// Wrong from the start: must fail before anything is timed.
struct WrongFromStart : Sound {
    void Run()
    {
        ++g_runs<WrongFromStart>;
        value = 13.0;
        Sound::Run();
    }
};

class CollectingReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override { collected.insert(collected.end(), runs.begin(), runs.end()); }

    std::vector<Run> collected;
};

constexpr int kIterations = 50;

struct HarnessCase {
    const char* name;
    void (*timed)(benchmark::State&);
    nvbench::LoopFunction loop;
    int* runs;
    // Empty when the case must be reported with a figure; else the start of
    // its error and a piece of the output it must show.
    const char* errorStart;
    const char* shownOutput;
    // Run() calls under Google Benchmark (a check, the loop).
    int timedRuns;
};

template <class Case>
HarnessCase Make(const char* name, const char* errorStart, const char* shownOutput, int timedRuns)
{
    return {name, &nvbench::RunTimed<Case>, &nvbench::RunLoop<Case>, &g_runs<Case>, errorStart, shownOutput, timedRuns};
}

void PrintTo(const HarnessCase& c, std::ostream* out) { *out << c.name; }

class HarnessTest : public ::testing::TestWithParam<HarnessCase> {};

TEST_P(HarnessTest, ReportsAFigureOnlyForTheCheckedResult)
{
    const HarnessCase& c = GetParam();
    *c.runs = 0;
    benchmark::RegisterBenchmark(c.name, c.timed)->Iterations(kIterations);
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter, std::string("^") + c.name + "/");
    benchmark::ClearRegisteredBenchmarks();

    ASSERT_EQ(reporter.collected.size(), 1u);
    const benchmark::BenchmarkReporter::Run& run = reporter.collected.front();
    EXPECT_EQ(*c.runs, c.timedRuns);
    if (*c.errorStart == '\0') {
        EXPECT_FALSE(run.error_occurred) << run.error_message;
        EXPECT_EQ(run.iterations, kIterations);
    } else {
        EXPECT_TRUE(run.error_occurred);
        EXPECT_EQ(run.error_message.rfind(c.errorStart, 0), 0u) << run.error_message;
        EXPECT_NE(run.error_message.find(c.shownOutput), std::string::npos) << run.error_message;
    }

    // The loop mode, which callgrind counts, fails the same cases.
    EXPECT_EQ(c.loop(kIterations) == 0, *c.errorStart == '\0');
}

INSTANTIATE_TEST_SUITE_P(
    BenchHarness, HarnessTest,
    ::testing::Values(Make<Sound>("Sound", "", "", 1 + kIterations),
                      Make<CorruptsAfterCheck>("CorruptsAfterCheck", "after timing: ", "wrote 24594400000", 1 + kIterations),
                      Make<WrongFromStart>("WrongFromStart", "before timing: ", "wrote 13.00", 1)),
    [](const ::testing::TestParamInfo<HarnessCase>& info) { return std::string(info.param.name); });

} // namespace
