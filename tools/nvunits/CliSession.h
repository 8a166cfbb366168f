// The command line of nvunits: its options, and the formatter they set up.
#pragma once

#include <NvUnitsFormatter.h>

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <memory>

namespace nvunits {

enum ExitStatus { ExitOk = 0, ExitUsage = 1, ExitInput = 2 };

class CliSession {
public:
    CliSession();

    /// Reads the arguments; on failure returns false with the message in error.
    bool parse(const QStringList& arguments, QString* error);
    /// Sets up the manager and a formatter from the options.
    bool setUp(QString* error);

    bool helpRequested() const;
    bool versionRequested() const;
    bool batch() const;
    bool definitions() const;
    QString helpText() const;
    QStringList positional() const;

    const norvel::platform::core::units::UnitsFormatter& formatter() const { return *m_formatter; }
    norvel::platform::core::units::UnitsFormatter& formatter() { return *m_formatter; }
    /// Where the locale's conventions write other digits than 0 to 9: a
    /// formatter like formatter() that reads 0 to 9 instead, since people
    /// type those as well. Null otherwise.
    norvel::platform::core::units::UnitsFormatter* latinDigitsReader() { return m_latinReader.get(); }

private:
    bool applySettings(norvel::platform::core::units::UnitsFormatter& f, QString* error);

    QCommandLineParser m_parser;
    std::unique_ptr<norvel::platform::core::units::UnitsFormatter> m_formatter;
    std::unique_ptr<norvel::platform::core::units::UnitsFormatter> m_latinReader;
};

/// Moves arguments that QCommandLineParser would take for options (a
/// negative number such as -2.5) behind "--", keeping option values in place.
QStringList protectNegativeNumbers(const QStringList& arguments, const QStringList& valueOptions);

} // namespace nvunits
