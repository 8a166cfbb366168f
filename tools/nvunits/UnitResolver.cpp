#include "UnitResolver.h"

#include "WideBuffers.h"

#include <NvCoreUnits.h>
#include <NvStringUtil.h>
#include <NvUnitIds.h>

#include <QRegularExpression>
#include <algorithm>
#include <cwchar>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

using namespace norvel::platform::core::units;

namespace nvunits {

IdKind kindOf(int id)
{
    if ((id & 0xFF00000) != 0)
        return IdKind::Symbol;
    if ((id & 0xFFF) != 0)
        return IdKind::Unit;
    return IdKind::Group;
}

namespace {

QVector<int> fetch(int (UnitsConfig::*getter)(int*) const)
{
    const UnitsConfig* config = UnitsConfig::GetInstance();
    const int count = (config->*getter)(nullptr);
    QVector<int> ids(std::max(count, 0));
    if (count > 0)
        (config->*getter)(ids.data());
    return ids;
}

QVector<int> fetch(int (UnitsConfig::*getter)(int, int*) const, int parent)
{
    const UnitsConfig* config = UnitsConfig::GetInstance();
    const int count = (config->*getter)(parent, nullptr);
    QVector<int> ids(std::max(count, 0));
    if (count > 0)
        (config->*getter)(parent, ids.data());
    return ids;
}

bool acceptsKind(int accept, IdKind kind)
{
    switch (kind) {
    case IdKind::Group: return accept & UnitResolver::AcceptGroup;
    case IdKind::Unit: return accept & UnitResolver::AcceptUnit;
    case IdKind::Symbol: return accept & UnitResolver::AcceptSymbol;
    }
    return false;
}

// Short names of the compound symbols, which have no text a user can type.
struct ShortName {
    const char* name;
    int symbol;
};
const ShortName kShortNames[] = {
    {"ft-in", UnitIds::Length::Symbol::Inch_FootPrimeInchDoublePrime},
    {"ft-in-dash", UnitIds::Length::Symbol::Inch_FootPrimeDashInchDoublePrime},
    {"ft-in-frac", UnitIds::Length::Symbol::Inch_FootPrimeInchDoublePrime_Fraction},
    {"ft-in-dash-frac", UnitIds::Length::Symbol::Inch_FootPrimeDashInchDoublePrime_Fraction},
    {"in-frac", UnitIds::Length::Symbol::Inch_DoublePrime_Fraction},
    {"in-dash-frac", UnitIds::Length::Symbol::Inch_DoublePrimeDash_Fraction},
    {"dms", UnitIds::Angle::Symbol::Degree_DegreeDegreeMinutePrimeSecondDoublePrime},
    {"dms-d", UnitIds::Angle::Symbol::Degree_DegreedMinutePrimeSecondDoublePrime},
    {"bearing", UnitIds::Angle::Symbol::Degree_DegreeDegreeMinutePrimeSecondDoublePrime_Surveyor},
    {"min-sec", UnitIds::Time::Symbol::Second_MinutePrimeSecondDoublePrime},
};

// Factors and offsets the reader gives agree with the catalogue's to this.
const double kSameFactor = 1e-9;

bool same(double a, double b)
{
    return std::fabs(a - b) <= kSameFactor * std::max({std::fabs(a), std::fabs(b), 1e-300});
}

// The English singulars a display name typed in the plural may stand for:
// each word in turn made singular ("feet per second", "pounds per square inch").
QStringList singulars(const QString& name)
{
    QStringList out;
    const QStringList words = name.split(QLatin1Char(' '));
    for (int i = 0; i < words.size(); ++i) {
        const QString w = words.at(i).toLower();
        QStringList forms;
        if (w == QLatin1String("feet"))
            forms << QStringLiteral("foot");
        if (w.endsWith(QLatin1String("ies")))
            forms << w.left(w.size() - 3) + QLatin1Char('y');
        if (w.endsWith(QLatin1String("es")))
            forms << w.left(w.size() - 2);
        if (w.endsWith(QLatin1Char('s')))
            forms << w.left(w.size() - 1);
        for (const QString& form : forms) {
            QStringList changed = words;
            changed[i] = form;
            out << changed.join(QLatin1Char(' '));
        }
    }
    return out;
}

// A name typed as an id: decimal digits, or "0x" (or "0X") and hexadecimal
// digits, and nothing else (names come trimmed). Checked by hand: a
// regular expression is compiled at its first match, which cost a one-shot
// process more than the whole look-up it leads to.
bool isTypedId(const QString& name)
{
    const auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    const auto hexDigit = [&](QChar c) {
        return digit(c) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
    };
    if (name.size() > 2 && name.at(0) == QLatin1Char('0') && (name.at(1) == QLatin1Char('x') || name.at(1) == QLatin1Char('X')))
        return std::all_of(name.begin() + 2, name.end(), hexDigit);
    return !name.isEmpty() && std::all_of(name.begin(), name.end(), digit);
}

} // namespace

QString hexId(int id)
{
    return QStringLiteral("0x") + QString::number(id, 16).toUpper();
}

UnitResolver::UnitResolver(const UnitsFormatter& formatter) : m_formatter(formatter) {}

QVector<int> UnitResolver::groups() const
{
    return fetch(&UnitsConfig::GetUnitGroups);
}

QVector<int> UnitResolver::units(int group) const
{
    return fetch(&UnitsConfig::GetUnitTypes, group);
}

QVector<int> UnitResolver::symbols(int unit) const
{
    return fetch(&UnitsConfig::GetUnitSymbols, unit);
}

bool UnitResolver::exists(int id) const
{
    if (id <= 0)
        return false;
    switch (kindOf(id)) {
    case IdKind::Group: return groups().contains(id);
    case IdKind::Unit: return units(groupOf(id)).contains(id);
    case IdKind::Symbol: return symbols(unitOf(id)).contains(id);
    }
    return false;
}

QString UnitResolver::displayName(int id) const
{
    // Nearly every name fits a short buffer: one call then. Only a name that
    // fills it (and may have been cut) is fetched again at its length.
    constexpr unsigned int kShort = 128;
    wchar_t shortBuffer[kShort];
    if (m_formatter.GetDisplayName(id, shortBuffer, kShort) == eEOk) {
        const size_t length = std::wcslen(shortBuffer);
        if (length + 1 < kShort)
            return length == 0 ? QString() : fromWide(shortBuffer);
    }
    unsigned int length = 0;
    if (m_formatter.GetDisplayNameLength(id, length) != eEOk || length == 0)
        return QString();
    std::vector<wchar_t> buffer(length + 1, L'\0');
    if (m_formatter.GetDisplayName(id, buffer.data(), length + 1) != eEOk)
        return QString();
    return fromWide(buffer.data());
}

QString UnitResolver::globalName(int id) const
{
    return StringUtil::GetUnitGlobalName(id);
}

QString UnitResolver::dimensionPhrase(int unit) const
{
    const QString name = displayName(groupOf(unit)).toLower();
    if (name.isEmpty())
        return QStringLiteral("a quantity");
    const bool vowel = QStringLiteral("aeiou").contains(name.at(0));
    return (vowel ? QStringLiteral("an ") : QStringLiteral("a ")) + name;
}

QString UnitResolver::shortName(int symbol)
{
    for (const ShortName& n : kShortNames)
        if (n.symbol == symbol)
            return QString::fromLatin1(n.name);
    return QString();
}

QStringList UnitResolver::shortNames()
{
    QStringList out;
    for (const ShortName& n : kShortNames)
        out << QString::fromLatin1(n.name);
    return out;
}

int UnitResolver::writingSymbol(int unit) const
{
    const QString name = globalName(unit) + QStringLiteral("_Name");
    for (int symbol : symbols(unit))
        if (!globalName(symbol).startsWith(name))
            return symbol;
    return 0;
}

bool UnitResolver::readAsUnits(const QString& text, QVector<int>* found, Target* expression) const
{
    // A number alone is no unit; the reader would take it in a default one.
    if (!text.contains(QRegularExpression(QStringLiteral("[^0-9.,\\s+\\-]"))))
        return false;
    const UnitsConfig* config = UnitsConfig::GetInstance();
    QVector<DimensionTag> tried;
    for (int group : groups()) {
        const QVector<int> members = units(group);
        if (members.isEmpty())
            continue;
        const UnitConverter* probe = config->FindConverter(members.first());
        if (!probe || tried.contains(probe->GetDimTag()))
            continue;
        tried.push_back(probe->GetDimTag());
        // One and zero of the text in base units give its factor and offset.
        double one = 0.0;
        double zero = 0.0;
        if (m_formatter.parse(QStringLiteral("1 ") + text, one, members.first()) != eEOk)
            continue;
        if (m_formatter.parse(QStringLiteral("0 ") + text, zero, members.first()) != eEOk)
            zero = 0.0 - probe->GetOffset() / probe->GetFactor(); // base 0
        double baseOne = 0.0;
        double baseZero = 0.0;
        probe->ConvertToBase(one, &baseOne, probe->GetDimTag());
        probe->ConvertToBase(zero, &baseZero, probe->GetDimTag());
        const double factor = baseOne - baseZero;
        for (int g : groups()) {
            for (int unit : units(g)) {
                const UnitConverter* c = config->FindConverter(unit);
                if (c && c->GetDimTag() == probe->GetDimTag() && same(c->GetFactor(), factor)
                    && same(c->GetOffset() + 1.0, baseZero + 1.0))
                    found->push_back(unit);
            }
        }
        if (expression) {
            expression->probeUnit = members.first();
            expression->factor = factor;
            expression->offset = baseZero;
            expression->text = text;
        }
        return true;
    }
    return false;
}

QString UnitResolver::unknown(const QString& name, int accept) const
{
    loadAccepted(accept);
    // Offer the entries whose text contains the name.
    QStringList candidates;
    auto suggest = [&](const QVector<Entry>& entries) {
        for (const Entry& e : entries)
            if (candidates.size() < 8 && e.text.contains(QStringView(name), Qt::CaseInsensitive))
                candidates << describe(e.id);
    };
    if (accept & AcceptUnit)
        suggest(m_unitNames);
    if (accept & AcceptSymbol)
        suggest(m_symbolTexts);
    if (accept & AcceptGroup)
        suggest(m_groupNames);
    const QString what = accept == AcceptGroup ? QStringLiteral("unit group") : QStringLiteral("unit");
    if (candidates.isEmpty())
        return QStringLiteral("unknown %1 \"%2\"").arg(what, name);
    return QStringLiteral("unknown %1 \"%2\"; did you mean: %3").arg(what, name, candidates.join(QStringLiteral(", ")));
}

bool UnitResolver::resolveTarget(const QString& rawName, Target* target, QString* error) const
{
    const QString name = rawName.trimmed();
    *target = Target();
    // A symbol that shows its unit's name names the unit.
    auto take = [&](int id) {
        target->unit = unitOf(id);
        const bool nameSymbol = globalName(id).startsWith(globalName(unitOf(id)) + QStringLiteral("_Name"));
        target->symbol = kindOf(id) == IdKind::Symbol && !nameSymbol ? id : writingSymbol(unitOf(id));
        return true;
    };
    // Of units alike in dimension and factor: one of the group the
    // dimension belongs to (a frequency before an airflow per volume), and
    // there one with a symbol to write.
    auto best = [&](const QVector<int>& units) {
        const UnitConverter* c = UnitsConfig::GetInstance()->FindConverter(units.front());
        const int home = c ? UnitsConfig::GetInstance()->FindUnitGroup(c->GetDimTag()) : 0;
        for (bool inHome : {true, false})
            for (bool written : {true, false})
                for (int unit : units)
                    if ((groupOf(unit) == home) == inHome && (writingSymbol(unit) != 0) == written)
                        return unit;
        return units.front();
    };
    // An SI prefix before a symbol text ("hPa", "kJ"): the reader makes the
    // unit up, and the catalogue's unit of that factor may be another one
    // (the millibar, the kilowatt second), so the text is kept as typed.
    auto prefixed = [&](const QString& text) {
        static const char* const prefixes[] = {"da", "Y", "Z", "E", "P", "T", "G", "M", "k", "h",
                                               "d",  "c", "m", "\u00B5", "u", "n", "p", "f", "a", "z", "y"};
        for (const char* prefix : prefixes) {
            const QString p = QString::fromUtf8(prefix);
            if (text.size() > p.size() && text.startsWith(p)) {
                if (!symbolsWithText(text.mid(p.size())).isEmpty())
                    return true;
            }
        }
        return false;
    };
    auto ambiguous = [&](const QVector<int>& ids) {
        QStringList candidates;
        for (int id : ids)
            candidates << describe(id);
        *error = QStringLiteral("\"%1\" is ambiguous; it may be: %2").arg(name, candidates.join(QStringLiteral(", ")));
        return false;
    };
    const int accept = AcceptUnit | AcceptSymbol;
    if (name.isEmpty()) {
        *error = QStringLiteral("empty unit name");
        return false;
    }
    if (isTypedId(name)) {
        const int id = resolve(name, accept, error);
        return id != 0 && take(id);
    }
    for (const ShortName& n : kShortNames)
        if (name == QLatin1String(n.name))
            return take(n.symbol);

    // A symbol text of the locale, exactly; where units share it, the one
    // the reader takes it for. The library looks the text up: no text is
    // fetched for this, and the display names of units wait for the step
    // that reads them.
    const QVector<int> texts = symbolsWithText(name);
    QVector<int> read;
    bool readable = false;
    Target expression;
    auto readOnce = [&]() {
        if (!readable && read.isEmpty())
            readable = readAsUnits(name, &read, &expression);
    };
    if (!texts.isEmpty()) {
        QVector<int> distinct;
        for (int id : texts)
            if (!distinct.contains(unitOf(id)))
                distinct.push_back(unitOf(id));
        if (distinct.size() == 1)
            return take(texts.front());
        readOnce();
        QVector<int> chosen;
        for (int id : texts)
            if (read.contains(unitOf(id)))
                chosen.push_back(id);
        if (!chosen.isEmpty() && std::all_of(chosen.begin(), chosen.end(),
                                             [&](int id) { return unitOf(id) == unitOf(chosen.front()); }))
            return take(chosen.front());
        return ambiguous(texts);
    }
    // A spelling the reader takes for one unit ("feet", "lbm").
    static const QRegularExpression word(QStringLiteral("^[^\\s0-9/*·^()]+$"));
    if (word.match(name).hasMatch() && !prefixed(name)) {
        readOnce();
        if (!read.isEmpty())
            return take(best(read));
    }
    // Global names are unique within their kind.
    UnitSymbol symbol = 0;
    if (StringUtil::GetUnitSymbol(name, symbol) == eEOk && symbol != 0 && exists(symbol))
        return take(symbol);
    ndp::IDesignPropertyUnits::teType type{};
    if (StringUtil::GetUnitType(name, type) == eEOk && int(type) != 0 && exists(int(type)))
        return take(int(type));
    // A display name in any case, singular or plural.
    QStringList names{name};
    names << singulars(name);
    QVector<int> named;
    loadUnitNames();
    for (const QString& candidate : names)
        for (const Entry& e : m_unitNames)
            if (!e.text.isEmpty() && e.text.compare(QStringView(candidate), Qt::CaseInsensitive) == 0 && !named.contains(e.id))
                named.push_back(e.id);
    if (named.size() == 1)
        return take(named.front());
    if (named.size() > 1)
        return ambiguous(named);
    // An expression: the catalogue's unit of its dimension and factor when
    // it is made of symbol texts ("kg/m3", "km/hr"); one that needs a prefix
    // the reader supplies ("hPa", "kJ") is written as typed, since the unit
    // of the same factor may be another one (the millibar, the kilowatt
    // second).
    readOnce();
    bool ofTexts = true;
    static const QRegularExpression letters(QStringLiteral("[^\\s0-9/*·^()²³⁻¹-]+"));
    for (auto it = letters.globalMatch(name); it.hasNext();) {
        const QString piece = it.next().captured();
        ofTexts = ofTexts && !symbolsWithText(piece).isEmpty();
    }
    if (!read.isEmpty() && ofTexts)
        return take(best(read));
    if (readable) {
        *target = expression;
        return true;
    }
    *error = unknown(name, accept);
    return false;
}

QString UnitResolver::locale() const
{
    return fromWide(m_formatter.GetLocale());
}

namespace {

// Room for a display name fetched in one call: nearly every name fits, and
// only one that fills it (and may have been cut) is fetched again.
constexpr unsigned int kShortName = 128;
constexpr qsizetype kTypicalName = 8; // code units; most symbol texts are shorter

// At least room more units of pool after used; the pool grows by halves of
// what it holds, so a kind's texts cost a few moves, not one per text.
QChar* roomFor(QString& pool, qsizetype used, qsizetype room)
{
    if (pool.size() - used < room)
        pool.resize(std::max<qsizetype>(pool.size() + pool.size() / 2, used + room));
    return pool.data() + used;
}

} // namespace

void UnitResolver::appendDisplayName(int id, QString& pool, qsizetype& used) const
{
    // As displayName(), written straight into the pool when the name fits
    // the short buffer and holds UTF-16 units only, as nearly every one does.
    wchar_t shortBuffer[kShortName];
    if (m_formatter.GetDisplayName(id, shortBuffer, kShortName) == eEOk) {
        QChar* out = roomFor(pool, used, kShortName);
        unsigned int length = 0;
        quint32 highest = 0;
        for (; length < kShortName && shortBuffer[length] != L'\0'; ++length) {
            highest |= quint32(shortBuffer[length]);
            out[length] = QChar(char16_t(shortBuffer[length]));
        }
        if (highest <= 0xFFFF && length + 1 < kShortName) {
            used += qsizetype(length);
            return;
        }
    }
    const QString name = displayName(id);
    std::copy(name.begin(), name.end(), roomFor(pool, used, name.size()));
    used += name.size();
}

void UnitResolver::fetchTexts(const QVector<int>& ids, QString& pool, QVector<Entry>& entries) const
{
    // The texts are written one after another into the pool, made once with
    // room for them all as a rule: a string grown text by text would pay for
    // its checks on every one.
    pool = QString(ids.size() * kTypicalName + kShortName, Qt::Uninitialized);
    qsizetype used = 0;
    std::vector<qsizetype> ends(std::size_t(ids.size()));
    for (qsizetype k = 0; k < ids.size(); ++k) {
        appendDisplayName(ids.at(k), pool, used);
        ends[std::size_t(k)] = used;
    }
    pool.truncate(used);
    // The pool is complete: views into it stay valid from here on.
    const QStringView all(pool);
    entries.resize(ids.size());
    qsizetype start = 0;
    for (qsizetype k = 0; k < ids.size(); ++k) {
        const qsizetype end = ends[std::size_t(k)];
        entries[k] = {ids.at(k), all.mid(start, end - start)};
        start = end;
    }
}

QVector<int> UnitResolver::symbolsWithText(const QString& text) const
{
    // A text with a NUL in it is no symbol's: the buffer would end there.
    if (text.isEmpty() || text.contains(QChar(0)))
        return {};
    const std::vector<wchar_t> wide = toWide(text);
    // Most texts name one symbol, a few a handful: one call then.
    constexpr int kUsual = 16;
    QVector<int> ids(kUsual);
    const int count = m_formatter.FindSymbolsByText(wide.data(), ids.data(), kUsual);
    ids.resize(count);
    if (count > kUsual)
        m_formatter.FindSymbolsByText(wide.data(), ids.data(), static_cast<unsigned int>(count));
    return ids;
}

void UnitResolver::loadSymbolTexts() const
{
    if (m_symbolTextsLoaded)
        return;
    m_symbolTextsLoaded = true;
    // Every unit's symbols written straight after the others, without a
    // list of its own for each unit.
    const UnitsConfig* config = UnitsConfig::GetInstance();
    QVector<int> ids;
    for (int group : groups()) {
        for (int unit : units(group)) {
            const int count = config->GetUnitSymbols(unit, nullptr);
            if (count <= 0)
                continue;
            const qsizetype at = ids.size();
            ids.resize(at + count);
            config->GetUnitSymbols(unit, ids.data() + at);
        }
    }
    fetchTexts(ids, m_symbolPool, m_symbolTexts);
}

void UnitResolver::loadUnitNames() const
{
    if (m_unitNamesLoaded)
        return;
    m_unitNamesLoaded = true;
    QVector<int> ids;
    for (int group : groups())
        ids += units(group);
    fetchTexts(ids, m_unitPool, m_unitNames);
}

void UnitResolver::loadGroupNames() const
{
    if (m_groupNamesLoaded)
        return;
    m_groupNamesLoaded = true;
    fetchTexts(groups(), m_groupPool, m_groupNames);
}

void UnitResolver::loadAccepted(int accept) const
{
    if (accept & AcceptUnit)
        loadUnitNames();
    if (accept & AcceptSymbol)
        loadSymbolTexts();
    if (accept & AcceptGroup)
        loadGroupNames();
}

void UnitResolver::loadAllTexts() const
{
    loadAccepted(AcceptGroup | AcceptUnit | AcceptSymbol);
}

QString UnitResolver::describe(int id) const
{
    QString text = hexId(id);
    const QString name = displayName(id);
    if (kindOf(id) == IdKind::Symbol)
        text += QStringLiteral(" \"%1\" (%2)").arg(name, displayName(unitOf(id)));
    else
        text += QStringLiteral(" (%1)").arg(name);
    return text;
}

int UnitResolver::resolve(const QString& rawName, int accept, QString* error) const
{
    const QString name = rawName.trimmed();
    auto fail = [&](const QString& message) {
        if (error)
            *error = message;
        return 0;
    };
    if (name.isEmpty())
        return fail(QStringLiteral("empty unit name"));

    // Numeric ids, decimal or hexadecimal.
    if (isTypedId(name)) {
        bool ok = false;
        const int id = name.toInt(&ok, 0);
        if (!ok || !exists(id))
            return fail(QStringLiteral("no unit, symbol or group has the id %1").arg(name));
        if (!acceptsKind(accept, kindOf(id)))
            return fail(QStringLiteral("%1 is not %2").arg(name, accept == AcceptGroup
                                                                     ? QStringLiteral("a unit group")
                                                                     : QStringLiteral("a unit or symbol")));
        return id;
    }

    if (accept & AcceptSymbol)
        for (const ShortName& n : kShortNames)
            if (name == QLatin1String(n.name))
                return n.symbol;

    // Global names are unique by construction.
    if (accept & AcceptSymbol) {
        UnitSymbol symbol = 0;
        if (StringUtil::GetUnitSymbol(name, symbol) == eEOk && symbol != 0 && exists(symbol))
            return symbol;
    }
    if (accept & AcceptUnit) {
        ndp::IDesignPropertyUnits::teType type{};
        if (StringUtil::GetUnitType(name, type) == eEOk && int(type) != 0 && exists(int(type)))
            return int(type);
    }
    if (accept & AcceptGroup) {
        ndp::IDesignPropertyUnits::teGroup group{};
        if (StringUtil::GetUnitGroup(name, group) == eEOk && int(group) != 0 && exists(int(group)))
            return int(group);
    }

    // Texts of the formatter's locale: exact first, then ignoring case.
    loadAccepted(accept);
    for (Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        QVector<int> found;
        auto collect = [&](const QVector<Entry>& entries) {
            for (const Entry& e : entries)
                if (!e.text.isEmpty() && e.text.compare(QStringView(name), cs) == 0)
                    found.push_back(e.id);
        };
        if (accept & AcceptUnit)
            collect(m_unitNames);
        if (accept & AcceptSymbol)
            collect(m_symbolTexts);
        if (accept & AcceptGroup)
            collect(m_groupNames);
        if (found.isEmpty())
            continue;
        // Several symbols of one unit (or the unit itself) are one answer:
        // the unit when it was named, else its first matching symbol.
        const int unit = unitOf(found.front());
        const bool oneUnit = std::all_of(found.begin(), found.end(), [&](int id) {
            return kindOf(id) != IdKind::Group && unitOf(id) == unit;
        });
        if (found.size() == 1 || oneUnit) {
            if (found.contains(unit))
                return unit;
            return *std::min_element(found.begin(), found.end());
        }
        QStringList candidates;
        for (int id : found)
            candidates << describe(id);
        return fail(QStringLiteral("\"%1\" is ambiguous; it may be: %2")
                        .arg(name, candidates.join(QStringLiteral(", "))));
    }
    return fail(unknown(name, accept));
}

} // namespace nvunits
