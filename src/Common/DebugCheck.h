// Debug checks: an internal expectation that did not hold is reported with
// the source path that names its component, and the operation goes on.
#pragma once

namespace norvel::platform::core::units {

/// Emits "<sourcePath>: debug check failed: <condition>" through qWarning.
void ReportDebugCheck(const char* sourcePath, const char* condition);

} // namespace norvel::platform::core::units

// Reports text when cond is false; evaluates to cond.
#define NV_DEBUG_CHECK(sourcePath, cond, text)                                                    \
    ((cond) ? true : (::norvel::platform::core::units::ReportDebugCheck((sourcePath), (text)), false))
