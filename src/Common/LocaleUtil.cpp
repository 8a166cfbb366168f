// LocaleUtil and LCIDUtil: conversions among locale names, Windows locale
// identifiers, Qt locale names and three-letter language names.
#include "NvLocaleUtil.h"

#include "Common/LocaleTable.h"

#include <QStringList>

namespace norvel::platform::core::locale {

const char* LocaleUtil::LCIDToLocaleName(unsigned long lcid)
{
    const LocaleEntry* entry = FindLocaleByLcid(lcid);
    return entry ? entry->name : kDefaultLocaleName;
}

const char* LocaleUtil::LCIDToThreeLetterISOLanguageName(unsigned long lcid)
{
    const LocaleEntry* entry = FindLocaleByLcid(lcid);
    return entry ? entry->threeLetterName : kDefaultThreeLetterName;
}

unsigned long LocaleUtil::LocaleNameToLCID(const QString& localeName)
{
    if (localeName.isEmpty() || localeName.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0)
        return UserDefaultLcid();
    const LocaleEntry* entry = FindLocaleByName(localeName);
    return entry ? entry->lcid : UserDefaultLcid();
}

const char* LocaleUtil::LocaleNameToThreeLetterISOLanguageName(const QString& localeName)
{
    const LocaleEntry* entry = FindLocaleByName(localeName);
    return entry ? entry->threeLetterName : kDefaultThreeLetterName;
}

QString LocaleUtil::LocaleNameToQtLocaleName(const QString& localeName)
{
    QString qtName = localeName;
    qtName.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QStringList parts = qtName.split(QLatin1Char('_'), Qt::KeepEmptyParts);
    // Qt's name for a locale whose region repeats its language is the
    // language alone ("de-DE" is "de").
    if (parts.size() >= 2 && parts.at(0).toUpper() == parts.at(1).toUpper())
        return parts.at(0);
    return qtName;
}

QString LocaleUtil::GetCurrentSystemLocale()
{
    return QString::fromLatin1(LCIDToLocaleName(UserDefaultLcid()));
}

const char* LCIDUtil::LCIDToLocaleName(unsigned long lcid)
{
    return LocaleUtil::LCIDToLocaleName(lcid);
}

} // namespace norvel::platform::core::locale
