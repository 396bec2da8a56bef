// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tables/array_controller.h"

#include "tables/entry_row_transfer.h"

#include "tables/sequential_indices.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

// The entry class is kept by pointer and must outlive the controller. The selection is both a
// member and a child: it is destroyed as a member first, which takes it off the child list, so it
// is not deleted twice.
QXArrayController::QXArrayController(const QXEntryClass& objectClass, QObject* parent)
    : QAbstractTableModel(parent), m_objectClass(&objectClass), m_selection(this, this)
{
}

// A change of columns is a full reset, which also drops the selection and every persistent index.
void QXArrayController::setColumns(QList<QXTableColumn> columns)
{
    beginResetModel();
    m_columns = std::move(columns);
    endResetModel();
}

// Sorting happens inside the reset, so views never show the unsorted order. The list is copied but
// the entries are shared with the caller.
void QXArrayController::setContent(const QXEntryList& entries)
{
    beginResetModel();
    m_arranged = entries;
    sortEntries(m_arranged, m_sortDescriptors);
    endResetModel();
}

void QXArrayController::setSortDescriptors(const QXSortDescriptors& descriptors)
{
    m_sortDescriptors = descriptors;
    rearrangeObjects();
}

// Any sort settles a deferred one, so the flag is cleared first. The sort works on a copy because
// reorder() needs the old order to see whether anything moved and to map old rows to new ones.
void QXArrayController::rearrangeObjects()
{
    m_rearrangingDeferred = false;
    QXEntryList sorted = m_arranged;
    sortEntries(sorted, m_sortDescriptors);
    reorder(sorted);
}

// Moves the rows without a reset, so that selection, current cell and open editors follow their
// entries. Going from A, B, C to C, A, B, an index on A moves from row 0 to row 1. Both lists must
// hold the same entries: one missing from the new list would look up as row 0. Lists are compared
// by pointer, and an unchanged order sends no signals.
void QXArrayController::reorder(const QXEntryList& entries)
{
    if (entries == m_arranged)
        return;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QHash<const QXEntry*, int> newRows;
    for (int row = 0; row < entries.size(); ++row)
        newRows.insert(entries.at(row).get(), row);
    // Read only after layoutAboutToBeChanged, because the selection model saves its ranges as
    // persistent indexes when it receives that signal.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before) {
        const QXEntry* entry = m_arranged.at(index.row()).get();
        after.append(this->index(newRows.value(entry), index.column()));
    }
    // Replaced after the loop, which still looks up entries by their old rows, and before
    // layoutChanged, on which views read the new order.
    m_arranged = entries;
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// selectedRows() follows the order of the selection ranges, not of the rows, hence the sort. It
// counts a row only when all its columns are selected.
QList<int> QXArrayController::selectionIndexes() const
{
    QList<int> rows;
    for (const QModelIndex& index : m_selection.selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Replaces the selection; an empty list clears it. Ascending rows give the fewest ranges: 2, 3, 4,
// 7 become 2-4 and 7-7. Rows outside the list are clipped off or skipped.
void QXArrayController::setSelectionIndexes(const QList<int>& rows)
{
    // One range per run of neighbouring rows keeps a selection of a pasted block small.
    QItemSelection selection;
    const int lastColumn = std::max(0, int(m_columns.size()) - 1);
    for (qsizetype first = 0; first < rows.size();) {
        qsizetype last = first;
        while (last + 1 < rows.size() && rows.at(last + 1) == rows.at(last) + 1)
            ++last;
        const int top = std::max(0, rows.at(first));
        const int bottom = std::min(int(m_arranged.size()) - 1, rows.at(last));
        if (top <= bottom)
            selection.select(index(top, 0), index(bottom, lastColumn));
        first = last + 1;
    }
    m_selection.select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // NoUpdate moves the current cell to the last row given without disturbing the selection just
    // made.
    if (!rows.isEmpty() && rows.last() >= 0 && rows.last() < m_arranged.size())
        m_selection.setCurrentIndex(index(rows.last(), 0), QItemSelectionModel::NoUpdate);
}

QXEntryList QXArrayController::selectedObjects() const
{
    QXEntryList entries;
    for (int row : selectionIndexes())
        entries.append(m_arranged.at(row));
    return entries;
}

// addObject() is virtual, so a subclass finishes its own work before the selection changes. The
// row is looked up afterwards instead of being assumed to be the last.
void QXArrayController::add()
{
    const QXEntryPointer entry = m_objectClass->makeEntry();
    addObject(entry);
    setSelectionIndexes({rowOfObject(entry.get())});
}

// selectedObjects() returns a list of its own, which keeps the entries alive and unaffected while
// the selection shrinks with the rows. This path goes through removeObjects(), not the virtual
// removeObject().
void QXArrayController::remove()
{
    removeObjects(selectedObjects());
}

// The entry must not be in the list already: rows are found by entry pointer, and reorder() can
// map an entry to one row only.
void QXArrayController::addObject(const QXEntryPointer& entry)
{
    const int row = int(m_arranged.size());
    beginInsertRows({}, row, row);
    m_arranged.append(entry);
    endInsertRows();
}

void QXArrayController::removeObject(const QXEntryPointer& entry)
{
    removeObjects({entry});
}

// Entries are matched by identity, not by value, and repeats count once. With rows 1, 2 and 4 of
// six to remove, the scan from the end removes 4-4 and then 1-2.
void QXArrayController::removeObjects(const QXEntryList& entries)
{
    QSet<const QXEntry*> doomed;
    doomed.reserve(entries.size());
    for (const QXEntryPointer& entry : entries)
        doomed.insert(entry.get());
    // Runs of neighbouring rows go in one notification each, the last run first, so that the
    // rows before a run keep their numbers.
    int end = int(m_arranged.size());
    while (end > 0) {
        while (end > 0 && !doomed.contains(m_arranged.at(end - 1).get()))
            --end;
        int first = end;
        while (first > 0 && doomed.contains(m_arranged.at(first - 1).get()))
            --first;
        if (first == end)
            break;
        // The notification takes an inclusive last row, while the list takes a count: first 1 and
        // end 3 mean rows 1 to 2, two entries.
        beginRemoveRows({}, first, end - 1);
        m_arranged.remove(first, end - first);
        endRemoveRows();
        end = first;
    }
}

// All indexes are checked before the first insertion, so that a refusal leaves the list untouched.
// Since index k counts the k entries inserted before it, its limit is the old size plus k: with 3
// rows, {1, 2, 5} passes because 5 <= 3 + 2, but {4} fails because 4 > 3.
bool QXArrayController::insertObjectsAtArrangedObjectIndexes(const QXEntryList& entries,
                                                             const QList<int>& indexes)
{
    if (entries.size() != indexes.size())
        return false;
    for (qsizetype k = 0; k < indexes.size(); ++k) {
        const bool ascending = k == 0 || indexes.at(k) > indexes.at(k - 1);
        if (!ascending || indexes.at(k) < 0 || indexes.at(k) > m_arranged.size() + k)
            return false;
    }
    // Each run of consecutive indexes arrives in one notification: a pasted or dropped block of
    // rows is one insertion however long it is.
    for (qsizetype first = 0; first < indexes.size();) {
        qsizetype last = first;
        while (last + 1 < indexes.size() && indexes.at(last + 1) == indexes.at(last) + 1)
            ++last;
        // The index needs no adjusting, because the earlier runs are already in place. Inserting
        // at {1, 2, 5} into A, B, C first gives A, x, y, B, C, and then row 5 is the end of the
        // list.
        const int row = indexes.at(first);
        beginInsertRows({}, row, row + int(last - first));
        // Null places open the whole gap at once, so the rows behind it shift only once per run.
        // They are filled before endInsertRows(), when views start reading the new rows.
        m_arranged.insert(row, last - first + 1, QXEntryPointer());
        std::copy(entries.cbegin() + first, entries.cbegin() + last + 1, m_arranged.begin() + row);
        endInsertRows();
        first = last + 1;
    }
    // Selected last, once all rows exist and the indexes have their final meaning.
    setSelectionIndexes(indexes);
    return true;
}

// While deferred, any number of edits leave one flag behind and so cost one sort later.
void QXArrayController::objectDidEndEditing(const QXEntryPointer&)
{
    if (m_defersRearranging)
        m_rearrangingDeferred = true;
    else
        rearrangeObjects();
}

void QXArrayController::setDefersRearranging(bool defers)
{
    m_defersRearranging = defers;
    if (!defers)
        rearrangeDeferredObjects();
}

void QXArrayController::rearrangeDeferredObjects()
{
    if (m_rearrangingDeferred)
        rearrangeObjects();
}

// Entries have no children, so a valid parent has no rows; answering with the list size would make
// the table look like an endless tree.
int QXArrayController::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_arranged.size());
}

int QXArrayController::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

// Display and edit roles return the same stored value, so an editor opens with what the cell
// holds. An empty property gives an invalid value and thus a blank cell.
QVariant QXArrayController::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(m_columns.at(index.column()).alignment);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return m_arranged.at(index.row())->valueForKey(m_columns.at(index.column()).key);
}

// Checks and stores one cell edit, then announces it and hands over to objectDidEndEditing().
// Every refusal returns before anything has changed or been signalled.
bool QXArrayController::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !m_editable
        || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    // Held by its own pointer because the re-sort at the end can put another entry at this row.
    const QXEntryPointer entry = m_arranged.at(index.row());
    const QString& key = m_columns.at(index.column()).key;
    // Only record keys can be edited; a column showing orderHint is refused here, since that key
    // is kept apart from them.
    const QXEntryKey* recordKey = m_objectClass->recordKey(key);
    if (!recordKey)
        return false;
    // Quantities, coefficients and scale indexes are never negative; infinities and
    // not-a-number are no entries either.
    if (recordKey->kind != QXEntryValueKind::String) {
        bool isNumber = false;
        const double number = value.toDouble(&isNumber);
        if (value.typeId() == QMetaType::QString || !isNumber || !std::isfinite(number) || number < 0)
            return false;
    }
    if (!entry->setValueForKey(value, key))
        return false;
    // Sent before the end of the edit is handled, while index still points at the edited entry's
    // row.
    Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    objectDidEndEditing(entry);
    return true;
}

// The invalid index stands for the table itself; it must accept drops for the view to offer places
// between rows and below the last one.
Qt::ItemFlags QXArrayController::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled
                          | Qt::ItemIsDropEnabled;
    if (m_editable)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant QXArrayController::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_columns.at(section).title;
}

Qt::DropActions QXArrayController::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

Qt::DropActions QXArrayController::supportedDragActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

int QXArrayController::rowOfObject(const QXEntry* entry) const
{
    for (int row = 0; row < m_arranged.size(); ++row) {
        if (m_arranged.at(row).get() == entry)
            return row;
    }
    return -1;
}

int QXArrayController::columnOfKey(const QString& key) const
{
    for (int column = 0; column < m_columns.size(); ++column) {
        if (m_columns.at(column).key == key)
            return column;
    }
    return -1;
}

// Renumbering follows the insertion so that the new entry gets its number too.
void QXSortingArrayController::addObject(const QXEntryPointer& entry)
{
    QXArrayController::addObject(entry);
    assignSequentialIndices(arrangedObjects());
}

void QXSortingArrayController::removeObject(const QXEntryPointer& entry)
{
    QXArrayController::removeObject(entry);
    assignSequentialIndices(arrangedObjects());
}

// The base class has already selected the new rows when the numbers are assigned. A refused
// insertion leaves the numbers alone.
bool QXSortingArrayController::insertObjectsAtArrangedObjectIndexes(const QXEntryList& entries,
                                                                    const QList<int>& indexes)
{
    if (!QXArrayController::insertObjectsAtArrangedObjectIndexes(entries, indexes))
        return false;
    assignSequentialIndices(arrangedObjects());
    return true;
}

// The hints record the order on screen before the sort, so a list sorted by hint stays as the user
// arranged it.
void QXSortingArrayController::objectDidEndEditing(const QXEntryPointer& entry)
{
    assignSequentialIndices(arrangedObjects());
    QXArrayController::objectDidEndEditing(entry);
}

QStringList QXSortingArrayController::mimeTypes() const
{
    return m_transfer ? QStringList{m_transfer->pasteboardType()} : QStringList();
}

// The view passes one index per cell, so two selected rows of three columns arrive as six indexes.
// Sorting first is required, as std::unique drops only adjacent repeats; it also writes the rows
// in table order.
QMimeData* QXSortingArrayController::mimeData(const QModelIndexList& indexes) const
{
    if (!m_transfer)
        return nullptr;
    QList<int> rows;
    for (const QModelIndex& index : indexes)
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    auto data = std::make_unique<QMimeData>();
    if (rows.isEmpty() || !m_transfer->writeRowsWithIndexes(*this, rows, *data))
        return nullptr;
    // Ownership passes to the caller; on the failure path above, the unique_ptr frees the data.
    return data.release();
}

// A valid parent means a drop onto a row, which validateDrop() turns down. Row -1, which Qt passes
// for a drop with no particular place, is let through.
bool QXSortingArrayController::canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                               const QModelIndex& parent) const
{
    return m_transfer && data && data->hasFormat(m_transfer->pasteboardType())
           && (action == Qt::CopyAction || action == Qt::MoveAction) && row <= rowCount()
           && QXEntryRowTransfer::validateDrop(parent.isValid() ? QXTableViewDropOperation::On
                                                                : QXTableViewDropOperation::Above)
                  != QXDragOperation::None;
}

// Repeats the check because a caller may not have asked first; past it, the transfer and the data
// are known to be non-null.
bool QXSortingArrayController::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                            const QModelIndex& parent)
{
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    // Any drop switches the list to the order the user arranges.
    const QXEntryListTarget target{this, [this](const QXSortDescriptors& descriptors) {
                                       // Skipping an order already in force saves a needless sort.
                                       if (sortDescriptors() != descriptors)
                                           setSortDescriptors(descriptors);
                                   }};
    // Row -1 becomes the end of the list: 4 for a list of four rows.
    return m_transfer->acceptDrop(target, *data, row < 0 ? rowCount() : row);
}
