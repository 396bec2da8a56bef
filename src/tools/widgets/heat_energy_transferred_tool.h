// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/widgets/panel_tool.h"

// q = m · c · ΔT solved for each of its quantities in four groups, h (heat), m (mass),
// c (specific heat) and t (temperature change, and the final temperature T2 it takes the sample
// to from T1); each group also says whether the process is endothermic or exothermic. The two
// temperatures of a group are absolute temperatures, each in its own scale; the temperature
// change of the t group is an interval (category Temperature Change), so 10 K reads 10 °C and
// 18 °F. Each group's message line shows
// heat_formulas::endoExoMessage of its heat, written after the result.
class QXHeatEnergyTransferredTool : public QXPanelTool {
    Q_OBJECT
public:
    QXHeatEnergyTransferredTool();
};
