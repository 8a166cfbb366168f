// UnitsFormatter: the exported handle. Every member forwards to the shared
// UnitsFormatterImp; nothing thrown inside crosses this boundary.
#include "NvUnitsFormatter.h"

#include "Formatter/UnitsFormatterImp.h"

namespace norvel::platform::core::units {

namespace {

// A handle whose implementation could not be built answers with the fallback.
template <typename R, typename F>
R Call(UnitsFormatterImp* imp, R fallback, F&& f) noexcept
{
    // A null pointer means that building the implementation failed, for this handle or for the one
    // it was copied from or assigned from. R is deduced from the fallback alone, so the type of
    // the fallback a member passes is also the type that f's result is converted to.
    if (!imp)
        return fallback;
    // The function is noexcept, so an exception that got past this block would end the process.
    // The catch-all turns it into the same fallback as a null handle, and the caller cannot tell
    // the two apart.
    try {
        return f(*imp);
    } catch (...) {
        return fallback;
    }
}

// The counterpart of Call for members that return nothing. A missing implementation and a thrown
// exception both end silently, so a setter built on it gives the caller no sign that the setting
// was not taken, and a getter built on it writes nothing to the buffer when there is no
// implementation.
template <typename F>
void CallVoid(UnitsFormatterImp* imp, F&& f) noexcept
{
    if (!imp)
        return;
    try {
        f(*imp);
    } catch (...) {
    }
}

// A failed Format may have written part of its text: the caller gets an
// empty text instead, never a fragment without its terminator.
ErrorCode EmptyOnFailure(ErrorCode result, wchar_t* buffer, unsigned int capacity)
{
    // The capacity test comes before the write because a buffer of zero elements has no room even
    // for the terminator. A null buffer is passed over, and the error code goes back unchanged in
    // every case.
    if (result != eEOk && buffer && capacity > 0)
        buffer[0] = 0;
    return result;
}

// Taking a reference to an array of exactly seven ints lets the compiler refuse an array of
// another size, so the fixed indexes 0 to 6 need no check at run time. The entries keep the
// caller's order.
DimensionTag ToTag(const int (&tag)[7])
{
    return DimensionTag(tag[0], tag[1], tag[2], tag[3], tag[4], tag[5], tag[6]);
}

} // namespace

// Building the implementation may throw, for instance when memory runs out. The handle itself is
// still constructed, with a null m_imp, and from then on its members answer with their fallbacks.
UnitsFormatter::UnitsFormatter(const wchar_t* locale) : m_imp(nullptr)
{
    try {
        m_imp = new UnitsFormatterImp(locale);
    } catch (...) {
        m_imp = nullptr;
    }
}

// A copy shares the implementation instead of duplicating it, so a setting changed through one
// handle is seen through its copies too. The extra reference is given back by this handle's
// destructor or by its next assignment.
UnitsFormatter::UnitsFormatter(const UnitsFormatter& other) : m_imp(other.m_imp)
{
    if (m_imp)
        m_imp->AddRef();
}

UnitsFormatter& UnitsFormatter::operator=(const UnitsFormatter& other)
{
    // The new reference is taken before the old one is dropped, which keeps self-assignment
    // working. With a single handle the count goes from 1 to 2 and back to 1; in the opposite
    // order it would reach 0 and delete the object that m_imp is about to point to again.
    if (other.m_imp)
        other.m_imp->AddRef();
    if (m_imp && m_imp->Release())
        delete m_imp;
    m_imp = other.m_imp;
    return *this;
}

UnitsFormatter::~UnitsFormatter()
{
    // Release returns true when the last reference has gone, and only then is the implementation
    // deleted. Every handle that holds a pointer must therefore release it exactly once.
    if (m_imp && m_imp->Release())
        delete m_imp;
}

// Being const protects only the pointer held by the handle, not the object behind it, which is why
// const members can pass a non-const UnitsFormatterImp to their lambdas.
NumberFormat UnitsFormatter::GetNumericFormat() const
{
    return Call(m_imp, eNFNumber, [](UnitsFormatterImp& d) { return d.GetNumericFormat(); });
}

void UnitsFormatter::SetNumericFormat(NumberFormat format)
{
    CallVoid(m_imp, [=](UnitsFormatterImp& d) { d.SetNumericFormat(format); });
}

int UnitsFormatter::GetNumberDecimalPrecision() const
{
    return Call(m_imp, 2, [](UnitsFormatterImp& d) { return d.GetNumberDecimalPrecision(); });
}

ErrorCode UnitsFormatter::SetNumberDecimalPrecision(int precision)
{
    return Call(m_imp, eEFailed, [=](UnitsFormatterImp& d) { return d.SetNumberDecimalPrecision(precision); });
}

void UnitsFormatter::GetNumberDecimalSeparator(wchar_t* buffer, unsigned int capacity) const
{
    CallVoid(m_imp, [=](UnitsFormatterImp& d) { d.GetNumberDecimalSeparator(buffer, capacity); });
}

ErrorCode UnitsFormatter::SetNumberDecimalSeparator(const wchar_t* separator)
{
    return Call(m_imp, eEFailed, [=](UnitsFormatterImp& d) { return d.SetNumberDecimalSeparator(separator); });
}

void UnitsFormatter::GetNumberGroupSeparator(wchar_t* buffer, unsigned int capacity) const
{
    CallVoid(m_imp, [=](UnitsFormatterImp& d) { d.GetNumberGroupSeparator(buffer, capacity); });
}

ErrorCode UnitsFormatter::SetNumberGroupSeparator(const wchar_t* separator)
{
    return Call(m_imp, eEFailed, [=](UnitsFormatterImp& d) { return d.SetNumberGroupSeparator(separator); });
}

// The fallback is written 0u so that R becomes unsigned int, as the member returns. Without an
// implementation the answer is 0 and sizes is left unwritten.
unsigned int UnitsFormatter::GetNumberGroupSizes(int* const sizes) const
{
    return Call(m_imp, 0u, [=](UnitsFormatterImp& d) { return d.GetNumberGroupSizes(sizes); });
}

ErrorCode UnitsFormatter::SetNumberGroupSizes(const int* const sizes, int count)
{
    return Call(m_imp, eEFailed, [=](UnitsFormatterImp& d) { return d.SetNumberGroupSizes(sizes, count); });
}

void UnitsFormatter::GetPositiveSign(wchar_t* buffer, unsigned int capacity) const
{
    CallVoid(m_imp, [=](UnitsFormatterImp& d) { d.GetPositiveSign(buffer, capacity); });
}

void UnitsFormatter::SetPositiveSign(const wchar_t* sign)
{
    CallVoid(m_imp, [=](UnitsFormatterImp& d) { d.SetPositiveSign(sign); });
}

void UnitsFormatter::GetNegativeSign(wchar_t* buffer, unsigned int capacity) const
{
    CallVoid(m_imp, [=](UnitsFormatterImp& d) { d.GetNegativeSign(buffer, capacity); });
}

void UnitsFormatter::SetNegativeSign(const wchar_t* sign)
{
    CallVoid(m_imp, [=](UnitsFormatterImp& d) { d.SetNegativeSign(sign); });
}

bool UnitsFormatter::IncludePositiveSignInNumber() const
{
    return Call(m_imp, true, [](UnitsFormatterImp& d) { return d.IncludePositiveSignInNumber(); });
}

void UnitsFormatter::SetIncludePositiveSignInNumber(bool include)
{
    CallVoid(m_imp, [=](UnitsFormatterImp& d) { d.SetIncludePositiveSignInNumber(include); });
}

bool UnitsFormatter::IncludeNegativeSignInNumber() const
{
    return Call(m_imp, true, [](UnitsFormatterImp& d) { return d.IncludeNegativeSignInNumber(); });
}

void UnitsFormatter::SetIncludeNegativeSignInNumber(bool include)
{
    CallVoid(m_imp, [=](UnitsFormatterImp& d) { d.SetIncludeNegativeSignInNumber(include); });
}

// The fallback here is false, while the other three sign queries fall back to true.
bool UnitsFormatter::IncludePositiveSignInExponent() const
{
    return Call(m_imp, false, [](UnitsFormatterImp& d) { return d.IncludePositiveSignInExponent(); });
}

void UnitsFormatter::SetIncludePositiveSignInExponent(bool include)
{
    CallVoid(m_imp, [=](UnitsFormatterImp& d) { d.SetIncludePositiveSignInExponent(include); });
}

bool UnitsFormatter::IncludeNegativeSignInExponent() const
{
    return Call(m_imp, true, [](UnitsFormatterImp& d) { return d.IncludeNegativeSignInExponent(); });
}

void UnitsFormatter::SetIncludeNegativeSignInExponent(bool include)
{
    CallVoid(m_imp, [=](UnitsFormatterImp& d) { d.SetIncludeNegativeSignInExponent(include); });
}

bool UnitsFormatter::AllowTwoDigitExponent() const
{
    return Call(m_imp, true, [](UnitsFormatterImp& d) { return d.AllowTwoDigitExponent(); });
}

void UnitsFormatter::SetAllowTwoDigitExponent(bool allow)
{
    CallVoid(m_imp, [=](UnitsFormatterImp& d) { d.SetAllowTwoDigitExponent(allow); });
}

void UnitsFormatter::GetNativeDigits(wchar_t* const digits) const
{
    CallVoid(m_imp, [=](UnitsFormatterImp& d) { d.GetNativeDigits(digits); });
}

ErrorCode UnitsFormatter::SetNativeDigits(const wchar_t* const digits)
{
    return Call(m_imp, eEFailed, [=](UnitsFormatterImp& d) { return d.SetNativeDigits(digits); });
}

int UnitsFormatter::GetMinimumGroupingDigits() const
{
    return Call(m_imp, 1, [](UnitsFormatterImp& d) { return d.GetMinimumGroupingDigits(); });
}

ErrorCode UnitsFormatter::SetMinimumGroupingDigits(int digits)
{
    return Call(m_imp, eEFailed, [=](UnitsFormatterImp& d) { return d.SetMinimumGroupingDigits(digits); });
}

ErrorCode UnitsFormatter::ApplyNumberConventions(const wchar_t* locale, bool nativeDigits)
{
    return Call(m_imp, eEFailed, [=](UnitsFormatterImp& d) { return d.ApplyNumberConventions(locale, nativeDigits); });
}

const wchar_t* UnitsFormatter::GetLocale() const
{
    // Static storage keeps the fallback text valid after the return, so a handle without an
    // implementation gives an empty string and not a null pointer.
    static const wchar_t empty[] = L"";
    return Call(m_imp, static_cast<const wchar_t*>(empty), [](UnitsFormatterImp& d) { return d.GetLocale(); });
}

int UnitsFormatter::GetDefaultUnit(int group) const
{
    return Call(m_imp, 0, [=](UnitsFormatterImp& d) { return d.GetDefaultUnit(group); });
}

ErrorCode UnitsFormatter::SetDefaultUnit(int unit)
{
    return Call(m_imp, eEFailed, [=](UnitsFormatterImp& d) { return d.SetDefaultUnit(unit); });
}

int UnitsFormatter::GetDefaultSymbol(int unit) const
{
    return Call(m_imp, 0, [=](UnitsFormatterImp& d) { return d.GetDefaultSymbol(unit); });
}

ErrorCode UnitsFormatter::SetDefaultSymbol(int symbol)
{
    return Call(m_imp, eEFailed, [=](UnitsFormatterImp& d) { return d.SetDefaultSymbol(symbol); });
}

ErrorCode UnitsFormatter::Format(double value, int unit, wchar_t* buffer, unsigned int capacity, int symbol,
                                 double* displayed) const
{
    // EmptyOnFailure wraps the whole Call, so it also sees the fallback eEFailed. The buffer is
    // emptied alike for an error returned by the implementation, an exception halfway through the
    // text and a missing implementation. The value behind displayed is not reset.
    return EmptyOnFailure(Call(m_imp, eEFailed, [=](UnitsFormatterImp& d) {
        return d.Format(value, unit, buffer, capacity, symbol, displayed);
    }), buffer, capacity);
}

ErrorCode UnitsFormatter::Format(double baseValue, const int (&tag)[7], wchar_t* buffer, unsigned int capacity,
                                 int id, double* displayed) const
{
    const DimensionTag dim = ToTag(tag);
    // Capturing by reference is sound because Call runs the lambda before it returns, while dim
    // and the parameters are still alive.
    return EmptyOnFailure(Call(m_imp, eEFailed, [&](UnitsFormatterImp& d) {
        return d.Format(baseValue, dim, buffer, capacity, id, displayed);
    }), buffer, capacity);
}

ErrorCode UnitsFormatter::Parse(const wchar_t* text, double& value, int unit) const
{
    // The capture is by reference so that the result lands in the caller's own variable. The
    // fallback is eEParseFailed, where the setters use eEFailed.
    return Call(m_imp, eEParseFailed, [&](UnitsFormatterImp& d) { return d.Parse(text, value, unit); });
}

// The caller must set structSize before the call: at most that many bytes are written, and a null
// pointer or a size of 0 means no report. Without an implementation diagnostics stays untouched,
// so the return code has to be looked at first.
ErrorCode UnitsFormatter::Parse(const wchar_t* text, double& value, int unit, ParseDiagnostics* diagnostics) const
{
    return Call(m_imp, eEParseFailed, [&](UnitsFormatterImp& d) { return d.Parse(text, value, unit, diagnostics); });
}

ErrorCode UnitsFormatter::Parse(const wchar_t* text, double& baseValue, const int (&tag)[7], int group) const
{
    const DimensionTag dim = ToTag(tag);
    return Call(m_imp, eEParseFailed, [&](UnitsFormatterImp& d) { return d.Parse(text, baseValue, dim, group); });
}

ErrorCode UnitsFormatter::SetSymbolFormattingString(int symbol, const wchar_t* text)
{
    return Call(m_imp, eEFailed, [=](UnitsFormatterImp& d) { return d.SetSymbolFormattingString(symbol, text); });
}

ErrorCode UnitsFormatter::GetSymbolFormattingString(int symbol, wchar_t* buffer, unsigned int capacity) const
{
    return Call(m_imp, eEFailed, [=](UnitsFormatterImp& d) {
        return d.GetSymbolFormattingString(symbol, buffer, capacity);
    });
}

ErrorCode UnitsFormatter::SetSymbolFormattingString(int symbol, const wchar_t* text, ParseDiagnostics* diagnostics)
{
    // This overload and the parsing one below share SetSymbolString and differ only in the kind
    // they pass. When the text is refused, the report gives the place where the pattern breaks, or
    // covers the whole text if the pattern itself can be read.
    return Call(m_imp, eEFailed, [=](UnitsFormatterImp& d) {
        return d.SetSymbolString(symbol, text, UnitsFormatterImp::eFormattingString, diagnostics);
    });
}

ErrorCode UnitsFormatter::SetSymbolParsingString(int symbol, const wchar_t* text, ParseDiagnostics* diagnostics)
{
    return Call(m_imp, eEFailed, [=](UnitsFormatterImp& d) {
        return d.SetSymbolString(symbol, text, UnitsFormatterImp::eParsingString, diagnostics);
    });
}

ErrorCode UnitsFormatter::SetSymbolParsingString(int symbol, const wchar_t* text)
{
    return Call(m_imp, eEFailed, [=](UnitsFormatterImp& d) { return d.SetSymbolParsingString(symbol, text); });
}

ErrorCode UnitsFormatter::GetSymbolParsingString(int symbol, wchar_t* buffer, unsigned int capacity) const
{
    return Call(m_imp, eEFailed, [=](UnitsFormatterImp& d) {
        return d.GetSymbolParsingString(symbol, buffer, capacity);
    });
}

ErrorCode UnitsFormatter::GetDisplayName(int id, wchar_t* buffer, unsigned int capacity) const
{
    return Call(m_imp, eEFailed, [=](UnitsFormatterImp& d) { return d.GetDisplayName(id, buffer, capacity); });
}

ErrorCode UnitsFormatter::GetDisplayNameLength(int id, unsigned int& length) const
{
    // length is captured by reference because it is an output. It keeps its earlier value when
    // there is no implementation, so it means something only after eEOk.
    return Call(m_imp, eEFailed, [&](UnitsFormatterImp& d) { return d.GetDisplayNameLength(id, length); });
}

int UnitsFormatter::FindSymbolsByText(const wchar_t* text, int* ids, unsigned int capacity) const
{
    return Call(m_imp, 0, [=](UnitsFormatterImp& d) { return d.FindSymbolsByText(text, ids, capacity); });
}

ErrorCode UnitsFormatter::GetNumberFormatDisplayName(NumberFormat format, wchar_t* buffer,
                                                     unsigned int capacity) const
{
    return Call(m_imp, eEFailed, [=](UnitsFormatterImp& d) {
        return d.GetNumberFormatDisplayName(format, buffer, capacity);
    });
}

ErrorCode UnitsFormatter::GetNumberFormatDisplayNameLength(NumberFormat format, unsigned int& length) const
{
    return Call(m_imp, eEFailed, [&](UnitsFormatterImp& d) {
        return d.GetNumberFormatDisplayNameLength(format, length);
    });
}

} // namespace norvel::platform::core::units
