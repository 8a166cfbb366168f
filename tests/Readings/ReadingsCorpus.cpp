// The corpus of the before-and-after reading check.
#include "ReadingsCorpus.h"

#include "CatalogueSymbols.h"
#include "NvCoreUnits.h"

#include <QString>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

using namespace norvel::platform::core::units;

namespace readings {

namespace {

// Builds a formatter for each pair of settings and locale that is in use, reads the corpus through
// them, and turns readings into table rows and back. Capturing takes the typed inputs first, then
// the texts the catalogue symbols write. Both the constructor and the capture walk these locales
// in the order given here, so a reordering changes the order in which formatters are made and the
// row order of a new table.
const char* const kLocales[] = {"en-US", "de-DE", "fr-FR"};

// Number settings the typed inputs are also read under (in en-US); the
// default settings are read in every locale.
struct Settings
{
    const char* name;
    const wchar_t* decimal;
    const wchar_t* group;
    // Counted from the right: the first size belongs to the group nearest the decimals. With a
    // sizeCount of 1 the second entry is padding.
    int sizes[2];
    int sizeCount;
    const wchar_t* positive;
    const wchar_t* negative;
};

// The names are stored in the recorded table. A renamed row leaves its recorded readings without a
// formatter, and Read then reports them as refused.
const Settings kSettings[] = {
    {"default", L".", L",", {3, 0}, 1, L"", L"-"},
    {"german", L",", L".", {3, 0}, 1, L"", L"-"},
    {"space-group", L",", L" ", {3, 0}, 1, L"", L"-"},
    {"apostrophe-group", L".", L"'", {3, 0}, 1, L"", L"-"},
    {"sizes-3-2", L".", L",", {3, 2}, 2, L"", L"-"},
    {"long-group", L".", L"ab", {3, 0}, 1, L"", L"-"},
    {"plus-sign", L".", L",", {3, 0}, 1, L"+", L"-"},
};

const Settings* FindSettings(const std::string& name)
{
    for (const Settings& s : kSettings) {
        if (name == s.name)
            return &s;
    }
    return nullptr;
}

std::wstring Wide(const std::string& utf8)
{
    return QString::fromUtf8(utf8.c_str()).toStdWString();
}

std::string Utf8(const wchar_t* text)
{
    return QString::fromWCharArray(text).toUtf8().toStdString();
}

// No settings name or locale holds a '|', so two different pairs cannot share a key.
std::string Key(const std::string& settings, const std::string& locale)
{
    return settings + '|' + locale;
}

std::vector<int> Groups()
{
    const UnitsConfig* config = UnitsConfig::GetInstance();
    // The first call passes no buffer and asks for the count. The lower bound of 0 keeps a
    // negative answer from turning into a huge size.
    std::vector<int> groups(static_cast<std::size_t>(std::max(0, config->GetUnitGroups(nullptr))));
    config->GetUnitGroups(groups.data());
    return groups;
}

std::vector<std::string> TypedInputs()
{
    std::vector<std::string> inputs;
    std::ifstream in(std::string(NVUNITS_READINGS_DIR) + "/typed-inputs.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty())
            inputs.push_back(line);
    }
    return inputs;
}

std::string Escape(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\t')
            out += "\\t";
        else
            out += c;
    }
    return out;
}

std::string Unescape(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept. An escaped backslash is
        // consumed as a pair, so a t right after it stays a t.
        if (text[i] == '\\' && i + 1 < text.size()) {
            ++i;
            out += text[i] == 't' ? '\t' : text[i];
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

bool HasLetterOrMark(const std::string& text)
{
    for (unsigned char c : text) {
        // Bytes from 0x80 up belong to UTF-8 characters beyond ASCII, such as the degree sign, and
        // need the unsigned type to compare this way. "1.5e+3" holds no mark, "5 m" does.
        if (c >= 0x80 || c == '\'' || c == '"' || (((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) && c != 'e' && c != 'E'))
            return true;
    }
    return false;
}

Formatters::Formatters()
{
    for (const char* locale : kLocales) {
        for (const Settings& s : kSettings) {
            // The other two locales get the default settings alone, which makes nine formatters;
            // Find answers null for the pairs left out.
            if (std::string(s.name) != "default" && std::string(locale) != "en-US")
                continue;
            auto f = std::make_unique<UnitsFormatter>(Wide(locale).c_str());
            f->SetNumberDecimalSeparator(s.decimal);
            f->SetNumberGroupSeparator(s.group);
            f->SetNumberGroupSizes(s.sizes, s.sizeCount);
            f->SetPositiveSign(s.positive);
            f->SetNegativeSign(s.negative);
            m_formatters[Key(s.name, locale)] = std::move(f);
        }
    }
}

UnitsFormatter* Formatters::Find(const std::string& settings, const std::string& locale)
{
    const auto it = m_formatters.find(Key(settings, locale));
    return it == m_formatters.end() ? nullptr : it->second.get();
}

bool Formatters::Read(const Reading& r, double& value)
{
    UnitsFormatter* f = Find(r.settings, r.locale);
    if (!f)
        return false;
    const std::wstring text = Wide(r.text);
    // CaptureReadings passes r.value itself as the output, so the result waits in a local and a
    // refused text leaves the reading unchanged.
    double v = 0.0;
    if (f->Parse(text.c_str(), v, r.unit) != eEOk)
        return false;
    value = v;
    return true;
}

std::vector<Reading> CaptureReadings()
{
    std::vector<Reading> rows;
    Formatters formatters;
    const std::vector<int> groups = Groups();
    const std::vector<std::string> inputs = TypedInputs();
    for (const char* locale : kLocales) {
        for (const Settings& s : kSettings) {
            if (!formatters.Find(s.name, locale))
                continue;
            for (const std::string& text : inputs) {
                // A text without a unit reads in every group alike; a few
                // groups with default units of their own are enough.
                const bool unitless = !HasLetterOrMark(text);
                for (int group : groups) {
                    if (unitless && group != 0x1000 && group != 0x2000 && group != 0x5000 && group != 0x8000
                        && group != 0x2A000 && group != 0x2C000)
                        continue;
                    // Setting the lowest bit names the first unit of the group: 0x2000 becomes
                    // 0x2001.
                    Reading r{s.name, locale, group | 1, text, 0.0};
                    if (formatters.Read(r, r.value))
                        rows.push_back(r);
                }
            }
        }
    }
    // What every symbol writes, read back in its unit.
    const double kWritten[] = {1234.5678, -2.5};
    for (const char* locale : kLocales) {
        UnitsFormatter* f = formatters.Find("default", locale);
        f->SetNumberDecimalPrecision(4);
        for (int id : nvtest::AllSymbols()) {
            for (double value : kWritten) {
                wchar_t text[256] = {0};
                // The low 20 bits of a symbol id are its unit id, so 0x102001 would give 0x2001.
                if (f->Format(value, id & 0xFFFFF, text, 256, id) != eEOk)
                    continue;
                // The row records what the written text reads as, not the number that was
                // formatted, because writing may round.
                Reading r{"default", locale, id & 0xFFFFF, Utf8(text), 0.0};
                if (formatters.Read(r, r.value))
                    rows.push_back(r);
            }
        }
        f->SetNumberDecimalPrecision(2);
    }
    return rows;
}

// Under "default", "1,5" has one group of 1 digit where 3 are due, so the answer is true. Under
// "sizes-3-2", "12,34,567" gives the groups 2 and 3, which match from the right. Digits before the
// first separator are not checked.
bool SeparatorBeforePartialGroup(const Reading& r)
{
    const Settings* s = FindSettings(r.settings);
    if (!s)
        return false;
    const std::string group = Utf8(s->group);
    const std::string& t = r.text;
    auto isDigit = [&](std::size_t i) { return i < t.size() && t[i] >= '0' && t[i] <= '9'; };
    std::size_t i = 0;
    while (i < t.size()) {
        if (!isDigit(i)) {
            ++i;
            continue;
        }
        // A run of digits and separators: the lengths of its groups after
        // each separator, compared with the sizes from the right.
        std::vector<int> groups;
        while (isDigit(i))
            ++i;
        while (t.compare(i, group.size(), group) == 0) {
            std::size_t k = i + group.size();
            int digits = 0;
            while (isDigit(k)) {
                ++k;
                ++digits;
            }
            groups.push_back(digits);
            i = k;
            // A separator with no digit behind it was entered as a group of 0, which matches no
            // size in the table.
            if (digits == 0)
                break;
        }
        for (std::size_t fromRight = 0; fromRight < groups.size(); ++fromRight) {
            // Past the last size in use, that size repeats for the groups further left.
            const int size = s->sizes[std::min<std::size_t>(fromRight, s->sizeCount - 1)];
            if (groups[groups.size() - 1 - fromRight] != size)
                return true;
        }
    }
    return false;
}

std::string FormatRow(const Reading& r)
{
    char head[96];
    // 17 significant digits bring a double back unchanged through stod. The longest settings name
    // in the table fits the buffer with room to spare.
    std::snprintf(head, sizeof head, "%s\t%s\t0x%X\t%.17g\t", r.settings.c_str(), r.locale.c_str(),
                  static_cast<unsigned>(r.unit), r.value);
    return head + Escape(r.text);
}

bool ParseRow(const std::string& line, Reading& r)
{
    std::istringstream in(line);
    std::string unit, value;
    if (!std::getline(in, r.settings, '\t') || !std::getline(in, r.locale, '\t') || !std::getline(in, unit, '\t')
        || !std::getline(in, value, '\t'))
        return false;
    std::string text;
    // The text is the last column, so the rest of the line is taken; if nothing is left, the text
    // is empty and the row still counts.
    std::getline(in, text);
    r.text = Unescape(text);
    r.unit = static_cast<int>(std::stoul(unit, nullptr, 16));
    r.value = std::stod(value);
    return true;
}

} // namespace readings
