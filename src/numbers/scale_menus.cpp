// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/scale_menus.h"

#include "numbers/main_bundle_table.h"
#include "numbers/scale_lists.h"
#include "platform/bundle.h"

QHash<QString, QXScaleMenu> buildScaleMenus(const platform::Bundle& bundle)
{
    QHash<QString, QXScaleMenu> result;
    const QHash<QString, QStringList> lists = readScaleLists(bundle);
    for (auto category = lists.cbegin(); category != lists.cend(); ++category) {
        QXScaleMenu menu;
        menu.reserve(category->size());
        for (const QString& name : *category) {
            QXScaleMenuItem item;
            if (name == u"-") {
                item.isSeparator = true;
            } else {
                item.title = bundle.localizedStringForKeyValueTable(name, QString(), QString());
                item.representedObject = name;
            }
            menu.append(item);
        }
        result.insert(category.key(), menu);
    }
    return result;
}

const QHash<QString, QXScaleMenu>& menus()
{
    // Built on first use, possibly on the catalogue's loading thread; the table guards its
    // reading with a lock, so racing threads see one cache.
    static QXMainBundleTable<QHash<QString, QXScaleMenu>> cache("Scales.plist (menus)", &buildScaleMenus);
    return cache.table();
}
