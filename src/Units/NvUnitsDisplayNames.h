// Translated display names of unit groups, unit types, numeric formats and
// unit symbols for one locale, plus the alternate spellings the parser
// accepts for each symbol. Every formatter owns one; the symbol table builds
// a short-lived one when it needs the texts of a locale.
#pragma once

#include "NvCoreUnits.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <mutex>

namespace norvel::platform::core::units {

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

    /// Extra parse spellings of a symbol in a locale that has been built;
    /// the reference stays valid while the library is loaded.
    static const QStringList& GetAlternateParseSymbols(const QString& locale, int symbolId);

    /// A step added to the building of every object's names: called with the
    /// locale and the names as the last step of each build, while the
    /// process-wide maps are held. The symbol table registers its per-locale
    /// building here, which keeps the names free of the parser.
    using LocaleBuildStep = void (*)(const QString& locale, const UnitsDisplayNames& names);
    static void SetLocaleBuildStep(LocaleBuildStep step);

private:
    void Build();
    void LoadTranslators(const QString& translatorFilesPath);

    QString m_locale;
    QString m_requestedLocale;
    // Shared with the other objects that loaded the same unchanged files;
    // never null (an empty translator when a file was not loaded).
    std::shared_ptr<const QTranslator> m_unitsTranslator;
    std::shared_ptr<const QTranslator> m_symbolsTranslator;
    std::shared_ptr<const QTranslator> m_alternateSymbolsTranslator;
    QByteArray m_alternateSymbolsBytes; // the checked file it was loaded from, if it was
    // The en-US texts for those a translation lacks. A full translation
    // lacks none, so the English file is found and loaded at the first text
    // that is missing, not with the object; once, whichever thread asks.
    // Disabled where there are no other English files to ask.
    struct EnglishDonor {
        bool enabled = false;
        QString ownFile; // the locale's own file, which answers already
        std::once_flag loaded;
        std::shared_ptr<const QTranslator> translator; // null when there is none
    };
    const QTranslator* EnglishTranslator(EnglishDonor& donor, const char* fileName) const;

    QString m_translatorFilesPath; // as it was when the object was built
    mutable EnglishDonor m_englishUnits;
    mutable EnglishDonor m_englishSymbols;

    static LocaleBuildStep s_localeBuildStep;
};

} // namespace norvel::platform::core::units
