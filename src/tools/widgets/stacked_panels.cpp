// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/widgets/stacked_panels.h"

#include <QGridLayout>
#include <QGroupBox>

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

// Works in two passes: the first groups the form's panels by parent grid, column and span, the
// second measures column 0 of a group and sets the widest hint found as that column's minimum in
// its grids. The hints are read once, so labels need their final texts before the call, and a
// later change of text calls for another.
void lineUpStackedPanels(QWidget& form)
{
    // Panels by the parent grid holding them and their column and span in it.
    std::map<std::tuple<QGridLayout*, int, int>, std::vector<QGridLayout*>> stacks;
    for (QGroupBox* panel : form.findChildren<QGroupBox*>()) {
        auto* grid = qobject_cast<QGridLayout*>(panel->layout());
        QWidget* parent = panel->parentWidget();
        auto* parentGrid = parent ? qobject_cast<QGridLayout*>(parent->layout()) : nullptr;
        const int index = parentGrid ? parentGrid->indexOf(panel) : -1;
        if (!grid || index < 0)
            continue;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        parentGrid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        stacks[{parentGrid, column, columnSpan}].push_back(grid);
    }
    for (const auto& [place, grids] : stacks) {
        // A panel standing alone has no neighbour to line up with and keeps its natural label
        // width.
        if (grids.size() < 2)
            continue;
        int widest = 0;
        for (QGridLayout* grid : grids) {
            for (int i = 0; i < grid->count(); ++i) {
                int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
                grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
                // An item spanning further columns shares its width with them, so counting it
                // would widen the label column.
                if (column == 0 && columnSpan == 1)
                    widest = std::max(widest, grid->itemAt(i)->sizeHint().width());
            }
        }
        for (QGridLayout* grid : grids)
            grid->setColumnMinimumWidth(0, widest);
    }
}
