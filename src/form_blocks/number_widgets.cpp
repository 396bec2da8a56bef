// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_blocks/number_widgets.h"

#include "form_blocks/scale_pop_up_button_cell.h"
#include "numbers/scale_keys.h"

// Searches QXScaleCategories for an exact, case-sensitive match and builds the cell from the
// table's own key; without a match nothing is allocated.
QXScalePopUpButtonCell* newScalePopUpButtonCellOfCategory(const QString& category, QObject* parent)
{
    for (const QXScaleCategory& each : QXScaleCategories) {
        if (category == QLatin1String(each.key))
            return new QXScalePopUpButtonCell(parent, each.key);
    }
    return nullptr;
}
