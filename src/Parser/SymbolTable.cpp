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
#include <string_view>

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

// How a catalogue symbol is made: its class and that class's settings.
struct Recipe
{
    enum Class : unsigned char { kGeneric, kLinear, kPrimeDoublePrime, kDegreePrimeDoublePrime };
    Class kind = kGeneric;
    bool attached = false;    // kGeneric, kLinear: the text stands against the number
    bool hasFeet = false;     // kPrimeDoublePrime
    bool fraction = false;    // kPrimeDoublePrime
    bool dash = false;        // kPrimeDoublePrime
    bool surveyor = false;    // kDegreePrimeDoublePrime
    bool degreeSign = false;  // kDegreePrimeDoublePrime
    int intervalUnit = 0;     // kLinear

    static Recipe Generic(bool attached) { return {kGeneric, attached}; }
    static Recipe FeetInches(bool hasFeet, bool fraction, bool dash)
    {
        Recipe recipe{kPrimeDoublePrime};
        recipe.hasFeet = hasFeet;
        recipe.fraction = fraction;
        recipe.dash = dash;
        return recipe;
    }
    static Recipe Degrees(bool surveyor, bool degreeSign)
    {
        Recipe recipe{kDegreePrimeDoublePrime};
        recipe.surveyor = surveyor;
        recipe.degreeSign = degreeSign;
        return recipe;
    }
};

// The class that serves a catalogue symbol, by group and identifier.
Recipe RecipeOf(int id)
{
    const int unit = TypeOf(id);
    switch (GroupOf(id)) {
    case kGroupLength:
        switch (id) {
        case 0x502016: return Recipe::FeetInches(true, false, false);
        case 0x602016: return Recipe::FeetInches(true, false, true);
        case 0x702016: return Recipe::FeetInches(true, true, false);
        case 0x802016: return Recipe::FeetInches(true, true, true);
        case 0x902016: return Recipe::FeetInches(false, true, false);
        case 0xA02016: return Recipe::FeetInches(false, true, true);
        default: break;
        }
        // The feet written with a prime and the inch written with a double
        // prime stand against the number.
        return Recipe::Generic(id == 0x402016 || (VariantIndex(id) == 2 && unit >= 0x2017 && unit <= 0x201C));
    case kGroupAngle:
        switch (id) {
        case 0x408002: return Recipe::Degrees(false, true);
        case 0x508002: return Recipe::Degrees(true, true);
        case 0x608002: return Recipe::Degrees(false, false);
        default: break;
        }
        return Recipe::Generic(OneOf(id, {0x208002, 0x308004, 0x308009, 0x408001, 0x508008}));
    case kGroupTemperature:
        if (unit == 0x2A002 || unit == 0x2A003) {
            const int variant = VariantIndex(id) + 1;
            if (variant >= 1 && variant <= 4) {
                Recipe recipe{Recipe::kLinear, variant == 2 || variant == 4};
                recipe.intervalUnit = unit == 0x2A002 ? 0x2A001 : 0x2A004;
                return recipe;
            }
        }
        return Recipe::Generic(OneOf(id, {0x22A004, 0x32A004}));
    case kGroupTemperatureRate:
        return Recipe::Generic(OneOf(id, {0x22B001, 0x22B002}));
    case kGroupTime:
        if (id == 0x52C001)
            return Recipe::FeetInches(true, false, false);
        return Recipe::Generic(OneOf(id, {0x32C016, 0x42C001}));
    default:
        return Recipe::Generic(false);
    }
}

// Whether the symbol's own text is one of its parse texts. The compound
// symbols come with the locale's texts, but those texts do not lead to
// them: the primes and marks do the reading.
bool EntersOwnText(const Recipe& recipe)
{
    return recipe.kind == Recipe::kGeneric || recipe.kind == Recipe::kLinear;
}

ISymbol* MakeSymbol(int id, const Recipe& recipe, const QString& text)
{
    const int unit = TypeOf(id);
    const int flags = recipe.attached ? kAttached : 0;
    switch (recipe.kind) {
    case Recipe::kGeneric: return new GenericSymbol2(text, unit, flags);
    case Recipe::kLinear: return new LinearSymbol2(text, unit, recipe.intervalUnit, flags);
    case Recipe::kPrimeDoublePrime:
        return new PrimeDoublePrimeSymbol2(text, id, recipe.hasFeet, recipe.fraction, recipe.dash);
    case Recipe::kDegreePrimeDoublePrime: return new DegreePrimeDoublePrimeSymbol2(text, recipe.surveyor, recipe.degreeSign);
    }
    return nullptr;
}

} // namespace

// Where each symbol of the catalogue goes, the same for every locale: for
// each group the catalogue lists, a position for each (type, variant)
// index that its lists give, and the order in which a build meets them.
// A group's part is worked out at the first use of one of its symbols.
struct SymbolTableLocale::PlanGroup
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

    std::vector<Range> types;    // by type index: its variants' positions in entries
    std::vector<Entry> entries;  // by position
    std::vector<int> buildOrder; // positions of the symbols a build makes, in its order

    // The position of id, or -1 outside the lists.
    int PositionOf(int id) const
    {
        const int t = TypeIndex(id);
        if (t < 0 || t >= static_cast<int>(types.size()))
            return -1;
        const Range type = types[static_cast<std::size_t>(t)];
        const int v = VariantIndex(id);
        if (v < 0 || v >= type.count)
            return -1;
        return type.first + v;
    }
};

struct SymbolTableLocale::Plan
{
    using Group = PlanGroup;
    using Entry = PlanGroup::Entry;
    using Range = PlanGroup::Range;
    using Kind = PlanGroup::Kind;
    static constexpr Kind kNone = PlanGroup::kNone;
    static constexpr Kind kCatalogue = PlanGroup::kCatalogue;
    static constexpr Kind kDimensionlessBare = PlanGroup::kDimensionlessBare;
    static constexpr Kind kDimensionlessText = PlanGroup::kDimensionlessText;

    const UnitsConfig* config = nullptr;
    std::vector<int> buildGroups; // group indexes in the catalogue's order, each once
    std::vector<int> groupIds;    // by group index: the id listed there, or 0
    // By group index; null until its first use. Made by whichever thread
    // first asks and published with a compare-and-swap, never freed.
    std::unique_ptr<std::atomic<const Group*>[]> groups;

    int GroupCount() const { return static_cast<int>(groupIds.size()); }
    // The part of group index g, or null for an index the lists do not give.
    const Group* GroupAt(int g) const;
};

namespace {

using Plan = SymbolTableLocale::Plan;

// A catalogue list into list: count ids (none for a negative count), which
// fill writes.
template <typename Fill>
void ReadIds(std::vector<int>& list, int count, const Fill& fill)
{
    list.assign(static_cast<std::size_t>(std::max(count, 0)), 0);
    if (count > 0)
        fill(list.data());
}

// The lists of one group walked as a build walks them: the places are sized
// by the lists, an id that does not fit its list or repeats is skipped, and
// the dimensionless unit gets its two fixed variants.
std::unique_ptr<Plan::Group> MakeGroup(const UnitsConfig& config, int group)
{
    auto part = std::make_unique<Plan::Group>();
    std::vector<int> types;
    std::vector<int> ids;
    ReadIds(types, config.GetUnitTypes(group, nullptr), [&](int* out) { config.GetUnitTypes(group, out); });
    part->types.resize(types.size());
    const auto addVariants = [&](int t, std::size_t count) {
        const int first = static_cast<int>(part->entries.size());
        part->types[static_cast<std::size_t>(t)] = {first, static_cast<int>(count)};
        part->entries.resize(part->entries.size() + count);
        return first;
    };

    if (GroupOf(group) == kGroupDimensionless) {
        // Two fixed variants, not read from the catalogue: a bare number,
        // and the number with the dimensionless unit's text.
        const int t = TypeIndex(kDimensionlessUnit);
        if (t < static_cast<int>(part->types.size())) {
            const int first = addVariants(t, 2);
            part->entries[static_cast<std::size_t>(first)] = {kDimensionlessBare, Plan::kDimensionlessBare};
            part->entries[static_cast<std::size_t>(first) + 1] = {kDimensionlessText, Plan::kDimensionlessText};
            part->buildOrder.push_back(first);
            part->buildOrder.push_back(first + 1);
        }
        return part;
    }

    // The counts first, so that the positions are made in one piece.
    std::vector<int> counts(types.size());
    std::size_t positions = 0;
    for (std::size_t k = 0; k < types.size(); ++k) {
        counts[k] = std::max(config.GetUnitSymbols(types[k], nullptr), 0);
        positions += static_cast<std::size_t>(counts[k]);
    }
    part->entries.reserve(positions);
    part->buildOrder.reserve(positions);
    for (std::size_t k = 0; k < types.size(); ++k) {
        const int type = types[k];
        const int t = TypeIndex(type);
        if (GroupOf(type) != GroupOf(group) || t < 0 || t >= static_cast<int>(part->types.size())
            || part->types[static_cast<std::size_t>(t)].count)
            continue;
        ReadIds(ids, counts[k], [&](int* out) { config.GetUnitSymbols(type, out); });
        const int first = addVariants(t, ids.size());
        for (int id : ids) {
            const int v = VariantIndex(id);
            if (TypeOf(id) != TypeOf(type) || v < 0 || v >= static_cast<int>(ids.size()))
                continue;
            Plan::Entry& entry = part->entries[static_cast<std::size_t>(first + v)];
            if (entry.kind != Plan::kNone)
                continue;
            entry = {id, Plan::kCatalogue};
            part->buildOrder.push_back(first + v);
        }
    }
    return part;
}

// The groups the catalogue lists, each part made at its first use.
std::unique_ptr<Plan> MakePlan(const UnitsConfig& config)
{
    auto plan = std::make_unique<Plan>();
    plan->config = &config;
    std::vector<int> groups(static_cast<std::size_t>(std::max(config.GetUnitGroups(nullptr), 0)));
    if (!groups.empty())
        config.GetUnitGroups(groups.data());
    plan->groupIds.assign(groups.size(), 0);
    for (int group : groups) {
        const int g = GroupIndex(group);
        if (g < 0 || g >= plan->GroupCount() || plan->groupIds[static_cast<std::size_t>(g)] != 0)
            continue;
        plan->groupIds[static_cast<std::size_t>(g)] = group;
        plan->buildGroups.push_back(g);
    }
    plan->groups.reset(new std::atomic<const Plan::Group*>[groups.size()]);
    for (std::size_t g = 0; g < groups.size(); ++g)
        plan->groups[g].store(nullptr, std::memory_order_relaxed);
    return plan;
}

// A locale built when there was no catalogue stays empty.
const Plan& EmptyPlan()
{
    static const Plan* const empty = new Plan;
    return *empty;
}

} // namespace

const Plan::Group* Plan::GroupAt(int g) const
{
    if (g < 0 || g >= GroupCount() || groupIds[static_cast<std::size_t>(g)] == 0)
        return nullptr;
    std::atomic<const Group*>& cell = groups[static_cast<std::size_t>(g)];
    if (const Group* group = cell.load(std::memory_order_acquire))
        return group;
    std::unique_ptr<Group> made = MakeGroup(*config, groupIds[static_cast<std::size_t>(g)]);
    const Group* seen = nullptr;
    if (cell.compare_exchange_strong(seen, made.get(), std::memory_order_acq_rel, std::memory_order_acquire))
        return made.release();
    return seen; // made by another thread first; this copy was never seen
}

namespace {

// The symbol of one position, with text, the text of its entry's id.
std::unique_ptr<SymbolTableLocale::Slot> MakeSlot(const Plan::Entry& entry, const QString& text)
{
    auto slot = std::make_unique<SymbolTableLocale::Slot>();
    switch (entry.kind) {
    case Plan::kDimensionlessBare:
        // A bare number, named by the dimensionless unit's text.
        slot->symbol = new GenericSymbolEx2(QString(), kDimensionlessUnit, kAttached, &text);
        break;
    case Plan::kDimensionlessText:
        slot->symbol = new GenericSymbol2(text, kDimensionlessUnit, 0);
        break;
    case Plan::kCatalogue:
        slot->symbol = MakeSymbol(entry.id, RecipeOf(entry.id), text);
        break;
    case Plan::kNone:
        return nullptr;
    }
    slot->format = SymbolCast<IFormatSymbol>(slot->symbol);
    slot->parse = SymbolCast<IParseSymbol>(slot->symbol);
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
    auto* layer = new ParseLayer;
    std::u16string pool;
    std::vector<TextClaim> claims;
    ClaimBuiltInTexts(pool, claims);
    BuildLayer(*layer, nullptr, std::move(pool), claims);
    m_lastLayer = layer;
    m_builtInLayer = layer;
    m_firstLayer.store(layer, std::memory_order_release);
}

void SymbolTable::AddBuiltIn(IParseSymbol* symbol, std::initializer_list<char16_t> texts)
{
    const int index = static_cast<int>(m_builtIns.size());
    m_builtIns.push_back(symbol);
    for (char16_t c : texts)
        m_builtInTexts.emplace_back(c, index);
}

void SymbolTable::ClaimBuiltInTexts(std::u16string& pool, std::vector<TextClaim>& claims) const
{
    for (const auto& [c, index] : m_builtInTexts) {
        claims.push_back({static_cast<std::uint32_t>(pool.size()), 1, Claimant{-1, index}});
        pool.push_back(c);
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
    locale->m_names = names.CopyTexts();
    const std::size_t groups = static_cast<std::size_t>(plan->GroupCount());
    locale->m_cells.reset(new std::atomic<std::atomic<const Slot*>*>[groups]);
    locale->m_texts.reset(new std::atomic<const ParseIndexTexts*>[groups]);
    for (std::size_t g = 0; g < groups; ++g) {
        locale->m_cells[g].store(nullptr, std::memory_order_relaxed);
        locale->m_texts[g].store(nullptr, std::memory_order_relaxed);
    }
    m_newest.store(locale, std::memory_order_release);
}

const ParseIndexLocale* SymbolTable::IndexEntryOf(const SymbolTableLocale& locale) const
{
    // Found when the locale's texts are first read in bulk, not when it is
    // built: a host that only formats a few symbols pays no digest.
    if (!locale.m_indexKnown.load(std::memory_order_acquire)) {
        std::call_once(locale.m_indexOnce, [&locale] {
            const ParseIndexLocale* index = locale.m_names ? FindParseIndex(*locale.m_names) : nullptr;
            // The index places texts by the catalogue it was made with: one
            // that lists other groups makes it of no use.
            const Plan& plan = *locale.m_plan;
            if (index
                && (index->groupCount != static_cast<std::uint32_t>(plan.GroupCount())
                    || !std::equal(plan.groupIds.begin(), plan.groupIds.end(), index->groupIds)))
                index = nullptr;
            if (index) {
                locale.m_indexTexts.reset(new ParseIndexTexts[index->groupCount]);
                for (std::uint32_t g = 0; g < index->groupCount; ++g)
                    locale.m_indexTexts[g] = index->TextsOf(g);
            }
            locale.m_index = index;
        });
        locale.m_indexKnown.store(true, std::memory_order_release);
    }
    return locale.m_index;
}

bool SymbolTable::LocaleUsesIndex(const QString& localeName) const
{
    const SymbolTableLocale* locale = FindPublished(localeName);
    return locale && IndexEntryOf(*locale);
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

// The display texts of a group, by position: what each symbol's object
// writes, the text of its entry's id up to the first zero (the bare number
// included, which shows it as its name); empty for a position the lists
// leave out. These are read from the files; the index has its own.
struct SymbolTableLocale::GroupTexts : ParseIndexTexts
{
    std::u16string ownPool;
    std::vector<std::uint32_t> ownEnds; // by position: where its text ends in the pool
};

const SymbolTableLocale::Slot* SymbolTable::SlotAt(const SymbolTableLocale& locale, int g, const Plan::Group& group,
                                                   int position) const
{
    // The cells of a group, one per position, made at the first use of
    // one of its symbols in this locale, as the symbols themselves.
    std::atomic<std::atomic<const Slot*>*>& cellsOfGroup = locale.m_cells[static_cast<std::size_t>(g)];
    std::atomic<const Slot*>* cells = cellsOfGroup.load(std::memory_order_acquire);
    if (!cells) {
        const std::size_t count = group.entries.size();
        std::unique_ptr<std::atomic<const Slot*>[]> made(new std::atomic<const Slot*>[count]);
        for (std::size_t i = 0; i < count; ++i)
            made[i].store(nullptr, std::memory_order_relaxed);
        if (cellsOfGroup.compare_exchange_strong(cells, made.get(), std::memory_order_acq_rel, std::memory_order_acquire))
            cells = made.release();
    }
    std::atomic<const Slot*>& cell = cells[static_cast<std::size_t>(position)];
    if (const Slot* slot = cell.load(std::memory_order_acquire))
        return slot;
    const Plan::Entry& entry = group.entries[static_cast<std::size_t>(position)];
    if (entry.kind == Plan::kNone)
        return nullptr;
    // The group's texts once read (by a parse-text build or a text look-up)
    // save translating this one again; each is the text up to the first
    // zero, all that an object keeps of it.
    const ParseIndexTexts* texts = locale.m_texts[static_cast<std::size_t>(g)].load(std::memory_order_acquire);
    // Once the locale is known to match the index (its first parse layer
    // read there), the index has the text; before, finding that out costs
    // more than translating one text.
    if (!texts && locale.m_indexKnown.load(std::memory_order_acquire) && locale.m_index)
        texts = &locale.m_indexTexts[static_cast<std::size_t>(g)];
    QString text;
    if (texts) {
        const std::u16string_view units = texts->At(position);
        text = QString(reinterpret_cast<const QChar*>(units.data()), static_cast<int>(units.size()));
    } else {
        text = locale.m_names->GetUnitSymbolText(entry.id);
    }
    std::unique_ptr<Slot> made = MakeSlot(entry, text);
    if (!made)
        return nullptr;
    const Slot* seen = nullptr;
    if (cell.compare_exchange_strong(seen, made.get(), std::memory_order_acq_rel, std::memory_order_acquire))
        return made.release();
    // Another thread made it first; this copy was never seen by anyone.
    delete made->symbol;
    return seen;
}

namespace {

constexpr std::size_t kTypicalTextSize = 8; // code units; most symbol texts are shorter

} // namespace

const ParseIndexTexts& SymbolTable::TextsOf(const SymbolTableLocale& locale, int g, const Plan::Group& group) const
{
    std::atomic<const ParseIndexTexts*>& cell = locale.m_texts[static_cast<std::size_t>(g)];
    if (const ParseIndexTexts* texts = cell.load(std::memory_order_acquire))
        return *texts;
    if (IndexEntryOf(locale)) {
        // Every thread finds the same entry and stores the same pointer.
        const ParseIndexTexts* texts = &locale.m_indexTexts[static_cast<std::size_t>(g)];
        cell.store(texts, std::memory_order_release);
        return *texts;
    }
    auto made = std::make_unique<SymbolTableLocale::GroupTexts>();
    made->ownEnds.reserve(group.entries.size());
    made->ownPool.reserve(group.entries.size() * kTypicalTextSize);
    for (const Plan::Entry& entry : group.entries) {
        if (entry.kind != Plan::kNone)
            locale.m_names->AppendUnitSymbolText(entry.id, made->ownPool);
        made->ownEnds.push_back(static_cast<std::uint32_t>(made->ownPool.size()));
    }
    made->ownPool.shrink_to_fit();
    made->pool = made->ownPool.data();
    made->ends = made->ownEnds.data();
    made->count = static_cast<std::uint32_t>(made->ownEnds.size());
    const ParseIndexTexts* seen = nullptr;
    if (cell.compare_exchange_strong(seen, made.get(), std::memory_order_acq_rel, std::memory_order_acquire))
        return *made.release();
    return *seen; // made by another thread first; this copy was never seen
}

const SymbolTableLocale::Slot* SymbolTable::FindSlot(int id, const SymbolTableLocale* locale) const
{
    if (!locale)
        return nullptr;
    const int g = GroupIndex(id);
    const Plan::Group* group = locale->m_plan->GroupAt(g);
    const int position = group ? group->PositionOf(id) : -1;
    return position >= 0 ? SlotAt(*locale, g, *group, position) : nullptr;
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
    // Every look-up comes here; once the texts are in, it is two loads and
    // a compare, kept apart from the entering so that it stays small.
    const SymbolTableLocale* newest = m_newest.load(std::memory_order_acquire);
    const int built = newest ? newest->m_order + 1 : 0;
    if (m_localesWithTexts.load(std::memory_order_acquire) < built)
        EnterPendingTexts(newest);
    return m_firstLayer.load(std::memory_order_acquire);
}

void SymbolTable::EnterPendingTexts(const SymbolTableLocale* newest) const
{
    std::lock_guard<std::mutex> lock(m_textsMutex);
    const int done = m_localesWithTexts.load(std::memory_order_relaxed);
    std::vector<const SymbolTableLocale*> pending;
    for (const SymbolTableLocale* p = newest; p && p->m_order >= done; p = p->m_previous)
        pending.push_back(p);
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
        const SymbolTableLocale& locale = **it;
        auto* layer = new ParseLayer;
        layer->locale = &locale;
        std::u16string pool;
        std::vector<TextClaim> claims;
        if (locale.m_order == 0 && IndexEntryOf(locale)) {
            // The layer the index made of the same built-in texts and the
            // same files: read where it is, nothing sorted or built.
            ViewLayer(*layer, *IndexEntryOf(locale));
            m_lastLayer = layer;
            m_firstLayer.store(layer, std::memory_order_release);
        } else if (locale.m_order == 0) {
            // The first locale's texts join the built-in ones in a new
            // first layer, so that a process with one locale walks one.
            ClaimBuiltInTexts(pool, claims);
            ClaimLocaleTexts(locale, pool, claims);
            BuildLayer(*layer, nullptr, std::move(pool), claims);
            m_lastLayer = layer;
            m_firstLayer.store(layer, std::memory_order_release);
        } else {
            ClaimLocaleTexts(locale, pool, claims);
            BuildLayer(*layer, m_firstLayer.load(std::memory_order_relaxed), std::move(pool), claims);
            m_lastLayer->next.store(layer, std::memory_order_release);
            m_lastLayer = layer;
        }
        m_localesWithTexts.store(locale.m_order + 1, std::memory_order_release);
    }
}

void SymbolTable::ClaimLocaleTexts(const SymbolTableLocale& locale, std::u16string& pool,
                                   std::vector<TextClaim>& claims) const
{
    const Plan& plan = *locale.m_plan;
    const auto claim = [&](const char16_t* text, std::size_t size, int g, int position) {
        claims.push_back({static_cast<std::uint32_t>(pool.size()), static_cast<std::uint32_t>(size), Claimant{g, position}});
        pool.append(text, size);
    };
    const UnitsDisplayNames& names = *locale.m_names;
    for (int g : plan.buildGroups) {
        const Plan::Group& group = *plan.GroupAt(g);
        const ParseIndexTexts& texts = TextsOf(locale, g, group);
        for (int position : group.buildOrder) {
            // Only the texts are needed: a symbol is made when a look-up
            // first finds one of its texts.
            const Plan::Entry& entry = group.entries[static_cast<std::size_t>(position)];
            // An empty text would become the key that matches everywhere,
            // turning every unknown character into this unit; it is never
            // entered.
            if (entry.kind == Plan::kDimensionlessText
                || (entry.kind == Plan::kCatalogue && EntersOwnText(RecipeOf(entry.id)))) {
                const std::u16string_view text = texts.At(position);
                if (!text.empty())
                    claim(text.data(), text.size(), g, position);
            }
            if (entry.kind != Plan::kCatalogue)
                continue;
            for (const QString& spelling : names.GetAlternateParseSymbols(entry.id)) {
                if (!spelling.isEmpty())
                    claim(reinterpret_cast<const char16_t*>(spelling.utf16()), static_cast<std::size_t>(spelling.size()), g, position);
            }
        }
    }
}

namespace {

constexpr std::size_t kUnitsInNumber = 4; // code units of a text in one 64-bit number

} // namespace

void SymbolTable::BuildLayer(ParseLayer& layer, const ParseLayer* earlier, std::u16string pool,
                             const std::vector<TextClaim>& claims)
{
    const auto textOf = [&pool](const TextClaim& claim) {
        return std::u16string_view(pool).substr(claim.offset, claim.size);
    };
    // The claims by text, and of one text in the order they were made.
    // Most texts differ in their first eight code units, which are compared
    // as two numbers; the rest of the texts only where those are the same
    // (spellings of one unit often share their first four).
    struct ByText
    {
        std::uint64_t front = 0;
        std::uint64_t next = 0;
        std::uint32_t claim = 0;
    };
    const auto unitsAsNumber = [](std::u16string_view text, std::size_t from) {
        std::uint64_t number = 0;
        for (std::size_t i = from; i < from + kUnitsInNumber; ++i)
            number = (number << 16) | (i < text.size() ? text[i] : 0u);
        return number;
    };
    std::vector<ByText> sorted(claims.size());
    for (std::uint32_t k = 0; k < claims.size(); ++k) {
        const std::u16string_view text = textOf(claims[k]);
        sorted[k] = {unitsAsNumber(text, 0), unitsAsNumber(text, kUnitsInNumber), k};
    }
    std::sort(sorted.begin(), sorted.end(), [&](const ByText& a, const ByText& b) {
        if (a.front != b.front)
            return a.front < b.front;
        if (a.next != b.next)
            return a.next < b.next;
        const TextClaim& x = claims[a.claim];
        const TextClaim& y = claims[b.claim];
        if (x.size > 2 * kUnitsInNumber || y.size > 2 * kUnitsInNumber || x.size != y.size) {
            const int c = textOf(x).compare(textOf(y));
            if (c != 0)
                return c < 0;
        }
        return a.claim < b.claim;
    });
    const auto sameText = [&](const ByText& a, const ByText& b) {
        const TextClaim& x = claims[a.claim];
        const TextClaim& y = claims[b.claim];
        return a.front == b.front && a.next == b.next && x.size == y.size
            && (x.size <= 2 * kUnitsInNumber || textOf(x) == textOf(y));
    };

    std::vector<FlatTextTable::Key> keys;
    keys.reserve(claims.size());
    for (std::size_t begin = 0; begin < sorted.size();) {
        const TextClaim& first = claims[sorted[begin].claim];
        const std::u16string_view text = textOf(first);
        std::size_t end = begin + 1;
        while (end < sorted.size() && sameText(sorted[end], sorted[begin]))
            ++end;

        bool heldBefore = false;
        for (const ParseLayer* p = earlier; p && !heldBefore; p = p->next.load(std::memory_order_relaxed))
            heldBefore = p->texts.Find(text) != FlatTextTable::kNone;
        std::size_t others = begin;
        if (!heldBefore) {
            keys.push_back({first.offset, first.size, static_cast<std::uint32_t>(layer.ownClaimants.size())});
            layer.ownClaimants.push_back(first.claimant);
            ++others;
        }
        // The first symbol keeps the text; the others are kept for a reading
        // that asks for another dimension.
        std::vector<Claimant>* shared = nullptr;
        for (std::size_t k = others; k < end; ++k) {
            const Claimant& claimant = claims[sorted[k].claim].claimant;
            if (!heldBefore && claimant == first.claimant)
                continue;
            if (!shared)
                shared = &layer.shared[QString(reinterpret_cast<const QChar*>(text.data()), static_cast<int>(text.size()))];
            if (std::find(shared->begin(), shared->end(), claimant) == shared->end())
                shared->push_back(claimant);
        }
        begin = end;
    }
    layer.ownClaimants.shrink_to_fit();
    layer.claimants = layer.ownClaimants.data();
    MakeSymbolCells(layer, layer.ownClaimants.size());
    layer.texts.Build(std::move(pool), keys);
}

void SymbolTable::MakeSymbolCells(ParseLayer& layer, std::size_t count)
{
    layer.symbols.reset(new std::atomic<IParseSymbol*>[count]);
    for (std::size_t k = 0; k < count; ++k)
        layer.symbols[k].store(nullptr, std::memory_order_relaxed);
}

void SymbolTable::ViewLayer(ParseLayer& layer, const ParseIndexLocale& index)
{
    layer.texts.View(index.layer);
    layer.claimants = index.claimants;
    layer.index = &index;
    MakeSymbolCells(layer, index.claimantCount);
}

namespace {

// The claimants of the index's shared list of text: none when it has none.
std::pair<const ParseClaimant*, const ParseClaimant*> SharedInIndex(const ParseIndexLocale& index, std::u16string_view text)
{
    const ParseIndexShared* begin = index.shared;
    const ParseIndexShared* end = begin + index.sharedCount;
    const auto textOf = [&index](const ParseIndexShared& shared) {
        return std::u16string_view(index.layer.pool + shared.offset, shared.size);
    };
    // Sorted by code unit, as the lists of a built layer are.
    const ParseIndexShared* it = std::lower_bound(
        begin, end, text, [&](const ParseIndexShared& shared, std::u16string_view key) { return textOf(shared) < key; });
    if (it == end || textOf(*it) != text)
        return {nullptr, nullptr};
    return {index.sharedClaimants + it->first, index.sharedClaimants + it->first + it->count};
}

} // namespace

IParseSymbol* SymbolTable::SymbolOf(const ParseLayer& layer, const Claimant& claimant) const
{
    if (claimant.group < 0)
        return m_builtIns[static_cast<std::size_t>(claimant.position)];
    const SymbolTableLocale& locale = *layer.locale;
    const Plan::Group* group = locale.m_plan->GroupAt(claimant.group);
    const bool inGroup = group && claimant.position >= 0
        && static_cast<std::size_t>(claimant.position) < group->entries.size();
    const Slot* slot = inGroup ? SlotAt(locale, claimant.group, *group, claimant.position) : nullptr;
    return slot ? slot->parse : nullptr;
}

std::vector<IParseSymbol*> SymbolTable::FindSharedSymbols(const wchar_t* text, int length) const
{
    if (!text || length <= 0)
        return {};
    std::vector<IParseSymbol*> found;
    QString key;
    for (const ParseLayer* layer = ParseLayers(); layer; layer = layer->next.load(std::memory_order_acquire)) {
        if (layer->shared.empty() && !layer->index)
            continue;
        if (key.isNull())
            key = QString::fromWCharArray(text, length);
        if (layer->index) {
            const auto [first, last] = SharedInIndex(
                *layer->index, std::u16string_view(reinterpret_cast<const char16_t*>(key.utf16()), static_cast<std::size_t>(key.size())));
            for (const ParseClaimant* claimant = first; claimant != last; ++claimant) {
                if (IParseSymbol* symbol = SymbolOf(*layer, *claimant))
                    found.push_back(symbol);
            }
            continue;
        }
        const auto it = layer->shared.find(key);
        if (it == layer->shared.end())
            continue;
        for (const Claimant& claimant : it->second) {
            if (IParseSymbol* symbol = SymbolOf(*layer, claimant))
                found.push_back(symbol);
        }
    }
    return found;
}

namespace {

// The longest text over all layers from first on; of equally long ones (the
// same text) the first layer's, which claimed it first. findIn(layer, &found)
// is one layer's answer, a value of its texts.
struct LongestText
{
    const void* layer = nullptr;
    std::uint32_t value = FlatTextTable::kNone;
};

template <typename Layer, typename FindIn>
LongestText LongestInLayers(const Layer* first, const FindIn& findIn, int& length)
{
    // A process with one locale has one layer, whose answer is the answer.
    if (!first->next.load(std::memory_order_acquire)) {
        int found = 0;
        const std::uint32_t value = findIn(*first, &found);
        if (value == FlatTextTable::kNone)
            return {};
        length = found;
        return {first, value};
    }
    LongestText best;
    int bestLength = 0;
    for (const Layer* layer = first; layer; layer = layer->next.load(std::memory_order_acquire)) {
        int found = 0;
        const std::uint32_t value = findIn(*layer, &found);
        if (value != FlatTextTable::kNone && (!best.layer || found > bestLength)) {
            best = {layer, value};
            bestLength = found;
        }
    }
    if (best.layer)
        length = bestLength;
    return best;
}

} // namespace

IParseSymbol* SymbolTable::SymbolOfText(const void* layer, std::uint32_t value) const
{
    if (!layer)
        return nullptr;
    const auto& found = *static_cast<const ParseLayer*>(layer);
    if (IParseSymbol* symbol = found.symbols[value].load(std::memory_order_acquire))
        return symbol;
    return FirstSymbolOfText(found, value);
}

IParseSymbol* SymbolTable::FirstSymbolOfText(const ParseLayer& layer, std::uint32_t value) const
{
    // Every thread that finds the symbol not yet known finds the same
    // published one and stores the same pointer.
    IParseSymbol* symbol = SymbolOf(layer, layer.claimants[value]);
    layer.symbols[value].store(symbol, std::memory_order_release);
    return symbol;
}

IParseSymbol* SymbolTable::FindParseSymbol(const wchar_t* text, int& length) const
{
    const LongestText found = LongestInLayers(
        ParseLayers(), [&](const ParseLayer& layer, int* size) { return layer.texts.FindLongest(text, -1, size); },
        length);
    return SymbolOfText(found.layer, found.value);
}

IParseSymbol* SymbolTable::FindParseSymbol(const wchar_t* text, int maxLength, int& length) const
{
    if (maxLength < 0)
        return nullptr;
    const LongestText found = LongestInLayers(
        ParseLayers(),
        [&](const ParseLayer& layer, int* size) { return layer.texts.FindLongest(text, maxLength, size); },
        length);
    return SymbolOfText(found.layer, found.value);
}

bool SymbolTable::IsFrontOfParseText(const wchar_t* text, int length) const
{
    for (const ParseLayer* layer = ParseLayers(); layer; layer = layer->next.load(std::memory_order_acquire)) {
        if (layer->texts.IsFrontOfLongerKey(text, length))
            return true;
    }
    return false;
}

bool SymbolTable::SymbolText(int id, const SymbolTableLocale* locale, TextOfSymbol& out) const
{
    // A group has no text; a unit stands for its first symbol.
    if (GroupOf(id) != 0 && IndexOf(id) == 0 && VariantOf(id) == 0)
        return false;
    if (IndexOf(id) != 0 && VariantOf(id) == 0)
        id = SymbolId(id, 1);
    if (!locale)
        return false;
    const int g = GroupIndex(id);
    const Plan::Group* group = locale->m_plan->GroupAt(g);
    const int position = group ? group->PositionOf(id) : -1;
    if (position < 0)
        return false;
    const Plan::Entry& entry = group->entries[static_cast<std::size_t>(position)];
    if (entry.kind == Plan::kNone)
        return false;
    const std::atomic<const Slot*>* cells = locale->m_cells[static_cast<std::size_t>(g)].load(std::memory_order_acquire);
    if (const Slot* slot = cells ? cells[position].load(std::memory_order_acquire) : nullptr) {
        out.own = slot->format ? slot->format->GetText() : nullptr;
        return out.own != nullptr;
    }
    // A host that lists the texts does not get every object of the locale;
    // the pool lives as long as the locale, so the view stays valid.
    out.own = nullptr;
    out.pooled = TextsOf(*locale, g, *group).At(position);
    return true;
}

namespace {

// The length of a symbol's text, in the UTF-16 units it is handed out as.
std::size_t TextLength(const wchar_t* own, std::u16string_view pooled)
{
    if (!own)
        return pooled.size();
    std::size_t length = 0;
    while (own[length] != L'\0')
        ++length;
    return length;
}

} // namespace

int SymbolTable::GetSymbolText(int id, wchar_t* buffer, unsigned int capacity, const UnitsDisplayNames& names)
{
    if (!buffer)
        return 1;
    return GetSymbolText(id, buffer, capacity, GetLocale(names));
}

int SymbolTable::GetSymbolTextLength(int id, unsigned int& length, const UnitsDisplayNames& names)
{
    return GetSymbolTextLength(id, length, GetLocale(names));
}

int SymbolTable::GetSymbolText(int id, wchar_t* buffer, unsigned int capacity, const SymbolTableLocale* locale) const
{
    if (!buffer)
        return 1;
    TextOfSymbol text;
    if (!SymbolText(id, locale, text))
        return 1;
    const std::size_t length = TextLength(text.own, text.pooled);
    if (capacity <= length)
        return 1;
    // An object's text is handed out as UTF-16 units, as the pool holds it.
    if (text.own) {
        for (std::size_t i = 0; i < length; ++i)
            buffer[i] = static_cast<wchar_t>(static_cast<char16_t>(text.own[i]));
    } else {
        std::copy(text.pooled.begin(), text.pooled.end(), buffer);
    }
    buffer[length] = L'\0';
    return 0;
}

int SymbolTable::GetSymbolTextLength(int id, unsigned int& length, const SymbolTableLocale* locale) const
{
    TextOfSymbol text;
    if (!SymbolText(id, locale, text))
        return 1;
    const std::size_t size = TextLength(text.own, text.pooled);
    length = size == 0 ? 0u : static_cast<unsigned int>(size + 1);
    return 0;
}

void SymbolTable::FindSymbolsWithText(std::u16string_view text, const SymbolTableLocale* locale,
                                      std::vector<int>& ids) const
{
    if (!locale || text.empty())
        return;
    // Each symbol's text found as GetSymbolText finds it, compared where it
    // is kept: nothing is copied for the symbols that do not match.
    const auto same = [text](const TextOfSymbol& symbol) {
        if (!symbol.own)
            return symbol.pooled == text;
        std::size_t i = 0;
        for (; i < text.size() && symbol.own[i] != L'\0'; ++i) {
            if (static_cast<char32_t>(symbol.own[i]) != text[i])
                return false;
        }
        return i == text.size() && symbol.own[i] == L'\0';
    };
    if (!locale->m_plan->config)
        return; // a locale built without a catalogue has no symbols
    const UnitsConfig& config = *locale->m_plan->config;
    // Where the locale's texts are the index's, only the groups that can
    // hold the text are walked: one of whose texts it is, or one with a
    // symbol made, whose text is its object's. A symbol of the catalogue is
    // in the group its id names, as the lists place it; the other groups'
    // plans are not made for this.
    std::vector<bool> mayHold; // by group index; empty: every group may
    if (IndexEntryOf(*locale)) {
        mayHold.assign(static_cast<std::size_t>(locale->m_plan->GroupCount()), false);
        for (std::size_t g = 0; g < mayHold.size(); ++g) {
            if (locale->m_cells[g].load(std::memory_order_acquire)) {
                mayHold[g] = true;
                continue;
            }
            const ParseIndexTexts& texts = locale->m_indexTexts[g];
            for (std::uint32_t position = 0; position < texts.count && !mayHold[g]; ++position)
                mayHold[g] = texts.At(static_cast<int>(position)) == text;
        }
    }
    const auto skipped = [&mayHold](int type) {
        const int g = GroupIndex(type);
        return !mayHold.empty() && (g < 0 || static_cast<std::size_t>(g) >= mayHold.size() || !mayHold[static_cast<std::size_t>(g)]);
    };
    std::vector<int> groups;
    std::vector<int> types;
    std::vector<int> symbols;
    ReadIds(groups, config.GetUnitGroups(nullptr), [&](int* out) { config.GetUnitGroups(out); });
    for (const int group : groups) {
        ReadIds(types, config.GetUnitTypes(group, nullptr), [&](int* out) { config.GetUnitTypes(group, out); });
        for (const int type : types) {
            if (skipped(type))
                continue;
            ReadIds(symbols, config.GetUnitSymbols(type, nullptr), [&](int* out) { config.GetUnitSymbols(type, out); });
            for (const int id : symbols) {
                TextOfSymbol symbol;
                if (SymbolText(id, locale, symbol) && same(symbol))
                    ids.push_back(id);
            }
        }
    }
}

bool SymbolTable::MakeIndexEntry(const UnitsDisplayNames& names, ParseIndexMade& made)
{
    const Plan* plan = nullptr;
    {
        std::lock_guard<std::recursive_mutex> lock(m_buildMutex);
        plan = PlanOfCatalogue();
    }
    if (plan == &EmptyPlan())
        return false;
    // A locale of its own, never published, built as the first locale of a
    // process builds it from its files.
    SymbolTableLocale locale;
    locale.m_name = names.GetLocale();
    locale.m_plan = plan;
    locale.m_names = names.CopyTexts();
    locale.m_indexKnown.store(true, std::memory_order_relaxed); // made from the files, never the index
    const std::size_t groups = static_cast<std::size_t>(plan->GroupCount());
    locale.m_cells.reset(new std::atomic<std::atomic<const Slot*>*>[groups]);
    locale.m_texts.reset(new std::atomic<const ParseIndexTexts*>[groups]);
    for (std::size_t g = 0; g < groups; ++g) {
        locale.m_cells[g].store(nullptr, std::memory_order_relaxed);
        locale.m_texts[g].store(nullptr, std::memory_order_relaxed);
    }
    ParseLayer layer;
    layer.locale = &locale;
    {
        std::u16string pool;
        std::vector<TextClaim> claims;
        ClaimBuiltInTexts(pool, claims);
        ClaimLocaleTexts(locale, pool, claims);
        BuildLayer(layer, nullptr, std::move(pool), claims);
    }

    made = ParseIndexMade();
    const FlatTextTable::Arrays arrays = layer.texts.GetArrays();
    made.pool.assign(arrays.pool, arrays.poolSize);
    made.nodes.assign(arrays.nodes, arrays.nodes + arrays.nodeCount);
    made.first.assign(arrays.first, arrays.first + arrays.nodeCount);
    made.rootIndex.assign(arrays.rootIndex, arrays.rootIndex + FlatTextTable::kRootIndexSize);
    made.count = arrays.count;
    made.claimants = layer.ownClaimants;
    for (const auto& [text, claimants] : layer.shared)
        made.shared.push_back({std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())), claimants});
    made.groupIds = plan->groupIds;
    made.groupPools.resize(groups);
    made.groupEnds.resize(groups);
    for (std::size_t g = 0; g < groups; ++g) {
        const Plan::Group* group = plan->GroupAt(static_cast<int>(g));
        if (!group)
            continue;
        const ParseIndexTexts& texts = TextsOf(locale, static_cast<int>(g), *group);
        made.groupEnds[g].assign(texts.ends, texts.ends + texts.count);
        made.groupPools[g].assign(texts.pool, texts.count ? texts.ends[texts.count - 1] : 0);
    }
    // Nothing of the side locale was ever seen by another thread.
    for (std::size_t g = 0; g < groups; ++g) {
        delete static_cast<const SymbolTableLocale::GroupTexts*>(locale.m_texts[g].load(std::memory_order_relaxed));
        delete[] locale.m_cells[g].load(std::memory_order_relaxed);
    }
    return true;
}

} // namespace norvel::platform::core::units
