// StringUtil: wide-character conversions, comparison and global names.
#include "NvStringUtil.h"

#include "Common/LocaleTable.h"
#include "Common/DebugCheck.h"
#include "Common/NvUnitsManagerImp.h"
#include "Platform/Platform.h"

#include <algorithm>
#include <cwchar>
#include <vector>

namespace norvel::platform::core::units {

namespace {

const char kSourcePath[] = "src/Common/StringUtil";

// Each element is one UTF-16 code unit. wchar_t is wider than that on this
// platform, so an element beyond the BMP is taken as a whole code point, and
// one that is no code point at all as a replacement character.
void AppendWideElement(QString& text, wchar_t element)
{
    const quint32 value = quint32(element);
    if (value <= 0xFFFF) {
        text.append(QChar(ushort(value)));
    } else if (value <= 0x10FFFF) {
        text.append(QChar(QChar::highSurrogate(value)));
        text.append(QChar(QChar::lowSurrogate(value)));
    } else {
        text.append(QChar(QChar::ReplacementCharacter));
    }
}

// The name as a zero-terminated wide string for the core library.
std::vector<wchar_t> ToTerminatedWide(const QString& name)
{
    std::vector<wchar_t> buffer(size_t(name.size()) + 1, L'\0');
    StringUtil::QStringToWchar(name, buffer.data(), int(buffer.size()));
    return buffer;
}

template <typename Id>
QString GlobalNameOf(Id id)
{
    unsigned int size = 0;
    ErrorCode result = UnitsUtilities::GetGlobalNameLength(id, size);
    if (!NV_DEBUG_CHECK(kSourcePath, result == eEOk && size > 0, "result == eEOk && size > 0"))
        return QString();
    std::vector<wchar_t> buffer(size, L'\0');
    result = UnitsUtilities::GetGlobalName(id, buffer.data(), size);
    if (!NV_DEBUG_CHECK(kSourcePath, result == eEOk, "result == eEOk"))
        return QString();
    // The core library terminates the name; the capacity bounds the read in
    // case it did not.
    int length = 0;
    while (length < int(size) && buffer[size_t(length)] != L'\0')
        ++length;
    return StringUtil::WcharToQString(buffer.data(), length);
}

} // namespace

QString StringUtil::WcharToQString(const wchar_t* text)
{
    return WcharToQString(text, -1);
}

QString StringUtil::WcharToQString(const wchar_t* text, int length)
{
    QString result;
    if (!text)
        return result;
    if (length < 0)
        length = int(std::wcslen(text));
    // The usual text holds UTF-16 units only: copied in one pass into a
    // string of its length, instead of appended one element at a time.
    const bool unitsOnly = std::all_of(text, text + length, [](wchar_t c) { return quint32(c) <= 0xFFFF; });
    if (unitsOnly) {
        result.resize(length);
        std::transform(text, text + length, result.data(), [](wchar_t c) { return QChar(ushort(c)); });
        return result;
    }
    result.reserve(length);
    for (int i = 0; i < length; ++i)
        AppendWideElement(result, text[i]);
    return result;
}

int StringUtil::QStringToWchar(const QString& source, wchar_t* dest, int capacity)
{
    const int length = source.size();
    if (!dest)
        return length;
    if (capacity == 0)
        return 0;
    const int count = (capacity < 0 || capacity > length) ? length : capacity - 1;
    const QChar* units = source.constData();
    for (int i = 0; i < count; ++i)
        dest[i] = wchar_t(units[i].unicode());
    dest[count] = L'\0';
    return count;
}

wchar_t* StringUtil::QStringToWchar2(const QString& source, wchar_t* dest, int capacity)
{
    if (!NV_DEBUG_CHECK(kSourcePath, dest != nullptr, "dest != NULL"))
        return nullptr;
    QStringToWchar(source, dest, capacity);
    return dest;
}

int StringUtil::LocaleAwareCompare(const QString& first, const QString& second)
{
    if (first.isEmpty() || second.isEmpty())
        return 0;
    UnitsManagerImp* manager = UnitsManagerImp::Instance();
    const unsigned long lcid = manager ? manager->GetLocaleId() : locale::UserDefaultLcid();
    switch (locale::CompareForLcid(lcid, first, second)) {
    case os::eCRLessThan:
        return -1;
    case os::eCRGreaterThan:
        return 1;
    default:
        return 0;
    }
}

QString StringUtil::GetGlobalName(NumberFormat format)
{
    return GlobalNameOf(format);
}

QString StringUtil::GetUnitGlobalName(int id)
{
    return GlobalNameOf(id);
}

ErrorCode StringUtil::GetNumberFormatId(const QString& name, NumberFormat& format)
{
    if (name.isEmpty())
        return eEFailed;
    return UnitsUtilities::GetNumericFormat(ToTerminatedWide(name).data(), format);
}

ErrorCode StringUtil::GetUnitGroup(const QString& name, ndp::IDesignPropertyUnits::teGroup& group)
{
    if (name.isEmpty())
        return eEFailed;
    return UnitsUtilities::GetUnitGroup(ToTerminatedWide(name).data(), group);
}

ErrorCode StringUtil::GetUnitSymbol(const QString& name, UnitSymbol& symbol)
{
    if (name.isEmpty())
        return eEFailed;
    return UnitsUtilities::GetUnitSymbol(ToTerminatedWide(name).data(), symbol);
}

ErrorCode StringUtil::GetUnitType(const QString& name, ndp::IDesignPropertyUnits::teType& type)
{
    if (name.isEmpty())
        return eEFailed;
    return UnitsUtilities::GetUnitType(ToTerminatedWide(name).data(), type);
}

} // namespace norvel::platform::core::units
