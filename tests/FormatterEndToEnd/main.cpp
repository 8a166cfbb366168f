// Test runner of the formatter's end-to-end tests: a Qt application, the
// build's translations in locale folders beside the executable (see
// area.cmake) and en-US as the current locale.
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
