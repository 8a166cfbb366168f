// Translator of one module.
#include "Common/Translator.h"

#include "Common/TranslationFile.h"

#include <QCoreApplication>

namespace norvel::platform::core::units {

Translator::Translator(const QString& moduleName, const QString& fileName)
    : m_moduleName(moduleName), m_fileName(fileName)
{
}

// The translator reads m_data, which goes before the QTranslator part does:
// it leaves the application here, so that no look-up can reach it once its
// data are gone.
Translator::~Translator()
{
    if (QCoreApplication::instance())
        QCoreApplication::removeTranslator(this);
}

bool Translator::LoadCheckedFile(const QString& path)
{
    return LoadTranslationFile(*this, path, m_data);
}

void Translator::SetLoadedFile(const QString& path)
{
    m_loadedFile = path;
}

} // namespace norvel::platform::core::units
