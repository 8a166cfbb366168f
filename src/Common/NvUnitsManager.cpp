// UnitsManager: the exported singleton handle of the library's locale state.
#include "NvUnitsManager.h"

#include "Common/NvDebugCheck.h"
#include "Common/NvUnitsManagerImp.h"
#include "NvStringUtil.h"
#include "Platform/NvPlatform.h"

#include <QCoreApplication>

namespace norvel {
namespace platform {
namespace core {
namespace units {

namespace {

const char kSourcePath[] = "src/Common/NvUnitsManager";

UnitsManager* g_manager = nullptr;
bool g_initialized = false;

} // namespace

UnitsManager::UnitsManager() : m_imp(new UnitsManagerImp)
{
}

UnitsManager::~UnitsManager()
{
    delete m_imp;
}

bool UnitsManager::Initialize()
{
    if (g_initialized)
        return false;
    g_initialized = true;
    // Translators can only be installed into an application object: use the
    // host's, or provide one for a host that has none.
    os::EnsureApplication();
    NV_DEBUG_CHECK(kSourcePath, QCoreApplication::instance() != nullptr, "qApp != NULL");
    return true;
}

bool UnitsManager::Uninitialize()
{
    UnitsManager* manager = g_manager;
    g_manager = nullptr;
    delete manager;
    g_initialized = false;
    return true;
}

UnitsManager* UnitsManager::GetInstance()
{
    if (g_manager)
        return g_manager;
    // Stored before the locale is set: loading translators asks for it.
    g_manager = new UnitsManager;
    g_manager->m_imp->SetCurrentLocale(QString());
    g_manager->m_imp->InstallTranslator(QStringLiteral("NvUICore"));
    return g_manager;
}

int UnitsManager::GetCurrentLocale(wchar_t* buffer, int capacity) const
{
    return StringUtil::QStringToWchar(m_imp->GetCurrentLocale(), buffer, capacity);
}

const char* UnitsManager::GetCurrentLocaleThreeLetterISOLanguageName() const
{
    return m_imp->GetCurrentLocaleThreeLetterISOLanguageName();
}

bool UnitsManager::SetCurrentLocale(const wchar_t* locale)
{
    return m_imp->SetCurrentLocale(StringUtil::WcharToQString(locale));
}

int UnitsManager::GetTranslatorFilesPath(wchar_t* buffer, int capacity) const
{
    return StringUtil::QStringToWchar(m_imp->GetTranslatorFilesPath(), buffer, capacity);
}

bool UnitsManager::SetTranslatorFilesPath(const wchar_t* path)
{
    return m_imp->SetTranslatorFilesPath(StringUtil::WcharToQString(path));
}

} // namespace units
} // namespace core
} // namespace platform
} // namespace norvel
