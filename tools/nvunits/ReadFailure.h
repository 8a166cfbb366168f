// The one line nvunits writes when a text cannot be read: why, from the
// library's parse diagnostics, in the language of the tool's locale.
#pragma once

#include <NvParseDiagnostics.h>

#include <QString>

namespace nvunits {

class UnitResolver;

/// "cannot read "5 qq": unknown word "qq"", ""5 kg" is a mass, not a length".
QString readFailure(const UnitResolver& resolver, const QString& text, int unit,
                    const norvel::platform::core::units::ParseDiagnostics& diagnostics);

} // namespace nvunits
