// UnitsManagerImp: the state behind UnitsManager, that is the current
// locale with its identifier and language name, the translator files path
// and the registry of module translators.
#pragma once

#include <QMap>
#include <QString>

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

    const QString& GetCurrentLocale() const { return m_currentLocale; }
    const char* GetCurrentLocaleThreeLetterISOLanguageName() const { return m_threeLetterName; }
    /// Windows locale identifier of the current locale.
    unsigned long GetLocaleId() const { return m_localeId; }
    const QString& GetTranslatorFilesPath() const { return m_translatorFilesPath; }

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

    QString m_currentLocale;
    const char* m_threeLetterName;
    QMap<QString, Translator*> m_translators; // key: module name in lower case
    QString m_translatorFilesPath;
    unsigned long m_localeId;
};

} // namespace norvel::platform::core::units
