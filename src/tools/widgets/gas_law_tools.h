// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/widgets/panel_tool.h"

// The gas law tools: one panel per quantity each law solves for, named after that quantity
// (pressure, volume, temperature, moles); a stem is the panel's name and the quantity's letter
// (P, V, T, M for the amount) with its state number, e.g. pressureP1 for P1 in the pressure panel.

class QXBoylesLawTool : public QXPanelTool {
    Q_OBJECT
public:
    QXBoylesLawTool();
};

class QXCharlesLawTool : public QXPanelTool {
    Q_OBJECT
public:
    QXCharlesLawTool();
};

class QXGayLussacsLawTool : public QXPanelTool {
    Q_OBJECT
public:
    QXGayLussacsLawTool();
};

class QXCombinedGasLawTool : public QXPanelTool {
    Q_OBJECT
public:
    QXCombinedGasLawTool();
};

class QXIdealGasLawTool : public QXPanelTool {
    Q_OBJECT
public:
    QXIdealGasLawTool();
};
