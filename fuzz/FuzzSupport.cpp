// Process set-up, catalogue identifiers and formatter settings shared by the
// fuzz targets.
#include "FuzzSupport.h"

#include "NvUnitsManager.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>

namespace nvfuzz {

using namespace norvel::platform::core::units;

// Past the end this returns 0 and does not advance, so the fixed-size readers built on it need no
// length check: exhausted input simply decodes as zeros.
uint8_t ByteReader::Byte()
{
    return m_pos < m_size ? m_data[m_pos++] : 0;
}

// Little-endian: bytes 34 12 (hex) give 0x1234. The low byte is read in its own statement because
// C++ does not fix the order in which the operands of | are evaluated.
uint16_t ByteReader::Word()
{
    const uint16_t low = Byte();
    return static_cast<uint16_t>(low | (Byte() << 8));
}

uint32_t ByteReader::Dword()
{
    const uint32_t low = Word();
    // The cast comes before the shift because a uint16_t promotes to signed int, where shifting a
    // high word such as 0x8000 by 16 would not fit.
    return low | (static_cast<uint32_t>(Word()) << 16);
}

// The eight bytes become the bit pattern itself, so NaN, infinities, subnormals and negative zero
// can all come up.
double ByteReader::Double()
{
    uint64_t bits = Dword();
    bits |= static_cast<uint64_t>(Dword()) << 32;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Returns an index below count, which must not be 0 because of the modulo. A list shorter than 256
// costs one input byte and a longer one two; with count 3, byte 200 gives 200 % 3 = 2.
size_t ByteReader::Pick(size_t count)
{
    return count < 256 ? Byte() % count : Word() % count;
}

// Ends at max elements, at a zero unit, or when fewer than two bytes remain; a last odd byte stays
// unread. Surrogates are not checked for pairing, so malformed UTF-16 passes through.
std::wstring ByteReader::Text(size_t max)
{
    std::wstring text;
    while (text.size() < max && m_size - m_pos >= 2) {
        const uint16_t unit = Word();
        if (unit == 0)
            break;
        // With fewer than four bytes left after it, 0xFFFE is kept as an ordinary element.
        if (unit == 0xFFFE && m_size - m_pos >= 4) {
            // An escape for elements outside UTF-16: code points above
            // 0xFFFF and values no code point has.
            const uint32_t raw = Dword();
            if (raw == 0)
                break;
            text.push_back(static_cast<wchar_t>(raw));
            continue;
        }
        text.push_back(static_cast<wchar_t>(unit));
    }
    return text;
}

namespace {

// Flat lists of ids gathered group by group and unit by unit. Duplicates are not removed.
struct Catalogue {
    std::vector<int> groups;
    std::vector<int> units;
    std::vector<int> symbols;
};

// Built on the first call and kept for the process. The units library must be initialized before
// that: if no configuration is available then, the lists stay empty for good.
const Catalogue& TheCatalogue()
{
    static const Catalogue catalogue = [] {
        Catalogue c;
        const UnitsConfig* config = UnitsConfig::GetInstance();
        if (!config)
            return c;
        // Each list is asked for twice, first with null for its length, then with a buffer of that
        // length.
        c.groups.resize(static_cast<size_t>(config->GetUnitGroups(nullptr)));
        config->GetUnitGroups(c.groups.data());
        for (int group : c.groups) {
            std::vector<int> types(static_cast<size_t>(config->GetUnitTypes(group, nullptr)));
            config->GetUnitTypes(group, types.data());
            for (int type : types) {
                c.units.push_back(type);
                std::vector<int> symbols(static_cast<size_t>(config->GetUnitSymbols(type, nullptr)));
                config->GetUnitSymbols(type, symbols.data());
                c.symbols.insert(c.symbols.end(), symbols.begin(), symbols.end());
            }
        }
        return c;
    }();
    return catalogue;
}

int AnyId(ByteReader& in)
{
    return static_cast<int>(in.Dword());
}

} // namespace

void InitProcess(int* argc, char*** argv)
{
    // The application object must outlive every formatter: never destroyed.
    static QCoreApplication* application = new QCoreApplication(*argc, *argv);
    (void)application;
    // Initialization comes before the locale is set and before the catalogue check below, which
    // triggers the one-time build of the lists.
    UnitsManager::Initialize();
    UnitsManager* manager = UnitsManager::GetInstance();
    // No translator files path: the targets sit beside the build's locale
    // folders, where the default search finds each locale's files.
    manager->SetCurrentLocale(L"en-US");
    // The pickers take a modulo by the list sizes, so empty lists must stop the process here.
    // Checking symbols covers all three, since a symbol is only collected through a unit, and a
    // unit through a group.
    if (CatalogueSymbols().empty()) {
        std::fprintf(stderr, "fuzz: the catalogue is empty\n");
        std::abort();
    }
}

const std::vector<int>& CatalogueGroups() { return TheCatalogue().groups; }
const std::vector<int>& CatalogueUnits() { return TheCatalogue().units; }
const std::vector<int>& CatalogueSymbols() { return TheCatalogue().symbols; }

// Of the 256 values of the first byte, 240 choose a catalogue unit, 8 a group id in a unit's place
// and 8 an arbitrary 32-bit id.
int PickUnit(ByteReader& in)
{
    const uint8_t how = in.Byte();
    if (how < 240)
        return CatalogueUnits()[in.Pick(CatalogueUnits().size())];
    if (how < 248)
        return CatalogueGroups()[in.Pick(CatalogueGroups().size())];
    return AnyId(in);
}

// The first byte splits 200 to symbols, 20 to units, 10 to groups, 10 to plain 0 and 16 to
// arbitrary ids, so most picks are real symbols while wrong kinds of id still occur.
int PickSymbol(ByteReader& in)
{
    const uint8_t how = in.Byte();
    if (how < 200)
        return CatalogueSymbols()[in.Pick(CatalogueSymbols().size())];
    if (how < 220)
        return CatalogueUnits()[in.Pick(CatalogueUnits().size())];
    if (how < 230)
        return CatalogueGroups()[in.Pick(CatalogueGroups().size())];
    if (how < 240)
        return 0;
    return AnyId(in);
}

// Each formatter is created on first use and then shared by later inputs, so settings made on it
// persist. The function keeps ownership; callers must not delete the result.
UnitsFormatter& PickFormatter(ByteReader& in)
{
    static const wchar_t* const locales[] = {L"en-US", L"de-DE", L"fr-FR"};
    static std::unique_ptr<UnitsFormatter> formatters[std::size(locales)];
    const size_t k = in.Pick(std::size(locales));
    if (!formatters[k])
        formatters[k].reset(new UnitsFormatter(locales[k]));
    return *formatters[k];
}

// Puts the settings back to fixed values first, because the formatter may carry those of an
// earlier input; otherwise a result would depend on what ran before. Then each bit of one byte
// selects a setting to vary.
void ApplyNumberSettings(UnitsFormatter& f, ByteReader& in)
{
    static const wchar_t* const separators[] = {
        L".", L",", L" ", L"\u00A0", L"\u202F", L"'", L"\u066B", L"\u066C", L"\u00B7", L"..", L"--", L"m", L"/",
        L"e", L"1", L"(", L"\u2019", L"\xD800", L"\xDC00"};
    static const wchar_t* const signs[] = {
        L"-", L"+", L"", L"\u2212", L"--", L"(", L"m", L"e", L".", L",", L"1", L" ", L"\xDBFF"};
    static const wchar_t* const digitSets[] = {
        L"0123456789", L"\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669",
        L"\u0966\u0967\u0968\u0969\u096A\u096B\u096C\u096D\u096E\u096F", L"abcdefghij", L"9876543210",
        L".,-+e'/()*"};
    static const std::vector<int> groupSizes[] = {{3}, {3, 2}, {3, 0}, {0}, {1}, {9}, {2, 3, 1}, {1, 1, 1, 9}};

    f.SetNumericFormat(eNFNumber);
    f.SetNumberDecimalPrecision(2);
    f.SetNumberDecimalSeparator(L".");
    f.SetNumberGroupSeparator(L",");
    const int defaultSizes[] = {3};
    f.SetNumberGroupSizes(defaultSizes, 1);
    f.SetNegativeSign(L"-");
    f.SetPositiveSign(L"");
    f.SetNativeDigits(L"0123456789");
    f.SetIncludePositiveSignInNumber(true);
    f.SetIncludeNegativeSignInNumber(true);
    f.SetIncludePositiveSignInExponent(false);
    f.SetIncludeNegativeSignInExponent(true);
    f.SetAllowTwoDigitExponent(true);

    // A zero byte, which exhausted input also gives, keeps the fixed values. As an example, 0x06
    // changes only the negative and the positive sign.
    const uint8_t which = in.Byte();
    if (which == 0)
        return;
    const uint8_t flags = in.Byte();
    if (which & 0x01) {
        // Group first: a separator can move between the two kinds.
        f.SetNumberGroupSeparator(separators[in.Pick(std::size(separators))]);
        f.SetNumberDecimalSeparator(separators[in.Pick(std::size(separators))]);
    }
    if (which & 0x02)
        f.SetNegativeSign(signs[in.Pick(std::size(signs))]);
    if (which & 0x04)
        f.SetPositiveSign(signs[in.Pick(std::size(signs))]);
    if (which & 0x08)
        f.SetNativeDigits(digitSets[in.Pick(std::size(digitSets))]);
    if (which & 0x10) {
        const std::vector<int>& sizes = groupSizes[in.Pick(std::size(groupSizes))];
        f.SetNumberGroupSizes(sizes.data(), static_cast<int>(sizes.size()));
    }
    // All five switches are set together from flags: 0x09 turns on the positive sign in numbers
    // and the negative sign in exponents, and turns the other three off.
    if (which & 0x20) {
        f.SetIncludePositiveSignInNumber(flags & 0x01);
        f.SetIncludeNegativeSignInNumber(flags & 0x02);
        f.SetIncludePositiveSignInExponent(flags & 0x04);
        f.SetIncludeNegativeSignInExponent(flags & 0x08);
        f.SetAllowTwoDigitExponent(flags & 0x10);
    }
}

// Meant for a buffer whose writer reported success. It reads no further than capacity and aborts
// if no zero is found, so a capacity of 0 always aborts.
void RequireTerminated(const wchar_t* buffer, unsigned int capacity, const char* what)
{
    for (unsigned int i = 0; i < capacity; ++i) {
        if (buffer[i] == 0)
            return;
    }
    std::fprintf(stderr, "fuzz: %s succeeded without a terminator within capacity %u\n", what, capacity);
    std::abort();
}

} // namespace nvfuzz
