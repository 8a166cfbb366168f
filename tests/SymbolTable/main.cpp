// Test runner: formatters need a Qt application and the translation files
// of the build, which the build's library folder holds.
#include "NvUnitsManager.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    using norvel::platform::core::units::UnitsManager;
    UnitsManager::Initialize();
    if (const char* dir = std::getenv("NVUNITS_BUILD_LIBDIR")) {
        const std::string path(dir);
        UnitsManager::GetInstance()->SetTranslatorFilesPath(std::wstring(path.begin(), path.end()).c_str());
    }
    UnitsManager::GetInstance()->SetCurrentLocale(L"en-US");
    return RUN_ALL_TESTS();
}
