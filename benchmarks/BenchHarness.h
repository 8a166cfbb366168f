// Shared frame of the host-view benchmark programs: what a host sets up
// before it formats, and one-shot measurements that run in a fresh process
// of the program (`prog --child NAME`). A timed one-shot step runs inside
// MeasuredStep, so that callgrind can count the instructions of that step
// alone (`--collect-atstart=no --toggle-collect=*MeasuredStep*`). The
// per-call cases and their checks are in BenchCase.h.
#pragma once

#include "BenchCase.h"

#include "NvUnitsFormatter.h"

#include <functional>
#include <string>
#include <vector>

namespace nvbench {

/// A one-shot measurement in a child process: prints its result on stdout.
using ChildFunction = int (*)();

struct ChildEntry {
    const char* name;
    ChildFunction run;
    bool timed;
};

std::vector<ChildEntry>& ChildRegistry();

/// Registers a child measurement; a timed one also becomes the benchmark of
/// the same name, which runs it ten times in fresh processes and reports the
/// times the children print as manual times.
struct ChildRegistrar {
    ChildRegistrar(const char* name, ChildFunction child, bool timed);
};

/// The body of a timed child: runs step once between two clock readings and
/// prints the nanoseconds; 1 (with a message) when step reports a wrong
/// result, which then counts as the measurement's failure.
int TimeStep(const std::function<bool()>& step);

/// Sets up what a host has before it formats: a Qt application object (on
/// the program's own arguments), the units manager with a fixed current
/// locale and, unless defaultSearch, the translator files path of that locale
/// (the folder beside the library), as a host sets it at start-up. Called
/// once, by Main or by a child measurement.
void StartHost(bool defaultSearch = false);

/// Formats 12.5 meters with the symbol "m" and checks the text: a formatter
/// counts as ready once it has written its first value. When the text is
/// wrong, written (if given) receives what the formatter wrote.
bool FormatOnce(const norvel::platform::core::units::UnitsFormatter& formatter, std::string* written = nullptr);

/// The folder of the library's translations for a locale ("<libdir>/en-US").
std::wstring TranslationFolder(const wchar_t* locale);

/// Runs this program as `prog --child NAME` and reads the number it prints.
/// False (with why) when the child fails or prints no number.
bool RunChild(const char* name, double* result, std::string* why);

/// Nanoseconds of a monotonic clock.
long long NowNs();

/// Wide text as UTF-8, for error messages.
std::string Narrow(const wchar_t* text);

/// The shared main: --child, else the cases' main with the host started.
int Main(int argc, char** argv);

} // namespace nvbench

/// Registers a one-shot measurement that runs in a child process and prints
/// a figure of its own (its benchmark reads it with RunChild).
#define NV_BENCH_CHILD(name, function) \
    static ::nvbench::ChildRegistrar NV_CAT(nvChild, __LINE__)(name, function, false)

/// Registers a one-shot step timed with TimeStep in a fresh process, and its
/// benchmark of the same name.
#define NV_BENCH_TIMED_CHILD(name, function) \
    static ::nvbench::ChildRegistrar NV_CAT(nvChild, __LINE__)(name, function, true)
