// The nearest shipped locale of a locale's language. Translations are
// shipped for one locale per language (two for Chinese, one per script), so
// the language alone, and for Chinese the script, picks the donor.
#include "Units/LocaleFallback.h"

#include <algorithm>

namespace norvel::platform::core::units {

namespace {

#ifndef NVUNITS_SHIPPED_LOCALES
#define NVUNITS_SHIPPED_LOCALES "en-US"
#endif

const QLatin1String kEnglish("en-US");

// Subtags of a locale name; Qt's "fr_CA" is read as "fr-CA".
QStringList Subtags(const QString& locale)
{
    QString name = locale;
    name.replace(QLatin1Char('_'), QLatin1Char('-'));
    return name.split(QLatin1Char('-'));
}

QString LanguageOf(const QString& locale)
{
    return Subtags(locale).value(0).toLower();
}

// Chinese written in traditional characters: named so, or a region that
// writes them when no script is named.
bool IsTraditionalChinese(const QString& locale)
{
    const QStringList tags = Subtags(locale);
    for (int i = 1; i < tags.size(); ++i) {
        const QString tag = tags.at(i).toLower();
        if (tag == QLatin1String("hant"))
            return true;
        if (tag == QLatin1String("hans"))
            return false;
    }
    for (int i = 1; i < tags.size(); ++i) {
        const QString tag = tags.at(i).toUpper();
        if (tag == QLatin1String("TW") || tag == QLatin1String("HK") || tag == QLatin1String("MO"))
            return true;
    }
    return false;
}

} // namespace

const QStringList& ShippedLocales()
{
    static const QStringList locales =
        QString::fromLatin1(NVUNITS_SHIPPED_LOCALES).split(QLatin1Char(','), Qt::SkipEmptyParts);
    return locales;
}

QStringList FallbackLocales(const QString& locale)
{
    const QString language = LanguageOf(locale);
    QStringList sameLanguage;
    for (const QString& shipped : ShippedLocales()) {
        if (shipped != locale && LanguageOf(shipped) == language)
            sameLanguage.append(shipped);
    }
    if (language == QLatin1String("zh")) {
        const bool traditional = IsTraditionalChinese(locale);
        std::stable_partition(sameLanguage.begin(), sameLanguage.end(), [traditional](const QString& shipped) {
            return IsTraditionalChinese(shipped) == traditional;
        });
    }
    if (locale != kEnglish && !sameLanguage.contains(kEnglish))
        sameLanguage.append(kEnglish);
    return sameLanguage;
}

} // namespace norvel::platform::core::units
