// UnitsManagerImp: the state behind UnitsManager, that is the current
// locale with its identifier and language name, the translator files path
// and the registry of module translators. Its state may be read on any
// thread while a setter runs on another.
#pragma once

#include <QMap>
#include <QString>

#include <cstdint>
#include <mutex>

namespace norvel::platform::core::units {

class Translator;

class UnitsManagerImp {
public:
    UnitsManagerImp();
    ~UnitsManagerImp();
    UnitsManagerImp(const UnitsManagerImp&) = delete;
    UnitsManagerImp& operator=(const UnitsManagerImp&) = delete;

    /// The implementation of UnitsManager::GetInstance(), creating the
    /// manager when needed.
    static UnitsManagerImp* Instance();

    // The getters answer with copies, so that a setter on another thread
    // never changes a text while a caller reads it.
    QString GetCurrentLocale() const;
    const char* GetCurrentLocaleThreeLetterISOLanguageName() const;
    /// Windows locale identifier of the current locale.
    unsigned long GetLocaleId() const;
    QString GetTranslatorFilesPath() const;
    /// The same, with a number read together with it that changes whenever
    /// the path or the current locale changes: what was found through the
    /// path under one number may be used again while the number stays.
    QString GetTranslatorFilesPath(std::uint64_t& filesGeneration) const;

    /// An empty name selects the system's locale. Sets the application's
    /// default QLocale and reloads the translators.
    bool SetCurrentLocale(const QString& locale);
    /// Fails without a Qt application object.
    bool SetTranslatorFilesPath(const QString& path);
    /// Registers, loads and installs the translator of a module once.
    bool InstallTranslator(const QString& moduleName);

    /// The registered translator of a module, or null.
    const Translator* FindTranslator(const QString& moduleName) const;

private:
    void ReloadTranslator(Translator& translator);
    void ReloadTranslators();

    // Two locks: m_changeMutex is held by whatever changes the manager (the
    // setters, installing and reloading translators) for all its work, so
    // changes come one at a time; it is recursive because installing a
    // translator sends the application an event whose handler may set
    // again. m_stateMutex is held only to copy or assign the fields below
    // it, so that readers on other threads never wait for a reload.
    mutable std::recursive_mutex m_changeMutex;
    QMap<QString, Translator*> m_translators; // key: module name in lower case; under m_changeMutex

    mutable std::mutex m_stateMutex;
    QString m_currentLocale;
    const char* m_threeLetterName;
    QString m_translatorFilesPath;
    unsigned long m_localeId;
    std::uint64_t m_filesGeneration = 0;
};

} // namespace norvel::platform::core::units
