// Which shipped translations stand in for a locale that has none of its
// own: the nearest shipped locale of its language, then en-US.
#pragma once

#include <QString>
#include <QStringList>

namespace norvel::platform::core::units {

/// The locales whose translation files this library ships, in the order
/// the build lists them.
const QStringList& ShippedLocales();

/// The locales to try, nearest first, when locale has no translation files:
/// the shipped locales of its language (a Chinese locale first the one of
/// its script), then en-US. The locale itself is not among them.
QStringList FallbackLocales(const QString& locale);

} // namespace norvel::platform::core::units
