// nvunits: formats, reads and converts physical quantities from the command
// line, and lists the unit catalogue, through the library's exported API.
#include "CliSession.h"
#include "Commands.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {

// The library's debug checks report through qWarning for its developers; a
// user of the tool reads only the tool's own one-line messages.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char* argv[])
{
    qInstallMessageHandler(quietMessages);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("nvunits"));
    QCoreApplication::setApplicationVersion(QStringLiteral(NVUNITS_VERSION));

    nvunits::CliSession session;
    QString error;
    QTextStream err(stderr);
    if (!session.parse(QCoreApplication::arguments(), &error)) {
        err << "nvunits: " << error << Qt::endl << "Try 'nvunits --help' for more information." << Qt::endl;
        return nvunits::ExitUsage;
    }
    if (session.helpRequested()) {
        QTextStream(stdout) << session.helpText();
        return nvunits::ExitOk;
    }
    if (session.versionRequested()) {
        QTextStream(stdout) << "nvunits " << NVUNITS_VERSION << Qt::endl;
        return nvunits::ExitOk;
    }
    if (!session.setUp(&error)) {
        err << "nvunits: " << error << Qt::endl;
        return nvunits::ExitUsage;
    }
    return nvunits::runCommand(session, session.positional());
}
