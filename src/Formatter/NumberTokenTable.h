// NumberTokenTable: the formatter's table from number-token strings (its
// digits, separators, signs and the exponent marks) to their kinds, searched
// by longest prefix. The number reader classifies typed characters with it.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace norvel::platform::core::units {

/// Kind of a number-token string: 0 to 9 are digit values.
enum NumberTokenKind {
    eNTGroupSeparator = 10,
    eNTDecimalSeparator = 11,
    eNTPositiveSign = 12,
    eNTNegativeSign = 13,
    eNTExponent = 14
};

class NumberTokenTable {
public:
    NumberTokenTable();
    ~NumberTokenTable();
    /// A table of the same entries and answers. The entries are shared with
    /// other until either table changes its own, which is the first time it
    /// gets a copy of them: a formatter made with the default entries does
    /// not copy them.
    NumberTokenTable(const NumberTokenTable& other);
    NumberTokenTable& operator=(const NumberTokenTable&) = delete;

    /// Enters key with kind, replacing the kind it had. The empty key is valid
    /// and matches everywhere with length 0.
    void Enter(const std::wstring& key, int kind);
    /// Removes key; false when it was not present.
    bool Remove(const std::wstring& key);
    /// Makes the quick answers for ASCII characters after Enter and Remove;
    /// until then look-ups take the longer way, with the same answers.
    void Settle();
    /// Kind of exactly key, or -1 when absent.
    int Find(const std::wstring& key) const;

    /// The digit group sizes, from the decimal point leftwards, that a group
    /// separator must stand before when a number is read (the formatter's).
    void SetGroupSizes(const std::vector<int>& sizes) { m_groupSizes = sizes; }
    const std::vector<int>& GroupSizes() const { return m_groupSizes; }
    /// Integer digits beyond the first group that a grouped number must
    /// have (the formatter's minimum grouping digits), unless short grouped
    /// numbers are accepted: then a number the formatter writes without
    /// separators may be typed with them too.
    void SetMinimumGrouping(int digits, bool acceptShorter)
    {
        m_minimumGrouping = digits;
        m_acceptShorterGrouped = acceptShorter;
    }
    int MinimumGrouping() const { return m_acceptShorterGrouped ? 1 : m_minimumGrouping; }
    /// Kind of the longest entry that text starts with, or -1 when none does
    /// (or text is null); length receives that entry's length in characters.
    int FindLongest(const wchar_t* text, int& length) const
    {
        // The number reader asks at every character it reads, and typed
        // numbers are mostly ASCII: those answers come from a table, here.
        if (text && *text > 0 && *text < 128 && m_settled) {
            const AsciiAnswer answer = m_ascii[*text];
            if (answer.kind != kAsk) {
                if (answer.kind == kNone)
                    return -1;
                length = answer.length;
                return answer.kind;
            }
        }
        return FindLongestEntry(text, length);
    }

    /// How the quick reading of a plain number sees a character, from the
    /// quick answers: a digit value (0 to 9), ePlainDecimal, ePlainMinus
    /// (a one-character entry of that kind by itself), ePlainEnd (the end
    /// of the text, or a character that no entry starts with) or ePlainOther
    /// (anything else, which only FindLongest can tell). Until the quick
    /// answers are made every character is ePlainOther.
    enum PlainClass : signed char { ePlainOther = -1, ePlainDecimal = 10, ePlainMinus = 11, ePlainEnd = 12 };
    int PlainClassOf(wchar_t c) const
    {
        if (c > 0 && c < 128)
            return m_plain[c];
        return c == 0 ? ePlainEnd : ePlainOther;
    }

    /// True when c is an ASCII character that no entry starts with, known
    /// from the quick answers: FindLongest answers -1, or the empty entry
    /// with length 0, for any text that starts with c.
    bool NoEntryStartsWith(wchar_t c) const
    {
        if (c <= 0 || c >= 128 || !m_settled)
            return false;
        const AsciiAnswer answer = m_ascii[c];
        return answer.kind == kNone || (answer.kind != kAsk && answer.length == 0);
    }

private:
    // For an ASCII character that no entry of two or more characters starts
    // with, the answer depends on that character alone: its one-character
    // entry, else the empty entry (length 0), else none. The table of those
    // answers is made again by Settle once the entries have changed.
    enum : signed char { kNone = -1, kAsk = -2 };
    struct AsciiAnswer {
        signed char kind = kAsk; // kNone, kAsk (the entries decide) or the kind
        signed char length = 0;
    };

    int FindLongestEntry(const wchar_t* text, int& length) const;
    void MakeAsciiAnswers();
    void Unsettle();

    struct Data;
    // The entries for a change: this table's own, copied first if shared.
    Data& OwnData();
    // Shared by copies until one changes its entries (OwnData); a table
    // is used by one thread at a time, and the entries a table shares are
    // only read.
    std::shared_ptr<Data> d;
    AsciiAnswer m_ascii[128];
    signed char m_plain[128];
    std::vector<int> m_groupSizes{3};
    int m_minimumGrouping = 1;
    bool m_acceptShorterGrouped = false;
    bool m_settled = false;
};

} // namespace norvel::platform::core::units
