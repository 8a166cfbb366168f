/*
 * Turns the tool's command line into a configured UnitsFormatter. parse() reorders the arguments
 * so that negative numbers survive Qt's option parser, then stores the result in m_parser; setUp()
 * and the option queries read from there, so parse() has to run first. setUp() starts the units
 * manager, selects translations and locale, builds the formatter, and lays the explicit options
 * over the locale's number conventions. Where those conventions bring digits other than 0 to 9, it
 * prepares a second formatter with the same options. Failures come back as false with a message in
 * *error.
 */
#include "CliSession.h"

#include "ToolMessages.h"
#include "WideBuffers.h"

#include <NvLocaleUtil.h>
#include <NvStringUtil.h>
#include <NvUnitsManager.h>

#include <QFileInfo>
#include <QLocale>
#include <QVector>

using namespace norvel::platform::core::units;
using norvel::platform::core::locale::LocaleUtil;

namespace nvunits {

namespace {

// The options that take a value; the list must agree with those the constructor declares with a
// value name. If "precision" were missing here, protectNegativeNumbers() would take the 4 of
// "--precision 4" for a positional argument and move it behind "--", away from its option.
const char* const kValueOptions[] = {"locale",          "format",        "precision",
                                     "decimal-separator", "group-separator", "group-sizes",
                                     "positive-sign",   "negative-sign", "digits",
                                     "translations"};

const char kDescription[] =
    "Formats physical quantities as localised text, reads typed quantities back\n"
    "and names the unit catalogue.\n"
    "\n"
    "Commands:\n"
    "  convert TEXT TARGET      read TEXT as a quantity of TARGET's dimension, write it with TARGET\n"
    "  format VALUE UNIT [SYM]  write VALUE, given in UNIT, with UNIT's default symbol or SYM\n"
    "  parse TEXT UNIT          read TEXT and print its value in UNIT at full precision\n"
    "  names groups             list the unit groups\n"
    "  names units GROUP        list the units of GROUP\n"
    "  names units GROUP --definitions\n"
    "                           with each unit's symbols, factor to the base unit and definition\n"
    "  names symbols UNIT       list the symbols of UNIT\n"
    "  names formats            list the numeric formats\n"
    "\n"
    "A unit, symbol or group is named by its id (decimal or 0x hex), its global name,\n"
    "its symbol text in the locale (\"m/s\u00b2\", case matters: mV is not MV) or a\n"
    "spelling the reader takes (\"feet\"), or its display name (\"meter\", \"feet per\n"
    "second\"). A target may also be an expression (\"kg/m3\", \"km/hr\", \"hPa\").\n"
    "Compound symbols have short names: ft-in, ft-in-dash, ft-in-frac,\n"
    "ft-in-dash-frac, in-frac, in-dash-frac (feet and inches), dms, dms-d,\n"
    "bearing (angles), min-sec (time).\n"
    "With --batch, convert and parse read TEXT, and format reads VALUE, one a line\n"
    "from standard input.\n"
    "\n"
    "Exit status: 0 success, 1 usage error, 2 input that could not be read,\n"
    "converted or written.";

// "--locale" for "locale", compared in place.
bool isValueOption(const QString& argument, const QStringList& valueOptions)
{
    // "--locale=de-DE" does not match, because the name compared is then "locale=de-DE". That is
    // what the caller needs: the value is already inside the argument, and the next argument must
    // not be taken for it.
    if (!argument.startsWith(QLatin1String("--")))
        return false;
    const QStringView name = QStringView(argument).mid(2);
    for (const QString& option : valueOptions)
        if (name == option)
            return true;
    return false;
}

// Numeric formats are named by their English name, their global name or
// their name in the formatter's locale; exact spelling first, since
// "Exponential" and "exponential" are two formats.
bool numberFormatByName(const UnitsFormatter& formatter, const QString& name, NumberFormat* out)
{
    // Indexed with the enum's own value below, so the entries must keep the order and number of
    // the values from eNFExponential to eNFFraction.
    static const char* const english[] = {"Exponential", "exponential", "Fixed Point", "General",
                                          "general",     "Number",      "Fraction"};
    // The exact pass goes through all formats before the case-insensitive one starts. A name that
    // matches only in the second pass, such as "GENERAL", gets the earlier of two candidates, here
    // "General".
    for (Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        for (int f = eNFExponential; f <= eNFFraction; ++f) {
            const NumberFormat format = NumberFormat(f);
            // The call's result is not looked at: the buffer starts zeroed, so if no name is
            // written it reads as empty and the comparison below skips it.
            wchar_t buffer[128] = {};
            formatter.GetNumberFormatDisplayName(format, buffer, 128);
            const QString candidates[] = {QString::fromLatin1(english[f]), StringUtil::GetGlobalName(format),
                                          fromWide(buffer)};
            for (const QString& candidate : candidates) {
                // Without the test for empty, an empty --format value would match a format that
                // has no name in this locale.
                if (!candidate.isEmpty() && candidate.compare(name, cs) == 0) {
                    *out = format;
                    return true;
                }
            }
        }
    }
    return false;
}

// Shapes of arguments, checked by hand: a regular expression is compiled at
// its first match, which costs a one-shot process more than its work.

// "-5", "-.5": a negative number, not an option.
bool startsNegativeNumber(const QString& a)
{
    // Only the first two characters count, so "-5 ft" passes as well and stays a text to read. A
    // lone "-" is too short.
    return a.size() >= 2 && a.at(0) == QLatin1Char('-')
        && ((a.at(1) >= QLatin1Char('0') && a.at(1) <= QLatin1Char('9')) || a.at(1) == QLatin1Char('.'));
}

// A locale name's form: two or three ASCII letters, then any number of
// parts of a dash and two to eight ASCII letters or digits ("de-DE",
// "az-Latn-AZ"). As a pattern's end would, a last line break is let pass.
bool hasLocaleNameForm(const QString& name)
{
    QStringView rest(name);
    // The view is shortened, not the caller's string, so the name used afterwards still has its
    // line break.
    if (rest.endsWith(QLatin1Char('\n')))
        rest.chop(1);
    // Compared by range because QChar::isLetter() would also accept letters outside ASCII.
    const auto letter = [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    };
    const auto letterOrDigit = [&](QChar c) { return letter(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')); };
    qsizetype at = 0;
    while (at < rest.size() && letter(rest.at(at)))
        ++at;
    // at is now the length of the language part: 2 for "de-DE", while "e" and "engl" are refused
    // here.
    if (at < 2 || at > 3)
        return false;
    while (at < rest.size()) {
        if (rest.at(at) != QLatin1Char('-'))
            return false;
        // Steps over the dash before counting. "az-Latn-AZ" has parts of 4 and 2 characters and
        // passes; "de-" has a part of 0 and fails below; "de_DE" has already failed at the
        // underscore.
        const qsizetype start = ++at;
        while (at < rest.size() && letterOrDigit(rest.at(at)))
            ++at;
        if (at - start < 2 || at - start > 8)
            return false;
    }
    return true;
}

} // namespace

// Sorts the arguments into options, each with its value, and positional ones, then joins them with
// a single "--"; the order within each group stays. {nvunits, format, -2.5, ft, --precision, 3}
// becomes {nvunits, --precision, 3, --, format, -2.5, ft}, so the parser no longer sees -2.5 as an
// option.
QStringList protectNegativeNumbers(const QStringList& arguments, const QStringList& valueOptions)
{
    QStringList options;
    QStringList positional;
    bool afterDashes = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        // Argument 0 is the program name, which QCommandLineParser::parse() expects first and
        // skips, so it goes to the front whatever it looks like.
        if (i == 0 || (!afterDashes && a.startsWith(QLatin1Char('-')) && !startsNegativeNumber(a))) {
            // The user's own "--" is dropped, since one is written again below. Everything after
            // it is positional, even "--batch" or a second "--".
            if (a == QLatin1String("--") && i != 0) {
                afterDashes = true;
                continue;
            }
            options << a;
            // The value is taken without looking at it, so "--negative-sign -" keeps its dash. If
            // nothing follows, the option goes in alone and the parser reports the missing value.
            if (isValueOption(a, valueOptions) && i + 1 < arguments.size())
                options << arguments.at(++i);
        } else {
            positional << a;
        }
    }
    if (!positional.isEmpty())
        options << QStringLiteral("--") << positional;
    return options;
}

CliSession::CliSession()
{
    // The description holds a superscript two, which is not ASCII, hence fromUtf8 and not
    // fromLatin1.
    m_parser.setApplicationDescription(QString::fromUtf8(kDescription));
    m_parser.addHelpOption();
    m_parser.addVersionOption();
    m_parser.addOptions({
        {QStringLiteral("locale"),
         QStringLiteral("Locale of texts, names and numbers, e.g. de-DE (numbers as the locale writes them)."),
         QStringLiteral("name")},
        {QStringLiteral("plain-numbers"),
         QStringLiteral("With --locale: numbers in the default settings (1,234.5), not the locale's.")},
        {QStringLiteral("format"), QStringLiteral("Numeric format: Number, Fixed Point, General, Exponential, Fraction..."),
         QStringLiteral("name")},
        {QStringLiteral("precision"), QStringLiteral("Decimal places, 0 to 99 (default 2)."), QStringLiteral("n")},
        {QStringLiteral("decimal-separator"), QStringLiteral("Decimal separator (default \".\")."), QStringLiteral("text")},
        {QStringLiteral("group-separator"), QStringLiteral("Digit group separator (default \",\")."), QStringLiteral("text")},
        {QStringLiteral("group-sizes"), QStringLiteral("Digit group sizes from the decimal point, e.g. 3,2."),
         QStringLiteral("list")},
        {QStringLiteral("positive-sign"), QStringLiteral("Positive sign (default none)."), QStringLiteral("text")},
        {QStringLiteral("negative-sign"), QStringLiteral("Negative sign (default \"-\")."), QStringLiteral("text")},
        {QStringLiteral("digits"), QStringLiteral("The ten digit glyphs 0 to 9."), QStringLiteral("glyphs")},
        {QStringLiteral("translations"), QStringLiteral("Folder of the translation files."), QStringLiteral("path")},
        {QStringLiteral("batch"), QStringLiteral("Read the items one a line from standard input.")},
        {QStringLiteral("definitions"), QStringLiteral("With names units: each unit's symbols, factor and definition.")},
    });
    // These two entries only shape the help text. The parser does not check the number of
    // positional arguments; the commands do that themselves.
    m_parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("convert, format, parse or names."));
    m_parser.addPositionalArgument(QStringLiteral("arguments"), QStringLiteral("The command's arguments."),
                                   QStringLiteral("[arguments...]"));
}

bool CliSession::parse(const QStringList& arguments, QString* error)
{
    QStringList valueOptions;
    for (const char* option : kValueOptions)
        valueOptions << QString::fromLatin1(option);
    // QCommandLineParser::parse() only records what it finds, where process() would print help or
    // errors and end the program. The caller therefore has to ask helpRequested() and
    // versionRequested() itself.
    if (!m_parser.parse(protectNegativeNumbers(arguments, valueOptions))) {
        *error = m_parser.errorText();
        return false;
    }
    return true;
}

bool CliSession::helpRequested() const { return m_parser.isSet(QStringLiteral("help")); }
bool CliSession::versionRequested() const { return m_parser.isSet(QStringLiteral("version")); }
bool CliSession::batch() const { return m_parser.isSet(QStringLiteral("batch")); }
bool CliSession::definitions() const { return m_parser.isSet(QStringLiteral("definitions")); }
QString CliSession::helpText() const { return m_parser.helpText(); }
// The command word comes first, followed by its arguments in the order typed.
QStringList CliSession::positional() const { return m_parser.positionalArguments(); }

// formatter() dereferences m_formatter, which is still null when this fails early, so the
// formatter may be used only after a true result.
bool CliSession::setUp(QString* error)
{
    UnitsManager::Initialize();
    UnitsManager* manager = UnitsManager::GetInstance();
    if (!manager) {
        *error = QStringLiteral("cannot start the units manager");
        return false;
    }
    QString translations;
    if (m_parser.isSet(QStringLiteral("translations"))) {
        const QString path = m_parser.value(QStringLiteral("translations"));
        // A folder that is not there would leave every text untranslated
        // and every symbol unreadable, item by item.
        if (!QFileInfo(path).isDir()) {
            *error = QStringLiteral("no translations folder \"%1\"").arg(path);
            return false;
        }
        translations = path;
        if (!manager->SetTranslatorFilesPath(toWide(path).data())) {
            *error = QStringLiteral("cannot use \"%1\" for translation files").arg(path);
            return false;
        }
    }
    // Stays empty without --locale, and the steps below rely on that: the formatter then gets a
    // null name and no number conventions are applied.
    std::vector<wchar_t> locale;
    if (m_parser.isSet(QStringLiteral("locale"))) {
        const QString name = m_parser.value(QStringLiteral("locale"));
        locale = toWide(name);
        // A language no one knows ("xx-YY") is a typing error; a known one
        // without translations of its own takes the library's fallback.
        const bool known = hasLocaleNameForm(name)
            && QLocale(LocaleUtil::LocaleNameToQtLocaleName(name)).language() != QLocale::C;
        // QLocale falls back to the C locale for a name it does not know, which is how known turns
        // false for a well-formed but unknown language. The || keeps such a name from reaching the
        // manager, whose current locale then stays as it was.
        if (!known || !manager->SetCurrentLocale(locale.data())) {
            *error = QStringLiteral("unknown locale \"%1\"").arg(name);
            return false;
        }
    }
    m_formatter.reset(new UnitsFormatter(locale.empty() ? nullptr : locale.data()));
    // The tool's own messages, found where the library's translations are.
    setMessagesLocale(fromWide(m_formatter->GetLocale()), translations);
    // Numbers follow a locale only when one is named: without --locale the
    // output does not depend on the user's environment. A locale without
    // known conventions keeps the defaults.
    const bool conventions = !locale.empty() && !m_parser.isSet(QStringLiteral("plain-numbers"));
    // Conventions go in before applySettings(), so an option given explicitly, such as --precision
    // 4, overrides what the locale brings.
    if (conventions)
        m_formatter->ApplyNumberConventions(nullptr, true);
    if (!applySettings(*m_formatter, error))
        return false;
    // Exactly ten elements with no room for a terminator, so this must not be treated as a string.
    wchar_t digits[10];
    m_formatter->GetNativeDigits(digits);
    bool latin = true;
    for (int k = 0; k < 10; ++k)
        latin = latin && digits[k] == wchar_t(L'0' + k);
    // An explicit --digits is the user's own choice of glyphs and gets no second reader.
    // conventions implies that a locale was named, so locale.data() is a real name below.
    if (conventions && !latin && !m_parser.isSet(QStringLiteral("digits"))) {
        m_latinReader.reset(new UnitsFormatter(locale.data()));
        // The second argument is the one difference from the set-up of m_formatter, which passes
        // true.
        m_latinReader->ApplyNumberConventions(nullptr, false);
        // Repeats the options so that both formatters agree on format, precision, separators and
        // signs; m_formatter has already accepted them.
        applySettings(*m_latinReader, error);
    }
    // Equal separators would write 1,234,50 and read it as nothing sure.
    wchar_t decimal[64] = {};
    wchar_t group[64] = {};
    // Read back from the formatter after conventions and options, because the clash can come from
    // a mix of both: where the conventions group with a point, "--decimal-separator ." alone is
    // refused. Two empty separators count as equal too.
    m_formatter->GetNumberDecimalSeparator(decimal, 64);
    m_formatter->GetNumberGroupSeparator(group, 64);
    if (fromWide(decimal) == fromWide(group)) {
        *error = tr("the decimal and group separators must differ (both are \"%1\")").arg(fromWide(decimal));
        return false;
    }
    return true;
}

// Touches only what the command line names and leaves the rest at the defaults or the locale's
// conventions. It stops at the first option refused, and settings made before that remain on f.
bool CliSession::applySettings(UnitsFormatter& f, QString* error)
{
    // Returns a temporary buffer, so the data() pointers below are valid only within the setter
    // call they are passed to.
    auto text = [&](const char* option) { return toWide(m_parser.value(QString::fromLatin1(option))); };
    auto isSet = [&](const char* option) { return m_parser.isSet(QString::fromLatin1(option)); };

    if (isSet("format")) {
        NumberFormat format = eNFNumber;
        const QString name = m_parser.value(QStringLiteral("format"));
        if (!numberFormatByName(f, name, &format)) {
            *error = QStringLiteral("unknown numeric format \"%1\"").arg(name);
            return false;
        }
        f.SetNumericFormat(format);
    }
    if (isSet("precision")) {
        bool ok = false;
        const int precision = m_parser.value(QStringLiteral("precision")).toInt(&ok);
        // ok is tested first, because toInt() yields 0 for text that is no number and 0 is a valid
        // precision. The range is left to the formatter's status.
        if (!ok || f.SetNumberDecimalPrecision(precision) != eEOk) {
            *error = QStringLiteral("precision must be a whole number from 0 to 99");
            return false;
        }
    }
    if (isSet("decimal-separator") && f.SetNumberDecimalSeparator(text("decimal-separator").data()) != eEOk) {
        *error = QStringLiteral("cannot use that decimal separator");
        return false;
    }
    if (isSet("group-separator") && f.SetNumberGroupSeparator(text("group-separator").data()) != eEOk) {
        *error = QStringLiteral("cannot use that group separator");
        return false;
    }
    if (isSet("group-sizes")) {
        QVector<int> sizes;
        // split() keeps empty parts, so "3," and an empty value both fail at toInt(), while the
        // trimming lets "3, 2" pass.
        for (const QString& part : m_parser.value(QStringLiteral("group-sizes")).split(QLatin1Char(','))) {
            bool ok = false;
            sizes.push_back(part.trimmed().toInt(&ok));
            if (!ok) {
                *error = QStringLiteral("group sizes are whole numbers separated by commas, e.g. 3,2");
                return false;
            }
        }
        if (f.SetNumberGroupSizes(sizes.data(), sizes.size()) != eEOk) {
            *error = QStringLiteral("cannot use those group sizes");
            return false;
        }
    }
    if (isSet("positive-sign"))
        f.SetPositiveSign(text("positive-sign").data());
    if (isSet("negative-sign"))
        f.SetNegativeSign(text("negative-sign").data());
    if (isSet("digits")) {
        const QString digits = m_parser.value(QStringLiteral("digits"));
        // size() counts UTF-16 units, so each glyph has to be a single unit; ten digits from
        // beyond the basic plane count as 20 and are refused.
        if (digits.size() != 10 || f.SetNativeDigits(toWide(digits).data()) != eEOk) {
            *error = QStringLiteral("--digits takes exactly ten digit glyphs, 0 to 9");
            return false;
        }
    }
    return true;
}

} // namespace nvunits
