// Reads display names through the installed library: the translation files
// installed beside it must be found without any translator files path.
#include <NvCoreUnitsUI/NvCoreUnitsUI.h>
#include <NvCoreUnitsUI/NvUnitsFormatter.h>

#include <QCoreApplication>
#include <QString>

#include <cstdio>

using namespace norvel::platform::core::units;

namespace {

// A lookup that doesn't return eEOk yields "<failed>", which equals none of the texts main
// expects, so the error is counted and printed like a wrong name.
QString DisplayName(const UnitsFormatter& formatter, int id)
{
    wchar_t buffer[128] = {};
    // The 128 counts wchar_t elements, not bytes, and must match the array size above.
    if (formatter.GetDisplayName(id, buffer, 128) != eEOk)
        return QStringLiteral("<failed>");
    return QString::fromWCharArray(buffer);
}

QString FormatName(const UnitsFormatter& formatter, NumberFormat format)
{
    wchar_t buffer[128] = {};
    if (formatter.GetNumberFormatDisplayName(format, buffer, 128) != eEOk)
        return QStringLiteral("<failed>");
    return QString::fromWCharArray(buffer);
}

// Returns 1 on a mismatch instead of stopping, so main can add up the results and one run reports
// every wrong name.
int Expect(const char* what, const QString& actual, const QString& expected)
{
    if (actual == expected)
        return 0;
    // The temporary UTF-8 arrays live until the printf call ends, so their constData pointers stay
    // valid here.
    std::printf("translations consumer: %s: got \"%s\", expected \"%s\"\n", what, actual.toUtf8().constData(),
                expected.toUtf8().constData());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    int failures = 0;
    {
        // The inner block destroys both formatters before UnitsManager::Uninitialize runs; keep
        // new formatters inside it.
        const UnitsFormatter german(L"de-DE");
        failures += Expect("de-DE group", DisplayName(german, 0x2000), QStringLiteral("Länge"));
        failures += Expect("de-DE unit type", DisplayName(german, 0x2C017), QStringLiteral("Stunde"));
        failures += Expect("de-DE format", FormatName(german, eNFFixedPoint), QStringLiteral("Festkomma"));
        failures += Expect("de-DE symbol", DisplayName(german, 0x230001), QStringLiteral("m/s²"));
        const UnitsFormatter french(L"fr-FR");
        failures += Expect("fr-FR symbol", DisplayName(french, 0x202016), QStringLiteral("po"));
        failures += Expect("fr-FR group", DisplayName(french, 0x2000), QStringLiteral("Longueur"));
    }
    UnitsManager::Uninitialize();
    // Three mismatches still exit with 1, as the count is reduced to pass or fail.
    return failures == 0 ? 0 : 1;
}
