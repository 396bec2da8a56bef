// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/result_check.h"

#include "numbers/expression_formatter.h"

#include <QCoreApplication>

#include <cmath>

namespace {

QString notFinite(const QXResultCheck& result)
{
    const bool undefined = std::isnan(result.value);
    const QStringList& zeros = result.zeroInputs;
    QString names = zeros.value(0);
    for (qsizetype i = 1; i < zeros.size(); ++i)
        names = QCoreApplication::translate("QXChemTool", "%1 and %2").arg(names, zeros.at(i));
    if (zeros.isEmpty())
        return (undefined ? QCoreApplication::translate("QXChemTool", "%1 is undefined.")
                          : QCoreApplication::translate("QXChemTool", "%1 is infinite."))
            .arg(result.title);
    if (zeros.size() == 1)
        return (undefined ? QCoreApplication::translate("QXChemTool", "%1 is undefined: %2 is 0.")
                          : QCoreApplication::translate("QXChemTool", "%1 is infinite: %2 is 0."))
            .arg(result.title, names);
    return (undefined ? QCoreApplication::translate("QXChemTool", "%1 is undefined: %2 are 0.")
                      : QCoreApplication::translate("QXChemTool", "%1 is infinite: %2 are 0."))
        .arg(result.title, names);
}

}  // namespace

QString reasonAgainstResult(const QXResultCheck& result)
{
    if (!std::isfinite(result.value))
        return notFinite(result);
    if (!result.minimum.excludes(result.value))
        return {};
    // The value as a field would show it, with its unit.
    QString shown = QXExpressionFormatter::sharedInstance().stringForObjectValue(result.value);
    if (shown.startsWith(QLatin1Char('-')))
        shown.replace(0, 1, QChar(0x2212));
    if (!result.unit.isEmpty())
        shown += QLatin1Char(' ') + result.unit;
    if (result.minimum.absoluteZeroSymbol)
        return QCoreApplication::translate("QXChemTool", "%1 would be %2, below absolute zero.").arg(result.title, shown);
    if (result.minimum.excludesValue)
        return QCoreApplication::translate("QXChemTool", "%1 would be %2: it must be positive.").arg(result.title, shown);
    return QCoreApplication::translate("QXChemTool", "%1 would be %2: it cannot be negative.").arg(result.title, shown);
}
