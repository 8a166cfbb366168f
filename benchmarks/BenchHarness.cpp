// The shared main and the child-process runner of the benchmark programs.
#include "BenchHarness.h"

#include "NvStringUtil.h"
#include "NvUnitsManager.h"

#include <QCoreApplication>

#include <dlfcn.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <cwchar>

extern char** environ;

namespace nvbench {

std::vector<ChildEntry>& ChildRegistry()
{
    // Built on the first call, because ChildRegistrar objects push into it while globals are still
    // being initialised.
    static std::vector<ChildEntry> entries;
    return entries;
}

namespace {

void InChild(benchmark::State& state, const char* child)
{
    // Each iteration starts a new process. The loop's own time would include starting and reading
    // the child, so only the figure the child printed is handed over.
    for (auto _ : state) {
        double ns = 0.0;
        std::string why;
        if (!RunChild(child, &ns, &why)) {
            state.SkipWithError(why.c_str());
            return;
        }
        // The child prints nanoseconds and Google Benchmark takes seconds: 2500000 becomes 0.0025.
        state.SetIterationTime(ns * 1e-9);
    }
}

// Not inlined: its name is what callgrind toggles its counting on.
__attribute__((noinline)) bool MeasuredStep(const std::function<bool()>& step, long long* elapsed)
{
    const long long start = NowNs();
    const bool ok = step();
    *elapsed = NowNs() - start;
    return ok;
}

} // namespace

ChildRegistrar::ChildRegistrar(const char* name, ChildFunction child, bool timed)
{
    // A fixed count keeps Google Benchmark from choosing its own number of iterations, each of
    // which costs a whole process.
    constexpr int kRuns = 10;
    ChildRegistry().push_back({name, child, timed});
    if (timed)
        benchmark::RegisterBenchmark(name, &InChild, name)
            ->UseManualTime()
            ->Iterations(kRuns)
            ->Unit(benchmark::kMicrosecond);
}

int TimeStep(const std::function<bool()>& step)
{
    // The clock's first reading binds its calls in the dynamic loader: made
    // here, outside the step, so that neither the time nor the instruction
    // count of the step holds the harness's own start.
    volatile long long warm = NowNs();
    (void)warm;
    long long elapsed = 0;
    if (!MeasuredStep(step, &elapsed)) {
        std::fprintf(stderr, "the measured step gave a wrong result\n");
        return 1;
    }
    // The number must be all that a timed child writes to stdout, since RunChild parses that
    // stream from its start. The failure message above goes to stderr for that reason.
    std::printf("%lld\n", elapsed);
    return 0;
}

std::wstring TranslationFolder(const wchar_t* locale)
{
    // dladdr finds the loaded object that contains the address of GetInstance, and with it the
    // path of the library in use. Cutting at the last slash turns "/opt/nv/lib.so" into "/opt/nv",
    // to which the locale is appended. A failed lookup gives an empty string.
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&norvel::platform::core::units::UnitsManager::GetInstance), &info)
        || !info.dli_fname)
        return std::wstring();
    const QString library = QString::fromLocal8Bit(info.dli_fname);
    const QString folder = library.left(library.lastIndexOf(QLatin1Char('/')));
    return (folder + QLatin1Char('/') + QString::fromWCharArray(locale)).toStdWString();
}

namespace {

// The program's arguments, kept by Main for the application object, which
// holds on to them for its whole life.
int g_argc = 0;
char** g_argv = nullptr;

} // namespace

void StartHost(bool defaultSearch)
{
    using norvel::platform::core::units::UnitsManager;
    // The application object lives for the whole process, as a host's does.
    static QCoreApplication* app = new QCoreApplication(g_argc, g_argv);
    (void)app;
    UnitsManager::Initialize();
    UnitsManager* manager = UnitsManager::GetInstance();
    if (!manager)
        return;
    manager->SetCurrentLocale(L"en-US");
    if (!defaultSearch)
        manager->SetTranslatorFilesPath(TranslationFolder(L"en-US").c_str());
}

bool FormatOnce(const norvel::platform::core::units::UnitsFormatter& formatter, std::string* written)
{
    namespace units = norvel::platform::core::units;
    wchar_t buffer[64];
    const units::ErrorCode rc = formatter.Format(12.5, 0x2001, buffer, 64, 0x202001);
    // The buffer is compared only after a successful return, so a failed Format is reported by its
    // code and never by whatever the buffer holds.
    const bool ok = rc == units::eEOk && std::wcscmp(buffer, L"12.50 m") == 0;
    if (!ok && written)
        *written = rc == units::eEOk ? "\"" + Narrow(buffer) + "\"" : "error code " + std::to_string(rc);
    return ok;
}

long long NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::string Narrow(const wchar_t* text)
{
    // Read as the library reads its own buffers (one UTF-16 unit an element).
    return text ? norvel::platform::core::units::StringUtil::WcharToQString(text).toStdString()
                : std::string("(null)");
}

bool RunChild(const char* name, double* result, std::string* why)
{
    int fds[2];
    if (pipe(fds) != 0) {
        *why = "pipe failed";
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, stdout becomes the write end of the pipe; the two original descriptors are
    // then closed, as the child needs neither.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    // On Linux this path names the running executable, so the child has the same registry whatever
    // directory or name the program was started with.
    char self[] = "/proc/self/exe";
    char mode[] = "--child";
    std::string childName(name);
    char* args[] = {self, mode, &childName[0], nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self, &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write end before reading: while one is open, read never reports
    // the end of the stream and the loop below would hang.
    close(fds[1]);
    // posix_spawn returns the error number itself, so that value and not errno goes to strerror.
    if (spawned != 0) {
        close(fds[0]);
        *why = std::string("cannot start the child: ") + std::strerror(spawned);
        return false;
    }
    std::string out;
    char chunk[256];
    // Drains the pipe to its end before waiting, because a child that filled the pipe would block
    // and never exit. A read interrupted by a signal is retried; any other error ends the loop.
    for (;;) {
        const ssize_t n = read(fds[0], chunk, sizeof chunk);
        if (n > 0)
            out.append(chunk, static_cast<size_t>(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal fails here too, not just one with a non-zero exit code.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        *why = std::string("child ") + name + " failed";
        return false;
    }
    char* end = nullptr;
    *result = std::strtod(out.c_str(), &end);
    // strtod leaves end at the start when it converts nothing, which tells missing output from a
    // printed 0.
    if (end == out.c_str()) {
        *why = std::string("child ") + name + " printed no number";
        return false;
    }
    return true;
}

int Main(int argc, char** argv)
{
    g_argc = argc;
    g_argv = argv;
    if (argc >= 2 && std::strcmp(argv[1], "--list-timed-children") == 0) {
        for (const ChildEntry& entry : ChildRegistry()) {
            if (entry.timed)
                std::printf("%s\n", entry.name);
        }
        return 0;
    }
    // No host is started on this path: a child measurement calls StartHost itself when it needs
    // one, and can so keep it outside its measured step.
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
        for (const ChildEntry& entry : ChildRegistry()) {
            if (std::strcmp(entry.name, argv[2]) == 0)
                return entry.run();
        }
        std::fprintf(stderr, "no child measurement named %s\n", argv[2]);
        return 2;
    }
    // The lambda is needed because StartHost takes a bool, and a default argument does not make
    // its address a void (*)().
    return CaseMain(argc, argv, [] { StartHost(); });
}

} // namespace nvbench
