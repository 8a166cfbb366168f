// How a per-call benchmark case is run and proved. A case is a class whose
// constructor sets it up, whose Run() is one timed call that leaves its
// result in the case, and whose Verify() checks the result the last Run()
// left. The runners call Run() and Verify() once before the timed loop and
// Verify() again after it, so a figure is only reported for a loop whose last
// call still wrote the checked result; otherwise the case is reported as
// failed with what it wrote. Every case runs under Google Benchmark, or
// plainly in a loop (`prog --loop NAME COUNT`) so that callgrind can count
// instructions per call.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace nvbench {

/// Hides value from the optimiser without changing it: the compiler must
/// assume the value is read and rewritten here, so it keeps the work that
/// feeds it and reloads it for the work that follows. A memory operand only:
/// a register alternative (as in benchmark::DoNotOptimize of a non-const
/// lvalue) lets GCC hand a double over in a general register and read it
/// back as garbage, so the loop would time other values than were checked.
template <class T>
inline void Opaque(T& value)
{
    asm volatile("" : "+m"(value) : : "memory");
}

/// A loop runner: runs and checks the case, runs it count times and checks
/// it again; 0 when both checks pass.
using LoopFunction = int (*)(long count);

struct LoopEntry {
    const char* name;
    LoopFunction loop;
};

std::vector<LoopEntry>& LoopRegistry();

/// The case under Google Benchmark: a failed check before or after the
/// timed loop is reported as the case's error, never as a figure.
template <class Case>
void RunTimed(benchmark::State& state)
{
    Case c;
    std::string why;
    c.Run();
    if (!c.Verify(&why)) {
        state.SkipWithError(("before timing: " + why).c_str());
        return;
    }
    for (auto _ : state)
        c.Run();
    if (!c.Verify(&why))
        state.SkipWithError(("after timing: " + why).c_str());
}

template <class Case>
int RunLoop(long count)
{
    Case c;
    std::string why;
    c.Run();
    if (!c.Verify(&why)) {
        std::fprintf(stderr, "check failed before the loop: %s\n", why.c_str());
        return 1;
    }
    for (long i = 0; i < count; ++i)
        c.Run();
    if (!c.Verify(&why)) {
        std::fprintf(stderr, "check failed after the loop: %s\n", why.c_str());
        return 1;
    }
    return 0;
}

/// Registers a case under Google Benchmark and the loop mode.
benchmark::internal::Benchmark* RegisterCase(const char* name, void (*timed)(benchmark::State&), LoopFunction loop);

/// The shared main of the cases: `--loop NAME COUNT`, `--list-loops`, else
/// Google Benchmark. start, when given, runs before any case does.
int CaseMain(int argc, char** argv, void (*start)() = nullptr);

} // namespace nvbench

#define NV_CAT2(a, b) a##b
#define NV_CAT(a, b) NV_CAT2(a, b)

/// Registers a per-call case under Google Benchmark and the loop mode.
#define NV_BENCH_CASE(name, Case)                                                                      \
    [[maybe_unused]] static ::benchmark::internal::Benchmark* NV_CAT(nvCase, __LINE__) =                                \
        ::nvbench::RegisterCase(name, &::nvbench::RunTimed<Case>, &::nvbench::RunLoop<Case>)
