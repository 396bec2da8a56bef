#pragma once

#include <QStringList>
#include <QTextStream>

// "quellivar-calc molar-mass [--composition] [--] [FORMULA | -]": the molar mass of a formula
// with all its digits, or of each line of standard input. Returns 0, or 1 when a formula failed.
int runMolarMass(const QStringList& operands, QTextStream& in, QTextStream& out, QTextStream& err);
