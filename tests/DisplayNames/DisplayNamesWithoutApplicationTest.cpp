// Without a Qt application object no translation file can be found: the
// object still answers, with English names and symbol keys.
#include "Units/NvUnitsDisplayNames.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace norvel::platform::core::units;

namespace {

TEST(DisplayNamesWithoutApplication, EnglishNamesAndKeys)
{
    if (QCoreApplication::instance())
        GTEST_SKIP() << "runs only in a process of its own, without an application object";
    UnitsDisplayNames names(QStringLiteral("de-DE"));
    EXPECT_FALSE(names.GetLocale().isEmpty());
    EXPECT_EQ(names.GetUnitGroupName(0x2000), QStringLiteral("Length"));
    EXPECT_EQ(names.GetUnitTypeName(0x2001), QStringLiteral("meter"));
    EXPECT_EQ(names.GetNumberFormatName(eNFGeneral), QStringLiteral("General"));
    EXPECT_EQ(names.GetUnitSymbolText(0x230001), QStringLiteral("eSmPers2"));
    EXPECT_TRUE(UnitsDisplayNames::GetAlternateParseSymbols(names.GetLocale(), 0x202001).isEmpty());
}

} // namespace
