#include "Commands.h"

#include "ReadFailure.h"
#include "UnitDefinitions.h"
#include "UnitResolver.h"
#include "WideBuffers.h"

#include <NvCoreUnits.h>
#include <NvStringUtil.h>
#include <NvUnitIds.h>

#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace norvel::platform::core::units;

namespace nvunits {

namespace {

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

void printError(const QString& message, int line = 0)
{
    err() << "nvunits: ";
    if (line > 0)
        err() << "line " << line << ": ";
    err() << message << Qt::endl;
}

int usage(const QString& message)
{
    printError(message);
    err() << "Try 'nvunits --help' for more information." << Qt::endl;
    return ExitUsage;
}

// Fifteen significant digits: every digit a double carries reliably, without
// the binary noise of a round trip through another unit (1.4999999999999998).
QString fullPrecision(double value)
{
    return QString::number(value, 'g', 15);
}

// Significant digits a value read through the base unit keeps reliably.
const int kReliableDigits = 15;

// A reading on an offset scale passes through the base unit: 32 °F is
// 273.15 K before it is 0 °C, and what comes back carries the binary noise
// of 273.15 (5.7e-14), not of 0. The result is rounded to the digits the
// base value holds: kReliableDigits of the largest of the result, the base
// value and the scale's zero, each in the target unit. A unit without an
// offset keeps its value as read.
double withoutOffsetNoise(double value, const UnitConverter* converter)
{
    if (!converter || converter->GetOffset() == 0.0 || converter->GetFactor() == 0.0 || !std::isfinite(value))
        return value;
    const double zero = converter->GetOffset() / converter->GetFactor(); // base 0 in the unit, negated
    const double scale = std::max({std::fabs(value), std::fabs(value + zero), std::fabs(zero)});
    const int decimals = kReliableDigits - 1 - int(std::floor(std::log10(scale)));
    if (decimals <= 0 || decimals > 300)
        return value;
    const double step = std::pow(10.0, decimals);
    const double rounded = std::round(value * step) / step;
    return rounded == 0.0 ? 0.0 : rounded; // no "-0"
}

// Longest line --batch reads, in bytes. The library reads no text longer
// than 65,536 UTF-16 units, at most three bytes each in UTF-8, so no line it
// could read is cut; a longer one costs no more memory than this.
const int kMaxLineBytes = 256 * 1024;

// One line of standard input without its line end ("\n" or "\r\n");
// false at the end of the input. Beyond kMaxLineBytes the rest of the line
// is passed over and tooLong set. line refers to the reader's buffer, valid
// until the next line is read.
//
// Read through C stdio, which hands over what a pipe or a terminal has sent
// so far (a line typed is read when it is typed). The C++ streams would do
// the same, but making them costs every run of the tool about 0.1 M
// instructions and a dozen page faults when it starts, batch or not.
class LineReader {
public:
    // Room for the longest line, its line end and the NUL fgets ends it with.
    LineReader() : m_buffer(size_t(kMaxLineBytes) + 2, kFill) {}

    bool next(QByteArray& line, bool& tooLong)
    {
        tooLong = false;
        char* const buffer = m_buffer.data();
        // The buffer holds no NUL but those the last read wrote.
        std::memset(buffer, kFill, m_written);
        m_written = 0;
        if (!std::fgets(buffer, int(m_buffer.size()), stdin))
            return false; // the end of the input, or a failed read
        // fgets stops after a line end, so a NUL right after "\n" ends what
        // it read. Otherwise it stopped at the end of the input or of the
        // buffer, or the line holds NUL bytes of its own: then the last NUL
        // in the buffer is the one fgets wrote.
        std::size_t end = std::strlen(buffer);
        if (end == 0 || buffer[end - 1] != '\n') {
            end = m_buffer.size() - 1;
            while (buffer[end] != '\0')
                --end;
        }
        m_written = end + 1;
        std::size_t length = end;
        if (length > 0 && buffer[length - 1] == '\n') {
            --length;
        } else if (end == m_buffer.size() - 1) {
            // The buffer is full and the line goes on.
            tooLong = true;
            int c;
            while ((c = std::getc(stdin)) != EOF && c != '\n') {
            }
        }
        if (!tooLong && length > 0 && buffer[length - 1] == '\r')
            --length;
        line = QByteArray::fromRawData(buffer, qsizetype(length));
        return true;
    }

private:
    static constexpr char kFill = '\n'; // any byte but NUL
    std::vector<char> m_buffer;
    std::size_t m_written = 0;
};

bool isAscii(const QByteArray& bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// What QString::trimmed() leaves nothing of, for ASCII: the C white space.
bool isAsciiBlank(const QByteArray& bytes)
{
    for (const char c : bytes)
        if (c != ' ' && (c < '\t' || c > '\r'))
            return false;
    return true;
}

// Well-formed UTF-8: no stray or missing continuation bytes, no overlong
// form, no surrogate, nothing above U+10FFFF.
bool isUtf8(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto* end = p + bytes.size();
    while (p < end) {
        const unsigned char b = *p++;
        if (b < 0x80)
            continue;
        int more = 0;
        unsigned int min = 0;
        unsigned int cp = 0;
        if ((b & 0xE0) == 0xC0) {
            more = 1, min = 0x80, cp = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            more = 2, min = 0x800, cp = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            more = 3, min = 0x10000, cp = b & 0x07;
        } else {
            return false;
        }
        if (end - p < more)
            return false;
        for (int i = 0; i < more; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        p += more;
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
    }
    return true;
}

// One item a command reads: the text as the library takes it (UTF-16 units,
// terminated) and, made only when a message or a step on Qt strings needs
// it, as a QString. A line of plain ASCII goes straight to the library's
// buffer, without a QString on the way.
class ItemText {
public:
    void set(const QString& text)
    {
        m_text = text;
        m_haveText = true;
        toWide(text, m_wide);
    }
    /// bytes must be ASCII only.
    void setAscii(const QByteArray& bytes)
    {
        m_haveText = false;
        const size_t size = size_t(bytes.size());
        const char* from = bytes.constData();
        m_wide.resize(size + 1);
        for (size_t i = 0; i < size; ++i)
            m_wide[i] = wchar_t(static_cast<unsigned char>(from[i]));
        m_wide[size] = L'\0';
    }
    const wchar_t* wide() const { return m_wide.data(); }
    const QString& text() const
    {
        if (!m_haveText) {
            m_text = fromWide(m_wide.data());
            m_haveText = true;
        }
        return m_text;
    }

private:
    std::vector<wchar_t> m_wide;
    mutable QString m_text;
    mutable bool m_haveText = false;
};

// Results on standard output, gathered as UTF-8 and written a large block
// at a time. flush() writes what is gathered before an error line goes to
// standard error, so that the two streams keep the order of the lines.
class ResultWriter {
public:
    // The block is left unwritten until results fill it: a run of one
    // result touches one page of it, not all of them.
    ResultWriter() : m_block(new char[kBlockBytes]) { out().flush(); }

    /// One result line; text is terminated.
    void line(const wchar_t* text)
    {
        size_t length = 0;
        bool ascii = true;
        for (; text[length] != L'\0'; ++length)
            ascii = ascii && unsigned(text[length]) < 0x80;
        if (!ascii || length + 1 > kBlockBytes) {
            line(fromWide(text));
            return;
        }
        if (m_used + length + 1 > kBlockBytes)
            writeBlock();
        char* to = m_block.get() + m_used;
        for (size_t i = 0; i < length; ++i)
            to[i] = char(text[i]);
        to[length] = '\n';
        m_used += length + 1;
    }
    void line(const QString& text)
    {
        const QByteArray bytes = text.toUtf8() + '\n';
        const size_t size = size_t(bytes.size());
        if (m_used + size > kBlockBytes)
            writeBlock();
        if (size > kBlockBytes) {
            std::fwrite(bytes.constData(), 1, size, stdout);
            return;
        }
        std::memcpy(m_block.get() + m_used, bytes.constData(), size);
        m_used += size;
    }
    void flush()
    {
        writeBlock();
        std::fflush(stdout);
    }

private:
    static constexpr size_t kBlockBytes = 64 * 1024;
    void writeBlock()
    {
        if (m_used)
            std::fwrite(m_block.get(), 1, m_used, stdout);
        m_used = 0;
    }
    std::unique_ptr<char[]> m_block;
    size_t m_used = 0;
};

// Runs item on each input: the command line's, or with --batch each line of
// standard input. item(input, writer, error) writes its one result line
// with the writer and returns true, or returns false with error set.
template <typename Item>
int runItems(const CliSession& session, const QStringList& inputs, const Item& item)
{
    int status = ExitOk;
    ResultWriter writer;
    QString error;
    auto runOne = [&](const ItemText& input, int line) {
        if (!item(input, writer, &error)) {
            writer.flush();
            printError(error, line);
            error.clear();
            status = ExitInput;
        }
    };
    ItemText input;
    if (!session.batch()) {
        for (const QString& text : inputs) {
            input.set(text);
            runOne(input, 0);
        }
        writer.flush();
        return status;
    }
    // Standard input is UTF-8 whatever its first bytes look like; a line
    // that cannot be read whole is an error of its own, and the run goes on.
    int line = 0;
    LineReader reader;
    QByteArray bytes;
    bool tooLong = false;
    while (reader.next(bytes, tooLong)) {
        ++line;
        if (line == 1 && bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3); // a UTF-8 byte order mark
        const bool ascii = isAscii(bytes);
        QString problem;
        if (tooLong)
            problem = QStringLiteral("line longer than %1 bytes").arg(kMaxLineBytes);
        else if (std::memchr(bytes.constData(), '\0', size_t(bytes.size())))
            problem = QStringLiteral("line holds a NUL character");
        else if (!ascii && !isUtf8(bytes))
            problem = QStringLiteral("line is not UTF-8");
        if (!problem.isEmpty()) {
            writer.flush();
            printError(problem, line);
            status = ExitInput;
            continue;
        }
        if (ascii) {
            if (isAsciiBlank(bytes))
                continue;
            input.setAscii(bytes);
        } else {
            const QString text = QString::fromUtf8(bytes);
            if (text.trimmed().isEmpty())
                continue;
            input.set(text);
        }
        runOne(input, line);
    }
    writer.flush();
    return status;
}

// What Format wrote for value, into buffer (capacity elements); false when
// it cannot be written. Format terminates what it writes, so the buffer
// needs no clearing.
bool formatInto(const UnitsFormatter& f, double value, int unit, int symbol, wchar_t* buffer, unsigned capacity)
{
    return f.Format(value, unit, buffer, capacity, symbol) == eEOk;
}

// Room for any text a symbol writes for one value.
constexpr unsigned kFormatCapacity = 512;

bool formatWith(const UnitsFormatter& f, double value, int unit, int symbol, QString* result)
{
    wchar_t buffer[kFormatCapacity];
    if (!formatInto(f, value, unit, symbol, buffer, kFormatCapacity))
        return false;
    *result = fromWide(buffer);
    return true;
}

// Parse leaves value as it was when the text cannot be read; diagnostics,
// when given, then say why.
bool parseAs(const UnitsFormatter& f, const wchar_t* text, int unit, double* value, ParseDiagnostics* diagnostics)
{
    return f.Parse(text, *value, unit, diagnostics) == eEOk;
}

// Whether text is a number without a unit: it reads as a pure number too,
// which no quantity of another dimension does.
bool unitless(const UnitsFormatter& f, const wchar_t* text)
{
    double value = 0.0;
    return f.Parse(text, value, UnitIds::Dimensionless::Unit::Unitless) == eEOk;
}

// A value in an expression no catalogue unit matches ("hPa"): the number as
// the formatter writes it, and the expression as the user typed it.
bool writeInExpression(const UnitsFormatter& f, const UnitResolver& resolver, double value, const QString& text,
                       QString* result)
{
    QString written;
    const int plain = UnitIds::Dimensionless::Symbol::ul;
    if (!formatWith(f, value, UnitIds::Dimensionless::Unit::Unitless, plain, &written))
        return false;
    const QString symbolText = resolver.displayName(plain);
    if (!symbolText.isEmpty() && written.endsWith(symbolText))
        written.chop(symbolText.size());
    *result = written.trimmed() + QLatin1Char(' ') + text;
    return true;
}

// convert and parse both read TEXT as a quantity of TARGET's dimension;
// convert writes it back with TARGET, parse prints the bare number.
int readCommand(CliSession& session, const UnitResolver& resolver, const QStringList& args,
                const QString& name, const QString& targetWord, bool writeBack)
{
    const int needed = session.batch() ? 1 : 2;
    if (args.size() != needed)
        return usage(session.batch() ? QStringLiteral("usage: nvunits --batch %1 %2").arg(name, targetWord)
                                     : QStringLiteral("usage: nvunits %1 TEXT %2").arg(name, targetWord));
    UnitResolver::Target target;
    QString error;
    if (!resolver.resolveTarget(args.last(), &target, &error))
        return usage(error);
    // An expression no catalogue unit matches is read in a unit of its
    // dimension and given in the expression's own factor.
    const int unit = target.unit ? target.unit : target.probeUnit;
    const int symbol = target.symbol;
    const UnitConverter* probe = UnitsConfig::GetInstance()->FindConverter(unit);
    // A bare number means the target unit, as a user typing "12.5" into a
    // field of feet expects, not the first unit of the group.
    UnitsFormatter& f = session.formatter();
    f.SetDefaultUnit(unit);
    UnitsFormatter* latin = session.latinDigitsReader();
    if (latin)
        latin->SetDefaultUnit(unit);
    std::vector<wchar_t> withExpression; // a bare number followed by the expression, kept from line to line
    wchar_t written[kFormatCapacity];
    return runItems(session, session.batch() ? QStringList() : QStringList{args.first()},
                    [&](const ItemText& input, ResultWriter& out, QString* message) {
                        double value = 0.0;
                        ParseDiagnostics diagnostics;
                        // A bare number means the expression's own unit: it is
                        // read with the expression after it.
                        const bool bareInExpression = !target.unit && unitless(f, input.wide())
                            && parseAs(f, toWide(input.text() + QLatin1Char(' ') + target.text, withExpression),
                                       unit, &value, nullptr);
                        if (!bareInExpression && !parseAs(f, input.wide(), unit, &value, &diagnostics)
                            && !(latin && parseAs(*latin, input.wide(), unit, &value, nullptr))) {
                            *message = readFailure(resolver, input.text(), unit, diagnostics);
                            return false;
                        }
                        if (target.unit) {
                            value = withoutOffsetNoise(value, probe);
                        } else {
                            double base = 0.0;
                            if (!probe || probe->ConvertToBase(value, &base, probe->GetDimTag()) != 0) {
                                *message = readFailure(resolver, input.text(), unit, diagnostics);
                                return false;
                            }
                            value = (base - target.offset) / target.factor;
                        }
                        if (!writeBack) {
                            out.line(fullPrecision(value));
                            return true;
                        }
                        if (!target.unit) {
                            QString result;
                            if (writeInExpression(f, resolver, value, target.text, &result)) {
                                out.line(result);
                                return true;
                            }
                        } else if (formatInto(f, value, unit, symbol, written, kFormatCapacity)) {
                            out.line(written);
                            return true;
                        }
                        *message = QStringLiteral("cannot write %1 with %2").arg(fullPrecision(value), args.last());
                        return false;
                    });
}

int formatCommand(const CliSession& session, const UnitResolver& resolver, const QStringList& args)
{
    const int first = session.batch() ? 0 : 1;
    if (args.size() < first + 1 || args.size() > first + 2)
        return usage(session.batch() ? QStringLiteral("usage: nvunits --batch format UNIT [SYMBOL]")
                                     : QStringLiteral("usage: nvunits format VALUE UNIT [SYMBOL]"));
    UnitResolver::Target target;
    QString error;
    if (!resolver.resolveTarget(args.at(first), &target, &error))
        return usage(error);
    const int unit = target.unit;
    int symbol = target.symbol;
    if (args.size() == first + 2) {
        symbol = resolver.resolve(args.at(first + 1), UnitResolver::AcceptSymbol, &error);
        if (symbol == 0)
            return usage(error);
    }
    const UnitsFormatter& f = session.formatter();
    return runItems(session, session.batch() ? QStringList() : QStringList{args.first()},
                    [&](const ItemText& input, ResultWriter& out, QString* message) {
                        const QString& text = input.text();
                        bool ok = false;
                        const double value = text.trimmed().toDouble(&ok);
                        if (!ok) {
                            *message = QStringLiteral("\"%1\" is not a number").arg(text);
                            return false;
                        }
                        QString result;
                        const bool written = unit ? formatWith(f, value, unit, symbol, &result)
                                                  : writeInExpression(f, resolver, value, target.text, &result);
                        if (!written) {
                            *message = QStringLiteral("cannot write %1 with that symbol").arg(text.trimmed());
                            return false;
                        }
                        out.line(result);
                        return true;
                    });
}

void printTable(const QVector<QStringList>& rows)
{
    QVector<int> widths;
    for (const QStringList& row : rows)
        for (int c = 0; c < row.size(); ++c) {
            if (widths.size() <= c)
                widths.push_back(0);
            widths[c] = std::max(widths[c], int(row.at(c).size()));
        }
    for (const QStringList& row : rows) {
        QString line;
        for (int c = 0; c < row.size(); ++c)
            line += c + 1 < row.size() ? row.at(c).leftJustified(widths[c] + 2) : row.at(c);
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1); // an empty last column
        out() << line << Qt::endl;
    }
}

// One block a unit, as docs/units.md has them: the symbols after the first
// (which shows the unit's name), the factor, the definition and its source,
// and for a name with several meanings the catalogue's choice.
int printDefinitions(const UnitResolver& resolver, int group)
{
    for (int unit : resolver.units(group)) {
        const QVector<int> symbols = resolver.symbols(unit);
        QStringList texts;
        for (int k = 1; k < symbols.size(); ++k)
            texts << resolver.displayName(symbols.at(k));
        UnitDefinition d;
        const bool known = findDefinition(unit, &d);
        out() << hexId(unit) << "  " << resolver.displayName(unit) << Qt::endl;
        if (!texts.isEmpty())
            out() << "  symbols:    " << texts.join(QStringLiteral(", ")) << Qt::endl;
        if (!known) {
            out() << "  definition: none" << Qt::endl;
            continue;
        }
        out() << "  factor:     " << d.factor << Qt::endl;
        out() << "  definition: " << d.definition << Qt::endl;
        out() << "  source:     " << d.source << Qt::endl;
        if (!d.choice.isEmpty())
            out() << "  choice:     " << d.choice << Qt::endl;
    }
    return ExitOk;
}

int namesCommand(const CliSession& session, const UnitResolver& resolver, const QStringList& args)
{
    const QString what = args.value(0);
    QVector<QStringList> rows;
    QString error;
    if (what == QLatin1String("groups") && args.size() == 1) {
        rows.push_back({QStringLiteral("ID"), QStringLiteral("GLOBAL NAME"), QStringLiteral("NAME")});
        for (int group : resolver.groups())
            rows.push_back({hexId(group), resolver.globalName(group), resolver.displayName(group)});
    } else if (what == QLatin1String("units") && args.size() == 2) {
        const int group = resolver.resolve(args.at(1), UnitResolver::AcceptGroup, &error);
        if (group == 0)
            return usage(error);
        if (session.definitions())
            return printDefinitions(resolver, group);
        rows.push_back({QStringLiteral("ID"), QStringLiteral("GLOBAL NAME"), QStringLiteral("NAME")});
        for (int unit : resolver.units(group))
            rows.push_back({hexId(unit), resolver.globalName(unit), resolver.displayName(unit)});
    } else if (what == QLatin1String("symbols") && args.size() == 2) {
        const int id = resolver.resolve(args.at(1), UnitResolver::AcceptUnit | UnitResolver::AcceptSymbol, &error);
        if (id == 0)
            return usage(error);
        // Compound symbols have a short name to type; the column shows only
        // where one of the unit's symbols has one.
        const QVector<int> symbols = resolver.symbols(unitOf(id));
        const bool shortNames = std::any_of(symbols.begin(), symbols.end(),
                                            [](int s) { return !UnitResolver::shortName(s).isEmpty(); });
        QStringList header{QStringLiteral("ID"), QStringLiteral("GLOBAL NAME"), QStringLiteral("TEXT")};
        if (shortNames)
            header << QStringLiteral("SHORT NAME");
        rows.push_back(header);
        for (int symbol : symbols) {
            QStringList row{hexId(symbol), resolver.globalName(symbol), resolver.displayName(symbol)};
            if (shortNames)
                row << UnitResolver::shortName(symbol);
            rows.push_back(row);
        }
    } else if (what == QLatin1String("formats") && args.size() == 1) {
        const UnitsFormatter& f = session.formatter();
        rows.push_back({QStringLiteral("VALUE"), QStringLiteral("GLOBAL NAME"), QStringLiteral("NAME")});
        for (int v = eNFExponential; v <= eNFFraction; ++v) {
            wchar_t buffer[128] = {};
            f.GetNumberFormatDisplayName(NumberFormat(v), buffer, 128);
            rows.push_back({QString::number(v), StringUtil::GetGlobalName(NumberFormat(v)), fromWide(buffer)});
        }
    } else {
        return usage(QStringLiteral("usage: nvunits names groups | units GROUP | symbols UNIT | formats"));
    }
    printTable(rows);
    return ExitOk;
}

} // namespace

int runCommand(CliSession& session, const QStringList& positional)
{
    if (positional.isEmpty())
        return usage(QStringLiteral("no command given"));
    const QString command = positional.first();
    const QStringList args = positional.mid(1);
    if (session.definitions() && !(command == QLatin1String("names") && args.value(0) == QLatin1String("units")))
        return usage(QStringLiteral("--definitions goes with: nvunits names units GROUP"));
    UnitResolver resolver(session.formatter());
    if (command == QLatin1String("convert"))
        return readCommand(session, resolver, args, command, QStringLiteral("TARGET"), true);
    if (command == QLatin1String("format"))
        return formatCommand(session, resolver, args);
    if (command == QLatin1String("parse"))
        return readCommand(session, resolver, args, command, QStringLiteral("UNIT"), false);
    if (command == QLatin1String("names"))
        return namesCommand(session, resolver, args);
    return usage(QStringLiteral("unknown command \"%1\"").arg(command));
}

void flushOutput()
{
    out().flush();
    err().flush();
}

} // namespace nvunits
