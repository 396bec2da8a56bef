// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tables_test_support.h"

namespace tables_test {

// Fills the list through addObject, which numbers the entries from 0 in the order of the names.
// The tests address cells by the column order set here: 0 name, 1 pressure, 2 scale. names() and
// orderHints() both read the arranged objects, so their results match row by row in the order
// shown.
DaltonList::DaltonList(const QStringList& names)
{
    list.setRowTransfer(&transfer);
    list.setColumns({{QXDaltonsLawToolGasNameKey, QStringLiteral("Gas")},
                     {QXDaltonsLawToolPressureValueKey, QStringLiteral("Pressure")},
                     {QXDaltonsLawToolScaleValueKey, QStringLiteral("Unit")}});
    for (const QString& name : names) {
        auto entry = std::make_shared<QXDaltonsLawToolEntry>();
        entry->setGasName(name);
        list.addObject(entry);
    }
}

QStringList DaltonList::names() const
{
    QStringList result;
    for (const QXEntryPointer& entry : list.arrangedObjects())
        result.append(entry->stringForKey(QXDaltonsLawToolGasNameKey));
    return result;
}

QList<qint64> DaltonList::orderHints() const
{
    QList<qint64> result;
    for (const QXEntryPointer& entry : list.arrangedObjects())
        result.append(entry->orderHint());
    return result;
}

}  // namespace tables_test
