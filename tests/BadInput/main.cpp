// Test runner of the bad-input tests: a Qt application and the units manager,
// created on the main thread as a host does, with en-US current.
#include "NvUnitsManager.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    using norvel::platform::core::units::UnitsManager;
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    UnitsManager::Initialize();
    UnitsManager::GetInstance()->SetCurrentLocale(L"en-US");
    const int result = RUN_ALL_TESTS();
    UnitsManager::Uninitialize();
    return result;
}
