// Translator of one module.
#include "Common/Translator.h"

namespace norvel {
namespace platform {
namespace core {
namespace units {

Translator::Translator(const QString& moduleName, const QString& fileName)
    : m_moduleName(moduleName), m_fileName(fileName)
{
}

// QTranslator's own destructor takes the translator out of the application.
Translator::~Translator() = default;

void Translator::SetLoadedFile(const QString& path)
{
    m_loadedFile = path;
}

} // namespace units
} // namespace core
} // namespace platform
} // namespace norvel
