// Translated display names of unit groups, unit types, numeric formats and
// unit symbols for one locale, plus the alternate spellings the parser
// accepts for each symbol. Every formatter owns one; the symbol table keeps
// a lasting copy of the first one of each locale (CopyTexts) for the
// symbols and parse texts it makes later.
#pragma once

#include "NvCoreUnits.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace norvel::platform::core::units {

struct LocaleFiles;

class UnitsDisplayNames {
public:
    /// Builds the names of locale (a null or empty name means the units
    /// manager's current locale).
    explicit UnitsDisplayNames(const wchar_t* locale);
    explicit UnitsDisplayNames(const QString& locale);
    ~UnitsDisplayNames();

    UnitsDisplayNames(const UnitsDisplayNames&) = delete;
    UnitsDisplayNames& operator=(const UnitsDisplayNames&) = delete;

    /// Locale whose files were loaded; it may differ from the requested one
    /// when that locale has no units translation file: then it is the
    /// nearest shipped locale of the same language, else en-US.
    const QString& GetLocale() const { return m_locale; }
    /// Locale asked for (the manager's when none was named), whose files
    /// may have been another's.
    const QString& GetRequestedLocale() const { return m_requestedLocale; }

    /// Translated names; an unknown id gives an empty string.
    QString GetUnitGroupName(int groupId) const;
    QString GetUnitTypeName(int typeId) const;
    QString GetNumberFormatName(NumberFormat format) const;
    /// Text a symbol is written with; its key when nothing translates it.
    QString GetUnitSymbolText(int symbolId) const;
    /// Appends that text, up to its first zero (all a symbol keeps of it), to
    /// out: for a caller that gathers the texts of many symbols, without a
    /// string made for each text the locale's own files give.
    void AppendUnitSymbolText(int symbolId, std::u16string& out) const;

    /// Extra parse spellings of a symbol in a locale that has been built;
    /// the reference stays valid while the library is loaded.
    static const QStringList& GetAlternateParseSymbols(const QString& locale, int symbolId);
    /// The same in this object's locale, found once per object. The
    /// spellings of a locale are read from its files when they are first
    /// asked for (by the parser, at the first parse), not when its first
    /// object is built; either form reads them then.
    const QStringList& GetAlternateParseSymbols(int symbolId) const;

    /// A lasting copy of this object's texts: the same locale, files and
    /// spellings, with nothing loaded or built again. The symbol table keeps
    /// one per locale to make the symbols it makes later with exactly the
    /// texts of the object that built the locale.
    std::unique_ptr<const UnitsDisplayNames> CopyTexts() const;

    /// A file the texts of this object's locale are read from, as it was
    /// loaded: its file name, without a folder, and its bytes (an empty name
    /// and null bytes when none was loaded). For data made in advance from
    /// the shipped files, to tell whether these are the same files.
    struct LoadedFile
    {
        QString name;
        const QByteArray* bytes = nullptr;
    };
    static constexpr int kLoadedFileCount = 3;
    /// The units, symbols and alternate-spellings files, in that order.
    void GetLoadedFiles(LoadedFile (&files)[kLoadedFileCount]) const;
    /// Whether a text was asked for that the locale's own files lack, which
    /// then came from the English files or was the key itself.
    bool AskedForMissingText() const;

    /// A step added to the building of every object's names: called with the
    /// locale and the names as the last step of each build, while the
    /// process-wide maps are held. The symbol table registers its per-locale
    /// building here, which keeps the names free of the parser.
    using LocaleBuildStep = void (*)(const QString& locale, const UnitsDisplayNames& names);
    static void SetLocaleBuildStep(LocaleBuildStep step);

private:
    struct CopyOf {};
    UnitsDisplayNames(const UnitsDisplayNames& other, CopyOf);
    void Build();

    QString m_locale;
    QString m_requestedLocale;
    // The translators of the locale's files and what else was found with
    // them: shared by every object of the same requested locale built from
    // the same unchanged files; never null.
    std::shared_ptr<const LocaleFiles> m_files;
    // The locale's entry of the process-wide spellings (symbols with
    // spellings, by id), which is never changed once made; null when there
    // is none. Found at the first GetAlternateParseSymbols of this object.
    // The parser asks once per symbol: after the first answer the flag alone
    // is read, without the once-flag's own cost on every call.
    mutable std::once_flag m_alternatesAsked;
    mutable std::atomic<bool> m_alternatesFound{false};
    mutable const std::vector<std::pair<int, QStringList>>* m_alternates = nullptr;

    static LocaleBuildStep s_localeBuildStep;
};

} // namespace norvel::platform::core::units
