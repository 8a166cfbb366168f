// LocaleUtil: finding a module's translation file, following symbolic
// links, translating with a translator, installing module translators.
#include "NvLocaleUtil.h"

#include "Common/DebugCheck.h"
#include "Common/NvUnitsManagerImp.h"
#include "Platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTranslator>

namespace norvel::platform::core::locale {

namespace {

// Turns a module name into the path of an existing translation file by trying folders in a fixed
// order, then follows a symbolic link to its target. An explicit translation folder is the sole
// place tried; without one the search goes from the application's folder to the module's own and
// last to the installed data folder. Translating a text uses the given translator or, if that is
// empty, those installed in the application. Installing is handed to UnitsManagerImp. An empty
// path means that no file was found.
const char kSourcePath[] = "src/Common/LocaleUtil";

// A locale becomes a folder name. Only the shape of a locale name
// ("de-DE", "en-029", "az-Latn-AZ") may do so, which keeps a name such as
// "../x" from leading the search out of the translation folders.
bool IsLocaleFolderName(const QString& locale)
{
    if (locale.isEmpty() || locale.size() > 32)
        return false;
    // True at the start and after each separator, so "-DE" and "de--DE" fail inside the loop, and
    // "de-" fails at the final return.
    bool partStart = true;
    for (const QChar c : locale) {
        const ushort u = c.unicode();
        const bool alnum = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
        if (alnum) {
            partStart = false;
        } else if ((u == '-' || u == '_') && !partStart) {
            partStart = true;
        } else {
            return false;
        }
    }
    return !partStart;
}

QString InLocaleFolder(const QString& folder, const QString& locale, const QString& fileName)
{
    // An empty result means that this folder offers no candidate, so callers test for it as well
    // as for a missing file.
    if (!IsLocaleFolderName(locale))
        return QString();
    return folder + QLatin1Char('/') + locale + QLatin1Char('/') + fileName;
}

} // namespace

QString LocaleUtil::ResolveTranslatorFile(const QString& moduleName, const QString& fileName,
                                          const QString& locale, const QString& translatorFilesPath)
{
    if (!NV_DEBUG_CHECK(kSourcePath, !moduleName.isEmpty(), "!moduleName.isEmpty()"))
        return QString();
    // applicationDirPath needs the application object, so the search cannot start without one.
    if (!NV_DEBUG_CHECK(kSourcePath, QCoreApplication::instance() != nullptr, "qApp != NULL"))
        return QString();

    QString file = fileName;
    // Without a file name the module's own name serves, minus its last extension: "NvUICore.dll"
    // becomes "NvUICore" and then "NvUICore.qm".
    if (file.isEmpty()) {
        const int dot = moduleName.lastIndexOf(QLatin1Char('.'));
        file = dot >= 0 ? moduleName.left(dot) : moduleName;
    }
    if (!file.contains(QLatin1Char('.')))
        file += QStringLiteral(".qm");

    QString candidate;
    if (!translatorFilesPath.isEmpty()) {
        candidate = translatorFilesPath + QLatin1Char('/') + file;
    } else {
        const QString appFolder = QCoreApplication::applicationDirPath();
        // A file directly in the application's folder wins over one in its locale subfolder.
        candidate = appFolder + QLatin1Char('/') + file;
        if (!QFile::exists(candidate)) {
            candidate = InLocaleFolder(appFolder, locale, file);
            if (candidate.isEmpty() || !QFile::exists(candidate)) {
                QString module = moduleName;
                if (!module.contains(QLatin1Char('.')))
                    module += QStringLiteral(".dll");
                const QString modulePath = os::ModuleFilePath(module);
                if (!modulePath.isEmpty()) {
                    const QString moduleFolder = QDir::cleanPath(QFileInfo(modulePath).absolutePath());
                    // Folders that differ in case are different folders here.
                    if (moduleFolder != QDir::cleanPath(appFolder)) {
                        candidate = moduleFolder + QLatin1Char('/') + file;
                        if (!QFile::exists(candidate))
                            candidate = InLocaleFolder(moduleFolder, locale, file);
                    }
                }
            }
        }
        // Last, the installed data folder, where an installed tree keeps its
        // translations apart from the libraries.
        if (candidate.isEmpty() || !QFile::exists(candidate)) {
            // The candidate is replaced only by a file that exists; otherwise the missing one
            // stays and the last check turns it into an empty result.
            const QString dataFolder = os::InstalledTranslationsFolder();
            const QString installed = dataFolder.isEmpty() ? QString() : InLocaleFolder(dataFolder, locale, file);
            if (!installed.isEmpty() && QFile::exists(installed))
                candidate = installed;
        }
    }

    // Existence is tested after the link is resolved, so a link whose target is gone gives an
    // empty result.
    candidate = GetSymbolicLinkTarget(candidate);
    if (candidate.isEmpty() || !QFile::exists(candidate))
        return QString();
    return candidate;
}

QString LocaleUtil::GetSymbolicLinkTarget(const QString& path)
{
    QString target;
    if (!os::ReadSymbolicLink(path, target) || target.isEmpty())
        return path;
    target = QDir::cleanPath(target);
    // A relative target counts from the link's folder, not the working directory: "/opt/app/a.qm"
    // linking to "../lang/a.qm" gives "/opt/lang/a.qm".
    if (QDir::isRelativePath(target))
        target = QDir::cleanPath(QFileInfo(path).absolutePath() + QLatin1Char('/') + target);
    return target;
}

QString LocaleUtil::Translate(const QTranslator& translator, const QString& context, const QString& sourceText)
{
    // Named arrays keep the bytes alive while the translate calls use their raw pointers.
    const QByteArray contextUtf8 = context.toUtf8();
    const QByteArray sourceUtf8 = sourceText.toUtf8();
    QString result;
    if (translator.isEmpty())
        result = QCoreApplication::translate(contextUtf8.constData(), sourceUtf8.constData(), nullptr, -1);
    else
        result = translator.translate(contextUtf8.constData(), sourceUtf8.constData(), nullptr, -1);
    // A translator without an entry returns an empty string, so the caller gets the source text
    // instead.
    return result.isEmpty() ? sourceText : result;
}

bool LocaleUtil::InstallTranslator(const QString& moduleName)
{
    // The manager keeps the installed translators; without one the call reports a failed check and
    // returns false.
    units::UnitsManagerImp* manager = units::UnitsManagerImp::Instance();
    if (!NV_DEBUG_CHECK(kSourcePath, manager != nullptr, "pManagerImp != NULL"))
        return false;
    return manager->InstallTranslator(moduleName);
}

} // namespace norvel::platform::core::locale
