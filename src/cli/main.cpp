// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/calc_command.h"
#include "cli/calc_subcommand.h"
#include "platform/bundle.h"

#include <QCoreApplication>

#include <optional>

#include <unistd.h>

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    // Only the commands that read the resource bundle need the application object (it locates
    // the bundle beside the executable); eval starts without it.
    std::optional<QCoreApplication> application;
    const CalcSubcommand* command = arguments.isEmpty() ? nullptr : findCalcSubcommand(arguments.first());
    if (command != nullptr && command->needsBundle) {
        application.emplace(argc, argv);
        // The command line answers in English on every desktop, so that scripts read the same
        // scale titles and messages everywhere.
        platform::Bundle::setMainBundle(
            platform::Bundle(platform::Bundle::mainBundle().directory(), {QStringLiteral("en")}));
    }

    CalcFileInput in(STDIN_FILENO);
    CalcFileOutput out(STDOUT_FILENO);
    CalcFileOutput err(STDERR_FILENO);
    CalcStreams streams{in, out, err};
    return runCalc(arguments, streams);
}
