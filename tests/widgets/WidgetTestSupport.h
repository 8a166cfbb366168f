// What the widget tests share: a runner that starts as a host does (a
// QApplication, the units manager on en-US) and the units they type in.
#pragma once

#include <NvCoreUnitsUI/NvUnitsManager.h>

#include <QApplication>
#include <QtTest>

namespace widgettest {

constexpr int kMetre = 0x2001;
constexpr int kFoot = 0x2017;
constexpr int kFootSymbol = 0x202017; // ft
constexpr int kMetreSymbol = 0x202001; // m
constexpr int kMetrePerSecond = 0x28001;
constexpr int kMetrePerSecondSymbol = 0x228001; // m/s
constexpr int kLengthGroup = 0x2000;
constexpr int kVelocityGroup = 0x28000;

} // namespace widgettest

#define NV_WIDGET_TEST_MAIN(TestClass)                                                     \
    int main(int argc, char** argv)                                                        \
    {                                                                                      \
        QApplication app(argc, argv);                                                      \
        norvel::platform::core::units::UnitsManager::Initialize();                         \
        norvel::platform::core::units::UnitsManager::GetInstance()->SetCurrentLocale(L"en-US"); \
        TestClass test;                                                                    \
        const int status = QTest::qExec(&test, argc, argv);                                \
        norvel::platform::core::units::UnitsManager::Uninitialize();                       \
        return status;                                                                     \
    }
