// Test runner of the formatter tests: formatters load translations and the
// units manager, which want a Qt application object.
#include "NvUnitsManager.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    const int result = RUN_ALL_TESTS();
    // The manager's translators go before the application does.
    norvel::platform::core::units::UnitsManager::Uninitialize();
    return result;
}
