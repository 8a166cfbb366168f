// Loaded-module paths, the installed translations folder found from them,
// and the Qt application object.
#include "Platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <link.h>

#include <cstddef>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

namespace norvel::platform::core::os {

namespace {

// True when fileName is the shared object that a Windows module name stands
// for: the name itself, or stem.so / libstem.so with an optional version. A
// library built for Qt 6 carries the Qt major in its file name
// (libNvCoreUnitsUIQt6.so for NvCoreUnitsUI.dll), so libstemQt<major>.so of
// the Qt this code runs on counts too.
bool IsModuleFile(const QString& fileName, const QString& moduleName, const QString& stem)
{
    if (fileName == moduleName)
        return true;
    const QString lib = QStringLiteral("lib") + stem;
    const QString qtSuffixed = lib + QStringLiteral("Qt") + QString::number(QT_VERSION_MAJOR);
    for (const QString& prefix : {stem, lib, qtSuffixed}) {
        const QString so = prefix + QStringLiteral(".so");
        if (fileName == so || fileName.startsWith(so + QLatin1Char('.')))
            return true;
    }
    return false;
}

// Bytes that every file-name encoding reads as the same characters.
bool IsPlainNameByte(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_'
        || c == '-' || c == '+';
}

bool IsPlainName(const char* begin, const char* end)
{
    for (const char* p = begin; p < end; ++p) {
        if (!IsPlainNameByte(static_cast<unsigned char>(*p)))
            return false;
    }
    return true;
}

// The dynamic loader's counts of objects loaded and unloaded so far. While
// both stay the same, so do the loaded objects, and any search among them.
struct LoadCounts {
    unsigned long long adds = 0;
    unsigned long long subs = 0;
    bool known = false;
    bool operator==(const LoadCounts& o) const { return known && o.known && adds == o.adds && subs == o.subs; }
};

LoadCounts CountsOf(const dl_phdr_info* info, size_t size)
{
    LoadCounts counts;
    if (size >= offsetof(dl_phdr_info, dlpi_subs) + sizeof(info->dlpi_subs)) {
        counts.adds = info->dlpi_adds;
        counts.subs = info->dlpi_subs;
        counts.known = true;
    }
    return counts;
}

int VisitFirstObject(dl_phdr_info* info, size_t size, void* data)
{
    *static_cast<LoadCounts*>(data) = CountsOf(info, size);
    return 1;
}

LoadCounts CurrentLoadCounts()
{
    LoadCounts counts;
    dl_iterate_phdr(&VisitFirstObject, &counts);
    return counts;
}

struct ModuleSearch {
    QString moduleName;
    QString stem;
    QString found;
    LoadCounts counts; // as the search saw them
    // The names IsModuleFile takes, in bytes, when all of them are plain:
    // the whole module name, and the prefixes "stem.so", "libstem.so" and
    // "libstemQt<major>.so", each whole or followed by a dot. Every loaded
    // object is visited; one whose file name is plain is compared in its
    // own bytes, without decoding it and building the names again.
    bool plain = false;
    QByteArray plainModuleName;
    QByteArray plainPrefixes[3];
};

bool IsPlainModuleFile(const char* name, std::size_t size, const ModuleSearch& search)
{
    if (size == std::size_t(search.plainModuleName.size())
        && std::memcmp(name, search.plainModuleName.constData(), size) == 0)
        return true;
    for (const QByteArray& so : search.plainPrefixes) {
        const std::size_t n = std::size_t(so.size());
        if (size >= n && std::memcmp(name, so.constData(), n) == 0 && (size == n || name[n] == '.'))
            return true;
    }
    return false;
}

int VisitLoadedObject(dl_phdr_info* info, size_t size, void* data)
{
    ModuleSearch* search = static_cast<ModuleSearch*>(data);
    if (!search->counts.known)
        search->counts = CountsOf(info, size);
    if (!info->dlpi_name || !*info->dlpi_name)
        return 0;
    if (search->plain) {
        const char* const end = info->dlpi_name + std::strlen(info->dlpi_name);
        const char* name = end;
        while (name > info->dlpi_name && name[-1] != '/')
            --name;
        if (IsPlainName(name, end)) {
            if (!IsPlainModuleFile(name, std::size_t(end - name), *search))
                return 0;
            search->found = QFile::decodeName(info->dlpi_name);
            return 1;
        }
    }
    const QString path = QFile::decodeName(info->dlpi_name);
    const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (!IsModuleFile(fileName, search->moduleName, search->stem))
        return 0;
    search->found = path;
    return 1;
}

struct AddressSearch {
    ElfW(Addr) address;
    bool found;
    QString path;
};

// Finds the loaded object one of whose loaded segments holds the address.
int VisitObjectHolding(dl_phdr_info* info, size_t, void* data)
{
    AddressSearch* search = static_cast<AddressSearch*>(data);
    for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD)
            continue;
        const ElfW(Addr) start = info->dlpi_addr + segment.p_vaddr;
        if (search->address >= start && search->address - start < segment.p_memsz) {
            search->found = true;
            // The main program is listed without a name.
            if (info->dlpi_name)
                search->path = QFile::decodeName(info->dlpi_name);
            return 1;
        }
    }
    return 0;
}

QString ExecutablePath()
{
    QString target;
    if (ReadSymbolicLink(QStringLiteral("/proc/self/exe"), target))
        return target;
    return QString();
}

// The file that holds this code: the shared library, or the executable
// when the library's objects are linked into it.
QString OwnModuleFilePath()
{
    AddressSearch search{reinterpret_cast<ElfW(Addr)>(&OwnModuleFilePath), false, QString()};
    dl_iterate_phdr(&VisitObjectHolding, &search);
    if (!search.found)
        return QString();
    return search.path.isEmpty() ? ExecutablePath() : search.path;
}

// What the searches of loaded objects found, by module name (an empty
// path where none matched), while the loader's counts are those they saw:
// a translator search asks for the same module for each of its files. The
// lock is never held while the loader's list is walked, which takes the
// loader's own lock: a library being loaded may ask from its initialiser.
struct FoundModules {
    static constexpr int kMost = 16; // names kept before the list starts again
    std::mutex mutex;
    LoadCounts counts;
    std::vector<std::pair<QString, QString>> paths;
};

// Made on first use and never destroyed, so that a search from another
// object's tear-down still finds it.
FoundModules& Found()
{
    static FoundModules* const found = new FoundModules;
    return *found;
}

// The loaded object that moduleName stands for, searched for anew; an empty
// path when none is loaded.
QString SearchLoadedObjects(const QString& moduleName, LoadCounts* counts)
{
    ModuleSearch search;
    search.moduleName = moduleName;
    search.stem = moduleName;
    if (search.stem.endsWith(QLatin1String(".dll"), Qt::CaseInsensitive))
        search.stem.chop(4);
    if (search.stem.isEmpty())
        return QString();
    const QString lib = QStringLiteral("lib") + search.stem;
    const QString prefixes[3] = {search.stem + QStringLiteral(".so"), lib + QStringLiteral(".so"),
                                 lib + QStringLiteral("Qt") + QString::number(QT_VERSION_MAJOR)
                                     + QStringLiteral(".so")};
    search.plainModuleName = QFile::encodeName(moduleName);
    search.plain = IsPlainName(search.plainModuleName.constData(),
                               search.plainModuleName.constData() + search.plainModuleName.size());
    for (int i = 0; i < 3; ++i) {
        search.plainPrefixes[i] = QFile::encodeName(prefixes[i]);
        search.plain = search.plain
            && IsPlainName(search.plainPrefixes[i].constData(),
                           search.plainPrefixes[i].constData() + search.plainPrefixes[i].size());
    }
    dl_iterate_phdr(&VisitLoadedObject, &search);
    *counts = search.counts;
    return search.found;
}

QString LoadedObjectPath(const QString& moduleName)
{
    FoundModules& found = Found();
    const LoadCounts now = CurrentLoadCounts();
    {
        const std::lock_guard<std::mutex> lock(found.mutex);
        if (found.counts == now) {
            for (const auto& entry : found.paths)
                if (entry.first == moduleName)
                    return entry.second;
        }
    }
    LoadCounts seen;
    const QString path = SearchLoadedObjects(moduleName, &seen);
    if (seen.known) {
        const std::lock_guard<std::mutex> lock(found.mutex);
        if (!(found.counts == seen) || int(found.paths.size()) >= FoundModules::kMost) {
            found.paths.clear();
            found.counts = seen;
        }
        found.paths.emplace_back(moduleName, path);
    }
    return path;
}

} // namespace

QString ModuleFilePath(const QString& moduleName)
{
    if (!moduleName.isEmpty()) {
        const QString found = LoadedObjectPath(moduleName);
        if (!found.isEmpty())
            return found;
    }
    return ExecutablePath();
}

QString InstalledTranslationsFolder()
{
    // This library's file and the real folder it lies in stay what they were
    // when it was loaded; a search of a locale's translation files asks for
    // each file, and finding the real folder takes a system call per folder
    // of its path. Kept for the process, never destroyed.
    static const QString* const folder = new QString([] {
        const QString module = OwnModuleFilePath();
        if (module.isEmpty())
            return QString();
        // The real folder, so that a library reached through a linked folder
        // (/lib -> usr/lib) finds the data folder of the tree it lies in.
        const QFileInfo file(module);
        QString real = file.canonicalPath();
        if (real.isEmpty())
            real = file.absolutePath();
        return QDir::cleanPath(real + QLatin1Char('/') + QStringLiteral(NVUNITS_TRANSLATIONS_FROM_LIBDIR));
    }());
    return *folder;
}

bool EnsureApplication()
{
    if (QCoreApplication::instance())
        return true;
    // QCoreApplication keeps references to argc and argv for its lifetime;
    // the object itself is left to the process, as a host's would be.
    static int argc = 1;
    static char name[] = "NvCoreUnitsUI";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* application = nullptr;
    application = new QCoreApplication(argc, argv);
    return application != nullptr;
}

} // namespace norvel::platform::core::os
