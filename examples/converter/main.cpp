// converter: an example host of the widgets module. Type a quantity, choose
// its unit and the locale, and read it in every unit of its group.
#include "ConverterWindow.h"

#include <NvCoreUnitsUI/NvUnitsManager.h>

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    norvel::platform::core::units::UnitsManager::Initialize();
    ConverterWindow window(QString::fromLatin1(NVUNITS_EXAMPLE_LOCALES).split(QLatin1Char(',')));
    window.show();
    const int status = app.exec();
    norvel::platform::core::units::UnitsManager::Uninitialize();
    return status;
}
