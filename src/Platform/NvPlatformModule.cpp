// Loaded-module paths and the Qt application object.
#include "Platform/NvPlatform.h"

#include <QCoreApplication>
#include <QFile>

#include <link.h>

namespace norvel {
namespace platform {
namespace core {
namespace os {

namespace {

// True when fileName is the shared object that a Windows module name stands
// for: the name itself, or stem.so / libstem.so with an optional version.
bool IsModuleFile(const QString& fileName, const QString& moduleName, const QString& stem)
{
    if (fileName == moduleName)
        return true;
    for (const QString& prefix : {stem, QStringLiteral("lib") + stem}) {
        const QString so = prefix + QStringLiteral(".so");
        if (fileName == so || fileName.startsWith(so + QLatin1Char('.')))
            return true;
    }
    return false;
}

struct ModuleSearch {
    QString moduleName;
    QString stem;
    QString found;
};

int VisitLoadedObject(dl_phdr_info* info, size_t, void* data)
{
    ModuleSearch* search = static_cast<ModuleSearch*>(data);
    if (!info->dlpi_name || !*info->dlpi_name)
        return 0;
    const QString path = QFile::decodeName(info->dlpi_name);
    const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (!IsModuleFile(fileName, search->moduleName, search->stem))
        return 0;
    search->found = path;
    return 1;
}

QString ExecutablePath()
{
    QString target;
    if (ReadSymbolicLink(QStringLiteral("/proc/self/exe"), target))
        return target;
    return QString();
}

} // namespace

QString ModuleFilePath(const QString& moduleName)
{
    if (!moduleName.isEmpty()) {
        ModuleSearch search;
        search.moduleName = moduleName;
        search.stem = moduleName;
        if (search.stem.endsWith(QLatin1String(".dll"), Qt::CaseInsensitive))
            search.stem.chop(4);
        if (!search.stem.isEmpty()) {
            dl_iterate_phdr(&VisitLoadedObject, &search);
            if (!search.found.isEmpty())
                return search.found;
        }
    }
    return ExecutablePath();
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

} // namespace os
} // namespace core
} // namespace platform
} // namespace norvel
