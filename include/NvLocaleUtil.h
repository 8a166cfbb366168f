// LocaleUtil and LCIDUtil: the locale table and its conversions between
// locale names ("en-US"), Windows locale identifiers, Qt locale names and
// three-letter language names; finding, following and querying translation
// files; installing a module's translator through the units manager.
#pragma once

#include "NvUnitsExport.h"

#include <QString>

class QTranslator;

namespace norvel {
namespace platform {
namespace core {
namespace locale {

/// Static locale helpers. Returned const char* strings live as long as the
/// library is loaded.
class NVCOREUNITSUI_EXPORT LocaleUtil {
public:
    /// Name of the first table entry with this identifier, or "en-US".
    static const char* LCIDToLocaleName(unsigned long lcid);
    /// Three-letter language name of the entry with this identifier, or "eng".
    static const char* LCIDToThreeLetterISOLanguageName(unsigned long lcid);
    /// Identifier of the entry with this name (ignoring case). An empty name,
    /// "C" and unknown names give the user's default identifier.
    static unsigned long LocaleNameToLCID(const QString& localeName);
    /// Three-letter language name of the entry with this name, or "eng".
    static const char* LocaleNameToThreeLetterISOLanguageName(const QString& localeName);
    /// Qt form of a locale name: "-" becomes "_", and a region that repeats
    /// the language collapses to the language ("de-DE" gives "de").
    static QString LocaleNameToQtLocaleName(const QString& localeName);
    /// Locale name of the user's default identifier, or "en-US".
    static QString GetCurrentSystemLocale();

    /// Registers the translator of a module with the units manager, loads it
    /// for the current locale and installs it into the application.
    static bool InstallTranslator(const QString& moduleName);

    /// Path of the existing translation file of a module for a locale, or an
    /// empty string. An empty fileName derives it from moduleName; ".qm" is
    /// appended to a name without a dot. A non-empty translatorFilesPath is
    /// the only folder searched; otherwise the application folder, its
    /// locale subfolder, the module's folder and its locale subfolder are
    /// tried in that order, and on Linux last the locale subfolder of the
    /// installed data folder (share/NvCoreUnitsUI/translations beside the
    /// library folder).
    static QString ResolveTranslatorFile(const QString& moduleName, const QString& fileName,
                                         const QString& locale, const QString& translatorFilesPath);
    /// Target of a symbolic link (one level, relative targets resolved
    /// against the link's folder, cleaned); any other path is returned as is.
    static QString GetSymbolicLinkTarget(const QString& path);
    /// Translation of sourceText in context: by translator when it holds
    /// messages, else by the application's translators; the source text when
    /// nothing translates it.
    static QString Translate(const QTranslator& translator, const QString& context,
                             const QString& sourceText);
};

/// Identifier-to-name conversion, as LocaleUtil::LCIDToLocaleName.
class NVCOREUNITSUI_EXPORT LCIDUtil {
public:
    /// Name of the first table entry with this identifier, or "en-US".
    static const char* LCIDToLocaleName(unsigned long lcid);
};

} // namespace locale
} // namespace core
} // namespace platform
} // namespace norvel
