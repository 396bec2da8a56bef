// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/calc_subcommand.h"

#include "cli/calc_commands.h"

// Gathers the commands, each described by its own function, into one table.
std::span<const CalcSubcommand> calcSubcommands()
{
    // Static because the returned span only points at the array, which has to outlive the call.
    static const CalcSubcommand commands[] = {
        calcEvalCommand(),
        calcConvertCommand(),
        calcScalesCommand(),
        calcCategoriesCommand(),
        calcMolarMassCommand(),
        calcBalanceCommand(),
        calcEmpiricalCommand(),
        calcPHCommand(),
        calcElementCommand(),
        calcElementsCommand(),
    };
    return commands;
}
