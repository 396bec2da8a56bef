// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/calc_io.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <span>
#include <vector>

// Exit statuses of quellivar-calc.
inline constexpr int kCalcSuccess = 0;
inline constexpr int kCalcFailure = 1;     // a value could not be computed
inline constexpr int kCalcUsageError = 2;  // the command line is wrong

// An option of a command: "--name" alone, or "--name VALUE" / "--name=VALUE" when it has a
// value.
struct CalcOption {
    const char* name;       // with its dashes: "--molar-mass"
    const char* valueName;  // "M" for an option with a value; nullptr for a flag
    const char* help;       // what it does; "\n" breaks a line of the usage text
};

// A command line once its options are taken out. Options may stand anywhere among the operands;
// "--" ends them, so that an operand may start with "--".
struct CalcArguments {
    QStringList operands;
    std::map<QString, QString> values;  // option name -> value ("" for a flag)

    bool has(const char* option) const { return values.count(QLatin1StringView(option)) != 0; }
    std::optional<QString> value(const char* option) const;
};

// One command of quellivar-calc. Adding a command is one entry in calcSubcommands()
// (calc_subcommands.cpp) and a source file with its run function.
struct CalcSubcommand {
    const char* name;
    const char* synopsis;  // the operands, as in "CATEGORY VALUE FROM TO"
    const char* help;      // what it does; "\n" breaks a line of the usage text
    bool needsBundle;      // reads the data folder (the application object must exist)
    int (*run)(const CalcArguments& arguments, CalcStreams& streams);
    std::vector<CalcOption> options = {};
    // The usage lines after the command's name, "\n" between them, when the options are not
    // all optional and independent ("--acid=C --strong"); by default one line names every
    // option in brackets, then the synopsis.
    const char* usage = nullptr;
};

// Every command, in the order the usage text lists them.
std::span<const CalcSubcommand> calcSubcommands();
// The command of that name, or nullptr.
const CalcSubcommand* findCalcSubcommand(const QString& name);

// The full usage text, in the form help2man reads: "Usage:" and "or:" lines, then the commands
// and the options, each option on a line of its own starting with its dashes.
QString calcUsage();
// The version text: the program, its package and version, and its licence.
QString calcVersion();
// "quellivar-calc: problem" and the usage text on standard error; returns kCalcUsageError.
int calcUsageError(CalcStreams& streams, const QString& problem);
// "quellivar-calc: problem" on standard error; returns status.
int calcFailure(CalcStreams& streams, const QString& problem, int status = kCalcFailure);
