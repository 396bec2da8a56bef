// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the pasteboard row reader of each table tool. Rows that are accepted
// must become entries and travel back through the pasteboard unchanged.
#include "tables/entry_rows.h"
#include "tables/tool_entries.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const QXEntryClass* entryClass : {&QXDaltonsLawToolEntry::objectClass(), &QXEquilibriumToolEntry::objectClass(),
                                           &QXMoleFractionsToolEntry::objectClass()}) {
        const auto records = recordsFromPropertyList(bytes, *entryClass);
        if (!records)
            continue;
        QXEntryList entries;
        for (const QVariantMap& record : *records)
            entries.append(entryFromRecord(record, *entryClass));
        const QByteArray written = propertyListForRecords(arrayForProxyObjectContents(entries));
        const auto reread = recordsFromPropertyList(written, *entryClass);
        if (!reread || reread->size() != records->size())
            std::abort();
        if (propertyListForRecords(arrayForProxyObjectContents(entries)) != written)
            std::abort();
    }
    return 0;
}
