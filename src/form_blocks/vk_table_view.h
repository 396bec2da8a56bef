// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tables/array_controller.h"
#include "tables/entry_row_transfer.h"
#include "tables/text_rows.h"

#include <QPointer>
#include <QStringList>
#include <QTableView>

#include <functional>

class QDrag;

class VKTableViewDataSource;

// The table of an editable entry list. Its key commands are actions of the table on the standard
// keys, taken while the table itself has the keyboard focus (a cell's editor keeps its own keys):
// the space bar asks the data source to add a row, Delete and Backspace to delete the selected
// rows, Up and Down move a single selection one row, Home and End show the first or last row,
// Return presses the form's default button, and Copy, Copy with Headings, Paste and Select All act
// on the rows. Tab and Shift+Tab move on to the next or previous control; any other key gets the
// standard table handling. Rows are dragged, dropped, copied and pasted through the model (an
// entry list with its tool's row transfer): a drag writes the selected rows, a drop between rows
// inserts them, and a drop back into the same table removes the dragged rows afterwards (a move);
// copy puts the selected rows (all rows when none is selected) on the clipboard, as rows of the
// list's type and as tab-separated text. While the keyboard focus is in the table (or in an editor
// of its cells), the list defers the re-sort an edit calls for, so a renamed row stays where the
// user goes on working in it; the rows take their order when the focus leaves.
class VKTableView : public QTableView {
    Q_OBJECT

public:
    explicit VKTableView(QWidget* parent = nullptr);
    ~VKTableView() override;

    VKTableViewDataSource* dataSource() const { return m_dataSource; }
    void setDataSource(VKTableViewDataSource* dataSource) { m_dataSource = dataSource; }

    // Shows controller's list and shares its selection.
    void setController(QXArrayController* controller);
    QXArrayController* controller() const { return m_controller; }

    // The selected row: the one selected last in a multiple selection, -1 for none.
    int selectedRow() const;

    // Makes row the only selected row when select is set, and scrolls it into view.
    void scrollToRowSelectRow(int row, bool select);

    // The commands the keys reach.
    void scrollLineUp();
    void scrollLineDown();
    void scrollToBeginningOfDocument();
    void scrollToEndOfDocument();
    // Asks the data source to add a row, or to delete the selected rows.
    void addRow();
    void deleteRows();

    // Where a drop at pos (viewport coordinates) would land: the insertion row and whether it
    // lands between rows or onto a row.
    std::pair<int, QXTableViewDropOperation> dropTargetAt(const QPoint& pos) const;

    // Runs a drag that a table starts until it ends and answers what the drop did. The default
    // runs the platform's drag loop; tests install one that delivers the drag events themselves.
    using DragRunner = std::function<Qt::DropAction(QDrag& drag)>;
    static void setDragRunner(DragRunner runner);
    // The table whose drag is running, or nullptr.
    static VKTableView* draggingSourceTable();

    // Whether an Edit menu command ("copy:", "paste:", "selectAll:") can act on the table now.
    Q_INVOKABLE bool canPerformEditCommand(const QString& command) const;

public Q_SLOTS:
    // The Edit menu's commands. Copy with headings puts the columns' headings first. Paste takes
    // rows of the data source's type, or tab-separated text (the table's own copy, or a
    // spreadsheet's rows of name, value and unit), inserted after the selected rows (at the end
    // with none); text with a row that cannot be read is pasted not at all, and a sheet names
    // the rows and what is wrong with them.
    void copy();
    void copyWithHeadings();
    void paste();

protected:
    // The table's own key commands come before the window's shortcuts for the same keys.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Offers Copy, Paste and Select All.
    void contextMenuEvent(QContextMenuEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // One key command: an action of the table on keys, shown in the context menu when titled.
    QAction* addKeyCommand(const QString& title, const QList<QKeySequence>& keys, void (VKTableView::*perform)());
    // The key command a key press reaches, or nullptr.
    QAction* keyCommandFor(const QKeyEvent& key) const;
    void pressReturn();
    void copyRows(bool withHeadings);
    // Whether the list takes rows (a list with the tool's row transfer), and whether pasteboard
    // carries rows of its type.
    bool takesRows() const;
    bool carriesRegisteredType(const QMimeData* pasteboard) const;
    QModelIndexList indexesOfRows(const QList<int>& rows) const;
    // Inserts pasteboard's rows at row through the model; a refusal sounds the alert or, when
    // the rows could not be read, says so in the sheet of a paste or (dropped) a drop.
    bool insertRows(const QMimeData& pasteboard, int row, bool dropped);
    // Clicks the default button of the nearest enclosing form that has one; false for none.
    bool pressDefaultButton();
    // Where a drop at pos lands, as the model takes it: a row and a parent.
    std::pair<int, QModelIndex> dropPlaceAt(const QPoint& pos) const;
    // Validates a drag over the table; false when the model refuses it here.
    bool validateDrag(QDropEvent* event);
    // A drag from this table moves its rows; one from elsewhere copies them.
    Qt::DropAction dropActionFor(const QDropEvent* event) const;
    // The rows copy and drag act on.
    QList<int> selectedRows() const;
    QString tabSeparatedText(const QList<int>& rows, bool withHeadings) const;
    // The shown columns as text rows fill them, in order.
    QList<QXTextColumn> textColumns() const;
    void pasteText(const QString& text, int row);
    // The sheet that names what could not be read, for a paste or (dropped) a drop.
    void showPasteProblems(const QStringList& problems, bool dropped = false);
    void selectAllRows();
    // The drag's source: the table it started in, when it started in this program.
    const QObject* sourceOf(const QDropEvent* event) const;

    // Whether widget is the table or lies within it (its cells' editors and their pop-ups).
    bool holdsFocusIn(const QWidget* widget) const;

    VKTableViewDataSource* m_dataSource = nullptr;
    QPointer<QXArrayController> m_controller;
    QXSortingArrayController* m_list = nullptr;  // the controller, when it is an entry list
    bool m_movedWithin = false;  // the running drag was dropped back into this table
    QList<QAction*> m_keyCommands;
    // The commands the context menu offers, with the Edit menu's names.
    QList<std::pair<QAction*, QString>> m_editCommands;
    QMetaObject::Connection m_focusFollower;
};
