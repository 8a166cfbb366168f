// UnitsManager: the exported singleton handle of the library's locale state.
#include "NvUnitsManager.h"

#include "Common/DebugCheck.h"
#include "Common/NvUnitsManagerImp.h"
#include "NvStringUtil.h"
#include "Platform/Platform.h"

#include <QCoreApplication>

#include <atomic>
#include <mutex>

namespace norvel::platform::core::units {

namespace {

const char kSourcePath[] = "src/Common/NvUnitsManager";

// The manager as other threads see it: set once it is complete. Creation is
// serialised; the recursive mutex lets the creating thread reach its own
// half-made manager (loading translators asks for it) through g_creating.
std::atomic<UnitsManager*> g_manager{nullptr};
UnitsManager* g_creating = nullptr;
std::recursive_mutex g_managerMutex;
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
    std::lock_guard<std::recursive_mutex> lock(g_managerMutex);
    UnitsManager* manager = g_manager.exchange(nullptr);
    delete manager;
    g_initialized = false;
    return true;
}

UnitsManager* UnitsManager::GetInstance()
{
    if (UnitsManager* manager = g_manager.load(std::memory_order_acquire))
        return manager;
    std::lock_guard<std::recursive_mutex> lock(g_managerMutex);
    if (UnitsManager* manager = g_manager.load(std::memory_order_relaxed))
        return manager;
    if (g_creating)
        return g_creating;
    // Reachable before the locale is set: loading translators asks for it.
    UnitsManager* manager = new UnitsManager;
    g_creating = manager;
    manager->m_imp->SetCurrentLocale(QString());
    manager->m_imp->InstallTranslator(QStringLiteral("NvUICore"));
    g_creating = nullptr;
    g_manager.store(manager, std::memory_order_release);
    return manager;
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

} // namespace norvel::platform::core::units
