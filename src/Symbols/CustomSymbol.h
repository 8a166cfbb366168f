// A host's symbol string applied to a table symbol (its base): literal
// texts with the base's numeric parts between them, written through the
// base's FormatPart and read back through the base's ParseParts.
#pragma once

#include "Symbols/IFormatSymbol.h"
#include "Symbols/IParseSymbol.h"

#include <string>
#include <vector>

namespace norvel::platform::core::units {

class CustomSymbol : public IParseSymbol, public IFormatSymbol {
public:
    /// texts: the literal texts in string order (before slot 0, between
    /// slots, and optionally one after the last slot); parts[k]: the base
    /// part written in slot k; layout: the base layout followed. The base is
    /// not owned and must outlive this object. An object that fails
    /// validation is empty (IsValid false) and refuses every operation.
    CustomSymbol(const IFormatSymbol* base, const std::vector<std::wstring>& texts,
                 const std::vector<int>& parts, int layout);

    /// A validated custom symbol (caller owns it), or null when the string
    /// does not fit the base.
    static CustomSymbol* Create(const IFormatSymbol* base, const std::vector<std::wstring>& texts,
                                const std::vector<int>& parts, int layout);
    /// CreateCustomSymbols of a base with the single layout 0, and the first
    /// step of one with more: out holds the layout-0 custom symbol alone
    /// (caller owns it); 1 when the string does not fit.
    static int CreateSingleLayout(const IFormatSymbol* base, std::vector<CustomSymbol*>& out,
                                  const std::vector<std::wstring>& texts, const std::vector<int>& parts);

    bool IsValid() const { return m_base != nullptr; }
    const IFormatSymbol* GetBase() const { return m_base; }
    int GetLayout() const { return m_layout; }
    const std::vector<int>& GetParts() const { return m_parts; }
    /// Also the key of this symbol in the formatter's custom parse table.
    const std::vector<std::wstring>& GetTexts() const { return m_texts; }

    int Format(double value, const DimensionTag& dimension, wchar_t* buffer,
               unsigned int capacity, UnitsFormatterImp& formatter) const override;
    int FormatPart(int part, double value, const DimensionTag& dimension, wchar_t* buffer,
                   unsigned int capacity, UnitsFormatterImp& formatter) const override;
    int ParseParts(TokenList& tokens, int layout) const override;
    /// -3 when invalid, -1 for another layout, else the base's answer.
    int GetLastPartIndex(int layout) const override;
    /// Always 3: a custom symbol is not customised again.
    int CreateCustomSymbols(std::vector<CustomSymbol*>& out,
                            const std::vector<std::wstring>& texts,
                            const std::vector<int>& parts) const override;
    const wchar_t* GetText() const override;

    /// The numbers read between the texts, followed by this token, become
    /// the base's result; this token is erased.
    int Parse(TokenList& tokens, TokenList::iterator& position, bool firstPass,
              const DimensionTag& tag) const override;

private:
    bool Validate() const;

    const IFormatSymbol* m_base;
    std::vector<std::wstring> m_texts;
    std::vector<int> m_parts;
    int m_layout;
};

} // namespace norvel::platform::core::units
