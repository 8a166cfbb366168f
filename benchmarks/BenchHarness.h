// Shared frame of the benchmark programs: a case is a class with Check()
// (run once, before timing, to prove the case computes the right thing)
// and Run() (one timed call). Every case can run under Google Benchmark,
// or plainly in a loop (`prog --loop NAME COUNT`) so that instruction
// counts per call can be taken with callgrind, and a program can run a
// one-shot measurement in a fresh process of itself (`prog --child NAME`).
#pragma once

#include "NvUnitsFormatter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace nvbench {

/// A loop runner: checks the case, then runs it count times; 0 on success.
using LoopFunction = int (*)(long count);
/// A one-shot measurement in a child process: prints its result on stdout.
using ChildFunction = int (*)();

struct LoopEntry {
    const char* name;
    LoopFunction loop;
};

struct ChildEntry {
    const char* name;
    ChildFunction run;
};

std::vector<LoopEntry>& LoopRegistry();
std::vector<ChildEntry>& ChildRegistry();

template <class Case>
void RunTimed(benchmark::State& state)
{
    Case c;
    std::string why;
    if (!c.Check(&why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    for (auto _ : state)
        c.Run();
}

template <class Case>
int RunLoop(long count)
{
    Case c;
    std::string why;
    if (!c.Check(&why)) {
        std::fprintf(stderr, "check failed: %s\n", why.c_str());
        return 1;
    }
    for (long i = 0; i < count; ++i)
        c.Run();
    return 0;
}

struct Registrar {
    Registrar(const char* name, void (*timed)(benchmark::State&), LoopFunction loop)
    {
        benchmark::RegisterBenchmark(name, timed);
        LoopRegistry().push_back({name, loop});
    }
    Registrar(const char* name, ChildFunction child) { ChildRegistry().push_back({name, child}); }
};

/// Sets up what a host has before it formats: a Qt application object (on
/// the program's own arguments), the units manager with a fixed current
/// locale and, unless defaultSearch, the translator files path of that locale
/// (the folder beside the library), as a host sets it at start-up. Called
/// once, by Main or by a child measurement.
void StartHost(bool defaultSearch = false);

/// Formats 12.5 meters with the symbol "m" and checks the text: a formatter
/// counts as ready once it has written its first value.
bool FormatOnce(const norvel::platform::core::units::UnitsFormatter& formatter);

/// The folder of the library's translations for a locale ("<libdir>/en-US").
std::wstring TranslationFolder(const wchar_t* locale);

/// Runs this program as `prog --child NAME` and reads the number it prints.
/// False (with why) when the child fails or prints no number.
bool RunChild(const char* name, double* result, std::string* why);

/// Nanoseconds of a monotonic clock.
long long NowNs();

/// Wide text as UTF-8, for error messages.
std::string Narrow(const wchar_t* text);

/// The shared main: --loop and --child modes, else Google Benchmark.
int Main(int argc, char** argv);

} // namespace nvbench

#define NV_CAT2(a, b) a##b
#define NV_CAT(a, b) NV_CAT2(a, b)

/// Registers a per-call case under Google Benchmark and the loop mode.
#define NV_BENCH_CASE(name, Case)                                                                      \
    static ::nvbench::Registrar NV_CAT(nvRegistrar, __LINE__)(name, &::nvbench::RunTimed<Case>,         \
                                                              &::nvbench::RunLoop<Case>)

/// Registers a one-shot measurement that runs in a child process.
#define NV_BENCH_CHILD(name, function) static ::nvbench::Registrar NV_CAT(nvRegistrar, __LINE__)(name, function)
