// nvunits: formats, reads and converts physical quantities from the command
// line, and lists the unit catalogue, through the library's exported API.
#include "CliSession.h"
#include "Commands.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

namespace {

// The library's debug checks report through qWarning for its developers; a
// user of the tool reads only the tool's own one-line messages.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// Ends the process once everything written has reached its file. The
// catalogue, the locale tables and the application object would only be
// torn down for the process to end right after, which cost more than the
// conversion itself: nothing is left for their destructors to do, so they
// are not run.
[[noreturn]] void finish(int status)
{
    nvunits::flushOutput();
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}

} // namespace

// Every way out goes through finish(), so that neither these locals nor the
// library's statics are torn down.
int main(int argc, char* argv[])
{
    qInstallMessageHandler(quietMessages);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("nvunits"));
    QCoreApplication::setApplicationVersion(QStringLiteral(NVUNITS_VERSION));

    nvunits::CliSession session;
    QString error;
    if (!session.parse(QCoreApplication::arguments(), &error)) {
        QTextStream(stderr) << "nvunits: " << error << Qt::endl << "Try 'nvunits --help' for more information."
                            << Qt::endl;
        finish(nvunits::ExitUsage);
    }
    if (session.helpRequested()) {
        QTextStream(stdout) << session.helpText();
        finish(nvunits::ExitOk);
    }
    if (session.versionRequested()) {
        QTextStream(stdout) << "nvunits " << NVUNITS_VERSION << Qt::endl;
        finish(nvunits::ExitOk);
    }
    if (!session.setUp(&error)) {
        QTextStream(stderr) << "nvunits: " << error << Qt::endl;
        finish(nvunits::ExitUsage);
    }
    finish(nvunits::runCommand(session, session.positional()));
}
