// The case registry and the shared main of the benchmark cases.
#include "BenchCase.h"

#include <cstdlib>
#include <cstring>

namespace nvbench {

// The vector is a function-local static because cases register while globals are initialised, in
// an order between source files that C++ leaves open. The first call constructs it, whoever makes
// it.
std::vector<LoopEntry>& LoopRegistry()
{
    static std::vector<LoopEntry> entries;
    return entries;
}

benchmark::internal::Benchmark* RegisterCase(const char* name, void (*timed)(benchmark::State&), LoopFunction loop)
{
    LoopRegistry().push_back({name, loop});
    return benchmark::RegisterBenchmark(name, timed);
}

int CaseMain(int argc, char** argv, void (*start)())
{
    constexpr int kNoSuchCase = 2;
    if (argc >= 2 && std::strcmp(argv[1], "--list-loops") == 0) {
        for (const LoopEntry& entry : LoopRegistry())
            std::printf("%s\n", entry.name);
        return 0;
    }
    if (argc >= 4 && std::strcmp(argv[1], "--loop") == 0) {
        // The checked first Run() comes on top of this count: COUNT 1000 makes 1001 calls. Text
        // without digits reads as 0.
        const long count = std::strtol(argv[3], nullptr, 10);
        for (const LoopEntry& entry : LoopRegistry()) {
            if (std::strcmp(entry.name, argv[2]) == 0) {
                // Started only once the name has matched, so an unknown name returns 2 without any
                // set-up.
                if (start)
                    start();
                return entry.loop(count);
            }
        }
        std::fprintf(stderr, "no case named %s\n", argv[2]);
        return kNoSuchCase;
    }
    if (start)
        start();
    // Initialize removes the flags it knows from argv; whatever is left is then reported as
    // unrecognised.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace nvbench
