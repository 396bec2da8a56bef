// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/positive_value.h"

#include "numbers/expression_formatter.h"
#include "numbers/qx_exception.h"

#include <QCoreApplication>

#include <cmath>

double requirePositive(double typed, const QString& subject)
{
    if (typed > 0 && std::isfinite(typed))
        return typed;
    // In the user's language where the program has a translator (the command line has none).
    QString what;
    if (typed == 0)
        what = QCoreApplication::translate("QXChemTool", "empty or 0");
    else if (std::isnan(typed))
        what = QCoreApplication::translate("QXChemTool", "not a number");
    else
        what = QXExpressionFormatter::sharedInstance().stringForObjectValue(typed);  // as a field shows it
    throw QXException(QString::fromLatin1(QXInvalidArgumentException),
                      QCoreApplication::translate("QXChemTool", "%1 is %2: it must be a positive number.").arg(subject, what));
}
