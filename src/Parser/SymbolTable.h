// The process-wide symbol table: owns the built-in parse symbols (operators,
// separators, marks and letters) and, per locale, one symbol object for every
// unit symbol of the catalogue; keeps the one parse-text table that maps every
// registered text, of every locale built so far, to its parse symbol.
#pragma once

#include "Parser/TextTrie.h"

#include <QString>

#include <atomic>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace norvel::platform::core::units {

class ISymbol;
class IFormatSymbol;
class IParseSymbol;
class UnitsDisplayNames;

/// The symbol objects of one built locale, by group, type and variant index.
/// Owned by the symbol table; a pointer to it stays valid for the table's life.
class SymbolTableLocale
{
public:
    struct Slot
    {
        ISymbol* symbol = nullptr;
        IFormatSymbol* format = nullptr; // its format side, found once when built
    };

private:
    friend class SymbolTable;
    std::vector<std::vector<std::vector<Slot>>> m_symbols;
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

    /// Builds the symbols of localeName with the texts of names, once per
    /// process; later calls for the same name do nothing.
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

    /// Number of locales built so far.
    int LocaleCount() const;
    /// Whether a locale of exactly this name has been built.
    bool HasLocale(const QString& localeName) const;

    ~SymbolTable();
    SymbolTable(const SymbolTable&) = delete;
    SymbolTable& operator=(const SymbolTable&) = delete;

private:
    SymbolTable();

    using LocaleSymbols = std::vector<std::vector<std::vector<SymbolTableLocale::Slot>>>;

    void AddBuiltIn(IParseSymbol* symbol, std::initializer_list<char16_t> texts);
    void BuildLocale(LocaleSymbols& symbols, const UnitsDisplayNames& names);
    void EnterTexts(ISymbol* symbol, int id, bool ownText, bool alternates, const UnitsDisplayNames& names);
    static const SymbolTableLocale::Slot* FindBuilt(const LocaleSymbols& symbols, int id);
    const wchar_t* SymbolText(int id, const UnitsDisplayNames& names);

    using ParseTexts = TextTrie<IParseSymbol>;
    using SharedTexts = std::map<QString, std::vector<IParseSymbol*>>;

    // A built locale as readers find it without taking the lock.
    struct PublishedLocale
    {
        QString name;
        const SymbolTableLocale* locale;
        const PublishedLocale* next;
    };

    const SymbolTableLocale* FindPublished(const QString& localeName) const;
    void EnterText(const QString& text, IParseSymbol* symbol);
    void EnterText(const wchar_t* text, IParseSymbol* symbol);
    void NoteShared(const QString& text, IParseSymbol* symbol);

    // Formatters on several threads may build locales while others read.
    // Builds are serialised; readers take no lock. They see a locale only
    // once it is complete, and the parse texts as an immutable version that
    // a build replaces whole, so a reader never meets a half-made entry.
    // Recursive, so that a lookup made while building cannot deadlock.
    mutable std::recursive_mutex m_buildMutex;
    std::atomic<const PublishedLocale*> m_published{nullptr};
    std::atomic<const ParseTexts*> m_parseTexts{nullptr};
    std::atomic<const SharedTexts*> m_sharedTexts{nullptr};

    // Guarded by m_buildMutex.
    std::vector<IParseSymbol*> m_builtIns;                    // owned
    std::map<QString, SymbolTableLocale> m_locales;           // symbols owned
    std::vector<std::unique_ptr<PublishedLocale>> m_publishedNodes;
    // Every version of the parse texts stays alive for readers still in it;
    // the last is the current one. Values are not owned.
    std::vector<std::unique_ptr<ParseTexts>> m_parseTextVersions;
    // The same for the texts entered for more than one symbol.
    std::vector<std::unique_ptr<SharedTexts>> m_sharedTextVersions;
};

} // namespace norvel::platform::core::units
