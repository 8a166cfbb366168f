// The process-wide symbol table: owns the built-in parse symbols (operators,
// separators, marks and letters) and, per locale, one symbol object for every
// unit symbol of the catalogue, each made when first used; keeps the parse
// texts that map every registered text, of every locale built so far, to its
// parse symbol, entered when a look-up first needs them.
#pragma once

#include "Parser/FlatTextTable.h"
#include "Parser/ParseIndex.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace norvel::platform::core::units {

class ISymbol;
class IFormatSymbol;
class IParseSymbol;
class UnitsDisplayNames;

/// One built locale: the texts it was built with and its symbol objects,
/// each made when it is first asked for. Owned by the symbol table; a
/// pointer to it stays valid for the life of the process.
class SymbolTableLocale
{
public:
    // Only the symbol table reads these; named here so that its helpers can.
    struct Plan;
    struct PlanGroup;
    struct GroupTexts;
    struct Slot
    {
        ISymbol* symbol = nullptr;
        IFormatSymbol* format = nullptr; // its format side, found once when made
        IParseSymbol* parse = nullptr;   // its parse side, the same
    };

private:
    friend class SymbolTable;
    QString m_name;
    int m_order = 0; // 0 for the first locale built, 1 for the next, ...
    const SymbolTableLocale* m_previous = nullptr; // built just before
    const Plan* m_plan = nullptr;
    // A lasting copy of the names that built the locale: a symbol made later
    // gets the text it would have had if it had been made then.
    std::unique_ptr<const UnitsDisplayNames> m_names;
    // The build-time index entry of the locale when its files are the ones
    // it was made from: its texts are read there instead of from the files.
    // Found once, at the first need (see SymbolTable::IndexEntryOf).
    mutable std::once_flag m_indexOnce;
    mutable std::atomic<bool> m_indexKnown{false};
    mutable const ParseIndexLocale* m_index = nullptr;
    // By group index, the index's texts, when it has them.
    mutable std::unique_ptr<ParseIndexTexts[]> m_indexTexts;
    // By group index: the cells of its positions, null until the first use
    // of one of its symbols; a cell is null until its symbol is made.
    std::unique_ptr<std::atomic<std::atomic<const Slot*>*>[]> m_cells;
    // By group index: the display texts of its positions, null until a
    // parse-text build or a text look-up first needs them (from the start
    // when they are the index's).
    std::unique_ptr<std::atomic<const ParseIndexTexts*>[]> m_texts;
};

class SymbolTable
{
public:
    /// The table of the process; made when the library is loaded.
    static SymbolTable& Instance();

    /// The symbol object of a unit symbol id in the locale of names (built
    /// first if needed), or null for an id outside the catalogue, a group or
    /// unit id, or a locale whose build found no catalogue.
    ISymbol* GetSymbol(int id, const UnitsDisplayNames& names);

    /// The built symbols of the locale of names (built first if needed), or
    /// null when names has no locale. A caller that looks up many symbols of
    /// one locale keeps this instead of naming the locale on every look-up.
    const SymbolTableLocale* GetLocale(const UnitsDisplayNames& names);
    /// The symbol object of id in locale (null for a null locale), as GetSymbol.
    ISymbol* GetSymbol(int id, const SymbolTableLocale* locale) const;
    /// The format side of that object, or null also for a parse-only symbol.
    IFormatSymbol* GetFormatSymbol(int id, const SymbolTableLocale* locale) const;

    /// Builds the locale localeName with the texts of names, once per
    /// process; later calls for the same name do nothing. Its symbols and
    /// parse texts are made from a copy of names when first needed, in the
    /// order of the builds.
    void EnsureLocale(const QString& localeName, const UnitsDisplayNames& names);

    /// The parse symbol of the longest registered text that text starts
    /// with, or null; length receives the text's length in elements.
    IParseSymbol* FindParseSymbol(const wchar_t* text, int& length) const;
    /// The same, looking at no more than maxLength elements of text.
    IParseSymbol* FindParseSymbol(const wchar_t* text, int maxLength, int& length) const;
    /// Whether the length elements of text are the front of a longer
    /// registered text, and so a text that may still be typed to its end.
    bool IsFrontOfParseText(const wchar_t* text, int length) const;
    /// The other symbols that the length elements of text name: a text
    /// entered for several units ("F" for the farad and the degree
    /// Fahrenheit) is found as its first unit, and these are the rest, in
    /// the order they were entered.
    std::vector<IParseSymbol*> FindSharedSymbols(const wchar_t* text, int length) const;

    /// Copies the display text of a symbol (a unit id stands for its first
    /// symbol) with its terminator. 1 for a null buffer, a group id, an
    /// unknown symbol, one without a text, or a capacity not above the
    /// text's length; 0 otherwise.
    int GetSymbolText(int id, wchar_t* buffer, unsigned int capacity, const UnitsDisplayNames& names);
    /// The capacity GetSymbolText needs (0 for an empty text); 1 when
    /// GetSymbolText would fail for other reasons than the buffer.
    int GetSymbolTextLength(int id, unsigned int& length, const UnitsDisplayNames& names);
    /// The same two in a locale already looked up (GetLocale), as a
    /// formatter keeps it: 1 also for a null locale.
    int GetSymbolText(int id, wchar_t* buffer, unsigned int capacity, const SymbolTableLocale* locale) const;
    int GetSymbolTextLength(int id, unsigned int& length, const SymbolTableLocale* locale) const;
    /// Every catalogue symbol whose display text in locale (as
    /// GetSymbolText gives it) is exactly text, in catalogue order, appended
    /// to ids; nothing for a null locale or an empty text.
    void FindSymbolsWithText(std::u16string_view text, const SymbolTableLocale* locale, std::vector<int>& ids) const;

    /// What the first build of a process makes of the locale of names from
    /// its files (its first parse layer, built-in texts included, and its
    /// symbols' display texts), without adding the locale: the entry that
    /// the build-time index holds for it. False when there is no catalogue.
    bool MakeIndexEntry(const UnitsDisplayNames& names, ParseIndexMade& made);
    /// Whether the locale of this name was built with its index entry.
    bool LocaleUsesIndex(const QString& localeName) const;

    /// Number of locales built so far.
    int LocaleCount() const;
    /// Whether a locale of exactly this name has been built.
    bool HasLocale(const QString& localeName) const;

    SymbolTable(const SymbolTable&) = delete;
    SymbolTable& operator=(const SymbolTable&) = delete;

private:
    SymbolTable();
    // The table lives until the process ends and is never destroyed: exit
    // has nothing to tear down, and everything it holds stays reachable.
    ~SymbolTable() = default;

    using Slot = SymbolTableLocale::Slot;
    using Plan = SymbolTableLocale::Plan;

    // A symbol that claims a parse text: a built-in one (group < 0, position
    // its index in m_builtIns) or a catalogue symbol of the layer's locale
    // by group index and position, looked up (and made if need be) when a
    // look-up finds it.
    using Claimant = ParseClaimant;
    // One text a locale's build enters: size code units of the build's
    // pool from offset.
    struct TextClaim
    {
        std::uint32_t offset = 0;
        std::uint32_t size = 0;
        Claimant claimant;
    };
    using SharedTexts = std::map<QString, std::vector<Claimant>>;

    // The parse texts of one locale (the first layer also holds the built-in
    // texts), immutable once published. A text is in a layer only when no
    // earlier layer has it, so the first layer that has a text holds the
    // symbol that claimed it first.
    struct ParseLayer
    {
        const SymbolTableLocale* locale = nullptr; // null for the built-in layer
        FlatTextTable texts;                       // values index claimants
        const Claimant* claimants = nullptr;       // the first claimant of each text of texts
        std::vector<Claimant> ownClaimants;        // where claimants are, unless in the index
        // By claimant: its symbol once a look-up has found it (null before).
        std::unique_ptr<std::atomic<IParseSymbol*>[]> symbols;
        SharedTexts shared; // the other symbols of texts claimed before, by this layer's locale
        // The index entry whose layer this is, read in place: its shared
        // lists stand for shared.
        const ParseIndexLocale* index = nullptr;
        std::atomic<const ParseLayer*> next{nullptr};
    };

    void AddBuiltIn(IParseSymbol* symbol, std::initializer_list<char16_t> texts);
    void ClaimBuiltInTexts(std::u16string& pool, std::vector<TextClaim>& claims) const;
    const Plan* PlanOfCatalogue();
    const SymbolTableLocale* FindPublished(const QString& localeName) const;
    const Slot* SlotAt(const SymbolTableLocale& locale, int g, const SymbolTableLocale::PlanGroup& group,
                       int position) const;
    const Slot* FindSlot(int id, const SymbolTableLocale* locale) const;
    // The index entry of locale when its files are the index's, else null.
    const ParseIndexLocale* IndexEntryOf(const SymbolTableLocale& locale) const;
    const ParseIndexTexts& TextsOf(const SymbolTableLocale& locale, int g,
                                   const SymbolTableLocale::PlanGroup& group) const;
    // Where a symbol's display text is kept: its object's own text, or when
    // the object is not made yet, the text it would be made with in its
    // group's pool (the object is not made for it).
    struct TextOfSymbol
    {
        const wchar_t* own = nullptr; // the object's, to its terminator
        std::u16string_view pooled;   // when own is null
    };
    // Finds it without copying it. False for a null locale, a group, an
    // unknown symbol or one without a text.
    bool SymbolText(int id, const SymbolTableLocale* locale, TextOfSymbol& out) const;

    // The first parse layer once the texts of every locale built so far
    // are in the layers.
    const ParseLayer* ParseLayers() const;
    // The slow part of ParseLayers: enters the texts of the locales built
    // since the last look-up, under the texts mutex.
    void EnterPendingTexts(const SymbolTableLocale* newest) const;
    // Adds the texts of locale to pool and claims, in the order a build
    // enters them.
    void ClaimLocaleTexts(const SymbolTableLocale& locale, std::u16string& pool, std::vector<TextClaim>& claims) const;
    // Makes layer of claims, in their order, after the layers from earlier
    // on (null: no layer before it): the first claimant of a text keeps it,
    // the others join its shared list.
    static void BuildLayer(ParseLayer& layer, const ParseLayer* earlier, std::u16string pool,
                           const std::vector<TextClaim>& claims);
    // Makes layer the index's first layer of index, read where it is.
    static void ViewLayer(ParseLayer& layer, const ParseIndexLocale& index);
    // Allocates the claimants' symbol cells of a layer, each null.
    static void MakeSymbolCells(ParseLayer& layer, std::size_t count);
    // The symbol of a claimant of layer.
    IParseSymbol* SymbolOf(const ParseLayer& layer, const Claimant& claimant) const;
    // The symbol of a value of the texts of a layer (null: no layer).
    IParseSymbol* SymbolOfText(const void* layer, std::uint32_t value) const;
    // Its first look-up, kept apart so that the usual one stays small.
    IParseSymbol* FirstSymbolOfText(const ParseLayer& layer, std::uint32_t value) const;

    // Readers take no lock. What they can reach is never changed or freed
    // once published (with release, read with acquire):
    // - a locale, published whole at the head of the list of built locales;
    // - a symbol, made on first use outside any lock and published with a
    //   compare-and-swap into its cell; a thread that loses the race deletes
    //   its own copy, which no one else has seen (the same for a group's
    //   part of the plan and a locale's cells of a group);
    // - the parse layers, built under m_textsMutex at the first look-up
    //   after a locale was added and appended to the list of layers. The
    //   first locale's layer replaces the built-in layer as the head; that
    //   one is kept, so a reader still in it finds what it found before.
    //   A layer's texts lead to claimants; the symbol of one is found (and
    //   made if need be) as above at its first look-up and kept in the
    //   layer's atomic cell, where every thread stores the same pointer.
    // Nothing is freed, not even at exit: at most one built-in layer and
    // one locale per locale name are ever superseded or added.
    mutable std::recursive_mutex m_buildMutex; // serialises locale builds
    mutable std::mutex m_textsMutex;           // serialises the entering of parse texts
    std::atomic<const SymbolTableLocale*> m_newest{nullptr};
    std::atomic<const Plan*> m_plan{nullptr};          // built with the first locale
    mutable std::atomic<const ParseLayer*> m_firstLayer{nullptr};
    mutable std::atomic<int> m_localesWithTexts{0};    // locales whose texts are in the layers
    mutable ParseLayer* m_lastLayer = nullptr;         // guarded by m_textsMutex
    const ParseLayer* m_builtInLayer = nullptr;        // the first head, kept for readers still in it
    std::vector<IParseSymbol*> m_builtIns;             // owned, filled at load
    std::vector<std::pair<char16_t, int>> m_builtInTexts; // each text and its symbol's index, in order
};

} // namespace norvel::platform::core::units
