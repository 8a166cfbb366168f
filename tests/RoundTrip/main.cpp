// Test runner: formatters need a Qt application; the translations lie in
// locale folders beside the executable. en-US is the current locale.
#include "NvUnitsManager.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    using norvel::platform::core::units::UnitsManager;
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    UnitsManager::GetInstance()->SetCurrentLocale(L"en-US");
    const int result = RUN_ALL_TESTS();
    UnitsManager::Uninitialize();
    return result;
}
