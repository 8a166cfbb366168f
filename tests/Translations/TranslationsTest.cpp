// Catalogue-wide checks of the shipped translations, read back through the
// library's own look-ups: every symbol has a real text, every name of every
// shipped language is translated, no text names two units, and every
// alternate spelling in the sources is found under the key the library
// derives.
#include "Units/NvUnitsDisplayNames.h"
#include "Units/UnitsNameTables.h"

#include "NvUnitsManager.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace norvel::platform::core::units;

namespace {

const QString kLibDir = QStringLiteral(NV_TEST_TRANSLATIONS_DIR);
const QString kSources = QStringLiteral(NV_TEST_TRANSLATION_SOURCES);

// The shipped locales as the build names them, en-US first.
QStringList ShippedLocales()
{
    return QStringLiteral(NV_TEST_LOCALES).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// Names of the locale's own files, loaded through the translator files path.
std::unique_ptr<UnitsDisplayNames> NamesOf(const QString& locale)
{
    UnitsManager* manager = UnitsManager::GetInstance();
    manager->SetTranslatorFilesPath((kLibDir + QLatin1Char('/') + locale).toStdWString().c_str());
    std::unique_ptr<UnitsDisplayNames> names(new UnitsDisplayNames(locale));
    manager->SetTranslatorFilesPath(L"");
    return names;
}

// Texts the parser reads as built-in marks and letters before any unit;
// units whose texts equal them are never reached through those texts.
bool IsBuiltInText(const QString& text)
{
    static const QSet<QString> builtIns = {
        QStringLiteral("'"), QStringLiteral("\""), QStringLiteral("\u2032"), QStringLiteral("\u2033"),
        QStringLiteral("\u00b0"), QStringLiteral("N"), QStringLiteral("E"), QStringLiteral("S"),
        QStringLiteral("W"), QStringLiteral("d"), QStringLiteral("g")};
    return builtIns.contains(text);
}

TEST(Translations, EverySymbolHasARealTextInEveryLocale)
{
    for (const QString& locale : ShippedLocales()) {
        SCOPED_TRACE(locale.toStdString());
        const auto names = NamesOf(locale);
        int kindZero = 0;
        for (const UnitSymbolKeyEntry* e = UnitsNameTables::UnitSymbols(); e->id != 0; ++e) {
            const QString text = names->GetUnitSymbolText(e->id);
            EXPECT_FALSE(text.isEmpty()) << std::hex << e->id;
            if (e->kind == eUSKTranslationKey) {
                ++kindZero;
                EXPECT_NE(text, e->key) << "untranslated key " << e->key.toStdString();
            }
        }
        EXPECT_EQ(kindZero, 1105);
    }
}

// Words of one language that it writes exactly as English does, beyond the
// unit names below: common nouns and adjectives of its names.
QSet<QString> OwnSameWords(const QString& locale)
{
    static const QMap<QString, QSet<QString>> words = {
        {QStringLiteral("es-ES"), {QStringLiteral("general"), QStringLiteral("imperial")}},
        {QStringLiteral("it-IT"), {QStringLiteral("area"), QStringLiteral("hand"), QStringLiteral("candlepower"),
                                   QStringLiteral("per")}},
        {QStringLiteral("pt-BR"), {QStringLiteral("torque"), QStringLiteral("imperial"), QStringLiteral("pint"),
                                   QStringLiteral("cord")}},
        {QStringLiteral("pl-PL"), {QStringLiteral("gram"), QStringLiteral("grad"), QStringLiteral("steradian"),
                                   QStringLiteral("hand")}},
    };
    return words.value(locale);
}

// Words that the shipped languages write exactly as English does: SI and
// other unit names taken over unchanged, and a few common nouns. A prefixed
// unit (kilowatt, mégawatt, kibibyte...) counts as its unit.
bool SameWordInLanguage(const QString& locale, const QString& name)
{
    static const QSet<QString> words = {
        // unit names
        QStringLiteral("newton"), QStringLiteral("watt"), QStringLiteral("joule"), QStringLiteral("hertz"),
        QStringLiteral("pascal"), QStringLiteral("volt"), QStringLiteral("ohm"), QStringLiteral("farad"),
        QStringLiteral("tesla"), QStringLiteral("weber"), QStringLiteral("siemens"), QStringLiteral("kelvin"),
        QStringLiteral("lux"), QStringLiteral("lumen"), QStringLiteral("candela"), QStringLiteral("bar"),
        QStringLiteral("erg"), QStringLiteral("dalton"), QStringLiteral("baud"), QStringLiteral("bit"),
        QStringLiteral("coulomb"), QStringLiteral("henry"), QStringLiteral("gauss"), QStringLiteral("poise"),
        QStringLiteral("maxwell"), QStringLiteral("gamma"), QStringLiteral("mole"), QStringLiteral("radian"),
        QStringLiteral("torr"), QStringLiteral("barn"), QStringLiteral("parsec"), QStringLiteral("acre"),
        QStringLiteral("hectare"), QStringLiteral("are"), QStringLiteral("gallon"), QStringLiteral("quart"),
        QStringLiteral("kip"), QStringLiteral("mil"), QStringLiteral("micron"), QStringLiteral("furlong"),
        QStringLiteral("township"), QStringLiteral("section"), QStringLiteral("slug"), QStringLiteral("stone"),
        QStringLiteral("grain"), QStringLiteral("carat"), QStringLiteral("tael"), QStringLiteral("tola"),
        QStringLiteral("pennyweight"), QStringLiteral("firkin"), QStringLiteral("peck"), QStringLiteral("gill"),
        QStringLiteral("minim"), QStringLiteral("rope"), QStringLiteral("bolt"), QStringLiteral("cycle"),
        QStringLiteral("faraday"), QStringLiteral("abvolt"), QStringLiteral("statvolt"), QStringLiteral("calorie"),
        QStringLiteral("mho"), QStringLiteral("dyne"), QStringLiteral("minute"), QStringLiteral("annum"),
        QStringLiteral("byte"), QStringLiteral("oersted"), QStringLiteral("cable"), QStringLiteral("bushel"),
        QStringLiteral("ampere"), QStringLiteral("angstrom"), QStringLiteral("stere"),
        // common nouns of group and format names
        QStringLiteral("volume"), QStringLiteral("concentration"), QStringLiteral("inductance"),
        QStringLiteral("luminance"), QStringLiteral("angle"), QStringLiteral("fraction"), QStringLiteral("us"),
        QStringLiteral("iso"), QStringLiteral("force"),
    };
    static const QRegularExpression prefix(QStringLiteral(
        "^(yotta|zetta|exa|peta|tera|giga|mega|kilo|hecto|deca|deci|centi|milli|micro|nano|pico|femto|atto|zepto|yocto"
        "|kibi|mebi|gibi|tebi|pebi|exbi|zebi|yobi)"));
    const QStringList parts = name.toLower().split(QRegularExpression(QStringLiteral("[^a-z]+")),
                                                   Qt::SkipEmptyParts);
    const QSet<QString> own = OwnSameWords(locale);
    for (QString word : parts) {
        if (words.contains(word) || own.contains(word))
            continue;
        while (word.contains(prefix))
            word.remove(prefix);
        if (!words.contains(word) && !own.contains(word))
            return false;
    }
    return !parts.isEmpty();
}

TEST(Translations, EveryNameIsTranslatedInEveryShippedLanguage)
{
    const QStringList locales = ShippedLocales();
    ASSERT_EQ(locales.value(0), QStringLiteral("en-US"));
    for (const QString& locale : locales.mid(1)) {
        SCOPED_TRACE(locale.toStdString());
        const auto names = NamesOf(locale);
        QStringList untranslated;
        for (const UnitGroupNameEntry* e = UnitsNameTables::UnitGroups(); e->id != 0; ++e) {
            if (names->GetUnitGroupName(e->id) == e->name && !SameWordInLanguage(locale, e->name))
                untranslated << e->name;
        }
        for (const UnitTypeNameEntry* e = UnitsNameTables::UnitTypes(); e->id != 0; ++e) {
            if (names->GetUnitTypeName(e->id) == e->name && !SameWordInLanguage(locale, e->name))
                untranslated << e->name;
        }
        for (const NumberFormatNameEntry* e = UnitsNameTables::NumberFormats(); e->format >= 0; ++e) {
            if (names->GetNumberFormatName(static_cast<NumberFormat>(e->format)) == e->name
                && !SameWordInLanguage(locale, e->name))
                untranslated << e->name;
        }
        EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(QStringLiteral(", ")).toStdString();
    }
}

// Texts that name units of several quantities on purpose, each with the
// units that share it: the parser takes the first, unless the dimension
// asked for is another one's. The generator's SHARED_TEXTS lists the same.
const QMap<QString, QSet<int>>& SharedTexts()
{
    static const QMap<QString, QSet<int>> shared = {
        {QStringLiteral("F"), {0xF001, 0x2A003}},   // farad, degree Fahrenheit
        {QStringLiteral("C"), {0xE001, 0x2A002}},   // coulomb, degree Celsius
        {QStringLiteral("kt"), {0x501E, 0x28010}},  // carat, knot
    };
    return shared;
}

// The parser reads a text as the first unit that registered it, across all
// locales: two units may share a text only when they are one unit type, or
// as the listed shared texts do.
TEST(Translations, NoTextNamesTwoUnits)
{
    QMap<QString, QSet<int>> owners;
    for (const QString& locale : ShippedLocales()) {
        const auto names = NamesOf(locale);
        for (const UnitSymbolKeyEntry* e = UnitsNameTables::UnitSymbols(); e->id != 0; ++e) {
            const int unit = e->id & 0xFFFFF;
            owners[names->GetUnitSymbolText(e->id)].insert(unit);
            for (const QString& alternate : UnitsDisplayNames::GetAlternateParseSymbols(names->GetLocale(), e->id))
                owners[alternate].insert(unit);
        }
    }
    QStringList clashes;
    for (auto it = owners.constBegin(); it != owners.constEnd(); ++it) {
        if (it.value().size() > 1 && !IsBuiltInText(it.key()) && SharedTexts().value(it.key()) != it.value())
            clashes << it.key();
    }
    EXPECT_TRUE(clashes.isEmpty()) << clashes.join(QStringLiteral(" | ")).toStdString();
    // A listed text that no longer names its units has gone stale.
    for (auto it = SharedTexts().constBegin(); it != SharedTexts().constEnd(); ++it)
        EXPECT_EQ(it.value(), owners.value(it.key())) << it.key().toStdString();
}

// Every alternate of the sources, found through the symbol's global name.
TEST(Translations, AlternatesOfTheSourcesAreFound)
{
    QMap<QString, int> idOfKey;
    for (const UnitSymbolKeyEntry* e = UnitsNameTables::UnitSymbols(); e->id != 0; ++e) {
        if (e->kind == eUSKTranslationKey)
            idOfKey.insert(e->key, e->id);
    }
    static const QRegularExpression alternateKey(QStringLiteral("^(eS.+)_Alternate([0-9]+)$"));
    for (const QString& locale : ShippedLocales()) {
        SCOPED_TRACE(locale.toStdString());
        const auto names = NamesOf(locale);
        QFile file(kSources + QLatin1Char('/') + locale
                   + QStringLiteral("/NvCoreUnitsUI_units_parsing_alternate_symbols.ts"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString source;
        int found = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const QString translation = xml.readElementText();
                const QRegularExpressionMatch m = alternateKey.match(source);
                ASSERT_TRUE(m.hasMatch()) << source.toStdString();
                ASSERT_TRUE(idOfKey.contains(m.captured(1))) << source.toStdString();
                EXPECT_TRUE(UnitsDisplayNames::GetAlternateParseSymbols(names->GetLocale(), idOfKey[m.captured(1)])
                                .contains(translation))
                    << source.toStdString() << " " << translation.toStdString();
                ++found;
            }
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_GT(found, 100);
    }
}

} // namespace
