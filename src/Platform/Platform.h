// The small operating-system layer of the library: what a Windows host would
// answer through its system calls, answered on POSIX systems.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace norvel::platform::core::os {

/// The user's locale name, from the first non-empty of LC_ALL, LC_MESSAGES
/// and LANG ("de_DE.UTF-8@euro" is read as "de-DE"). Empty when nothing is
/// set or the setting is "C" or "POSIX", which name no language.
QString UserLocaleName();

/// Result of CompareForLocale, in the order of the Windows comparison.
enum CompareResult { eCRFailed = 0, eCRLessThan = 1, eCREqual = 2, eCRGreaterThan = 3 };

/// Compares two strings by the collation of a locale ("de-DE"). An empty
/// locale name fails.
CompareResult CompareForLocale(const QString& localeName, const QString& first, const QString& second);

/// The file path of a loaded module given by its Windows name
/// ("NvCoreUnitsUI.dll" finds libNvCoreUnitsUI.so...). When no such module
/// is loaded, the path of the executable, as Windows answers for a null
/// module handle. Empty when neither can be found.
QString ModuleFilePath(const QString& moduleName);

/// The folder that holds this library's installed translations, one
/// subfolder per locale: found from the library's own file (symbolic links
/// on its way resolved) and the path from the library folder to the data
/// folder fixed when the library was configured, normally
/// <libdir>/../share/NvCoreUnitsUI/translations. An installed tree therefore
/// finds its translations wherever it is unpacked. Empty where the platform
/// keeps translations beside the module only, or when the library's file
/// cannot be found.
QString InstalledTranslationsFolder();

/// Reads the target of the symbolic link at path, one level, as stored in
/// the link (it may be relative). False when path is no symbolic link or
/// cannot be read.
bool ReadSymbolicLink(const QString& path, QString& target);

/// What the file system tells of a file's contents without reading them.
struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0; // last modification, nanoseconds of the system clock
    bool operator==(const FileStamp& o) const { return size == o.size && modifiedNs == o.modifiedNs; }
    bool operator!=(const FileStamp& o) const { return !(*this == o); }
};

/// The stamp of the file at encodedPath (in the file system's encoding,
/// symbolic links followed), with one call to the system. False when the
/// file cannot be found or is no regular file.
bool GetFileStamp(const QByteArray& encodedPath, FileStamp& stamp);

/// Makes sure a Qt application object exists: creates a QCoreApplication
/// when the process has none. True when one exists afterwards.
bool EnsureApplication();

} // namespace norvel::platform::core::os
