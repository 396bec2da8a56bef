// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/widgets/heat_energy_transferred_tool.h"

#include "tools/heat_formulas.h"

#include <QCoreApplication>

using namespace heat_formulas;

namespace {

// Lays out four panels as data, each with its action, inputs, results, formula and message line,
// and hands them to the base class, which is given nothing else here. The small helpers build each
// quantity's stem from the group's letter, so "m" and "H" make "mH". Position carries the meaning:
// the formulas, the verdict and the refusal reasons pick values by index, so reordering a panel's
// inputs means changing them too.
QXQuantity heatOf(const QString& group) { return QXQuantity::scaled(group + "H", QStringLiteral("joules")); }
QXQuantity massOf(const QString& group) { return QXQuantity::scaled(group + "M", QStringLiteral("grams")); }
QXQuantity specificHeatOf(const QString& group)
{
    return QXQuantity::scaled(group + "C", QStringLiteral("joules per gram kelvin"));
}
QXQuantity temperatureOf(const QString& group, const char* which)
{
    return QXQuantity::scaled(group + which, QStringLiteral("degrees Celsius"));
}

// The verdict follows the heat: the h group's as shown, the others' given heat (input 0).
QXPanelNote verdictOf(const QString& group, bool fromResult)
{
    // fromResult is captured by value because the function outlives this call. Index 0 holds only
    // while heat stays first in its list.
    return {group + QStringLiteral("EndoExoField"), [fromResult](const QXPanelValues& values) {
                return endoExoMessage(fromResult ? values.shown.at(0) : values.inputs.at(0));
            }};
}

// Why a mass or a specific heat found from q, T1 and T2 (inputs 0, 2 and 3) cannot be shown.
QString whyNoSampleProperty(const QXPanelValues& values)
{
    const double q = values.inputs.at(0);
    // From 20 to 50 the change is 30; with q = -100 the last test then explains that a warming
    // sample needs a positive q.
    const double change = values.inputs.at(3) - values.inputs.at(2);
    // Tested first, because a change of exactly 0 passes both sign tests below.
    if (change == 0)
        return QCoreApplication::translate("QXHeatEnergyTransferredTool", "T1 and T2 are the same temperature: ΔT is 0, and q = m · c · ΔT gives nothing to divide by.");
    if (q > 0 && change < 0)
        return QCoreApplication::translate("QXHeatEnergyTransferredTool", "q and ΔT have opposite signs: a sample that cools gives off heat, so q is negative.");
    if (q < 0 && change > 0)
        return QCoreApplication::translate("QXHeatEnergyTransferredTool", "q and ΔT have opposite signs: a sample that warms takes in heat, so q is positive.");
    // Matching signs, or a q of 0 with a real change, give no reason here.
    return {};
}

// The m and c panels differ only in input 1, so q, T1 and T2 keep the places 0, 2 and 3 that
// whyNoSampleProperty() reads in both.
std::vector<QXPanel> heatPanels()
{
    return {
        {QStringLiteral("calculateH:"),
         {massOf("h"), specificHeatOf("h"), temperatureOf("h", "T1"), temperatureOf("h", "T2")},
         {heatOf("h")},
         QXPanel::single(&heat),
         {verdictOf("h", true)}},
        {QStringLiteral("calculateM:"),
         {heatOf("m"), specificHeatOf("m"), temperatureOf("m", "T1"), temperatureOf("m", "T2")},
         {massOf("m")},
         QXPanel::single(&mass),
         {verdictOf("m", false)},
         whyNoSampleProperty},
        {QStringLiteral("calculateC:"),
         {heatOf("c"), massOf("c"), temperatureOf("c", "T1"), temperatureOf("c", "T2")},
         {specificHeatOf("c")},
         QXPanel::single(&specificHeat),
         {verdictOf("c", false)},
         whyNoSampleProperty},
        // The change, and where it takes the sample from T1.
        {QStringLiteral("calculateT:"),
         {heatOf("t"), massOf("t"), specificHeatOf("t"), temperatureOf("t", "T1")},
         {QXQuantity::scaled("tT", QStringLiteral("degrees Celsius")), temperatureOf("t", "T2")},
         [](const std::vector<double>& in) {
             // The order matches the two results: the change, then T2. A change of 10 from a T1 of
             // 20 gives 10 and 30. The size is checked before in[3] is read.
             return in.size() == 4 ? std::vector<double>{temperatureChange(in[0], in[1], in[2]),
                                                         finalTemperature(in[0], in[1], in[2], in[3])}
                                   : std::vector<double>{};
         },
         {verdictOf("t", false)}},
    };
}

}  // namespace

QXHeatEnergyTransferredTool::QXHeatEnergyTransferredTool() : QXPanelTool(heatPanels()) {}
