// The process-wide symbol table. The built-in parse texts go in first and no
// entry is ever replaced, so a text keeps the first symbol that claimed it:
// built-ins before unit symbols, earlier locales before later ones.
#include "Parser/SymbolTable.h"

#include "CoreUnits/UnitIdLayout.h"
#include "NvCoreUnits.h"
#include "Parser/AngleSymbols.h"
#include "Parser/BearingSymbols.h"
#include "Parser/OperatorSymbols.h"
#include "Parser/SeparatorSymbols.h"
#include "Symbols/DegreePrimeDoublePrimeSymbol2.h"
#include "Symbols/GenericSymbol2.h"
#include "Symbols/IFormatSymbol.h"
#include "Symbols/IParseSymbol.h"
#include "Symbols/LinearSymbol2.h"
#include "Symbols/PrimeDoublePrimeSymbol2.h"
#include "Units/NvUnitsDisplayNames.h"

#include <QStringList>

#include <algorithm>

#include <algorithm>
#include <functional>

namespace norvel::platform::core::units {

namespace {

constexpr int kAttached = 1;

constexpr int kGroupDimensionless = 0x1000;
constexpr int kDimensionlessUnit = 0x1001;
constexpr int kDimensionlessBare = 0x101001;   // writes a bare number
constexpr int kDimensionlessText = 0x201001;
constexpr int kGroupLength = 0x2000;
constexpr int kGroupAngle = 0x8000;
constexpr int kGroupTemperature = 0x2A000;
constexpr int kGroupTemperatureRate = 0x2B000;
constexpr int kGroupTime = 0x2C000;

int GroupIndex(int id) { return GroupNumberOf(id) - 1; }
int TypeIndex(int id) { return IndexOf(id) - 1; }
int VariantIndex(int id) { return VariantOf(id) - 1; }

bool OneOf(int id, std::initializer_list<int> ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::vector<int> ReadList(int count, const std::function<int(int*)>& fill)
{
    std::vector<int> ids;
    if (count <= 0)
        return ids;
    ids.assign(static_cast<std::size_t>(count), 0);
    fill(ids.data());
    return ids;
}

struct MadeSymbol
{
    ISymbol* symbol = nullptr;
    bool ownText = true;
};

// The class that serves a catalogue symbol, by group and identifier.
MadeSymbol MakeSymbol(int id, const UnitsDisplayNames& names)
{
    const int unit = TypeOf(id);
    const QString text = names.GetUnitSymbolText(id);
    auto generic = [&](bool attached) {
        return MadeSymbol{new GenericSymbol2(text, unit, attached ? kAttached : 0), true};
    };

    switch (GroupOf(id)) {
    case kGroupLength:
        switch (id) {
        case 0x502016: return {new PrimeDoublePrimeSymbol2(text, id, true, false, false), false};
        case 0x602016: return {new PrimeDoublePrimeSymbol2(text, id, true, false, true), false};
        case 0x702016: return {new PrimeDoublePrimeSymbol2(text, id, true, true, false), false};
        case 0x802016: return {new PrimeDoublePrimeSymbol2(text, id, true, true, true), false};
        case 0x902016: return {new PrimeDoublePrimeSymbol2(text, id, false, true, false), false};
        case 0xA02016: return {new PrimeDoublePrimeSymbol2(text, id, false, true, true), false};
        default: break;
        }
        // The feet written with a prime and the inch written with a double
        // prime stand against the number.
        return generic(id == 0x402016 || (VariantIndex(id) == 2 && unit >= 0x2017 && unit <= 0x201C));
    case kGroupAngle:
        switch (id) {
        case 0x408002: return {new DegreePrimeDoublePrimeSymbol2(text, false, true), false};
        case 0x508002: return {new DegreePrimeDoublePrimeSymbol2(text, true, true), false};
        case 0x608002: return {new DegreePrimeDoublePrimeSymbol2(text, false, false), false};
        default: break;
        }
        return generic(OneOf(id, {0x208002, 0x308004, 0x308009, 0x408001, 0x508008}));
    case kGroupTemperature:
        if (unit == 0x2A002 || unit == 0x2A003) {
            const int variant = VariantIndex(id) + 1;
            if (variant >= 1 && variant <= 4) {
                const int interval = unit == 0x2A002 ? 0x2A001 : 0x2A004;
                const bool attached = variant == 2 || variant == 4;
                return {new LinearSymbol2(text, unit, interval, attached ? kAttached : 0), true};
            }
        }
        return generic(OneOf(id, {0x22A004, 0x32A004}));
    case kGroupTemperatureRate:
        return generic(OneOf(id, {0x22B001, 0x22B002}));
    case kGroupTime:
        if (id == 0x52C001)
            return {new PrimeDoublePrimeSymbol2(text, id, true, false, false), false};
        return generic(OneOf(id, {0x32C016, 0x42C001}));
    default:
        return generic(false);
    }
}

SymbolTableLocale::Slot MakeSlot(ISymbol* symbol)
{
    SymbolTableLocale::Slot slot;
    slot.symbol = symbol;
    slot.format = SymbolCast<IFormatSymbol>(symbol);
    return slot;
}

} // namespace

SymbolTable& SymbolTable::Instance()
{
    static SymbolTable table;
    return table;
}

namespace {

// The symbol table's step in the building of display names: the first names
// of a locale have that locale's symbols built.
void EnsureLocaleOfNames(const QString& locale, const UnitsDisplayNames& names)
{
    SymbolTable::Instance().EnsureLocale(locale, names);
}

// The built-in texts must be in place, and the building step registered,
// before any exported function runs.
[[maybe_unused]] const bool s_builtAtLoad =
    (SymbolTable::Instance(), UnitsDisplayNames::SetLocaleBuildStep(&EnsureLocaleOfNames), true);

} // namespace

SymbolTable::SymbolTable()
{
    m_parseTextVersions.emplace_back(new ParseTexts);
    m_sharedTextVersions.emplace_back(new SharedTexts);
    AddBuiltIn(new DivisionSymbol, {u'/'});
    AddBuiltIn(new SpaceSymbol, {u' '});
    AddBuiltIn(new MultiplicationSymbol, {u'\u00B7'});
    AddBuiltIn(new SquareSymbol, {u'\u00B2'});
    AddBuiltIn(new CubicSymbol, {u'\u00B3'});
    AddBuiltIn(new LeftParenthesisSymbol, {u'(', u'\uFF08'});
    AddBuiltIn(new RightParenthesisSymbol, {u')', u'\uFF09'});
    AddBuiltIn(new PrimeSymbol, {u'\u2032', u'\'', u'\u02B9', u'\u2019', u'\u02BC', u'\u2018'});
    AddBuiltIn(new DoublePrimeSymbol, {u'\u2033', u'"', u'\u02BA', u'\u201D', u'\u201C'});
    AddBuiltIn(new DashSymbol, {u'\u2010', u'\u2012', u'\u2013', u'\u2014', u'\u2015', u'-', u'\u2043'});
    AddBuiltIn(new CaretSymbol, {u'^'});
    AddBuiltIn(new DegreeSymbol, {u'\u00B0'});
    AddBuiltIn(new NorthSymbol, {u'N'});
    AddBuiltIn(new EastSymbol, {u'E'});
    AddBuiltIn(new SouthSymbol, {u'S'});
    AddBuiltIn(new WestSymbol, {u'W'});
    AddBuiltIn(new DSymbol, {u'd'});
    AddBuiltIn(new GSymbol, {u'g'});
    m_parseTexts.store(m_parseTextVersions.back().get(), std::memory_order_release);
    m_sharedTexts.store(m_sharedTextVersions.back().get(), std::memory_order_release);
}

SymbolTable::~SymbolTable()
{
    for (auto& locale : m_locales) {
        for (auto& group : locale.second.m_symbols) {
            for (auto& type : group) {
                for (auto& slot : type) {
                    delete slot.symbol;
                    slot = SymbolTableLocale::Slot();
                }
            }
        }
    }
    for (IParseSymbol* symbol : m_builtIns)
        delete symbol;
    m_published.store(nullptr);
    m_parseTexts.store(nullptr);
    m_sharedTexts.store(nullptr);
    m_publishedNodes.clear();
    m_locales.clear();
    m_parseTextVersions.clear();
    m_sharedTextVersions.clear();
    m_builtIns.clear();
}

void SymbolTable::AddBuiltIn(IParseSymbol* symbol, std::initializer_list<char16_t> texts)
{
    m_builtIns.push_back(symbol);
    for (char16_t c : texts) {
        EnterText(QString(QChar(c)), symbol);
    }
}

void SymbolTable::EnterText(const QString& text, IParseSymbol* symbol)
{
    if (m_parseTextVersions.back()->Insert(text, symbol, false, false) != 0)
        NoteShared(text, symbol);
}

void SymbolTable::EnterText(const wchar_t* text, IParseSymbol* symbol)
{
    // Keyed the way the table reads a caller's wide text.
    if (m_parseTextVersions.back()->Insert(text, symbol, false, false) != 0)
        NoteShared(QString::fromWCharArray(text), symbol);
}

void SymbolTable::NoteShared(const QString& text, IParseSymbol* symbol)
{
    // The first symbol keeps the text; the others are kept for a reading
    // that asks for another dimension.
    if (m_parseTextVersions.back()->Find(text) == symbol)
        return;
    std::vector<IParseSymbol*>& others = (*m_sharedTextVersions.back())[text];
    if (std::find(others.begin(), others.end(), symbol) == others.end())
        others.push_back(symbol);
}

std::vector<IParseSymbol*> SymbolTable::FindSharedSymbols(const wchar_t* text, int length) const
{
    const SharedTexts* shared = m_sharedTexts.load(std::memory_order_acquire);
    if (!shared || !text || length <= 0)
        return {};
    const auto it = shared->find(QString::fromWCharArray(text, length));
    return it == shared->end() ? std::vector<IParseSymbol*>() : it->second;
}

const SymbolTableLocale* SymbolTable::FindPublished(const QString& localeName) const
{
    for (const PublishedLocale* p = m_published.load(std::memory_order_acquire); p; p = p->next) {
        if (p->name == localeName)
            return p->locale;
    }
    return nullptr;
}

void SymbolTable::EnsureLocale(const QString& localeName, const UnitsDisplayNames& names)
{
    if (FindPublished(localeName))
        return;
    std::lock_guard<std::recursive_mutex> lock(m_buildMutex);
    if (m_locales.count(localeName))
        return;
    // Entered before building: the locale counts as built whatever follows.
    SymbolTableLocale& locale = m_locales[localeName];

    // The new texts go into a fresh version that starts as a copy of the
    // current one, so each text keeps the symbol that claimed it first.
    std::unique_ptr<ParseTexts> texts(new ParseTexts);
    texts->CopyFrom(*m_parseTextVersions.back());
    m_parseTextVersions.push_back(std::move(texts));
    m_sharedTextVersions.emplace_back(new SharedTexts(*m_sharedTextVersions.back()));

    BuildLocale(locale.m_symbols, names);

    m_parseTexts.store(m_parseTextVersions.back().get(), std::memory_order_release);
    m_sharedTexts.store(m_sharedTextVersions.back().get(), std::memory_order_release);
    m_publishedNodes.emplace_back(
        new PublishedLocale{localeName, &locale, m_published.load(std::memory_order_relaxed)});
    m_published.store(m_publishedNodes.back().get(), std::memory_order_release);
}

int SymbolTable::LocaleCount() const
{
    std::lock_guard<std::recursive_mutex> lock(m_buildMutex);
    return static_cast<int>(m_locales.size());
}

bool SymbolTable::HasLocale(const QString& localeName) const
{
    std::lock_guard<std::recursive_mutex> lock(m_buildMutex);
    return m_locales.count(localeName) != 0;
}

const SymbolTableLocale* SymbolTable::GetLocale(const UnitsDisplayNames& names)
{
    const QString& localeName = names.GetLocale();
    if (const SymbolTableLocale* locale = FindPublished(localeName))
        return locale;
    EnsureLocale(localeName, names);
    if (const SymbolTableLocale* locale = FindPublished(localeName))
        return locale;
    // Asked again while that locale is being built on this thread.
    std::lock_guard<std::recursive_mutex> lock(m_buildMutex);
    const auto it = m_locales.find(localeName);
    return it != m_locales.end() ? &it->second : nullptr;
}

void SymbolTable::BuildLocale(LocaleSymbols& symbols, const UnitsDisplayNames& names)
{
    const UnitsConfig* config = UnitsConfig::GetInstance();
    if (!config)
        return;

    const std::vector<int> groups =
        ReadList(config->GetUnitGroups(nullptr), [&](int* out) { return config->GetUnitGroups(out); });
    symbols.resize(groups.size());

    for (int group : groups) {
        const int g = GroupIndex(group);
        if (g < 0 || g >= static_cast<int>(symbols.size()))
            continue;
        const std::vector<int> types =
            ReadList(config->GetUnitTypes(group, nullptr), [&](int* out) { return config->GetUnitTypes(group, out); });
        auto& typeSlots = symbols[static_cast<std::size_t>(g)];
        typeSlots.resize(types.size());

        if (GroupOf(group) == kGroupDimensionless) {
            // Two fixed variants, not read from the catalogue: a bare number,
            // and the number with the dimensionless unit's text.
            const int t = TypeIndex(kDimensionlessUnit);
            if (t >= static_cast<int>(typeSlots.size()))
                continue;
            auto& variants = typeSlots[static_cast<std::size_t>(t)];
            variants.resize(2);
            const QString display = names.GetUnitSymbolText(kDimensionlessBare);
            ISymbol* bare = new GenericSymbolEx2(QString(), kDimensionlessUnit, kAttached, &display);
            variants[0] = MakeSlot(bare);
            ISymbol* withText =
                new GenericSymbol2(names.GetUnitSymbolText(kDimensionlessText), kDimensionlessUnit, 0);
            variants[1] = MakeSlot(withText);
            EnterTexts(withText, kDimensionlessText, true, false, names);
            continue;
        }

        for (int type : types) {
            const int t = TypeIndex(type);
            if (GroupOf(type) != GroupOf(group) || t < 0 || t >= static_cast<int>(typeSlots.size()))
                continue;
            const std::vector<int> ids =
                ReadList(config->GetUnitSymbols(type, nullptr), [&](int* out) { return config->GetUnitSymbols(type, out); });
            auto& variants = typeSlots[static_cast<std::size_t>(t)];
            variants.resize(ids.size());
            for (int id : ids) {
                const int v = VariantIndex(id);
                if (TypeOf(id) != TypeOf(type) || v < 0 || v >= static_cast<int>(variants.size())
                    || variants[static_cast<std::size_t>(v)].symbol)
                    continue;
                const MadeSymbol made = MakeSymbol(id, names);
                variants[static_cast<std::size_t>(v)] = MakeSlot(made.symbol);
                EnterTexts(made.symbol, id, made.ownText, true, names);
            }
        }
    }
}

void SymbolTable::EnterTexts(ISymbol* symbol, int id, bool ownText, bool alternates, const UnitsDisplayNames& names)
{
    IParseSymbol* parse = SymbolCast<IParseSymbol>(symbol);
    if (!parse)
        return;
    // An empty text would become the key that matches everywhere, turning
    // every unknown character into this unit; it is never entered.
    if (ownText) {
        const IFormatSymbol* format = SymbolCast<IFormatSymbol>(symbol);
        const wchar_t* text = format ? format->GetText() : nullptr;
        if (text && *text)
            EnterText(text, parse);
    }
    if (!alternates)
        return;
    const QStringList& spellings = UnitsDisplayNames::GetAlternateParseSymbols(names.GetLocale(), id);
    for (const QString& spelling : spellings) {
        if (!spelling.isEmpty())
            EnterText(spelling, parse);
    }
}

const SymbolTableLocale::Slot* SymbolTable::FindBuilt(const LocaleSymbols& symbols, int id)
{
    const int g = GroupIndex(id);
    const int t = TypeIndex(id);
    const int v = VariantIndex(id);
    if (g < 0 || g >= static_cast<int>(symbols.size()))
        return nullptr;
    const auto& types = symbols[static_cast<std::size_t>(g)];
    if (t < 0 || t >= static_cast<int>(types.size()))
        return nullptr;
    const auto& variants = types[static_cast<std::size_t>(t)];
    if (v < 0 || v >= static_cast<int>(variants.size()))
        return nullptr;
    return &variants[static_cast<std::size_t>(v)];
}

ISymbol* SymbolTable::GetSymbol(int id, const UnitsDisplayNames& names)
{
    return GetSymbol(id, GetLocale(names));
}

ISymbol* SymbolTable::GetSymbol(int id, const SymbolTableLocale* locale) const
{
    const SymbolTableLocale::Slot* slot = locale ? FindBuilt(locale->m_symbols, id) : nullptr;
    return slot ? slot->symbol : nullptr;
}

IFormatSymbol* SymbolTable::GetFormatSymbol(int id, const SymbolTableLocale* locale) const
{
    const SymbolTableLocale::Slot* slot = locale ? FindBuilt(locale->m_symbols, id) : nullptr;
    return slot ? slot->format : nullptr;
}

IParseSymbol* SymbolTable::FindParseSymbol(const wchar_t* text, int& length) const
{
    // Null only while the table is being destroyed at unload.
    const ParseTexts* texts = m_parseTexts.load(std::memory_order_acquire);
    return texts ? texts->FindLongest(text, &length) : nullptr;
}

IParseSymbol* SymbolTable::FindParseSymbol(const wchar_t* text, int maxLength, int& length) const
{
    // Null only while the table is being destroyed at unload.
    const ParseTexts* texts = m_parseTexts.load(std::memory_order_acquire);
    return texts ? texts->FindLongest(text, maxLength, &length) : nullptr;
}

bool SymbolTable::IsFrontOfParseText(const wchar_t* text, int length) const
{
    const ParseTexts* texts = m_parseTexts.load(std::memory_order_acquire);
    return texts && texts->IsFrontOfLongerKey(text, length);
}

const wchar_t* SymbolTable::SymbolText(int id, const UnitsDisplayNames& names)
{
    // A group has no text; a unit stands for its first symbol.
    if (GroupOf(id) != 0 && IndexOf(id) == 0 && VariantOf(id) == 0)
        return nullptr;
    if (IndexOf(id) != 0 && VariantOf(id) == 0)
        id = SymbolId(id, 1);
    const IFormatSymbol* format = SymbolCast<IFormatSymbol>(GetSymbol(id, names));
    return format ? format->GetText() : nullptr;
}

int SymbolTable::GetSymbolText(int id, wchar_t* buffer, unsigned int capacity, const UnitsDisplayNames& names)
{
    if (!buffer)
        return 1;
    const wchar_t* text = SymbolText(id, names);
    if (!text)
        return 1;
    const std::size_t length = std::char_traits<wchar_t>::length(text);
    if (capacity <= length)
        return 1;
    std::copy(text, text + length + 1, buffer);
    return 0;
}

int SymbolTable::GetSymbolTextLength(int id, unsigned int& length, const UnitsDisplayNames& names)
{
    const wchar_t* text = SymbolText(id, names);
    if (!text)
        return 1;
    const std::size_t size = std::char_traits<wchar_t>::length(text);
    length = size == 0 ? 0u : static_cast<unsigned int>(size + 1);
    return 0;
}

} // namespace norvel::platform::core::units
