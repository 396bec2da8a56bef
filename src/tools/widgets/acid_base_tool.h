// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/widgets/panel_tool.h"

// pH, pOH, [H3O+] and [OH-] from any one of them (calculateScale:); the pH of a strong or weak
// acid or base, a polyprotic acid included (calculateSolution:); and of a buffer, with an
// optional strong acid or base added (calculateBuffer:). The three panels share the pKw field.
// The constants' fields follow the choice of acid or base: a strong one needs none, and only a
// weak acid given by Ka or pKa takes a second and third.
class QXAcidBaseTool : public QXPanelTool {
    Q_OBJECT
public:
    QXAcidBaseTool();
    void awakeFromNib() override;

private:
    void updateConstantFields();
};
