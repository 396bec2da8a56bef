// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/calc_subcommand.h"

// The commands of quellivar-calc, each defined in the file that runs it.
CalcSubcommand calcEvalCommand();        // calc_eval.cpp
CalcSubcommand calcConvertCommand();     // calc_units.cpp
CalcSubcommand calcScalesCommand();      // calc_units.cpp
CalcSubcommand calcCategoriesCommand();  // calc_units.cpp
CalcSubcommand calcMolarMassCommand();   // molar_mass_command.cpp
CalcSubcommand calcElementCommand();     // element_command.cpp
CalcSubcommand calcElementsCommand();    // element_command.cpp
CalcSubcommand calcBalanceCommand();     // chemistry_commands.cpp
CalcSubcommand calcEmpiricalCommand();   // chemistry_commands.cpp
CalcSubcommand calcPHCommand();          // chemistry_commands.cpp
