#include "UnitResolver.h"

#include "WideBuffers.h"

#include <NvCoreUnits.h>
#include <NvStringUtil.h>

#include <QRegularExpression>
#include <algorithm>
#include <cwchar>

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

QString UnitResolver::locale() const
{
    return fromWide(m_formatter.GetLocale());
}

void UnitResolver::loadTexts() const
{
    if (m_loaded)
        return;
    m_loaded = true;
    for (int group : groups()) {
        m_groupNames.push_back({group, displayName(group)});
        for (int unit : units(group)) {
            m_unitNames.push_back({unit, displayName(unit)});
            for (int symbol : symbols(unit))
                m_symbolTexts.push_back({symbol, displayName(symbol)});
        }
    }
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
    static const QRegularExpression numeric(QStringLiteral("^(0[xX][0-9a-fA-F]+|[0-9]+)$"));
    if (numeric.match(name).hasMatch()) {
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
    loadTexts();
    for (Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        QVector<int> found;
        auto collect = [&](const QVector<Entry>& entries) {
            for (const Entry& e : entries)
                if (!e.text.isEmpty() && e.text.compare(name, cs) == 0)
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
    // Nothing matched: offer the entries whose text contains the name.
    QStringList candidates;
    auto suggest = [&](const QVector<Entry>& entries) {
        for (const Entry& e : entries)
            if (candidates.size() < 8 && e.text.contains(name, Qt::CaseInsensitive))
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
        return fail(QStringLiteral("unknown %1 \"%2\"").arg(what, name));
    return fail(QStringLiteral("unknown %1 \"%2\"; did you mean: %3")
                    .arg(what, name, candidates.join(QStringLiteral(", "))));
}

} // namespace nvunits
