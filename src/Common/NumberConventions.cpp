// The number conventions table and its look-up by locale name.
#include "Common/NumberConventions.h"

#include <cstdint>
#include <iterator>

namespace norvel::platform::core::locale {

namespace {

// The generated rows, read only while compiling: their texts are packed
// below into constant pools that the rows of the library refer to by
// offset. A table of some 1,200 pointers would be relocated, and its pages
// written, each time the library is loaded, by every process, whether it
// asks for a locale's conventions or not.
constexpr NumberConventions kGenerated[] = {
#include "Common/NumberConventionsTable.inc"
};
constexpr int kRows = int(std::size(kGenerated));

// Counts code units without the terminator, in a form the compiler can evaluate for both char and
// char16_t texts.
template <typename Char>
constexpr std::size_t LengthOf(const Char* text)
{
    std::size_t n = 0;
    while (text[n])
        ++n;
    return n;
}

// The sum is the exact size of the names pool, so it has to count what Append writes: each text
// plus one terminator.
constexpr std::size_t NameBytes()
{
    std::size_t n = 0;
    for (const NumberConventions& row : kGenerated)
        n += LengthOf(row.locale) + 1;
    return n;
}

constexpr std::size_t TextUnits()
{
    std::size_t n = 0;
    for (const NumberConventions& row : kGenerated) {
        // The 4 stands for the terminators of the four texts that every row must have. A null
        // among them would stop the build, as LengthOf reads through the pointer; only
        // nativeDigits may be null, and it then takes no space.
        n += LengthOf(row.decimalSeparator) + LengthOf(row.groupSeparator) + LengthOf(row.minusSign)
            + LengthOf(row.plusSign) + 4;
        if (row.nativeDigits)
            n += LengthOf(row.nativeDigits) + 1;
    }
    return n;
}

// All bits set, because 0 is a real offset, that of the first text in a pool.
constexpr std::uint32_t kNoText = ~std::uint32_t(0);

struct PackedRow {
    std::uint32_t locale; // offset in names
    std::uint32_t decimalSeparator; // offsets in texts, kNoText for none
    std::uint32_t groupSeparator;
    std::uint32_t minusSign;
    std::uint32_t plusSign;
    std::uint32_t nativeDigits;
    int primaryGroupSize;
    int secondaryGroupSize;
    int minimumGroupingDigits;
};

struct Packed {
    // The initialisers let Pack declare a Packed and fill it during constant evaluation.
    char names[NameBytes()] = {};
    char16_t texts[TextUnits()] = {};
    PackedRow rows[kRows] = {};
};

// Copies a text and its terminator to the end of the pool and returns where it starts. With used
// at 0, "." fills units 0 and 1 and returns 0; a following "," returns 2. Writing past the pool is
// an error in constant evaluation, so a size counted too small stops the build.
template <typename Char, std::size_t Size>
constexpr std::uint32_t Append(Char (&pool)[Size], std::size_t& used, const Char* text)
{
    if (!text)
        return kNoText;
    const std::size_t at = used;
    for (std::size_t k = 0; text[k]; ++k)
        pool[used++] = text[k];
    pool[used++] = 0;
    return std::uint32_t(at);
}

constexpr Packed Pack()
{
    Packed p;
    // Two counters, because names and texts go into separate pools.
    std::size_t names = 0;
    std::size_t texts = 0;
    for (int i = 0; i < kRows; ++i) {
        const NumberConventions& row = kGenerated[i];
        PackedRow& out = p.rows[i];
        out.locale = Append(p.names, names, row.locale);
        out.decimalSeparator = Append(p.texts, texts, row.decimalSeparator);
        out.groupSeparator = Append(p.texts, texts, row.groupSeparator);
        out.minusSign = Append(p.texts, texts, row.minusSign);
        out.plusSign = Append(p.texts, texts, row.plusSign);
        out.nativeDigits = Append(p.texts, texts, row.nativeDigits);
        out.primaryGroupSize = row.primaryGroupSize;
        out.secondaryGroupSize = row.secondaryGroupSize;
        out.minimumGroupingDigits = row.minimumGroupingDigits;
    }
    return p;
}

// Being constexpr, this is computed by the compiler, so the library holds offsets and characters
// rather than pointers to relocate.
constexpr Packed kPacked = Pack();

template <typename Char>
constexpr bool SameText(const Char* packed, const Char* generated)
{
    // Null equals only null, so absent digits cannot pass for an empty text.
    if (!packed || !generated)
        return !packed && !generated;
    std::size_t k = 0;
    for (; generated[k]; ++k)
        if (packed[k] != generated[k])
            return false;
    // The packed text must end where the generated one does, or a longer text with the same
    // beginning would match.
    return packed[k] == 0;
}

constexpr const char16_t* TextAt(std::uint32_t at)
{
    return at == kNoText ? nullptr : kPacked.texts + at;
}

constexpr bool PackedAsGenerated()
{
    for (int i = 0; i < kRows; ++i) {
        const NumberConventions& row = kGenerated[i];
        const PackedRow& p = kPacked.rows[i];
        if (!SameText(kPacked.names + p.locale, row.locale)
            || !SameText(TextAt(p.decimalSeparator), row.decimalSeparator)
            || !SameText(TextAt(p.groupSeparator), row.groupSeparator)
            || !SameText(TextAt(p.minusSign), row.minusSign) || !SameText(TextAt(p.plusSign), row.plusSign)
            || !SameText(TextAt(p.nativeDigits), row.nativeDigits)
            || p.primaryGroupSize != row.primaryGroupSize || p.secondaryGroupSize != row.secondaryGroupSize
            || p.minimumGroupingDigits != row.minimumGroupingDigits)
            return false;
    }
    return true;
}
static_assert(PackedAsGenerated(), "the packed rows give back every text and figure of the generated ones");

// The rows as callers read them, made when first asked for and never
// destroyed: their pointers lead into the constant pools.
struct Rows {
    NumberConventions rows[kRows];
};

Rows MakeRows()
{
    Rows r;
    for (int i = 0; i < kRows; ++i) {
        const PackedRow& p = kPacked.rows[i];
        // The values are matched to fields by position, so their order must follow the struct: the
        // three grouping figures stand before the signs.
        r.rows[i] = NumberConventions{kPacked.names + p.locale,  TextAt(p.decimalSeparator),
                                      TextAt(p.groupSeparator),  p.primaryGroupSize,
                                      p.secondaryGroupSize,      p.minimumGroupingDigits,
                                      TextAt(p.minusSign),       TextAt(p.plusSign),
                                      TextAt(p.nativeDigits)};
    }
    return r;
}

const NumberConventions* Entries()
{
    // The language runs this initialisation once even when several threads arrive together, and
    // the rows stay unchanged afterwards, so returned pointers remain valid.
    static const Rows rows = MakeRows();
    return rows.rows;
}

const NumberConventions* FindExact(const QString& name)
{
    const NumberConventions* const rows = Entries();
    for (int i = 0; i < kRows; ++i) {
        if (name.compare(QLatin1String(rows[i].locale), Qt::CaseInsensitive) == 0)
            return rows + i;
    }
    return nullptr;
}

} // namespace

// Tries the full name, then drops one part at a time from the end: "az_Latn_XX" is looked up as
// "az-Latn-XX", "az-Latn" and "az", and the first row found wins.
const NumberConventions* FindNumberConventions(const QString& locale)
{
    QString name = locale;
    name.replace(QLatin1Char('_'), QLatin1Char('-'));
    while (!name.isEmpty()) {
        if (const NumberConventions* row = FindExact(name))
            return row;
        const int dash = name.lastIndexOf(QLatin1Char('-'));
        // With no dash left the name becomes empty, which ends the loop.
        name.truncate(dash < 0 ? 0 : dash);
    }
    return nullptr;
}

const NumberConventions* NumberConventionsEntries()
{
    return Entries();
}

// Answers from a compile-time constant, so asking for the size does not build the rows.
int NumberConventionsSize()
{
    return kRows;
}

} // namespace norvel::platform::core::locale
