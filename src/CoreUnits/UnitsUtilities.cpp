// UnitsUtilities: global names of ids and numeric formats, and their reverse
// look-ups. Names are ASCII; each wchar_t holds one UTF-16 code unit, so any
// element outside ASCII simply matches no name.
#include "NvCoreUnits.h"

#include "CoreUnits/GlobalNameRules.h"
#include "CoreUnits/UnitsConfigImp.h"

#include <cstring>

namespace norvel::platform::core::units {

namespace {

// Reads a zero-terminated wide name as ASCII; false when an element is not
// ASCII (or zero-length), since no global name could match it then.
bool toAscii(const wchar_t* name, std::string* out)
{
    if (!name || !*name)
        return false;
    // From here on a failure can leave the leading ASCII part of the name in out, so callers use
    // out only after true.
    out->clear();
    for (const wchar_t* p = name; *p; ++p) {
        // wchar_t is signed on some platforms; widened to long, a negative element is caught by
        // the same test as one above 0x7F.
        const long c = long(*p);
        if (c < 0 || c > 0x7F)
            return false;
        out->push_back(char(*p));
    }
    return true;
}

// The length includes the terminating zero, so it can serve directly as the capacity for copyName:
// a five-letter name gives 6. A null name leaves length unchanged.
ErrorCode lengthOf(const char* name, unsigned int& length)
{
    if (!name)
        return eEFailed;
    length = unsigned(std::strlen(name)) + 1;
    return eEOk;
}

// Copies the whole name or nothing: capacity counts elements, including the terminating zero, and
// every failure returns before the buffer is written.
ErrorCode copyName(const char* name, wchar_t* buffer, unsigned int capacity)
{
    if (!name || !buffer)
        return eEFailed;
    const size_t size = std::strlen(name);
    // Adding 1 to size rather than taking 1 from the unsigned capacity keeps a capacity of 0 from
    // wrapping round to a huge value.
    if (size_t(capacity) < size + 1)
        return eEFailed;
    for (size_t i = 0; i < size; ++i)
        buffer[i] = wchar_t(static_cast<unsigned char>(name[i]));
    buffer[size] = 0;
    return eEOk;
}

const char* idName(int id)
{
    return UnitsConfigImp::GlobalName(id);
}

} // namespace

ErrorCode UnitsUtilities::GetGlobalNameLength(int id, unsigned int& length)
{
    return lengthOf(idName(id), length);
}

ErrorCode UnitsUtilities::GetGlobalNameLength(NumberFormat format, unsigned int& length)
{
    return lengthOf(GlobalNameRules::ForNumberFormat(format), length);
}

ErrorCode UnitsUtilities::GetGlobalName(int id, wchar_t* buffer, unsigned int capacity)
{
    return copyName(idName(id), buffer, capacity);
}

ErrorCode UnitsUtilities::GetGlobalName(NumberFormat format, wchar_t* buffer, unsigned int capacity)
{
    return copyName(GlobalNameRules::ForNumberFormat(format), buffer, capacity);
}

// Group numbers start at 1, so 0 is no valid id and can stand for an unknown name. On failure
// group keeps its old value, as do the outputs of the other reverse look-ups.
ErrorCode UnitsUtilities::GetUnitGroup(const wchar_t* name, ndp::IDesignPropertyUnits::teGroup& group)
{
    const int id = UnitsConfigImp::GroupByName(name);
    if (id == 0)
        return eEFailed;
    group = static_cast<ndp::IDesignPropertyUnits::teGroup>(id);
    return eEOk;
}

ErrorCode UnitsUtilities::GetUnitType(const wchar_t* name, ndp::IDesignPropertyUnits::teType& type)
{
    const int id = UnitsConfigImp::TypeByName(name);
    if (id == 0)
        return eEFailed;
    type = static_cast<ndp::IDesignPropertyUnits::teType>(id);
    return eEOk;
}

// The id found carries its variant in the high bits: variant 2 of unit type 0x1001 is 0x201001.
ErrorCode UnitsUtilities::GetUnitSymbol(const wchar_t* name, UnitSymbol& symbol)
{
    const int id = UnitsConfigImp::SymbolByName(name);
    if (id == 0)
        return eEFailed;
    symbol = id;
    return eEOk;
}

ErrorCode UnitsUtilities::GetNumericFormat(const wchar_t* name, NumberFormat& format)
{
    std::string ascii;
    if (!toAscii(name, &ascii))
        return eEFailed;
    // The formats are tried in turn, which relies on the enumerators from eNFExponential to
    // eNFFraction being consecutive and each having a name that is not null.
    for (int f = eNFExponential; f <= eNFFraction; ++f) {
        if (ascii == GlobalNameRules::ForNumberFormat(f)) {
            format = static_cast<NumberFormat>(f);
            return eEOk;
        }
    }
    return eEFailed;
}

} // namespace norvel::platform::core::units
