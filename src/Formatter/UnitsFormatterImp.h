// UnitsFormatterImp: the state and operations behind a UnitsFormatter handle:
// number settings and the number-token table, number formatting, locale and
// defaults, symbol strings with the custom parse table, value formatting,
// parsing and display names. Symbols and the parser reach it directly.
#pragma once

#include "NvCoreUnits.h"
#include "NvParseDiagnostics.h"
#include "Formatter/CustomParseTable.h"
#include "Formatter/NumberFormatter.h"
#include "Formatter/NumberTokenTable.h"

#include <atomic>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace norvel::platform::core::units {

class CustomSymbol;
class IFormatSymbol;
class ISymbol;
class SymbolTableLocale;
class UnitsDisplayNames;

/// A host's symbol string for one symbol identifier and the custom symbols
/// made from it; the entry owns the symbols.
struct SymbolStringEntry {
    std::wstring text;
    std::vector<CustomSymbol*> symbols;
};

class UnitsFormatterImp {
public:
    /// Kinds of symbol string.
    enum SymbolStringKind { eFormattingString = 0, eParsingString = 1 };

    /// locale: a locale name such as "en-US"; null or empty for the current one.
    explicit UnitsFormatterImp(const wchar_t* locale);
    ~UnitsFormatterImp();
    UnitsFormatterImp(const UnitsFormatterImp&) = delete;
    UnitsFormatterImp& operator=(const UnitsFormatterImp&) = delete;

    // Shared ownership by the exported handles: a new object has one reference.
    void AddRef();
    /// Drops one reference; true when it was the last (the caller deletes).
    bool Release();

    // --- number settings ------------------------------------------------
    NumberFormat GetNumericFormat() const;
    void SetNumericFormat(int format);
    int GetNumberDecimalPrecision() const;
    ErrorCode SetNumberDecimalPrecision(int precision);
    void GetNumberDecimalSeparator(wchar_t* buffer, unsigned int capacity) const;
    ErrorCode SetNumberDecimalSeparator(const wchar_t* separator);
    void GetNumberGroupSeparator(wchar_t* buffer, unsigned int capacity) const;
    ErrorCode SetNumberGroupSeparator(const wchar_t* separator);
    unsigned int GetNumberGroupSizes(int* const sizes) const;
    ErrorCode SetNumberGroupSizes(const int* const sizes, int count);
    void GetPositiveSign(wchar_t* buffer, unsigned int capacity) const;
    void SetPositiveSign(const wchar_t* sign);
    void GetNegativeSign(wchar_t* buffer, unsigned int capacity) const;
    void SetNegativeSign(const wchar_t* sign);
    bool IncludePositiveSignInNumber() const;
    void SetIncludePositiveSignInNumber(bool include);
    bool IncludeNegativeSignInNumber() const;
    void SetIncludeNegativeSignInNumber(bool include);
    bool IncludePositiveSignInExponent() const;
    void SetIncludePositiveSignInExponent(bool include);
    bool IncludeNegativeSignInExponent() const;
    void SetIncludeNegativeSignInExponent(bool include);
    bool AllowTwoDigitExponent() const;
    void SetAllowTwoDigitExponent(bool allow);
    void GetNativeDigits(wchar_t* const digits) const;
    ErrorCode SetNativeDigits(const wchar_t* const digits);
    int GetMinimumGroupingDigits() const { return m_number.minimumGroupingDigits; }
    ErrorCode SetMinimumGroupingDigits(int digits);
    ErrorCode ApplyNumberConventions(const wchar_t* locale, bool nativeDigits);

    // Read access for the parser and the symbols (UTF-16 text).
    const NumberSettings& GetNumberSettings() const { return m_number; }
    const std::wstring& GetPositiveSign() const { return m_number.positiveSign; }
    const std::wstring& GetNegativeSign() const { return m_number.negativeSign; }
    const std::wstring& GetNumberGroupSeparator() const { return m_number.groupSeparator; }
    const std::wstring& GetNumberDecimalSeparator() const { return m_number.decimalSeparator; }
    const NumberTokenTable& GetNumberTokenTable() const { return m_numberTokens; }
    const CustomParseTable& GetCustomParseTable() const { return m_customParse; }
    /// The formatter's display names; null only when they could not be built.
    UnitsDisplayNames* GetDisplayNames() const { return m_displayNames; }

    // --- number formatting ----------------------------------------------
    /// Characters written including the terminator, or -1. flags: FormatNumberFlags.
    int FormatNumber(double value, wchar_t* buffer, unsigned int capacity, unsigned int flags) const;
    /// The same with decimals in place of the formatter's precision, which
    /// stays as it is (a formatter that writes changes none of its state).
    int FormatNumber(double value, wchar_t* buffer, unsigned int capacity, unsigned int flags, int decimals) const;
    int FormatFraction(double value, wchar_t* buffer, unsigned int capacity, unsigned int flags) const;

    // --- locale and defaults --------------------------------------------
    const wchar_t* GetLocale() const;
    int GetDefaultUnit(int group) const;
    ErrorCode SetDefaultUnit(int unit);
    int GetDefaultSymbol(int unit) const;
    ErrorCode SetDefaultSymbol(int symbol);
    /// The symbol identifier that writes or reads a group, unit or symbol
    /// identifier through the defaults; unchecked.
    int ResolveSymbol(int id) const;
    /// The symbol table's object for a symbol identifier in this formatter's
    /// locale, or null.
    ISymbol* FindTableSymbol(int symbol) const;
    /// The format side of that object, or null (also for a parse-only symbol).
    IFormatSymbol* FindTableFormatSymbol(int symbol) const;

    // --- value formatting -----------------------------------------------
    ErrorCode Format(double value, int unit, wchar_t* buffer, unsigned int capacity, int symbol,
                     double* displayed);
    ErrorCode Format(double baseValue, const DimensionTag& tag, wchar_t* buffer, unsigned int capacity,
                     int id, double* displayed);

    // --- parsing (implemented with the parser) --------------------------
    /// Longest text Parse reads, in UTF-16 units. The parser's memory grows
    /// with the text (tens of bytes a character), and no quantity is
    /// written anywhere near this long; longer texts are refused unread.
    static constexpr std::size_t kMaxParseTextLength = 64 * 1024;
    ErrorCode Parse(const wchar_t* text, double& value, int unit) const;
    ErrorCode Parse(const wchar_t* text, double& baseValue, const DimensionTag& tag, int group) const;
    /// Parse, filling diagnostics (when not null) with why the text could
    /// not be read and where.
    ErrorCode Parse(const wchar_t* text, double& value, int unit, ParseDiagnostics* diagnostics) const;
    /// Reads one number starting at text: characters read, 0 when none, -1 for null.
    int ReadNumber(const wchar_t* text, double& value, int& flags) const;

    // --- symbol strings ---------------------------------------------------
    ErrorCode SetSymbolFormattingString(int symbol, const wchar_t* text);
    ErrorCode GetSymbolFormattingString(int symbol, wchar_t* buffer, unsigned int capacity) const;
    ErrorCode SetSymbolParsingString(int symbol, const wchar_t* text);
    ErrorCode GetSymbolParsingString(int symbol, wchar_t* buffer, unsigned int capacity) const;
    ErrorCode SetSymbolString(int symbol, const wchar_t* text, int kind);
    /// The entry of exactly symbol in the map of kind, or null.
    const SymbolStringEntry* FindSymbolString(int symbol, int kind) const;
    /// Splits a pattern into literal texts and placeholder numbers; 0 on
    /// success, 1 on a syntax error (texts and parts are then unspecified,
    /// and errorAt, when not null, receives the index of the character the
    /// error was found at, the pattern's length when it ended too soon).
    static int ParseSymbolString(const std::wstring& pattern, std::vector<std::wstring>& texts,
                                 std::vector<int>& parts, std::size_t* errorAt = nullptr);
    /// SetSymbolString, filling diagnostics (when not null) with where a
    /// pattern that could not be set is malformed.
    ErrorCode SetSymbolString(int symbol, const wchar_t* text, int kind, ParseDiagnostics* diagnostics);

    // --- display names ----------------------------------------------------
    ErrorCode GetDisplayName(int id, wchar_t* buffer, unsigned int capacity) const;
    ErrorCode GetDisplayNameLength(int id, unsigned int& length) const;
    int FindSymbolsByText(const wchar_t* text, int* ids, unsigned int capacity) const;
    ErrorCode GetNumberFormatDisplayName(NumberFormat format, wchar_t* buffer, unsigned int capacity) const;
    ErrorCode GetNumberFormatDisplayNameLength(NumberFormat format, unsigned int& length) const;

private:
    // Parse into unit and into base; readTag, when not null, receives the
    // dimension of a quantity that was read but is not the one asked for
    // (and otherwise is left alone).
    ErrorCode ParseInUnit(const wchar_t* text, double& value, int unit, std::optional<DimensionTag>* readTag) const;
    ErrorCode ParseToBase(const wchar_t* text, double& baseValue, const DimensionTag& tag, int group,
                          std::optional<DimensionTag>* readTag) const;
    // Why text, which did not read as tag, could not be read (UnitsFormatterDiagnostics.cpp).
    ParseDiagnostics Diagnose(const wchar_t* text, const DimensionTag& tag,
                              const std::optional<DimensionTag>& readTag) const;

    void SetUpLocale(const wchar_t* locale);
    void ReleaseLocale();
    void ReleaseSymbolStrings();
    ErrorCode SetSeparator(std::wstring& separator, int kind, const wchar_t* text);
    void SetSign(std::wstring& sign, int kind, const wchar_t* text);
    void SetDigits(const std::wstring (&glyphs)[10]);

    NumberSettings m_number;
    NumberTokenTable m_numberTokens;
    CustomParseTable m_customParse;
    std::map<int, SymbolStringEntry> m_formattingStrings;
    std::map<int, SymbolStringEntry> m_parsingStrings;
    std::map<int, int> m_defaultSymbols;
    std::map<int, int> m_defaultUnits;
    UnitsDisplayNames* m_displayNames = nullptr;
    // The symbol table's entry of this formatter's locale, looked up once.
    const SymbolTableLocale* m_tableLocale = nullptr;
    std::wstring m_locale;
    bool m_allowTwoDigitExponent = true;
    bool m_conventionsApplied = false;
    std::atomic<int> m_refCount{1};
};

} // namespace norvel::platform::core::units
