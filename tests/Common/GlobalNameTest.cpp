// Global names through the core units library, and locale-aware comparison
// under the units manager's locale.
#include "NvStringUtil.h"
#include "NvUnitsManager.h"

#include <gtest/gtest.h>

using namespace norvel::platform::core::units;

// Each format value goes to its name and back through the out parameter. Two formats sharing one
// name would fail here, because a lookup can return just one of them.
TEST(GlobalNames, NumberFormatsRoundTrip)
{
    // The loop steps through the enumerators as integers, so it needs them to be contiguous. A
    // value in the range without a name stops the test at the ASSERT, which prints the number.
    for (int f = eNFExponential; f <= eNFFraction; ++f) {
        const NumberFormat format = static_cast<NumberFormat>(f);
        const QString name = StringUtil::GetGlobalName(format);
        ASSERT_FALSE(name.isEmpty()) << f;
        // The preset is itself a valid format, so a lookup that returned eEOk without writing
        // would be noticed for the formats other than eNFGeneral.
        NumberFormat found = eNFGeneral;
        EXPECT_EQ(StringUtil::GetNumberFormatId(name, found), eEOk) << name.toStdString();
        EXPECT_EQ(found, format);
    }
}

TEST(GlobalNames, CatalogueIdsRoundTrip)
{
    // The first group, its first unit type and that unit's first symbol.
    const int group = 0x2000;
    // An id packs its parts in hex digits: 0x2001 is group 2 shifted left by 12 bits plus index 1,
    // and 0x102001 adds symbol variant 1 at bit 20.
    const int type = 0x2001;
    const int symbol = 0x102001;
    const QString groupName = StringUtil::GetUnitGlobalName(group);
    const QString typeName = StringUtil::GetUnitGlobalName(type);
    ASSERT_FALSE(groupName.isEmpty());
    ASSERT_FALSE(typeName.isEmpty());
    EXPECT_NE(groupName, typeName);

    // Starting from the "none" value means a match below can come only from the lookup having
    // written its result.
    ndp::IDesignPropertyUnits::teGroup foundGroup = ndp::IDesignPropertyUnits::eGroupNone;
    EXPECT_EQ(StringUtil::GetUnitGroup(groupName, foundGroup), eEOk);
    EXPECT_EQ(int(foundGroup), group);

    ndp::IDesignPropertyUnits::teType foundType = ndp::IDesignPropertyUnits::eTypeNone;
    EXPECT_EQ(StringUtil::GetUnitType(typeName, foundType), eEOk);
    EXPECT_EQ(int(foundType), type);

    // An empty symbol name skips the way back instead of failing, so this part checks consistency,
    // not that the symbol has a name.
    const QString symbolName = StringUtil::GetUnitGlobalName(symbol);
    if (!symbolName.isEmpty()) {
        UnitSymbol foundSymbol = 0;
        EXPECT_EQ(StringUtil::GetUnitSymbol(symbolName, foundSymbol), eEOk) << symbolName.toStdString();
        EXPECT_EQ(foundSymbol, symbol);
    }
}

TEST(GlobalNames, UnknownIdsGiveEmptyNames)
{
    // These miss in different ways: 0x7F000 is group 127, beyond the 73 in the catalogue, 0x2FFF
    // is index 4095 within the existing group 2, and 0x0FFFFFFF sets the variant, group and index
    // bits all to ones.
    for (int id : {0, -1, 0x7F000, 0x2FFF, 0x0FFFFFFF})
        EXPECT_TRUE(StringUtil::GetUnitGlobalName(id).isEmpty()) << std::hex << id;
    EXPECT_TRUE(StringUtil::GetGlobalName(static_cast<NumberFormat>(99)).isEmpty());
}

// Each result starts at a recognisable value other than "none", so a lookup that cleared its
// output on failure would be caught as well as one that wrote a wrong id. Null and empty strings
// must both give eEFailed.
TEST(GlobalNames, EmptyNamesFailWithoutTouchingTheResult)
{
    NumberFormat format = eNFFraction;
    EXPECT_EQ(StringUtil::GetNumberFormatId(QString(), format), eEFailed);
    EXPECT_EQ(format, eNFFraction);

    auto group = static_cast<ndp::IDesignPropertyUnits::teGroup>(0x5000);
    EXPECT_EQ(StringUtil::GetUnitGroup(QString(""), group), eEFailed);
    EXPECT_EQ(int(group), 0x5000);

    auto type = static_cast<ndp::IDesignPropertyUnits::teType>(0x5001);
    EXPECT_EQ(StringUtil::GetUnitType(QString(), type), eEFailed);
    EXPECT_EQ(int(type), 0x5001);

    UnitSymbol symbol = 0x105001;
    EXPECT_EQ(StringUtil::GetUnitSymbol(QString(), symbol), eEFailed);
    EXPECT_EQ(symbol, 0x105001);
}

// The exact error is left open here, unlike for empty names, where it must be eEFailed.
TEST(GlobalNames, UnknownNamesPassOnTheCoreLibrarysCode)
{
    NumberFormat format = eNFFraction;
    EXPECT_NE(StringUtil::GetNumberFormatId(QStringLiteral("no such format"), format), eEOk);
    ndp::IDesignPropertyUnits::teGroup group = ndp::IDesignPropertyUnits::eGroupNone;
    // The literal is split before "e" because a hex escape takes in every hex digit that follows,
    // and \x9Fe would be a different, oversized character.
    EXPECT_NE(StringUtil::GetUnitGroup(QString::fromUtf8("Gr\xC3\xB6\xC3\x9F" "e"), group), eEOk);
    UnitSymbol symbol = 0;
    // A name is looked up whole, not up to an embedded zero.
    EXPECT_NE(StringUtil::GetUnitSymbol(QString::fromUtf16(u"\0m", 2), symbol), eEOk);
}

TEST(LocaleAwareCompare, FollowsTheManagersLocale)
{
    ASSERT_TRUE(UnitsManager::GetInstance()->SetCurrentLocale(L"en-US"));
    struct Case {
        const char* first;
        const char* second;
        int expected;
    };
    // Results are exactly -1, 0 or 1. "a" sorts before "B" although its code unit is larger (0x61
    // against 0x42). An empty string on either side gives 0, so "a" and "B" both equal "" yet
    // differ from each other; with empty names present this is no valid sort order.
    const Case english[] = {
        {"a", "B", -1}, {"B", "a", 1}, {"a", "a", 0}, {"apple", "Banana", -1}, {"", "B", 0}, {"a", "", 0}, {"", "", 0},
    };
    for (const Case& c : english) {
        EXPECT_EQ(StringUtil::LocaleAwareCompare(QString::fromUtf8(c.first), QString::fromUtf8(c.second)), c.expected)
            << c.first << " / " << c.second;
    }

    // Swedish puts a-ring after z.
    const QString ring = QString::fromUtf8("\xC3\xA5");
    // Plain code unit order would give 1 here, since 0xE5 is above 0x7A. The -1 shows that English
    // rules place the letter with "a".
    EXPECT_EQ(StringUtil::LocaleAwareCompare(ring, QStringLiteral("z")), -1);
    ASSERT_TRUE(UnitsManager::GetInstance()->SetCurrentLocale(L"sv-SE"));
    EXPECT_EQ(StringUtil::LocaleAwareCompare(ring, QStringLiteral("z")), 1);
    // The manager is shared by the whole process, so the Swedish locale must not stay in force for
    // tests that run later.
    UnitsManager::Uninitialize();
}

TEST(LocaleAwareCompare, ALocaleMissingFromTheTableComparesByTheUsersIdentifier)
{
    // The identifier falls back to the user's (en-US under the test
    // environment), so the comparison still works.
    ASSERT_TRUE(UnitsManager::GetInstance()->SetCurrentLocale(L"xx-YY"));
    // The order of "a" and "B" tells a linguistic comparison from one by code unit, which would
    // give 1.
    EXPECT_EQ(StringUtil::LocaleAwareCompare(QStringLiteral("a"), QStringLiteral("B")), -1);
    UnitsManager::Uninitialize();
}
