// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form_blocks/chem_tool.h"

#include <QLabel>

// A tool of the test bundle: one outlet and one action.
class QXFixtureTool : public QXChemTool {
public:
    QLabel* valueLabel = nullptr;
    // Made by init(), with the tool as parent, on the creating thread.
    QObject* initChild = nullptr;
    int presses = 0;
    bool initSucceeds = true;

    void declareBindings(platform::FormBindings& bindings) override
    {
        QXChemTool::declareBindings(bindings);
        bindings.outlet(QStringLiteral("valueLabel"), valueLabel);
        bindings.action(QStringLiteral("press:"), this, &QXFixtureTool::press);
    }
    void press(QObject*) { ++presses; }

protected:
    bool init() override
    {
        initChild = new QObject(this);
        return initSucceeds;
    }
};

// A tool class whose own set-up fails.
class QXFailingFixtureTool : public QXFixtureTool {
public:
    QXFailingFixtureTool() { initSucceeds = false; }
};
