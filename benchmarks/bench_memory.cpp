// Heap held by a built locale: each figure is taken in a fresh process of
// this program from mallinfo2 before and after the step, and reported as a
// counter (bytes). A first formatter builds its locale (symbols, texts,
// maps, translators) and holds its own state; a second formatter of the
// same locale holds only its own state, so the locale's share is the
// difference of the two. The core library's catalogue is built before
// either figure is taken.
// The library reads each translation file it loads whole and holds its
// bytes for as long as it is loaded, once however many formatters use it:
// those bytes are reported apart (the sizes of the locale's files), beside
// the heap without them.
#include "BenchHarness.h"

#include "NvUnitsFormatter.h"
#include "NvUnitsManager.h"

#include <QFileInfo>
#include <QString>

#include <malloc.h>

#include <cstdio>
#include <cwchar>

namespace units = norvel::platform::core::units;

namespace {

long long HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}

// Heap held after creating (and using once) a formatter of locale, when
// the formatters of before already exist.
int HeldBy(const wchar_t* before, const wchar_t* locale)
{
    nvbench::StartHost();
    // The core library's catalogue belongs to the process, not to a locale:
    // it is in place before the first figure.
    if (!units::UnitsConfig::GetInstance())
        return 1;
    units::UnitsFormatter* earlier = before ? new units::UnitsFormatter(before) : nullptr;
    if (earlier && !nvbench::FormatOnce(*earlier))
        return 1;
    // A further locale is read from its own folder, as a host that
    // switches points the library at the files of the locale it switches
    // to; switched before the first figure, since the manager's own
    // translator is no part of the locale.
    units::UnitsManager* manager = units::UnitsManager::GetInstance();
    if (before && std::wcscmp(before, locale) != 0
        && (!manager->SetCurrentLocale(locale)
            || !manager->SetTranslatorFilesPath(nvbench::TranslationFolder(locale).c_str())))
        return 1;
    const long long start = HeapInUse();
    units::UnitsFormatter formatter(locale);
    if (!nvbench::FormatOnce(formatter))
        return 1;
    std::printf("%lld\n", HeapInUse() - start);
    delete earlier;
    return 0;
}

int FirstFormatter() { return HeldBy(nullptr, L"en-US"); }
int SecondFormatter() { return HeldBy(L"en-US", L"en-US"); }
int SecondLocale() { return HeldBy(L"en-US", L"de-DE"); }

NV_BENCH_CHILD("first_formatter", FirstFormatter);
NV_BENCH_CHILD("second_formatter", SecondFormatter);
NV_BENCH_CHILD("second_locale", SecondLocale);

// Bytes of the translation files a formatter of locale loads: the library
// holds each of them whole.
double TranslationBytes(const wchar_t* locale)
{
    const QString folder = QString::fromStdWString(nvbench::TranslationFolder(locale));
    double bytes = 0.0;
    for (const char* name : {"NvCoreUnitsUI.qm", "NvCoreUnitsUI_units_symbols.qm",
                             "NvCoreUnitsUI_units_parsing_alternate_symbols.qm"})
        bytes += double(QFileInfo(folder + QLatin1Char('/') + QLatin1String(name)).size());
    return bytes;
}

// The whole heap, the translation files' bytes in it, and the rest.
void SetHeapCounters(benchmark::State& state, double bytes, double translationBytes)
{
    state.counters["bytes"] = bytes;
    state.counters["translation_bytes"] = translationBytes;
    state.counters["bytes_without_translations"] = bytes - translationBytes;
}

void Held(benchmark::State& state, const char* child, const wchar_t* newFilesOf)
{
    double bytes = 0.0;
    for (auto _ : state) {
        std::string why;
        if (!nvbench::RunChild(child, &bytes, &why)) {
            state.SkipWithError(why.c_str());
            return;
        }
        state.SetIterationTime(1e-6);
    }
    SetHeapCounters(state, bytes, newFilesOf ? TranslationBytes(newFilesOf) : 0.0);
}

// The locale's share: what a first formatter holds less what a second one
// of the same locale holds.
void LocaleHeld(benchmark::State& state)
{
    double first = 0.0;
    double second = 0.0;
    for (auto _ : state) {
        std::string why;
        if (!nvbench::RunChild("first_formatter", &first, &why) ||
            !nvbench::RunChild("second_formatter", &second, &why)) {
            state.SkipWithError(why.c_str());
            return;
        }
        state.SetIterationTime(1e-6);
    }
    SetHeapCounters(state, first - second, TranslationBytes(L"en-US"));
}

// The same figures as rows of their own, each a "bytes" counter, so that a
// report that reads rows can set targets on them.
void Part(benchmark::State& state, const char* child, const char* minus, const wchar_t* filesOf, bool translations)
{
    double held = 0.0;
    double less = 0.0;
    for (auto _ : state) {
        std::string why;
        if (!nvbench::RunChild(child, &held, &why) || (minus && !nvbench::RunChild(minus, &less, &why))) {
            state.SkipWithError(why.c_str());
            return;
        }
        state.SetIterationTime(1e-6);
    }
    const double files = TranslationBytes(filesOf);
    state.counters["bytes"] = translations ? files : held - less - files;
}

} // namespace

BENCHMARK(LocaleHeld)->Name("Memory/built_locale")->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(Held, first, "first_formatter", L"en-US")->Name("Memory/first_formatter")->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(Held, second, "second_formatter", nullptr)->Name("Memory/second_formatter")->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(Held, locale2, "second_locale", L"de-DE")->Name("Memory/second_locale")->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(Part, locale_files, "first_formatter", "second_formatter", L"en-US", true)
    ->Name("Memory/built_locale_translation_files")->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(Part, locale_rest, "first_formatter", "second_formatter", L"en-US", false)
    ->Name("Memory/built_locale_without_translation_files")->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(Part, locale2_files, "second_locale", nullptr, L"de-DE", true)
    ->Name("Memory/second_locale_translation_files")->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(Part, locale2_rest, "second_locale", nullptr, L"de-DE", false)
    ->Name("Memory/second_locale_without_translation_files")->UseManualTime()->Iterations(1);

int main(int argc, char** argv) { return nvbench::Main(argc, argv); }
