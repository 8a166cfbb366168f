// User locale and locale-aware comparison.
#include "Platform/Platform.h"

#include <QCollator>
#include <QLocale>

#include <cstdlib>
#include <memory>

namespace norvel::platform::core::os {

namespace {

// "de_DE.UTF-8@euro" is the locale "de-DE": the code set and the modifier
// do not name a different language or region.
QString PosixToLocaleName(const QByteArray& value)
{
    QString name = QString::fromLatin1(value);
    for (const QChar stop : {QLatin1Char('.'), QLatin1Char('@')}) {
        const int at = name.indexOf(stop);
        if (at >= 0)
            name.truncate(at);
    }
    name.replace(QLatin1Char('_'), QLatin1Char('-'));
    return name;
}

QByteArray UserLocaleSetting()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return QByteArray(value);
    }
    return QByteArray();
}

} // namespace

QString UserLocaleName()
{
    const QString name = PosixToLocaleName(UserLocaleSetting());
    if (name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return QString();
    return name;
}

CompareResult CompareForLocale(const QString& localeName, const QString& first, const QString& second)
{
    if (localeName.isEmpty())
        return eCRFailed;
    // Building a collator is costly next to one comparison; callers compare
    // many strings under one locale in a row.
    thread_local QString cachedName;
    thread_local std::unique_ptr<QCollator> collator;
    if (!collator || cachedName != localeName) {
        QString qtName = localeName;
        qtName.replace(QLatin1Char('-'), QLatin1Char('_'));
        collator.reset(new QCollator(QLocale(qtName)));
        cachedName = localeName;
    }
    const int order = collator->compare(first, second);
    return order < 0 ? eCRLessThan : (order > 0 ? eCRGreaterThan : eCREqual);
}

} // namespace norvel::platform::core::os
