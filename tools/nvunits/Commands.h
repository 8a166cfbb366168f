// The subcommands of nvunits. Each writes results to standard output and
// one line per error to standard error, and returns an exit status.
#pragma once

#include "CliSession.h"

#include <QStringList>

namespace nvunits {

int runCommand(CliSession& session, const QStringList& positional);

/// Writes out whatever the commands' streams still hold, standard output
/// first.
void flushOutput();

} // namespace nvunits
