// Test runner of the manager tests: a Qt application object exists for
// every test except those of the WithoutApplication suites, which ctest runs
// one per process so that none of them ever sees one.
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
    if (filter.rfind("WithoutApplication", 0) != 0)
        application.reset(new QCoreApplication(argc, argv));
    const int result = RUN_ALL_TESTS();
    // The manager's translators go before the application does.
    norvel::platform::core::units::UnitsManager::Uninitialize();
    return result;
}
