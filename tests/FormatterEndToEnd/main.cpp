// Test runner of the formatter's end-to-end tests: a Qt application, the
// build's translation files and en-US as the current locale.
#include "NvUnitsManager.h"

#include <QCoreApplication>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    using norvel::platform::core::units::UnitsManager;
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    UnitsManager* manager = UnitsManager::GetInstance();
    if (const char* dir = std::getenv("NVUNITS_BUILD_LIBDIR"))
        manager->SetTranslatorFilesPath(QString::fromLocal8Bit(dir).toStdWString().c_str());
    manager->SetCurrentLocale(L"en-US");
    const int result = RUN_ALL_TESTS();
    UnitsManager::Uninitialize();
    return result;
}
