// Test runner for the areas that run as a host application does: a Qt
// application and the units manager made on the main thread, en-US as the
// current locale, and the build's translations in locale folders beside the
// executable (see nv_run_as_host in tests/CMakeLists.txt).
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
