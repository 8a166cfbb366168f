// UnitsManager: the process-wide locale state of the library, that is the
// current locale, the folder of translation files and the module
// translators installed into the host's Qt application.
#pragma once

#include "NvUnitsExport.h"

namespace norvel {
namespace platform {
namespace core {
namespace units {

class UnitsManagerImp;

/// Singleton created by the first GetInstance.
class NVCOREUNITSUI_EXPORT UnitsManager {
public:
    /// Makes sure a Qt application object exists. True on the first call,
    /// false once initialised.
    static bool Initialize();
    /// Destroys the manager and clears the initialised state. Always true.
    static bool Uninitialize();
    /// The manager, created with the system locale on first use.
    static UnitsManager* GetInstance();

    /// Copies the current locale name ("en-US") into buffer. A null buffer
    /// returns the length; a negative capacity or one above the length copies
    /// everything, a smaller one capacity - 1 characters; a terminator is
    /// written unless capacity is 0. Returns the characters written.
    int GetCurrentLocale(wchar_t* buffer, int capacity) const;
    /// Three-letter language name of the current locale ("eng" if unknown).
    const char* GetCurrentLocaleThreeLetterISOLanguageName() const;
    /// Sets the current locale; null or empty selects the system's locale.
    /// Reloads the translators and sets the application's default QLocale.
    bool SetCurrentLocale(const wchar_t* locale);

    /// Copies the translator files path, as GetCurrentLocale.
    int GetTranslatorFilesPath(wchar_t* buffer, int capacity) const;
    /// Sets the folder of translation files (null is empty) and reloads the
    /// translators. Fails without a Qt application object.
    bool SetTranslatorFilesPath(const wchar_t* path);

private:
    UnitsManager();
    ~UnitsManager();
    UnitsManager(const UnitsManager&) = delete;
    UnitsManager& operator=(const UnitsManager&) = delete;

    friend class UnitsManagerImp;
    UnitsManagerImp* m_imp;
};

} // namespace units
} // namespace core
} // namespace platform
} // namespace norvel
