// A host form built against the installed widgets package: a length field
// that reads what is typed and writes it back in feet.
#include <NvCoreUnitsUI/NvUnitsLineEdit.h>
#include <NvCoreUnitsUI/NvUnitsManager.h>
#include <NvCoreUnitsUI/NvUnitsValidator.h>

#include <QApplication>

#include <cmath>
#include <cstdio>

using namespace norvel::platform::core::units;

namespace {

// Commits "1 m" in a length field kept in feet, then checks the value reported by its signal, the
// text shown again and the validator's refusal of an unknown unit. The units manager is
// initialized after the application object and before the field is made.
constexpr int kFoot = 0x2017;
constexpr int kFootSymbol = 0x202017;

int fail(const char* what)
{
    std::printf("widgets consumer: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    UnitsManager::Initialize();
    UnitsManager::GetInstance()->SetCurrentLocale(L"en-US");

    UnitsLineEdit field(kFoot, kFootSymbol, UnitsFormatter(L"en-US"));
    double reported = 0.0;
    QObject::connect(&field, &UnitsLineEdit::valueChanged, [&reported](double value) { reported = value; });
    field.setText(QStringLiteral("1 m"));
    if (!field.commit())
        return fail("1 m was not read");
    // 1 / 0.3048 = 3.28084 ft: the signal carries the unrounded value, while the text is rounded
    // to two decimals.
    if (std::fabs(reported - 1.0 / 0.3048) > 1e-9 || field.text() != QStringLiteral("3.28 ft"))
        return fail("1 m is not 3.28 ft");

    QString text = QStringLiteral("12 xyz");
    int position = 0;
    if (field.unitsValidator()->validate(text, position) == QValidator::Acceptable)
        return fail("12 xyz was accepted");
    UnitsManager::Uninitialize();
    std::printf("widgets consumer: 1 m = %s\n", qPrintable(field.text()));
    return 0;
}
