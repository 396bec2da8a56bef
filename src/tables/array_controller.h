// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tables/entry.h"
#include "tables/sort_descriptor.h"

#include <QAbstractTableModel>
#include <QItemSelectionModel>
#include <QList>
#include <QString>

class QXEntryRowTransfer;

// One column of an entry table: the entry key it shows and edits, and its heading.
struct QXTableColumn {
    QString key;
    QString title;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// A list of entries as a Qt table model: the arranged list (the entries in the order the table
// shows, to which every row index refers), a sort order, and a selection of arranged rows that
// the table view shares. Columns show the entries' values by key. Adding places the entry last
// without sorting; setting the sort order or rearranging sorts the arranged list (ties keep
// their order). Entries the user edits must be non-negative and finite where numeric.
class QXArrayController : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit QXArrayController(const QXEntryClass& objectClass, QObject* parent = nullptr);

    const QXEntryClass& objectClass() const { return *m_objectClass; }

    void setColumns(QList<QXTableColumn> columns);
    const QList<QXTableColumn>& columns() const { return m_columns; }
    // Whether the table may edit the entries in place (on by default).
    void setEditable(bool editable) { m_editable = editable; }

    const QXEntryList& arrangedObjects() const { return m_arranged; }
    // Replaces the whole list, then sorts it.
    void setContent(const QXEntryList& entries);

    const QXSortDescriptors& sortDescriptors() const { return m_sortDescriptors; }
    // Sets the sort order and sorts by it.
    void setSortDescriptors(const QXSortDescriptors& descriptors);
    void rearrangeObjects();

    // The shared selection; the table view installs it as its own.
    QItemSelectionModel* selectionModel() { return &m_selection; }
    // The selected arranged rows, ascending.
    QList<int> selectionIndexes() const;
    void setSelectionIndexes(const QList<int>& rows);
    QXEntryList selectedObjects() const;

    bool canAdd() const { return true; }
    bool canRemove() const { return m_selection.hasSelection(); }
    // Makes a new entry of the object class, adds it and selects it.
    void add();
    // Removes the selected entries.
    void remove();

    virtual void addObject(const QXEntryPointer& entry);
    virtual void removeObject(const QXEntryPointer& entry);
    // Entries the list does not hold are passed over.
    void removeObjects(const QXEntryList& entries);
    // Inserts entries[k] at arranged position indexes[k]; the indexes ascend and refer to the
    // list after insertion. Refuses (false, nothing changed) a count mismatch or an index out
    // of place. The inserted entries become the selection.
    virtual bool insertObjectsAtArrangedObjectIndexes(const QXEntryList& entries, const QList<int>& indexes);
    // An editor finished editing entry: the list sorts again, at once or, while re-sorting is
    // deferred, when the deferral ends.
    virtual void objectDidEndEditing(const QXEntryPointer& entry);
    // While the user works in the table, an edit leaves the rows where they are, so that the row
    // being edited does not move away under the next click or key; ending the deferral (or
    // rearrangeDeferredObjects) sorts what the edits left out of order.
    void setDefersRearranging(bool defers);
    bool defersRearranging() const { return m_defersRearranging; }
    // Sorts now if an edit asked for it while deferred; the deferral goes on.
    void rearrangeDeferredObjects();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;

    // The row of entry in the arranged list, or -1.
    int rowOfObject(const QXEntry* entry) const;
    // The index of key's column, or -1.
    int columnOfKey(const QString& key) const;

protected:
    // Sets the arranged list to entries, which hold the same entries in another order.
    void reorder(const QXEntryList& entries);

private:
    const QXEntryClass* m_objectClass;
    QList<QXTableColumn> m_columns;
    QXEntryList m_arranged;
    QXSortDescriptors m_sortDescriptors;
    // A child, so that it moves between threads with the controller.
    QItemSelectionModel m_selection;
    bool m_editable = true;
    bool m_defersRearranging = false;
    bool m_rearrangingDeferred = false;  // an edit asked for a re-sort while deferred
};

// The list controller of the table tools: it keeps each entry's orderHint equal to its place in
// the arranged list, renumbering after an add, a single removal, an insertion at arranged
// indexes and the end of an edit (before the re-sort that follows it). Removing several entries
// at once leaves the numbers as they are; the next renumbering closes the gaps. Its rows are
// dragged, dropped, copied and pasted as the tool's row transfer writes and reads them: under
// its pasteboard type, dropped between rows only, and a drop inserts new entries (a move within
// the table removes the dragged ones afterwards, where the drag started).
class QXSortingArrayController : public QXArrayController {
    Q_OBJECT

public:
    using QXArrayController::QXArrayController;

    // The tool's row transfer, which outlives the list; without one the list takes no drops.
    void setRowTransfer(const QXEntryRowTransfer* transfer) { m_transfer = transfer; }
    const QXEntryRowTransfer* rowTransfer() const { return m_transfer; }

    QStringList mimeTypes() const override;
    // The rows of indexes, under the transfer's type; nullptr without a transfer.
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    // Rows of the transfer's type, between rows (an invalid parent) or after the last.
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

    void addObject(const QXEntryPointer& entry) override;
    void removeObject(const QXEntryPointer& entry) override;
    bool insertObjectsAtArrangedObjectIndexes(const QXEntryList& entries, const QList<int>& indexes) override;
    void objectDidEndEditing(const QXEntryPointer& entry) override;

private:
    const QXEntryRowTransfer* m_transfer = nullptr;
};
