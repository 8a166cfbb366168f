// Test runner of the shortcut tests: translators and the units manager need
// a Qt application object.
#include "NvUnitsManager.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    norvel::platform::core::units::UnitsManager::Initialize();
    const int result = RUN_ALL_TESTS();
    norvel::platform::core::units::UnitsManager::Uninitialize();
    return result;
}
