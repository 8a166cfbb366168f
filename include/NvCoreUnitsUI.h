// Umbrella header: everything a host uses from NvCoreUnitsUI and NvCoreUnits.
#pragma once

/// \mainpage NvCoreUnitsUI
///
/// Localised formatting and parsing of physical quantities. A host creates a
/// norvel::platform::core::units::UnitsFormatter for a locale and calls
/// \c Format to write a value in a unit as the text a user of that locale
/// reads, and \c Parse to read what a user typed back into a value in a
/// requested unit. norvel::platform::core::units::UnitsManager keeps the
/// process-wide locale and the folder of translation files;
/// norvel::platform::core::locale::LocaleUtil converts locale names and finds
/// translation files; norvel::platform::core::units::StringUtil converts
/// between Qt strings and the wide-character buffers of the interface.
///
/// The core units library (NvCoreUnits.h) holds the unit catalogue:
/// norvel::platform::core::units::UnitsConfig, the converters and
/// norvel::platform::core::units::UnitsUtilities for global names.
///
/// The widgets module (NvCoreUnitsWidgets) gives Qt Widgets hosts
/// norvel::platform::core::units::UnitsLineEdit, an input field for a
/// quantity, and norvel::platform::core::units::UnitsValidator; a host
/// links it and includes their headers on their own.
/// NvUnitIds.h names every group, unit type and symbol id by its global
/// name: norvel::platform::core::units::UnitIds::Length::Unit::Foot.
///
/// Include \c <NvCoreUnitsUI/NvCoreUnitsUI.h> for all of it. Every operation
/// returns its failure (an ErrorCode, a bool, a count or an empty string);
/// nothing throws across the interface.

#include "NvCoreUnits.h"
#include "NvLocaleUtil.h"
#include "NvParseDiagnostics.h"
#include "NvStringUtil.h"
#include "NvUnitIds.h"
#include "NvUnitsManager.h"
#include "NvUnitsFormatter.h"
