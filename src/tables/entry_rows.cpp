// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tables/entry_rows.h"

#include "platform/property_list.h"

#include <cmath>

namespace {

// Turns entries into plain records and back for the pasteboard. Going out, an empty property is
// replaced by its kind's zero and the records are serialised as XML. Coming in, the parsed data
// passes type, kind and caller checks before a list is returned, and entryFromRecord fills a fresh
// entry from a checked record. Both directions walk recordKeys(), so the entry class decides what
// travels.
QVariant zeroOfKind(QXEntryValueKind kind)
{
    switch (kind) {
    case QXEntryValueKind::String:
        return QString();
    case QXEntryValueKind::Real:
        return 0.0;
    case QXEntryValueKind::Unsigned:
    case QXEntryValueKind::Signed:
        return qint64(0);
    }
    return {};
}

// Property lists hold integers and reals apart; a row keeps that distinction.
bool fitsKind(const QVariant& value, QXEntryValueKind kind)
{
    switch (kind) {
    case QXEntryValueKind::String:
        return value.typeId() == QMetaType::QString;
    case QXEntryValueKind::Real: {
        // A whole number written without a point is still a number of the row.
        if (value.typeId() != QMetaType::Double && value.typeId() != QMetaType::LongLong)
            return false;
        const double number = value.toDouble();
        return std::isfinite(number) && number >= 0;
    }
    // The stored type decides before the value does: a real 2.0 is refused although it is whole,
    // while an integer 0 passes and -1 does not.
    case QXEntryValueKind::Unsigned:
        return value.typeId() == QMetaType::LongLong && value.toLongLong() >= 0;
    case QXEntryValueKind::Signed:
        return value.typeId() == QMetaType::LongLong;
    }
    return false;
}

}  // namespace

QVariantList arrayForProxyObjectContents(const QXEntryList& entries)
{
    QVariantList records;
    records.reserve(entries.size());
    for (const QXEntryPointer& entry : entries) {
        QVariantMap record;
        for (const QXEntryKey& key : entry->entryClass().recordKeys()) {
            // An unsigned value becomes a qint64 below because fitsKind takes integers only as
            // LongLong.
            QVariant value = entry->valueForKey(key.key);
            if (!value.isValid())
                value = zeroOfKind(key.kind);
            else if (key.kind == QXEntryValueKind::Unsigned)
                value = qint64(value.toULongLong());
            record.insert(key.key, value);
        }
        records.append(record);
    }
    return records;
}

QByteArray propertyListForRecords(const QVariantList& records)
{
    return platform::writeXmlPropertyList(records);
}

std::optional<QList<QVariantMap>> recordsFromPropertyList(const QByteArray& data,
                                                          const QXEntryClass& entryClass,
                                                          const QXRecordCheck& check,
                                                          QString* fault)
{
    const QVariant root = platform::readPropertyListData(data, fault);
    // Tested before toList(), which would turn a dictionary or an invalid root into an empty list
    // and so pass for a valid list of no rows.
    if (root.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    QList<QVariantMap> records;
    for (const QVariant& row : root.toList()) {
        if (row.typeId() != QMetaType::QVariantMap)
            return std::nullopt;
        const QVariantMap record = row.toMap();
        for (const QXEntryKey& key : entryClass.recordKeys()) {
            const auto found = record.constFind(key.key);
            if (found == record.cend() || !fitsKind(*found, key.kind))
                return std::nullopt;
        }
        // Runs after the kind tests, so check can read each record key without testing it again.
        // An empty std::function would throw if called, hence the first operand.
        if (check && !check(record))
            return std::nullopt;
        records.append(record);
    }
    return records;
}

QXEntryPointer entryFromRecord(const QVariantMap& record, const QXEntryClass& entryClass)
{
    QXEntryPointer entry = entryClass.makeEntry();
    // Keys the class does not know stay behind in the record, and orderHint is left for the caller
    // to number.
    for (const QXEntryKey& key : entryClass.recordKeys())
        entry->setValueForKey(record.value(key.key), key.key);
    return entry;
}
