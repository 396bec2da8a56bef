#pragma once

#include "cli/calc_io.h"

#include <QString>
#include <QStringList>

#include <span>

// Exit statuses of quellivar-calc.
inline constexpr int kCalcSuccess = 0;
inline constexpr int kCalcFailure = 1;     // a value could not be computed
inline constexpr int kCalcUsageError = 2;  // the command line is wrong

// One command of quellivar-calc. Adding a command is one entry in calcSubcommands()
// (calc_subcommands.cpp) and a source file with its run function.
struct CalcSubcommand {
    const char* name;
    const char* synopsis;  // the operands, as in "CATEGORY VALUE FROM TO"
    const char* help;      // what it does; "\n" breaks a line of the usage text
    bool needsBundle;      // reads the resource bundle (the application object must exist)
    // arguments: everything after the command (see calcOperands).
    int (*run)(const QStringList& arguments, CalcStreams& streams);
};

// Every command, in the order the usage text lists them.
std::span<const CalcSubcommand> calcSubcommands();
// The command of that name, or nullptr.
const CalcSubcommand* findCalcSubcommand(const QString& name);

// A command's operands: its arguments without a leading "--", which only marks that what
// follows are operands even when they start with "-".
QStringList calcOperands(QStringList arguments);

// The full usage text.
QString calcUsage();
// "quellivar-calc: problem" and the usage text on standard error; returns kCalcUsageError.
int calcUsageError(CalcStreams& streams, const QString& problem);
// "quellivar-calc: problem" on standard error; returns status.
int calcFailure(CalcStreams& streams, const QString& problem, int status = kCalcFailure);
