// The parse index of a build without one (NVUNITS_PARSE_INDEX=OFF, and the
// generator of the index itself): no locale, so every locale is built from
// its translation files.
#include "Parser/ParseIndex.h"

namespace norvel::platform::core::units {

const ParseIndexLocale* ParseIndexLocales(std::size_t& count)
{
    count = 0;
    return nullptr;
}

} // namespace norvel::platform::core::units
