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
}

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

bool UnitsManagerImp::SetCurrentLocale(const QString& locale)
{
    // The current locale is empty only until the first call.
    if (!m_currentLocale.isEmpty() && locale.compare(m_currentLocale, Qt::CaseInsensitive) == 0)
        return true;

    m_currentLocale = locale.isEmpty() ? LocaleUtil::GetCurrentSystemLocale() : locale;
    m_localeId = LocaleUtil::LocaleNameToLCID(m_currentLocale);
    m_threeLetterName = LocaleUtil::LocaleNameToThreeLetterISOLanguageName(m_currentLocale);

    const QString qtName = LocaleUtil::LocaleNameToQtLocaleName(m_currentLocale);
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
    // Folders that differ in case are different folders here.
    if (path == m_translatorFilesPath)
        return true;
    if (!NV_DEBUG_CHECK(kSourcePath, QCoreApplication::instance() != nullptr, "qApp != NULL"))
        return false;
    m_translatorFilesPath = path;
    ReloadTranslators();
    return true;
}

bool UnitsManagerImp::InstallTranslator(const QString& moduleName)
{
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
    return m_translators.value(moduleName.toLower(), nullptr);
}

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
