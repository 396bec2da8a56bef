// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/widgets/heat_energy_transferred_tool.h"

#include "platform/bundle.h"
#include "tools/heat_formulas.h"

using namespace heat_formulas;

namespace {

// Builds four panels around the relation of heat, mass, specific heat and temperature change, each
// solving for one of them. The small helpers join a panel's group letter to a quantity's letter,
// so heatOf("m") has the stem mH, and choose the scale shown first. Each panel also carries a note
// that turns the sign of the heat into a verdict. The constructor passes the finished list to
// QXPanelTool, which runs it.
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

// The verdict follows the heat: the h group's as shown, the others' given heat (input 0). The
// message is the key of its text in the default string table.
QXPanelNote verdictOf(const QString& group, bool fromResult)
{
    return {group + QStringLiteral("EndoExoField"), [fromResult](const QXPanelValues& values) {
                // Position 0 is the heat only because the m, c and t panels list heatOf first;
                // with another quantity there, the verdict would follow that one instead.
                const QString key = endoExoMessage(fromResult ? values.shown.at(0) : values.inputs.at(0));
                // The key is also passed as the fallback value, so a message without a translation
                // appears as itself.
                return platform::Bundle::mainBundle().localizedStringForKeyValueTable(key, key, QString());
            }};
}

std::vector<QXPanel> heatPanels()
{
    // Inputs stand in the order their formula takes them, T1 before T2, as exchanging them would
    // reverse the sign of the change. For example, 100 g at 2 J/(g·K) warmed from 20 to 30 °C
    // takes up 2000 J.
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
         {verdictOf("m", false)}},
        {QStringLiteral("calculateC:"),
         {heatOf("c"), massOf("c"), temperatureOf("c", "T1"), temperatureOf("c", "T2")},
         {specificHeatOf("c")},
         QXPanel::single(&specificHeat),
         {verdictOf("c", false)}},
        {QStringLiteral("calculateT:"),
         {heatOf("t"), massOf("t"), specificHeatOf("t")},
         {QXQuantity::scaled("tT", QStringLiteral("degrees Celsius"))},
         QXPanel::single(&temperatureChange),
         {verdictOf("t", false)}},
    };
}

}  // namespace

QXHeatEnergyTransferredTool::QXHeatEnergyTransferredTool() : QXPanelTool(heatPanels()) {}
