// The table of known locales: locale name, three-letter language name and
// Windows locale identifier, with look-ups by identifier and by name.
#pragma once

#include "Platform/Platform.h"

#include <QString>
#include <QtGlobal>

namespace norvel::platform::core::locale {

struct LocaleEntry {
    char name[16];
    char threeLetterName[4];
    quint32 lcid;
};

/// The entries in table order.
const LocaleEntry* LocaleTableEntries();
int LocaleTableSize();

/// First entry with this identifier, or null.
const LocaleEntry* FindLocaleByLcid(unsigned long lcid);
/// First entry whose name equals name ignoring case, or null.
const LocaleEntry* FindLocaleByName(const QString& name);

/// The user's default Windows locale identifier: the platform's user locale
/// name through the table; kDefaultLcid when the platform names none or a
/// locale missing from the table.
unsigned long UserDefaultLcid();

/// Compares two strings by the collation of a locale identifier's locale.
/// An identifier missing from the table fails.
os::CompareResult CompareForLcid(unsigned long lcid, const QString& first, const QString& second);

/// Names used where a locale is needed and none is found.
extern const char kDefaultLocaleName[];
extern const char kDefaultThreeLetterName[];
const unsigned long kDefaultLcid = 0x0409;

} // namespace norvel::platform::core::locale
