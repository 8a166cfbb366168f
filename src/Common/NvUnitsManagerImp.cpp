// The units manager's state and its translator registry.
#include "Common/NvUnitsManagerImp.h"

#include "Common/LocaleTable.h"
#include "Common/DebugCheck.h"
#include "Common/Translator.h"
#include "NvLocaleUtil.h"
#include "NvUnitsManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

namespace norvel::platform::core::units {

using locale::LocaleUtil;

namespace {

const char kSourcePath[] = "src/Common/NvUnitsManagerImp";

// A copy of its own for a reader on another thread. A shared copy would have
// the reader drop its reference after the lock while a setter frees the text;
// the count is atomic, but its decrement happens inside Qt, where a thread
// checker cannot see it, so it would report a race on every such pair.
QString DetachedCopy(const QString& text)
{
    return QString(text.constData(), text.size());
}

} // namespace

UnitsManagerImp::UnitsManagerImp()
    : m_threeLetterName(locale::kDefaultThreeLetterName), m_localeId(locale::UserDefaultLcid())
{
}

UnitsManagerImp::~UnitsManagerImp()
{
    for (Translator* translator : qAsConst(m_translators)) {
        if (QCoreApplication::instance())
            QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    m_translators.clear();
}

UnitsManagerImp* UnitsManagerImp::Instance()
{
    UnitsManager* manager = UnitsManager::GetInstance();
    return manager ? manager->m_imp : nullptr;
}

QString UnitsManagerImp::GetCurrentLocale() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return DetachedCopy(m_currentLocale);
}

const char* UnitsManagerImp::GetCurrentLocaleThreeLetterISOLanguageName() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_threeLetterName;
}

unsigned long UnitsManagerImp::GetLocaleId() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_localeId;
}

QString UnitsManagerImp::GetTranslatorFilesPath() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return DetachedCopy(m_translatorFilesPath);
}

QString UnitsManagerImp::GetTranslatorFilesPath(std::uint64_t& filesGeneration) const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    filesGeneration = m_filesGeneration;
    return DetachedCopy(m_translatorFilesPath);
}

bool UnitsManagerImp::SetCurrentLocale(const QString& locale)
{
    std::lock_guard<std::recursive_mutex> change(m_changeMutex);
    // The current locale is empty only until the first call. Only changes
    // assign it, and they hold m_changeMutex: it can be read here directly.
    if (!m_currentLocale.isEmpty() && locale.compare(m_currentLocale, Qt::CaseInsensitive) == 0)
        return true;

    const QString current = locale.isEmpty() ? LocaleUtil::GetCurrentSystemLocale() : locale;
    const unsigned long localeId = LocaleUtil::LocaleNameToLCID(current);
    const char* threeLetterName = LocaleUtil::LocaleNameToThreeLetterISOLanguageName(current);
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_currentLocale = current;
        m_localeId = localeId;
        m_threeLetterName = threeLetterName;
        ++m_filesGeneration;
    }

    const QString qtName = LocaleUtil::LocaleNameToQtLocaleName(current);
    if (qtName.isEmpty()) {
        QLocale::setDefault(QLocale::c());
    } else {
        // Qt answers a name it does not know with the C locale.
        const QLocale qtLocale(qtName);
        if (!NV_DEBUG_CHECK(kSourcePath,
                            qtLocale != QLocale::c() || qtName.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0,
                            "locale != QLocale::c() || strLocale.compare(\"C\", Qt::CaseInsensitive) == 0"))
            QLocale::setDefault(QLocale::c());
        else
            QLocale::setDefault(qtLocale);
    }

    ReloadTranslators();
    return true;
}

bool UnitsManagerImp::SetTranslatorFilesPath(const QString& path)
{
    std::lock_guard<std::recursive_mutex> change(m_changeMutex);
    // Folders that differ in case are different folders here.
    if (path == m_translatorFilesPath)
        return true;
    if (!NV_DEBUG_CHECK(kSourcePath, QCoreApplication::instance() != nullptr, "qApp != NULL"))
        return false;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_translatorFilesPath = path;
        ++m_filesGeneration;
    }
    ReloadTranslators();
    return true;
}

bool UnitsManagerImp::InstallTranslator(const QString& moduleName)
{
    std::lock_guard<std::recursive_mutex> change(m_changeMutex);
    const QString key = moduleName.toLower();
    if (m_translators.contains(key))
        return true;
    Translator* translator = new Translator(moduleName, moduleName);
    m_translators.insert(key, translator);
    ReloadTranslator(*translator);
    return true;
}

const Translator* UnitsManagerImp::FindTranslator(const QString& moduleName) const
{
    std::lock_guard<std::recursive_mutex> change(m_changeMutex);
    return m_translators.value(moduleName.toLower(), nullptr);
}

// Called with m_changeMutex held, so the fields are read directly.
void UnitsManagerImp::ReloadTranslator(Translator& translator)
{
    if (!NV_DEBUG_CHECK(kSourcePath, QCoreApplication::instance() != nullptr, "qApp != NULL"))
        return;

    QString path = LocaleUtil::ResolveTranslatorFile(translator.GetModuleName(), translator.GetFileName(),
                                                     m_currentLocale, m_translatorFilesPath);
    // No file for this locale: whatever was loaded before stays in use.
    if (path.isEmpty())
        return;
    path = QDir::cleanPath(path);
    if (translator.GetLoadedFile() == path)
        return;

    // A file that fails the check counts as missing, like the other case
    // above.
    if (!translator.LoadCheckedFile(path))
        return;
    // Removing first keeps it installed once, and makes it the most recent.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::installTranslator(&translator);
    translator.SetLoadedFile(path);
}

void UnitsManagerImp::ReloadTranslators()
{
    for (Translator* translator : qAsConst(m_translators))
        ReloadTranslator(*translator);
}

} // namespace norvel::platform::core::units
