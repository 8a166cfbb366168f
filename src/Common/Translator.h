// Translator: a module's Qt translator as the units manager registers it,
// remembering which file it last loaded.
#pragma once

#include <QString>
#include <QTranslator>

namespace norvel {
namespace platform {
namespace core {
namespace units {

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

private:
    QString m_moduleName;
    QString m_fileName;
    QString m_loadedFile;
};

} // namespace units
} // namespace core
} // namespace platform
} // namespace norvel
