// Translator: a module's Qt translator as the units manager registers it,
// remembering which file it last loaded and holding the checked bytes of
// that file, which it reads from memory.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTranslator>

namespace norvel::platform::core::units {

class Translator : public QTranslator {
public:
    Translator(const QString& moduleName, const QString& fileName);
    ~Translator() override;

    bool IsLoaded() const { return !m_loadedFile.isEmpty(); }
    const QString& GetModuleName() const { return m_moduleName; }
    const QString& GetFileName() const { return m_fileName; }
    /// Cleaned path of the file last loaded; empty before the first load.
    const QString& GetLoadedFile() const { return m_loadedFile; }
    /// Records that path, never empty, has been loaded.
    void SetLoadedFile(const QString& path);
    /// Loads the file at path when it passes the translation file check;
    /// false, keeping what was loaded before, when it does not.
    bool LoadCheckedFile(const QString& path);

private:
    QString m_moduleName;
    QString m_fileName;
    QString m_loadedFile;
    QByteArray m_data; // what the translator reads; see the destructor
};

} // namespace norvel::platform::core::units
