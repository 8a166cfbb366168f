// Shared frame of the host-view benchmark programs: what a host sets up
// before it formats, and one-shot measurements that run in a fresh process
// of the program (`prog --child NAME`). The per-call cases and their checks
// are in BenchCase.h.
#pragma once

#include "BenchCase.h"

#include "NvUnitsFormatter.h"

#include <string>
#include <vector>

namespace nvbench {

/// A one-shot measurement in a child process: prints its result on stdout.
using ChildFunction = int (*)();

struct ChildEntry {
    const char* name;
    ChildFunction run;
};

std::vector<ChildEntry>& ChildRegistry();

struct ChildRegistrar {
    ChildRegistrar(const char* name, ChildFunction child) { ChildRegistry().push_back({name, child}); }
};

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

/// Registers a one-shot measurement that runs in a child process.
#define NV_BENCH_CHILD(name, function) static ::nvbench::ChildRegistrar NV_CAT(nvChild, __LINE__)(name, function)
