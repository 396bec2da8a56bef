// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "periodic/grid_layout.h"

#include "periodic/periodic_geometry.h"

#include <algorithm>

// Flattens the layout's nested rows into one list of grid cells, with a single cursor that a short
// layout row does not move on to the next grid row.
QList<int> gridAssignmentFromLayout(const QVariantList& symbols, const QVariantList& groups,
                                    const QVariantList& periods)
{
    QList<int> assignment(QXPeriodicTableCellCount, QXGridPositionUntouched);
    qsizetype cursor = 0;
    const qsizetype rows = std::min({symbols.size(), groups.size(), periods.size()});
    for (qsizetype row = 0; row < rows && cursor < assignment.size(); ++row) {
        const QVariantList symbolRow = symbols[row].toList();
        const qsizetype entries = std::min({symbolRow.size(), groups[row].toList().size(),
                                            periods[row].toList().size()});
        // The groups and periods rows only limit the count; their contents are not read. Clamping
        // at 0 keeps a negative entry from passing for QXGridPositionUntouched, which is -1.
        for (qsizetype entry = 0; entry < entries && cursor < assignment.size(); ++entry)
            assignment[cursor++] = std::max(0, wholeNumberFromEntry(symbolRow[entry]));
    }
    return assignment;
}
