// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QVariantList>

// What the layout files make of each grid position, in row-major order.
inline constexpr int QXGridPositionUntouched = -1;  // never reached: keeps the prototype's state

// Walks the layout ("ExperimentalSymbols") with its groups and periods files over the grid's
// cells with one cursor that runs on from row to row. A layout row is taken only while all three
// files still have a row; an entry only while both rows beside it still have one. The result has
// one entry per grid cell: the atomic number placed there, 0 for an empty position, or
// QXGridPositionUntouched.
QList<int> gridAssignmentFromLayout(const QVariantList& symbols, const QVariantList& groups,
                                    const QVariantList& periods);
