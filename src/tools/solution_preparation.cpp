// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/solution_preparation.h"

#include "numbers/expression_formatter.h"
#include "numbers/qx_exception.h"
#include "tools/positive_value.h"

#include <QCoreApplication>

namespace solution_preparation {

namespace {

// The purity as a fraction; above 100 % or not positive is refused.
double purityFraction(double purityPercent)
{
    const double purity =
        requirePositive(purityPercent, QCoreApplication::translate("QXSolutionPreparationTool", "The purity"));
    if (purity > 100)
        throw QXException(QString::fromLatin1(QXInvalidArgumentException),
                          QCoreApplication::translate("QXSolutionPreparationTool",
                                                     "The purity is %1 %: it cannot be more than 100 %.")
                              .arg(QXExpressionFormatter::sharedInstance().numberFormat().significant(purity, 15)));
    return purity / 100;
}

}  // namespace

double massForMolarity(double molarity, double volume, double molarMass, double purityPercent)
{
    return molarity * volume * molarMass / purityFraction(purityPercent);
}

double massForMassConcentration(double massConcentration, double volume, double purityPercent)
{
    return massConcentration * volume / purityFraction(purityPercent);
}

}  // namespace solution_preparation
