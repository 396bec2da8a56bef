#pragma once

#include <QStringList>
#include <QTextStream>

// The quellivar-calc command line: "eval", "convert", "scales" and "--help" over the main
// bundle's tables. arguments excludes the program name. Returns the exit status: 0 on success,
// 1 when an evaluation or conversion failed, 2 for a usage error.
int runCalc(const QStringList& arguments, QTextStream& in, QTextStream& out, QTextStream& err);
