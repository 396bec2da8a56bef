// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/widgets/panel_tool.h"

// The mass of solid to weigh for a solution of a target molarity or mass concentration made up
// to a volume, allowing for the solid's purity (calculateMass:), and the instruction to follow.
// The molar mass takes part only for a molarity; the concentration's unit follows the choice.
class QXSolutionPreparationTool : public QXPanelTool {
    Q_OBJECT
public:
    QXSolutionPreparationTool();
    void awakeFromNib() override;

private:
    void updateTarget();
    // "Weigh 14.610 g, make up to 250 mL." from the result and the volume on display.
    QString instruction(const QXPanelValues& values) const;
};
