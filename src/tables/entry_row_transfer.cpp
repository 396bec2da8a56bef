// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tables/entry_row_transfer.h"

#include "tables/sequential_indices.h"

#include "numbers/expression_formatter.h"

#include "platform/log.h"

#include <QLocale>

// The shortest form has just enough digits to read back as the same double, so 0.1 is copied as
// 0.1 with no rounding to the displayed precision.
QString textForCopiedNumber(double value)
{
    return QXExpressionFormatter::sharedInstance().numberFormat().written(
        QString::number(value, 'g', QLocale::FloatingPointShortest));
}

// The entry class is kept by pointer, so it must outlive the transfer.
QXEntryRowTransfer::QXEntryRowTransfer(QString pasteboardType, const QXEntryClass& entryClass)
    : m_pasteboardType(std::move(pasteboardType)), m_entryClass(&entryClass)
{
}

bool QXEntryRowTransfer::addRow(QXArrayController& list) const
{
    if (!list.canAdd())
        return false;
    list.add();
    return true;
}

bool QXEntryRowTransfer::deleteRows(QXArrayController& list) const
{
    if (!list.canRemove())
        return false;
    list.remove();
    return true;
}

// All rows are checked before anything is written, so one bad row leaves the pasteboard as it was.
// An empty list of rows succeeds but writes nothing.
bool QXEntryRowTransfer::writeRowsWithIndexes(const QXArrayController& list, const QList<int>& rows,
                                              QMimeData& pasteboard) const
{
    QXEntryList entries;
    for (int row : rows) {
        if (row < 0 || row >= list.rowCount())
            return false;
        entries.append(list.arrangedObjects().at(row));
    }
    copyEntryRows(entries, pasteboard);
    return true;
}

void QXEntryRowTransfer::copyEntryRows(const QXEntryList& entries, QMimeData& pasteboard) const
{
    // Must come before clear(), or copying nothing would wipe the pasteboard.
    if (entries.isEmpty())
        return;
    pasteboard.clear();
    pasteboard.setData(m_pasteboardType, propertyListForRecords(arrayForProxyObjectContents(entries)));
}

QXDragOperation QXEntryRowTransfer::validateDrop(QXTableViewDropOperation proposed)
{
    return proposed == QXTableViewDropOperation::Above ? QXDragOperation::Move : QXDragOperation::None;
}

// The fault of an earlier drop is forgotten first. A pasteboard with no formats gives false; one
// with only other formats gives true, though nothing is inserted.
bool QXEntryRowTransfer::acceptDrop(const QXEntryListTarget& target, const QMimeData& pasteboard, int row) const
{
    m_lastUnreadableRows.clear();
    if (pasteboard.formats().isEmpty())
        return false;
    return !pasteboard.hasFormat(m_pasteboardType) || insertPasteboardRows(target, pasteboard, row);
}

// Reading comes before any change to the list, so unreadable records leave its order and numbers
// alone. The fault is kept for later queries as well as logged.
bool QXEntryRowTransfer::insertPasteboardRows(const QXEntryListTarget& target,
                                              const QMimeData& pasteboard, int row) const
{
    QString fault;
    const auto records = recordsFromPropertyList(pasteboard.data(m_pasteboardType), *m_entryClass,
                                                 m_recordCheck, &fault);
    m_lastUnreadableRows = fault;
    if (!fault.isEmpty())
        platform::log(QStringLiteral("The rows of type %1 on the pasteboard cannot be read: %2; nothing is inserted.")
                          .arg(m_pasteboardType, fault));
    return records && insertDataFromArrayAtIndex(target, *records, row);
}

bool QXEntryRowTransfer::insertDataFromArrayAtIndex(const QXEntryListTarget& target,
                                                    const QList<QVariantMap>& records, int index) const
{
    QXSortingArrayController& list = *target.list;
    if (index < 0 || index > list.rowCount())
        return false;
    // The hints must be renumbered before the list is sorted by them; stale ones could shuffle the
    // rows and change what index refers to. Two records dropped at row 1 reserve the range 1 to 2,
    // which the new entries then take as hints.
    assignSequentialIndicesMinusRange(list.arrangedObjects(), quint64(index), quint64(records.size()));
    target.setSortDescriptors(orderHintSortDescriptors());
    QXEntryList entries;
    QList<int> indexes;
    int k = index;
    for (const QVariantMap& record : records) {
        QXEntryPointer entry = entryFromRecord(record, *m_entryClass);
        // Hint and arranged position are the same number, so the inserted rows already fit the
        // order-hint sort.
        entry->setOrderHint(k);
        entries.append(entry);
        indexes.append(k);
        ++k;
    }
    // The indexes form one unbroken run starting no later than the end of the list, so the
    // insertion is a single notification; the list then renumbers itself.
    return list.insertObjectsAtArrangedObjectIndexes(entries, indexes);
}

