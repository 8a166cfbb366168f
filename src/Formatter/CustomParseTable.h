// CustomParseTable: the formatter's table from the literal texts of its
// custom symbols to those symbols, walked level by level by the parser.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace norvel::platform::core::units {

class CustomSymbol;

/// One level of the table: the symbol whose text sequence ends here (or
/// null) and the texts that lead on to the next levels.
class CustomParseLevel {
public:
    CustomParseLevel();
    ~CustomParseLevel();
    CustomParseLevel(const CustomParseLevel&) = delete;
    CustomParseLevel& operator=(const CustomParseLevel&) = delete;

    /// The symbol whose sequence ends at this level; not owned; may be null.
    CustomSymbol* Symbol() const { return m_symbol; }
    /// The level reached through the longest text that text starts with,
    /// or null; length receives that text's length. The empty text, when
    /// entered, matches with length 0.
    const CustomParseLevel* FindLongest(const wchar_t* text, int& length) const;
    /// The level reached through exactly text, or null.
    const CustomParseLevel* Find(const std::wstring& text) const;

private:
    friend class CustomParseTable;
    CustomParseLevel* FindOrCreate(const std::wstring& text);
    bool IsEmpty() const;
    void Prune(const std::wstring& text);

    CustomSymbol* m_symbol = nullptr;
    struct Data;
    std::unique_ptr<Data> d;
};

/// Refers to its symbols without owning them; refuses a sequence that is
/// already present.
class CustomParseTable {
public:
    CustomParseTable();
    ~CustomParseTable();
    CustomParseTable(const CustomParseTable&) = delete;
    CustomParseTable& operator=(const CustomParseTable&) = delete;

    const CustomParseLevel& Root() const { return m_root; }
    /// True while no sequence is entered: then nothing can be read through it.
    bool IsEmpty() const { return m_root.IsEmpty(); }
    /// 0 when symbol was entered under texts; 1 when texts is empty, symbol
    /// null, or the sequence already holds a symbol (nothing changes then).
    int Insert(const std::vector<std::wstring>& texts, CustomSymbol* symbol);
    /// 0 when the sequence held a symbol and no longer does; 1 otherwise.
    int Remove(const std::vector<std::wstring>& texts);
    /// The symbol of exactly the sequence, or null.
    CustomSymbol* Find(const std::vector<std::wstring>& texts) const;

private:
    CustomParseLevel m_root;
};

} // namespace norvel::platform::core::units
