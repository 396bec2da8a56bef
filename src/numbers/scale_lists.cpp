// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/scale_lists.h"

#include "numbers/table_file.h"

// Turns a property list into scale names by category, and reads that list from a bundle.
// readScaleLists loads the file, passes its contents through the checks here and hands the
// collected faults to the log in one go. Damage is contained by category: one bad entry drops its
// own category and leaves the others usable.
QHash<QString, QStringList> scaleListsFromPropertyList(const QVariant& propertyList,
                                                       QStringList* faults)
{
    QHash<QString, QStringList> lists;
    if (!propertyList.isValid())
        return lists;
    if (propertyList.typeId() != QMetaType::QVariantMap) {
        if (faults != nullptr)
            faults->append(QStringLiteral("the top level is not a dictionary; the table is empty"));
        return lists;
    }
    const QVariantMap categories = propertyList.toMap();
    for (auto category = categories.cbegin(); category != categories.cend(); ++category) {
        QStringList names;
        // A value that is no list may give an empty toList(), so the loop alone would accept it.
        // An empty array does pass and is kept as a category without names.
        bool allStrings = category->typeId() == QMetaType::QVariantList;
        for (const QVariant& element : category->toList()) {
            if (element.typeId() != QMetaType::QString) {
                allStrings = false;
                break;
            }
            names.append(element.toString());
        }
        if (allStrings)
            lists.insert(category.key(), names);
        else if (faults != nullptr)
            faults->append(QStringLiteral("category \"%1\" is not an array of strings").arg(category.key()));
    }
    return lists;
}

QHash<QString, QStringList> readScaleLists(const platform::Bundle& bundle)
{
    const QXTableFile file = readTableFile(bundle, QStringLiteral("Scales"));
    QStringList faults;
    QHash<QString, QStringList> lists = scaleListsFromPropertyList(file.contents, &faults);
    logTableFaults(file.path, faults);
    return lists;
}
