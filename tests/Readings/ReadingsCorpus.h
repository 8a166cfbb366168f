// The readings the before-and-after check compares: which texts are read,
// under which locale and number settings, in which unit; and the row format
// of the recorded table.
#pragma once

#include "NvUnitsFormatter.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace readings {

struct Reading
{
    std::string settings;  // a name from the settings list of ReadingsCorpus.cpp
    std::string locale;
    int unit = 0;
    std::string text;      // UTF-8
    double value = 0.0;    // in unit
};

/// One formatter per settings name and locale, all three locales built
/// in the same order as when the table was captured (a text entered by an
/// earlier locale keeps its first unit).
class Formatters
{
public:
    Formatters();
    /// Reads r.text in r.unit under r's settings and locale.
    bool Read(const Reading& r, double& value);
    norvel::platform::core::units::UnitsFormatter* Find(const std::string& settings, const std::string& locale);

private:
    std::map<std::string, std::unique_ptr<norvel::platform::core::units::UnitsFormatter>> m_formatters;
};

/// Every reading of the corpus that succeeds now.
std::vector<Reading> CaptureReadings();

/// Whether the text holds anything besides digits, separators, signs and
/// exponent marks.
bool HasLetterOrMark(const std::string& text);

/// Whether the text holds the group separator of r's settings at a place
/// where no full group of three digits follows it.
bool SeparatorBeforePartialGroup(const Reading& r);

std::string FormatRow(const Reading& r);
bool ParseRow(const std::string& line, Reading& r);

} // namespace readings
