// UnitsFormatterImp: construction, shared ownership and the number settings,
// with the number-token table kept in step with the digits, signs and
// separators.
#include "Formatter/UnitsFormatterImp.h"

#include "Common/NumberConventions.h"
#include "Formatter/WideText.h"
#include "NvStringUtil.h"
#include "Units/NvUnitsDisplayNames.h"

namespace norvel::platform::core::units {

namespace {

// The number tokens of settings. The number reader depends on this order
// only where two settings share a string: the later entry takes the string
// over.
void EnterNumberTokens(NumberTokenTable& tokens, const NumberSettings& number)
{
    // A digit's token is its own value, so k is both the index of the glyph and the kind entered
    // for it.
    for (int k = 0; k < 10; ++k)
        tokens.Enter(number.Digit(k), k);
    // Both letters are fixed here and belong to no setting, so no setter enters or replaces an
    // exponent letter as such.
    tokens.Enter(L"e", eNTExponent);
    tokens.Enter(L"E", eNTExponent);
    tokens.Enter(number.positiveSign, eNTPositiveSign);
    tokens.Enter(number.negativeSign, eNTNegativeSign);
    tokens.Enter(number.groupSeparator, eNTGroupSeparator);
    tokens.Enter(number.decimalSeparator, eNTDecimalSeparator);
    tokens.SetGroupSizes(number.groupSizes);
    // Settle closes the batch. Every method here that enters or removes tokens also ends with it,
    // while a change of group sizes alone goes without.
    tokens.Settle();
}

// Every formatter starts from the default settings, so their tokens are
// entered once for the process and each formatter takes a copy of its own.
const NumberTokenTable& DefaultNumberTokens()
{
    // Kept to the end of the process: formatters may be made during exit.
    static const NumberTokenTable* const tokens = [] {
        auto* defaults = new NumberTokenTable;
        // The tokens come from a freshly constructed NumberSettings, while the constructor copies
        // NumberSettings::Defaults() into m_number. The two must describe the same digits, signs
        // and separators, or a new formatter would read other strings than its settings name.
        EnterNumberTokens(*defaults, NumberSettings());
        return defaults;
    }();
    return *tokens;
}

} // namespace

UnitsFormatterImp::UnitsFormatterImp(const wchar_t* locale)
    // A copy of the defaults made once: building the digit glyphs anew was a
    // fifth of a second formatter's work.
    : m_number(NumberSettings::Defaults()),
      m_numberTokens(DefaultNumberTokens())
{
    // The locale given here selects display names and the symbol table's entry only. The number
    // settings keep their defaults until ApplyNumberConventions or a setter changes them.
    SetUpLocale(locale);
}

UnitsFormatterImp::~UnitsFormatterImp()
{
    ReleaseSymbolStrings();
    ReleaseLocale();
}

void UnitsFormatterImp::AddRef()
{
    // Relaxed order is enough: whoever adds a reference already holds one, so the count cannot
    // reach zero meanwhile, and no other data is published through it.
    m_refCount.fetch_add(1, std::memory_order_relaxed);
}

bool UnitsFormatterImp::Release()
{
    // fetch_sub returns the count before the subtraction, so 1 means that this was the last
    // reference. The acquire and release order makes the writes of threads that dropped theirs
    // earlier visible to the one that deletes the object.
    return m_refCount.fetch_sub(1, std::memory_order_acq_rel) == 1;
}

NumberFormat UnitsFormatterImp::GetNumericFormat() const
{
    return static_cast<NumberFormat>(m_number.format);
}

void UnitsFormatterImp::SetNumericFormat(int format)
{
    m_number.format = format;
}

int UnitsFormatterImp::GetNumberDecimalPrecision() const
{
    return m_number.precision;
}

ErrorCode UnitsFormatterImp::SetNumberDecimalPrecision(int precision)
{
    // Both ends are accepted, 0 and 99. A refused value leaves the old precision in place.
    if (precision < 0 || precision > 99)
        return eEFailed;
    m_number.precision = precision;
    return eEOk;
}

// The separator is passed as a reference to the field of m_number, so that the setting and its
// token change together. For example, let "." be the decimal and "," the group separator, to be
// swapped. Setting the decimal one to "," removes "." and turns the entry of "," into a decimal
// one. Setting the group one to "." then finds "," under another kind, leaves it alone and enters
// ".".
ErrorCode UnitsFormatterImp::SetSeparator(std::wstring& separator, int kind, const wchar_t* text)
{
    if (!text || !*text)
        return eEFailed;
    // Another setting may have taken the old string over since; its entry stays.
    if (!separator.empty() && m_numberTokens.Find(separator) == kind)
        m_numberTokens.Remove(separator);
    // The old text is the key of the old entry, so it may be overwritten only after the look-up
    // and removal above.
    separator = widetext::FromCaller(text);
    m_numberTokens.Enter(separator, kind);
    m_numberTokens.Settle();
    return eEOk;
}

void UnitsFormatterImp::SetSign(std::wstring& sign, int kind, const wchar_t* text)
{
    // Null leaves the sign as it is, without a report. An empty text is accepted, unlike for a
    // separator.
    if (!text)
        return;
    m_numberTokens.Remove(sign);
    sign = widetext::FromCaller(text);
    m_numberTokens.Enter(sign, kind);
    m_numberTokens.Settle();
}

void UnitsFormatterImp::GetNumberDecimalSeparator(wchar_t* buffer, unsigned int capacity) const
{
    widetext::CopyTruncated(m_number.decimalSeparator, buffer, capacity);
}

ErrorCode UnitsFormatterImp::SetNumberDecimalSeparator(const wchar_t* separator)
{
    return SetSeparator(m_number.decimalSeparator, eNTDecimalSeparator, separator);
}

void UnitsFormatterImp::GetNumberGroupSeparator(wchar_t* buffer, unsigned int capacity) const
{
    widetext::CopyTruncated(m_number.groupSeparator, buffer, capacity);
}

ErrorCode UnitsFormatterImp::SetNumberGroupSeparator(const wchar_t* separator)
{
    return SetSeparator(m_number.groupSeparator, eNTGroupSeparator, separator);
}

unsigned int UnitsFormatterImp::GetNumberGroupSizes(int* const sizes) const
{
    // Null asks for the count alone. The method takes no capacity, so a caller gets the count
    // first and then passes an array with room for that many.
    if (sizes) {
        for (std::size_t k = 0; k < m_number.groupSizes.size(); ++k)
            sizes[k] = m_number.groupSizes[k];
    }
    return static_cast<unsigned int>(m_number.groupSizes.size());
}

ErrorCode UnitsFormatterImp::SetNumberGroupSizes(const int* const sizes, int count)
{
    if (count < 1 || !sizes)
        return eEFailed;
    for (int k = 0; k < count; ++k) {
        // Only the last size may be 0: {3, 2} and {3, 0} pass, {0, 3} is refused. The loop checks
        // the whole list before anything is stored, so a refusal changes nothing.
        const int low = (k == count - 1) ? 0 : 1;
        if (sizes[k] < low || sizes[k] > 9)
            return eEFailed;
    }
    m_number.groupSizes.assign(sizes, sizes + count);
    // The token table holds group sizes of its own, which must follow those in m_number.
    m_numberTokens.SetGroupSizes(m_number.groupSizes);
    return eEOk;
}

void UnitsFormatterImp::GetPositiveSign(wchar_t* buffer, unsigned int capacity) const
{
    widetext::CopyTruncated(m_number.positiveSign, buffer, capacity);
}

void UnitsFormatterImp::SetPositiveSign(const wchar_t* sign)
{
    SetSign(m_number.positiveSign, eNTPositiveSign, sign);
}

void UnitsFormatterImp::GetNegativeSign(wchar_t* buffer, unsigned int capacity) const
{
    widetext::CopyTruncated(m_number.negativeSign, buffer, capacity);
}

void UnitsFormatterImp::SetNegativeSign(const wchar_t* sign)
{
    SetSign(m_number.negativeSign, eNTNegativeSign, sign);
}

bool UnitsFormatterImp::IncludePositiveSignInNumber() const
{
    return m_number.includePositiveSignInNumber;
}

void UnitsFormatterImp::SetIncludePositiveSignInNumber(bool include)
{
    m_number.includePositiveSignInNumber = include;
}

bool UnitsFormatterImp::IncludeNegativeSignInNumber() const
{
    return m_number.includeNegativeSignInNumber;
}

void UnitsFormatterImp::SetIncludeNegativeSignInNumber(bool include)
{
    m_number.includeNegativeSignInNumber = include;
}

bool UnitsFormatterImp::IncludePositiveSignInExponent() const
{
    return m_number.includePositiveSignInExponent;
}

void UnitsFormatterImp::SetIncludePositiveSignInExponent(bool include)
{
    m_number.includePositiveSignInExponent = include;
}

bool UnitsFormatterImp::IncludeNegativeSignInExponent() const
{
    return m_number.includeNegativeSignInExponent;
}

void UnitsFormatterImp::SetIncludeNegativeSignInExponent(bool include)
{
    m_number.includeNegativeSignInExponent = include;
}

bool UnitsFormatterImp::AllowTwoDigitExponent() const
{
    return m_allowTwoDigitExponent;
}

void UnitsFormatterImp::SetAllowTwoDigitExponent(bool allow)
{
    m_allowTwoDigitExponent = allow;
}

void UnitsFormatterImp::GetNativeDigits(wchar_t* const digits) const
{
    if (!digits)
        return;
    // Exactly ten elements are written and no terminator, so the caller's array needs room for ten
    // and is not a string by itself.
    for (int k = 0; k < 10; ++k)
        digits[k] = widetext::ToCallerChar(m_number.Digit(k));
}

ErrorCode UnitsFormatterImp::SetNativeDigits(const wchar_t* const digits)
{
    if (!digits)
        return eEFailed;
    // Compared as stored: two elements that are no code points both become
    // U+FFFD and would be one digit for the reader.
    // A terminator among the ten means the caller gave fewer: it would
    // become a digit, and reading on would leave the caller's text.
    std::wstring glyphs[10];
    for (int k = 0; k < 10; ++k) {
        if (digits[k] == 0)
            return eEFailed;
        widetext::AppendUnit(glyphs[k], digits[k]);
    }
    for (int i = 0; i < 10; ++i) {
        for (int j = i + 1; j < 10; ++j) {
            if (glyphs[i] == glyphs[j])
                return eEFailed;
        }
    }
    // The glyphs are stored only once all ten have passed, so a refused set leaves the old digits
    // and their tokens untouched.
    SetDigits(glyphs);
    return eEOk;
}

void UnitsFormatterImp::SetDigits(const std::wstring (&glyphs)[10])
{
    // All old digits leave the table before a new one enters. Were this done digit by digit, a new
    // glyph for 0 that equals the old glyph for 1 would be entered and then removed again in the
    // next round. The loop must also precede m_number.SetDigits, after which the old glyphs are no
    // longer known.
    for (int k = 0; k < 10; ++k)
        m_numberTokens.Remove(m_number.Digit(k));
    m_number.SetDigits(glyphs);
    for (int k = 0; k < 10; ++k)
        m_numberTokens.Enter(m_number.Digit(k), k);
    m_numberTokens.Settle();
}

ErrorCode UnitsFormatterImp::SetMinimumGroupingDigits(int digits)
{
    if (digits < 1 || digits > 9)
        return eEFailed;
    m_number.minimumGroupingDigits = digits;
    // The table is also told whether a locale's conventions have been applied, so the flag goes
    // along with each new minimum.
    m_numberTokens.SetMinimumGrouping(digits, m_conventionsApplied);
    return eEOk;
}

namespace {

std::wstring FromTable(const char16_t* text)
{
    // Units are copied one for one, so the result stays UTF-16 even where wchar_t is wider. Null
    // gives an empty string.
    std::wstring result;
    for (; text && *text; ++text)
        result.push_back(static_cast<wchar_t>(*text));
    return result;
}

} // namespace

ErrorCode UnitsFormatterImp::ApplyNumberConventions(const wchar_t* locale, bool nativeDigits)
{
    QString name = StringUtil::WcharToQString(locale);
    if (name.isEmpty() && m_displayNames)
        name = m_displayNames->GetRequestedLocale();
    // The look-up comes before any change, so a locale without conventions leaves the formatter as
    // it was.
    const locale::NumberConventions* conventions = locale::FindNumberConventions(name);
    if (!conventions)
        return eEFailed;

    const std::wstring decimal = FromTable(conventions->decimalSeparator);
    const std::wstring group = FromTable(conventions->groupSeparator);
    SetSeparator(m_number.decimalSeparator, eNTDecimalSeparator, decimal.c_str());
    SetSeparator(m_number.groupSeparator, eNTGroupSeparator, group.c_str());
    // A separator entered first may have been taken over by the second.
    m_numberTokens.Enter(m_number.decimalSeparator, eNTDecimalSeparator);
    // Equal sizes collapse into one entry: 3 and 3 give {3}, 3 and 2 give {3, 2}. A primary size
    // of 0 gives {0} whatever the secondary one is, so the list is never empty.
    if (conventions->primaryGroupSize == 0)
        m_number.groupSizes = {0};
    else if (conventions->secondaryGroupSize == conventions->primaryGroupSize)
        m_number.groupSizes = {conventions->primaryGroupSize};
    else
        m_number.groupSizes = {conventions->primaryGroupSize, conventions->secondaryGroupSize};
    m_numberTokens.SetGroupSizes(m_number.groupSizes);

    const std::wstring minus = FromTable(conventions->minusSign);
    // The locale's minus must be in the table before the hyphen is looked up. If it is the hyphen
    // itself, the look-up finds it and adds nothing. If it is another character, the hyphen
    // becomes a second spelling in the table, while m_number.negativeSign keeps the locale's. A
    // hyphen already entered for another setting keeps its meaning.
    SetSign(m_number.negativeSign, eNTNegativeSign, minus.c_str());
    // People type the ASCII hyphen for a minus whatever the locale writes.
    if (m_numberTokens.Find(L"-") < 0)
        m_numberTokens.Enter(L"-", eNTNegativeSign);

    // Without nativeDigits the digits in use stay, even ones set earlier by the host. With it, a
    // locale that has no digits of its own goes back to ASCII, where k = 7 gives "7".
    if (nativeDigits) {
        std::wstring glyphs[10];
        for (int k = 0; k < 10; ++k) {
            glyphs[k] = conventions->nativeDigits ? std::wstring(1, static_cast<wchar_t>(conventions->nativeDigits[k]))
                                                  : std::wstring(1, static_cast<wchar_t>(L'0' + k));
        }
        SetDigits(glyphs);
    }

    // The flag must be set before SetMinimumGrouping is called, which receives it. Nothing in this
    // file clears it, so a later SetMinimumGroupingDigits passes true as well.
    m_conventionsApplied = true;
    m_number.minimumGroupingDigits = conventions->minimumGroupingDigits;
    m_numberTokens.SetMinimumGrouping(m_number.minimumGroupingDigits, m_conventionsApplied);
    // The decimal separator and the hyphen were entered directly above, not through a setter that
    // settles, and SetDigits may not have run.
    m_numberTokens.Settle();
    return eEOk;
}

int UnitsFormatterImp::FormatNumber(double value, wchar_t* buffer, unsigned int capacity, unsigned int flags) const
{
    // Writing takes its settings from m_number and does not consult the token table, which is why
    // a setter that changed only one of the two would make the formatter write what it cannot read
    // back.
    return NumberFormatter::FormatNumber(m_number, value, buffer, capacity, flags);
}

int UnitsFormatterImp::FormatNumber(double value, wchar_t* buffer, unsigned int capacity, unsigned int flags,
                                    int decimals) const
{
    return NumberFormatter::FormatNumber(m_number, value, buffer, capacity, flags, decimals);
}

int UnitsFormatterImp::FormatFraction(double value, wchar_t* buffer, unsigned int capacity,
                                      unsigned int flags) const
{
    return NumberFormatter::FormatFraction(m_number, value, buffer, capacity, flags);
}

} // namespace norvel::platform::core::units
