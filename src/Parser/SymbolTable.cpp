// The process-wide symbol table. The built-in parse texts go in first and no
// entry is ever replaced, so a text keeps the first symbol that claimed it:
// built-ins before unit symbols, earlier locales before later ones. A
// locale's build only records it; its symbols are made when first asked
// for, and its parse texts entered at the first look-up after the build,
// in the order the build would have entered them.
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

} // namespace

// Where each symbol of the catalogue goes, the same for every locale: a
// position for each (group, type, variant) index that the catalogue's
// lists give, and the order in which a build meets them.
struct SymbolTableLocale::Plan
{
    enum Kind : unsigned char { kNone, kCatalogue, kDimensionlessBare, kDimensionlessText };
    struct Entry
    {
        int id = 0;
        Kind kind = kNone;
    };
    struct Range
    {
        int first = 0;
        int count = 0;
    };

    std::vector<Range> groups;   // by group index: its types' places in types
    std::vector<Range> types;    // its variants' positions in entries
    std::vector<Entry> entries;  // by position
    std::vector<int> buildOrder; // positions of the symbols a build makes, in its order

    // The position of id, or -1 outside the lists.
    int PositionOf(int id) const
    {
        const int g = GroupIndex(id);
        if (g < 0 || g >= static_cast<int>(groups.size()))
            return -1;
        const Range group = groups[static_cast<std::size_t>(g)];
        const int t = TypeIndex(id);
        if (t < 0 || t >= group.count)
            return -1;
        const Range type = types[static_cast<std::size_t>(group.first + t)];
        const int v = VariantIndex(id);
        if (v < 0 || v >= type.count)
            return -1;
        return type.first + v;
    }
};

namespace {

using Plan = SymbolTableLocale::Plan;

// The catalogue's lists walked as a build walks them: the places are
// sized by the lists, an id that does not fit its list or repeats is
// skipped, and the dimensionless unit gets its two fixed variants.
std::unique_ptr<Plan> MakePlan(const UnitsConfig& config)
{
    auto plan = std::make_unique<Plan>();
    std::vector<int> groups;
    std::vector<int> types;
    std::vector<int> ids;
    const auto read = [](std::vector<int>& list, int count, const auto& fill) {
        list.assign(static_cast<std::size_t>(std::max(count, 0)), 0);
        if (count > 0)
            fill(list.data());
    };

    // Room for a catalogue of today's size, so that the lists rarely grow.
    constexpr std::size_t kTypesExpected = 1024;
    constexpr std::size_t kSymbolsExpected = 2048;
    plan->types.reserve(kTypesExpected);
    plan->entries.reserve(kSymbolsExpected);
    plan->buildOrder.reserve(kSymbolsExpected);

    read(groups, config.GetUnitGroups(nullptr), [&](int* out) { config.GetUnitGroups(out); });
    plan->groups.resize(groups.size());
    for (int group : groups) {
        const int g = GroupIndex(group);
        if (g < 0 || g >= static_cast<int>(plan->groups.size()) || plan->groups[static_cast<std::size_t>(g)].count)
            continue;
        read(types, config.GetUnitTypes(group, nullptr), [&](int* out) { config.GetUnitTypes(group, out); });
        const Plan::Range typeRange{static_cast<int>(plan->types.size()), static_cast<int>(types.size())};
        plan->groups[static_cast<std::size_t>(g)] = typeRange;
        plan->types.resize(plan->types.size() + types.size());
        const auto addVariants = [&](int t, std::size_t count) {
            const int first = static_cast<int>(plan->entries.size());
            plan->types[static_cast<std::size_t>(typeRange.first + t)] = {first, static_cast<int>(count)};
            plan->entries.resize(plan->entries.size() + count);
            return first;
        };

        if (GroupOf(group) == kGroupDimensionless) {
            // Two fixed variants, not read from the catalogue: a bare number,
            // and the number with the dimensionless unit's text.
            const int t = TypeIndex(kDimensionlessUnit);
            if (t >= typeRange.count)
                continue;
            const int first = addVariants(t, 2);
            plan->entries[static_cast<std::size_t>(first)] = {kDimensionlessBare, Plan::kDimensionlessBare};
            plan->entries[static_cast<std::size_t>(first) + 1] = {kDimensionlessText, Plan::kDimensionlessText};
            plan->buildOrder.push_back(first);
            plan->buildOrder.push_back(first + 1);
            continue;
        }

        for (int type : types) {
            const int t = TypeIndex(type);
            if (GroupOf(type) != GroupOf(group) || t < 0 || t >= typeRange.count
                || plan->types[static_cast<std::size_t>(typeRange.first + t)].count)
                continue;
            read(ids, config.GetUnitSymbols(type, nullptr), [&](int* out) { config.GetUnitSymbols(type, out); });
            const int first = addVariants(t, ids.size());
            for (int id : ids) {
                const int v = VariantIndex(id);
                if (TypeOf(id) != TypeOf(type) || v < 0 || v >= static_cast<int>(ids.size()))
                    continue;
                Plan::Entry& entry = plan->entries[static_cast<std::size_t>(first + v)];
                if (entry.kind != Plan::kNone)
                    continue;
                entry = {id, Plan::kCatalogue};
                plan->buildOrder.push_back(first + v);
            }
        }
    }
    return plan;
}

// A locale built when there was no catalogue stays empty.
const Plan& EmptyPlan()
{
    static const Plan* const empty = new Plan;
    return *empty;
}

// The symbol of one position, with its texts from names.
std::unique_ptr<SymbolTableLocale::Slot> MakeSlot(const Plan::Entry& entry, const UnitsDisplayNames& names)
{
    auto slot = std::make_unique<SymbolTableLocale::Slot>();
    switch (entry.kind) {
    case Plan::kDimensionlessBare: {
        // A bare number, named by the dimensionless unit's text.
        const QString display = names.GetUnitSymbolText(kDimensionlessBare);
        slot->symbol = new GenericSymbolEx2(QString(), kDimensionlessUnit, kAttached, &display);
        break;
    }
    case Plan::kDimensionlessText:
        slot->symbol = new GenericSymbol2(names.GetUnitSymbolText(kDimensionlessText), kDimensionlessUnit, 0);
        slot->ownText = true;
        break;
    case Plan::kCatalogue: {
        const MadeSymbol made = MakeSymbol(entry.id, names);
        slot->symbol = made.symbol;
        slot->ownText = made.ownText;
        break;
    }
    case Plan::kNone:
        return nullptr;
    }
    slot->format = SymbolCast<IFormatSymbol>(slot->symbol);
    return slot;
}

} // namespace

SymbolTable& SymbolTable::Instance()
{
    // Made once and kept to the end of the process, with all it owns.
    static SymbolTable* const table = new SymbolTable;
    return *table;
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
    m_lastLayer = new ParseLayer;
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
    m_builtInLayer = m_lastLayer;
    m_firstLayer.store(m_lastLayer, std::memory_order_release);
}

void SymbolTable::AddBuiltIn(IParseSymbol* symbol, std::initializer_list<char16_t> texts)
{
    m_builtIns.push_back(symbol);
    for (char16_t c : texts) {
        const std::u16string key(1, c);
        EnterText(*m_lastLayer, nullptr, key, [c] { return QString(QChar(c)); }, symbol);
    }
}

const SymbolTable::Plan* SymbolTable::PlanOfCatalogue()
{
    if (const Plan* plan = m_plan.load(std::memory_order_acquire))
        return plan;
    const UnitsConfig* config = UnitsConfig::GetInstance();
    if (!config)
        return &EmptyPlan();
    // Called with m_buildMutex held: made once.
    const Plan* plan = MakePlan(*config).release();
    m_plan.store(plan, std::memory_order_release);
    return plan;
}

const SymbolTableLocale* SymbolTable::FindPublished(const QString& localeName) const
{
    for (const SymbolTableLocale* p = m_newest.load(std::memory_order_acquire); p; p = p->m_previous) {
        if (p->m_name == localeName)
            return p;
    }
    return nullptr;
}

void SymbolTable::EnsureLocale(const QString& localeName, const UnitsDisplayNames& names)
{
    if (FindPublished(localeName))
        return;
    std::lock_guard<std::recursive_mutex> lock(m_buildMutex);
    if (FindPublished(localeName))
        return;
    const Plan* plan = PlanOfCatalogue();
    const SymbolTableLocale* previous = m_newest.load(std::memory_order_relaxed);
    auto* locale = new SymbolTableLocale;
    locale->m_name = QString(localeName.constData(), localeName.size());
    locale->m_order = previous ? previous->m_order + 1 : 0;
    locale->m_previous = previous;
    locale->m_plan = plan;
    locale->m_texts = names.CopyTexts();
    const std::size_t positions = plan->entries.size();
    locale->m_slots.reset(new std::atomic<const Slot*>[positions]);
    for (std::size_t i = 0; i < positions; ++i)
        locale->m_slots[i].store(nullptr, std::memory_order_relaxed);
    m_newest.store(locale, std::memory_order_release);
}

int SymbolTable::LocaleCount() const
{
    const SymbolTableLocale* newest = m_newest.load(std::memory_order_acquire);
    return newest ? newest->m_order + 1 : 0;
}

bool SymbolTable::HasLocale(const QString& localeName) const
{
    return FindPublished(localeName) != nullptr;
}

const SymbolTableLocale* SymbolTable::GetLocale(const UnitsDisplayNames& names)
{
    const QString& localeName = names.GetLocale();
    if (const SymbolTableLocale* locale = FindPublished(localeName))
        return locale;
    EnsureLocale(localeName, names);
    return FindPublished(localeName);
}

const SymbolTableLocale::Slot* SymbolTable::SlotAt(const SymbolTableLocale& locale, int position) const
{
    std::atomic<const Slot*>& cell = locale.m_slots[static_cast<std::size_t>(position)];
    if (const Slot* slot = cell.load(std::memory_order_acquire))
        return slot;
    std::unique_ptr<Slot> made = MakeSlot(locale.m_plan->entries[static_cast<std::size_t>(position)], *locale.m_texts);
    if (!made)
        return nullptr;
    const Slot* seen = nullptr;
    if (cell.compare_exchange_strong(seen, made.get(), std::memory_order_acq_rel, std::memory_order_acquire))
        return made.release();
    // Another thread made it first; this copy was never seen by anyone.
    delete made->symbol;
    return seen;
}

const SymbolTableLocale::Slot* SymbolTable::FindSlot(int id, const SymbolTableLocale* locale) const
{
    if (!locale)
        return nullptr;
    const int position = locale->m_plan->PositionOf(id);
    return position >= 0 ? SlotAt(*locale, position) : nullptr;
}

ISymbol* SymbolTable::GetSymbol(int id, const UnitsDisplayNames& names)
{
    return GetSymbol(id, GetLocale(names));
}

ISymbol* SymbolTable::GetSymbol(int id, const SymbolTableLocale* locale) const
{
    const Slot* slot = FindSlot(id, locale);
    return slot ? slot->symbol : nullptr;
}

IFormatSymbol* SymbolTable::GetFormatSymbol(int id, const SymbolTableLocale* locale) const
{
    const Slot* slot = FindSlot(id, locale);
    return slot ? slot->format : nullptr;
}

const SymbolTable::ParseLayer* SymbolTable::ParseLayers() const
{
    const SymbolTableLocale* newest = m_newest.load(std::memory_order_acquire);
    const int built = newest ? newest->m_order + 1 : 0;
    if (m_localesWithTexts.load(std::memory_order_acquire) < built) {
        std::lock_guard<std::mutex> lock(m_textsMutex);
        const int done = m_localesWithTexts.load(std::memory_order_relaxed);
        std::vector<const SymbolTableLocale*> pending;
        for (const SymbolTableLocale* p = newest; p && p->m_order >= done; p = p->m_previous)
            pending.push_back(p);
        for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
            const SymbolTableLocale& locale = **it;
            if (locale.m_order == 0) {
                // The first locale's texts join the built-in ones in a new
                // first layer, so that a process with one locale walks one.
                auto* layer = new ParseLayer;
                layer->texts.CopyFrom(m_lastLayer->texts);
                layer->shared = m_lastLayer->shared;
                EnterLocaleTexts(*layer, nullptr, locale);
                m_lastLayer = layer;
                m_firstLayer.store(layer, std::memory_order_release);
            } else {
                auto* layer = new ParseLayer;
                EnterLocaleTexts(*layer, m_firstLayer.load(std::memory_order_relaxed), locale);
                m_lastLayer->next.store(layer, std::memory_order_release);
                m_lastLayer = layer;
            }
            m_localesWithTexts.store(locale.m_order + 1, std::memory_order_release);
        }
    }
    return m_firstLayer.load(std::memory_order_acquire);
}

void SymbolTable::EnterLocaleTexts(ParseLayer& layer, const ParseLayer* earlier, const SymbolTableLocale& locale) const
{
    const Plan& plan = *locale.m_plan;
    std::u16string key; // one buffer for every key
    for (int position : plan.buildOrder) {
        const Slot* slot = SlotAt(locale, position);
        IParseSymbol* parse = slot ? SymbolCast<IParseSymbol>(slot->symbol) : nullptr;
        if (!parse)
            continue;
        // An empty text would become the key that matches everywhere,
        // turning every unknown character into this unit; it is never
        // entered. Keyed the way the table reads a caller's wide text.
        if (slot->ownText) {
            const wchar_t* text = slot->format ? slot->format->GetText() : nullptr;
            if (text && *text) {
                TextTrieCore::FromWide(text, key);
                EnterText(layer, earlier, key, [text] { return QString::fromWCharArray(text); }, parse);
            }
        }
        const Plan::Entry& entry = plan.entries[static_cast<std::size_t>(position)];
        if (entry.kind != Plan::kCatalogue)
            continue;
        for (const QString& spelling : locale.m_texts->GetAlternateParseSymbols(entry.id)) {
            if (spelling.isEmpty())
                continue;
            key.assign(reinterpret_cast<const char16_t*>(spelling.utf16()), static_cast<std::size_t>(spelling.size()));
            EnterText(layer, earlier, key, [&spelling] { return spelling; }, parse);
        }
    }
}

template <typename SharedKey>
void SymbolTable::EnterText(ParseLayer& layer, const ParseLayer* earlier, const std::u16string& key,
                            const SharedKey& sharedKey, IParseSymbol* symbol)
{
    IParseSymbol* holder = nullptr;
    for (const ParseLayer* p = earlier; p && !holder; p = p->next.load(std::memory_order_relaxed))
        holder = p->texts.Find(key);
    if (!holder) {
        if (layer.texts.Insert(key, symbol, false, false) == 0)
            return;
        holder = layer.texts.Find(key);
    }
    // The first symbol keeps the text; the others are kept for a reading
    // that asks for another dimension.
    if (holder == symbol)
        return;
    std::vector<IParseSymbol*>& others = layer.shared[sharedKey()];
    if (std::find(others.begin(), others.end(), symbol) == others.end())
        others.push_back(symbol);
}

std::vector<IParseSymbol*> SymbolTable::FindSharedSymbols(const wchar_t* text, int length) const
{
    if (!text || length <= 0)
        return {};
    std::vector<IParseSymbol*> found;
    QString key;
    for (const ParseLayer* layer = ParseLayers(); layer; layer = layer->next.load(std::memory_order_acquire)) {
        if (layer->shared.empty())
            continue;
        if (key.isNull())
            key = QString::fromWCharArray(text, length);
        const auto it = layer->shared.find(key);
        if (it != layer->shared.end())
            found.insert(found.end(), it->second.begin(), it->second.end());
    }
    return found;
}

namespace {

// The longest text over all layers; of equally long ones (the same text)
// the first layer's, which claimed it first.
template <typename Find>
IParseSymbol* LongestOver(const Find& find, int& length)
{
    IParseSymbol* best = nullptr;
    int bestLength = 0;
    find([&](IParseSymbol* symbol, int found) {
        if (symbol && (!best || found > bestLength)) {
            best = symbol;
            bestLength = found;
        }
    });
    if (best)
        length = bestLength;
    return best;
}

} // namespace

IParseSymbol* SymbolTable::FindParseSymbol(const wchar_t* text, int& length) const
{
    return LongestOver(
        [&](const auto& take) {
            for (const ParseLayer* layer = ParseLayers(); layer; layer = layer->next.load(std::memory_order_acquire)) {
                int found = 0;
                IParseSymbol* symbol = layer->texts.FindLongest(text, &found);
                take(symbol, found);
            }
        },
        length);
}

IParseSymbol* SymbolTable::FindParseSymbol(const wchar_t* text, int maxLength, int& length) const
{
    return LongestOver(
        [&](const auto& take) {
            for (const ParseLayer* layer = ParseLayers(); layer; layer = layer->next.load(std::memory_order_acquire)) {
                int found = 0;
                IParseSymbol* symbol = layer->texts.FindLongest(text, maxLength, &found);
                take(symbol, found);
            }
        },
        length);
}

bool SymbolTable::IsFrontOfParseText(const wchar_t* text, int length) const
{
    for (const ParseLayer* layer = ParseLayers(); layer; layer = layer->next.load(std::memory_order_acquire)) {
        if (layer->texts.IsFrontOfLongerKey(text, length))
            return true;
    }
    return false;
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
