// Test runner of the display-name tests: translators and the units manager
// need a Qt application object, except in the WithoutApplication suite,
// which ctest runs one test per process so that none of them sees one.
#include "NvUnitsManager.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>
#include <string>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const std::string filter = ::testing::GTEST_FLAG(filter);
    std::unique_ptr<QCoreApplication> application;
    if (filter.rfind("DisplayNamesWithoutApplication", 0) != 0)
        application.reset(new QCoreApplication(argc, argv));
    const int result = RUN_ALL_TESTS();
    norvel::platform::core::units::UnitsManager::Uninitialize();
    return result;
}
