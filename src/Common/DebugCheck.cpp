// Debug-check reporting.
#include "Common/DebugCheck.h"

#include <QtGlobal>

namespace norvel::platform::core::units {

// Writes one warning line through qWarning, with empty text for a null argument, since %s needs a
// string.
void ReportDebugCheck(const char* sourcePath, const char* condition)
{
    qWarning("%s: debug check failed: %s", sourcePath ? sourcePath : "", condition ? condition : "");
}

} // namespace norvel::platform::core::units
