// Debug-check reporting.
#include "Common/DebugCheck.h"

#include <QtGlobal>

namespace norvel {
namespace platform {
namespace core {
namespace units {

void ReportDebugCheck(const char* sourcePath, const char* condition)
{
    qWarning("%s: debug check failed: %s", sourcePath ? sourcePath : "", condition ? condition : "");
}

} // namespace units
} // namespace core
} // namespace platform
} // namespace norvel
