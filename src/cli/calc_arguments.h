// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/calc_subcommand.h"

// A command's arguments read by the one option parser of quellivar-calc. An argument that starts
// with "--" is an option (or, alone, the end of the options); "-h" asks for help; every other
// argument, "-" and "-5" included, is an operand.
struct CalcParse {
    CalcArguments arguments;
    bool help = false;     // --help or -h
    bool version = false;  // --version
    QString problem;       // set when the command line is wrong
};

CalcParse parseCalcArguments(const QStringList& arguments, std::span<const CalcOption> options,
                             const QString& commandName);
