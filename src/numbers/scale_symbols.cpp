// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/scale_symbols.h"

#include "numbers/main_bundle_table.h"
#include "numbers/table_file.h"

#include <QStringList>
#include <QVariantMap>

// Builds the table from scale name to symbol and shares one copy of it for the main bundle. The
// reader loads the file, filters its entries and logs the faults; the shared accessor runs that
// reader through the caching table.
QXScaleSymbolTable scaleSymbolsFromPropertyList(const QVariant& propertyList, QStringList* faults)
{
    QXScaleSymbolTable symbols;
    if (propertyList.typeId() != QMetaType::QVariantMap) {
        if (propertyList.isValid() && faults)
            faults->append(QStringLiteral("its root is not a dictionary"));
        return symbols;
    }
    const QVariantMap map = propertyList.toMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // The type is checked first because toString() would also turn a number into text. An
        // empty string is left out and reported like a value of the wrong type.
        if (it.value().typeId() == QMetaType::QString && !it.value().toString().isEmpty())
            symbols.insert(it.key(), it.value().toString());
        else if (faults)
            faults->append(QStringLiteral("the symbol of \"%1\" is not a text").arg(it.key()));
    }
    return symbols;
}

QXScaleSymbolTable readScaleSymbols(const platform::Bundle& bundle)
{
    const QXTableFile file = readTableFile(bundle, QStringLiteral("ScaleSymbols"));
    QStringList faults;
    QXScaleSymbolTable symbols = scaleSymbolsFromPropertyList(file.contents, &faults);
    logTableFaults(file.path, faults);
    return symbols;
}

const QXScaleSymbolTable& sharedScaleSymbols()
{
    // A reference taken before the main bundle is known points to the empty placeholder and stays
    // empty, so call again rather than keep it.
    static QXMainBundleTable<QXScaleSymbolTable> table("ScaleSymbols.plist", &readScaleSymbols);
    return table.table();
}
