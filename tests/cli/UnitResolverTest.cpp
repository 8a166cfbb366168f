// The tool's resolver fetches each kind of text (symbol texts, unit names,
// group names) only when a step first reads it. Its answers must be those
// of a resolver that holds every text from the start: for every text a
// user may type for a target or a name, in two locales, a fresh resolver
// (nothing fetched yet) and one with everything fetched give the same id,
// target and message.
#include "UnitResolver.h"

#include <NvUnitsFormatter.h>

#include <QStringList>

#include <gtest/gtest.h>

#include <string>

using namespace norvel::platform::core::units;
using nvunits::UnitResolver;

namespace {

// Everything a target answer holds, as one comparable text.
QString describeTarget(bool ok, const UnitResolver::Target& t, const QString& error)
{
    if (!ok)
        return QStringLiteral("error: ") + error;
    return QStringLiteral("unit %1 symbol %2 probe %3 factor %4 offset %5 text \"%6\"")
        .arg(t.unit)
        .arg(t.symbol)
        .arg(t.probeUnit)
        .arg(t.factor, 0, 'g', 17)
        .arg(t.offset, 0, 'g', 17)
        .arg(t.text);
}

QString describeId(int id, const QString& error)
{
    return id ? QString::number(id, 16) : QStringLiteral("error: ") + error;
}

// What a user types: every symbol text, unit name and group name of the
// locale, the unit names in capitals and in an English plural, the global
// names, and texts that are ambiguous, unknown, expressions, ids or short
// names.
QStringList typedNames(const UnitResolver& names)
{
    QStringList out;
    for (int group : names.groups()) {
        out << names.displayName(group) << names.globalName(group);
        for (int unit : names.units(group)) {
            const QString name = names.displayName(unit);
            out << name << name.toUpper() << name + QLatin1Char('s') << names.globalName(unit);
            for (int symbol : names.symbols(unit))
                out << names.displayName(symbol) << names.globalName(symbol);
        }
    }
    for (const char* text : {"", " ", "qq", "m", "M", "s", "h", "t", "min", "mV", "MV", "lb", "feet", "foot",
                             "gal", "ton", "rpm", "degC", "\u00b0F", "km/hr", "kg/m3", "m/s2", "m/s\u00b2", "1/s",
                             "hPa", "kJ", "kkm", "feet per second", "pounds per square inch", "ft-in", "dms",
                             "bearing", "0x2001", "0x202001", "0x2000", "8193", "0x999999", "12", "meter meter",
                             "Length", "length", "LENGTH", "m/", "(m", "2 m"})
        out << QString::fromUtf8(text);
    out.removeDuplicates();
    return out;
}

class UnitResolverTexts : public ::testing::TestWithParam<const wchar_t*> {};

TEST_P(UnitResolverTexts, AnswersAsWithEveryTextFetchedFirst)
{
    const UnitsFormatter formatter(GetParam());
    const UnitResolver everything(formatter);
    everything.loadAllTexts();
    const QStringList inputs = typedNames(everything);
    ASSERT_GT(inputs.size(), 2000);
    const int kinds[] = {UnitResolver::AcceptUnit | UnitResolver::AcceptSymbol, UnitResolver::AcceptGroup,
                         UnitResolver::AcceptSymbol};
    int differences = 0;
    for (const QString& input : inputs) {
        UnitResolver::Target expected;
        QString expectedError;
        const bool expectedOk = everything.resolveTarget(input, &expected, &expectedError);
        const UnitResolver fresh(formatter);
        UnitResolver::Target got;
        QString error;
        const bool ok = fresh.resolveTarget(input, &got, &error);
        const QString want = describeTarget(expectedOk, expected, expectedError);
        const QString have = describeTarget(ok, got, error);
        EXPECT_EQ(have.toStdString(), want.toStdString()) << "target \"" << input.toStdString() << '"';
        differences += have != want;
        for (int accept : kinds) {
            QString wantError;
            QString haveError;
            const QString wantId = describeId(everything.resolve(input, accept, &wantError), wantError);
            const QString haveId = describeId(UnitResolver(formatter).resolve(input, accept, &haveError), haveError);
            EXPECT_EQ(haveId.toStdString(), wantId.toStdString())
                << "name \"" << input.toStdString() << "\" accepting " << accept;
            differences += haveId != wantId;
        }
        if (differences > 20)
            FAIL() << "more than 20 differences";
    }
}

// Ids are taken in the forms users type them: decimal, or hexadecimal after
// "0x" or "0X"; anything else goes on to the name steps, and never meets
// the unknown-id message.
TEST(UnitResolverIds, AreReadOnlyInTheirTypedForms)
{
    const UnitsFormatter formatter(L"en-US");
    const UnitResolver resolver(formatter);
    const QString unknownId = QStringLiteral("no unit, symbol or group has the id");
    const struct {
        const char* typed;
        bool isId;
        int id; // 0: no such id
    } cases[] = {
        {"0x2001", true, 0x2001}, {"0X2001", true, 0x2001}, {"8193", true, 0x2001}, {" 0x202001 ", true, 0x202001},
        {"0x999999", true, 0},    {"0x", false, 0},         {"0xg1", false, 0},     {"x2001", false, 0},
        {"2001a", false, 0},      {"00x1", false, 0},       {"0x 1", false, 0},     {"\uff18\uff11", false, 0},
    };
    for (const auto& c : cases) {
        QString error;
        const int id = resolver.resolve(QString::fromUtf8(c.typed), UnitResolver::AcceptUnit | UnitResolver::AcceptSymbol,
                                        &error);
        if (c.isId && c.id != 0) {
            EXPECT_EQ(id, c.id) << c.typed << ": " << error.toStdString();
        } else if (c.isId) {
            EXPECT_TRUE(error.startsWith(unknownId)) << c.typed << ": " << error.toStdString();
        } else {
            EXPECT_FALSE(error.startsWith(unknownId)) << c.typed;
        }
        UnitResolver::Target target;
        const bool ok = resolver.resolveTarget(QString::fromUtf8(c.typed), &target, &error);
        if (c.isId && c.id != 0) {
            EXPECT_TRUE(ok && target.unit == (c.id & 0xFFFFF)) << c.typed << ": " << error.toStdString();
        } else if (!ok) {
            EXPECT_EQ(error.startsWith(unknownId), c.isId) << c.typed << ": " << error.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, UnitResolverTexts, ::testing::Values(L"en-US", L"de-DE"),
                         [](const ::testing::TestParamInfo<const wchar_t*>& info) {
                             return std::string(info.param[0] == L'e' ? "en_US" : "de_DE");
                         });

} // namespace
