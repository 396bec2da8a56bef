// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/widgets/gas_law_tools.h"

#include "tools/gas_law_formulas.h"

#include <QStringList>

using namespace gas_law_formulas;

namespace {

// The scale a quantity's pop-up shows first, by its letter.
QString initialScale(QChar letter)
{
    // Only the letter counts, so P1 and P2 start in the same scale. The ideal gas law's M has no
    // case of its own and takes the default.
    switch (letter.unicode()) {
    case 'P':
        return QStringLiteral("kilopascals");
    case 'V':
        return QStringLiteral("litres");
    case 'T':
        return QStringLiteral("kelvin");
    default:
        return QStringLiteral("moles");
    }
}

QXQuantity quantity(const QString& panel, const QString& symbol)
{
    // Panel "pressure" and symbol "P1" give the stem pressureP1, in kilopascals at first. The
    // symbol must not be empty, since front() reads its first character.
    return QXQuantity::scaled(panel + symbol, initialScale(symbol.front()));
}

// A panel that finds `result` from `inputs` (symbols such as "P1", in the formula's order).
QXPanel gasPanel(const QString& panel, const QStringList& inputs, const QString& result, QXFormula formula)
{
    // A copy is capitalised for the action name, "pressure" giving calculatePressure:, while the
    // field stems keep the lower-case panel name. The name must not be empty.
    QString action = panel;
    action.front() = action.front().toUpper();
    QXPanel description{QStringLiteral("calculate") + action + QLatin1Char(':'), {}, {quantity(panel, result)},
                        std::move(formula), {}};
    // The formula receives the values in this order. Exchanging two symbols of one kind, such as
    // V1 and V2, would still compile and run but give a wrong answer.
    for (const QString& symbol : inputs)
        description.inputs.push_back(quantity(panel, symbol));
    return description;
}

}  // namespace

// P1·V1 = P2·V2: 100 kPa in 2 L expanding to 4 L leaves 50 kPa.
QXBoylesLawTool::QXBoylesLawTool()
    : QXPanelTool({gasPanel("pressure", {"P1", "V1", "V2"}, "P2", QXPanel::single(&boylesPressure)),
                   gasPanel("volume", {"P1", "V1", "P2"}, "V2", QXPanel::single(&boylesVolume))})
{
}

// V1/T1 = V2/T2: 2 L at 300 K fills 4 L at 600 K. The temperature panel lists T1 before the
// volumes, to suit its formula.
QXCharlesLawTool::QXCharlesLawTool()
    : QXPanelTool({gasPanel("volume", {"V1", "T1", "T2"}, "V2", QXPanel::single(&charlesVolume)),
                   gasPanel("temperature", {"T1", "V1", "V2"}, "T2", QXPanel::single(&charlesTemperature))})
{
}

QXGayLussacsLawTool::QXGayLussacsLawTool()
    : QXPanelTool({gasPanel("pressure", {"P1", "T1", "T2"}, "P2", QXPanel::single(&gayLussacsPressure)),
                   gasPanel("temperature", {"T1", "P1", "P2"}, "T2", QXPanel::single(&gayLussacsTemperature))})
{
}

// The whole first state comes before the two known values of the second. With 100 kPa, 2 L and 300
// K going to 4 L and 600 K, the doubled volume and temperature cancel out and P2 is 100 kPa.
QXCombinedGasLawTool::QXCombinedGasLawTool()
    : QXPanelTool(
          {gasPanel("pressure", {"P1", "V1", "T1", "V2", "T2"}, "P2", QXPanel::single(&combinedPressure)),
           gasPanel("volume", {"P1", "V1", "T1", "P2", "T2"}, "V2", QXPanel::single(&combinedVolume)),
           gasPanel("temperature", {"P1", "V1", "T1", "P2", "V2"}, "T2", QXPanel::single(&combinedTemperature))})
{
}

// There is a single state, hence no state numbers. The inputs keep the order P, V, M, T with the
// wanted quantity left out.
QXIdealGasLawTool::QXIdealGasLawTool()
    : QXPanelTool({gasPanel("pressure", {"V", "M", "T"}, "P", QXPanel::single(&idealPressure)),
                   gasPanel("volume", {"P", "M", "T"}, "V", QXPanel::single(&idealVolume)),
                   gasPanel("moles", {"P", "V", "T"}, "M", QXPanel::single(&idealMoles)),
                   gasPanel("temperature", {"P", "V", "M"}, "T", QXPanel::single(&idealTemperature))})
{
}
