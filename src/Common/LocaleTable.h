// The table of known locales: locale name, three-letter language name and
// Windows locale identifier, with look-ups by identifier and by name.
#pragma once

#include <QtGlobal>

class QString;

namespace norvel {
namespace platform {
namespace core {
namespace locale {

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

/// Names used where a locale is needed and none is found.
extern const char kDefaultLocaleName[];
extern const char kDefaultThreeLetterName[];
const unsigned long kDefaultLcid = 0x0409;

} // namespace locale
} // namespace core
} // namespace platform
} // namespace norvel
