// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tables/array_controller.h"
#include "tables/entry_rows.h"

#include <QMimeData>
#include <QString>

#include <functional>

// A number as rows copied as text carry it: the shortest text that reads back as the same
// double (0.30000000000000004, 123456789.12345679, 0.1), so a paste loses no digit, with the
// decimal mark the fields show.
QString textForCopiedNumber(double value);

// Where a drop would land: onto a row, or between rows (values as the table reports them).
enum class QXTableViewDropOperation { On = 0, Above = 1 };
// What a drop would do.
enum class QXDragOperation { None = 0, Move = 16 };

// One list of a tool as drops and pastes reach it: its controller and the tool's setter of that
// list's sort order, through which an insertion switches the list to the order the user arranged.
struct QXEntryListTarget {
    QXSortingArrayController* list = nullptr;
    std::function<void(const QXSortDescriptors&)> setSortDescriptors;
};

// The row transfer of a table tool's lists: adding and deleting on request, writing rows to a
// pasteboard under the tool's type, and inserting dropped or pasted rows at the insertion line.
// A drop only inserts; a move within a table removes the dragged rows where the drag started.
class QXEntryRowTransfer {
public:
    QXEntryRowTransfer(QString pasteboardType, const QXEntryClass& entryClass);

    const QString& pasteboardType() const { return m_pasteboardType; }
    const QXEntryClass& entryClass() const { return *m_entryClass; }
    // Further bounds dropped or pasted records must meet.
    void setRecordCheck(QXRecordCheck check) { m_recordCheck = std::move(check); }

    // Adds a new entry; false when the list cannot add (the caller sounds the alert).
    bool addRow(QXArrayController& list) const;
    // Removes the selected entries; false when none is selected (the caller sounds the alert).
    bool deleteRows(QXArrayController& list) const;

    // Writes the rows (arranged indexes) to the pasteboard. False when a row is out of range.
    bool writeRowsWithIndexes(const QXArrayController& list, const QList<int>& rows, QMimeData& pasteboard) const;
    // Writes the entries' records as the pasteboard's only type; nothing for no entries.
    void copyEntryRows(const QXEntryList& entries, QMimeData& pasteboard) const;

    static QXDragOperation validateDrop(QXTableViewDropOperation proposed);

    // A drop or paste of pasteboard at insertion row into target: its rows become new entries,
    // and nothing is removed. A pasteboard without formats is refused; one without the tool's
    // type is accepted and changes nothing; a malformed row list or a row outside 0..rows is
    // refused and changes nothing.
    bool acceptDrop(const QXEntryListTarget& target, const QMimeData& pasteboard, int row) const;
    // Why the last drop or paste refused rows it could not read as a property list at all, for
    // the user; empty when it read them (or refused them for what they hold).
    const QString& lastUnreadableRows() const { return m_lastUnreadableRows; }

    // Inserts one new entry per record at index, numbering the rest around them, after
    // switching the list to its order hints. False (nothing changed) for an index past the end.
    bool insertDataFromArrayAtIndex(const QXEntryListTarget& target, const QList<QVariantMap>& records,
                                    int index) const;

private:
    bool insertPasteboardRows(const QXEntryListTarget& target, const QMimeData& pasteboard, int row) const;

    QString m_pasteboardType;
    const QXEntryClass* m_entryClass;
    QXRecordCheck m_recordCheck;
    mutable QString m_lastUnreadableRows;
};
