// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/widgets/panel_tool.h"

// The unit conversion tools. The five single-scale tools convert fromField from fromMenu's scale
// into toMenu's scale, show it in toField and the title of its scale in scaleField; the forms
// fix the category through their pop-up classes, and the classes differ only in the scales
// shown first. The conversion tools convert as the user types; a button swaps the two units.

class QXSingleScaleTool : public QXPanelTool {
    Q_OBJECT
public:
    void declareBindings(platform::FormBindings& bindings) override;
    // Exchanges the two units: the value typed stays and is converted the other way.
    void swapUnits(QObject* sender);

protected:
    QXSingleScaleTool(const QString& initialFromScale, const QString& initialToScale);
};

class QXHeatTool : public QXSingleScaleTool {
    Q_OBJECT
public:
    QXHeatTool();
};

class QXMassTool : public QXSingleScaleTool {
    Q_OBJECT
public:
    QXMassTool();
};

class QXPressureTool : public QXSingleScaleTool {
    Q_OBJECT
public:
    QXPressureTool();
};

class QXTemperatureTool : public QXSingleScaleTool {
    Q_OBJECT
public:
    QXTemperatureTool();
};

class QXVolumeTool : public QXSingleScaleTool {
    Q_OBJECT
public:
    QXVolumeTool();
};

// Between the mass of a sample and its amount of substance through the molar mass, a plain
// number in grams per mole (base mass per base amount): calculateMoles: (amount from mass) and
// calculateMass: (mass from amount).
class QXMolesTool : public QXPanelTool {
    Q_OBJECT
public:
    QXMolesTool();
};
