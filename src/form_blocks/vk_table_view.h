// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tables/entry_row_transfer.h"
#include "tables/text_rows.h"

#include <QStringList>
#include <QTableView>

#include <functional>

class QDrag;

class QXArrayController;
class VKTableViewDataSource;

// The table of an editable entry list. Keys become commands or text: the space bar asks the
// data source to add a row, Delete and Backspace to delete the selected rows, Up and Down move a
// single selection one row, Home and End show the first or last row, Tab and Shift+Tab move on
// to the next or previous control. A command the table does not perform is offered to each
// enclosing widget in turn; Return that nobody takes presses the form's default button, and any
// other key whose command nobody performs gets the standard table handling. Rows are dragged and dropped through the data source, which
// decides what a drag writes and what a drop does; copy puts the selected rows (all rows when
// none is selected) on the clipboard, as rows of the data source's type and as tab-separated text.
class VKTableView : public QTableView {
    Q_OBJECT

public:
    explicit VKTableView(QWidget* parent = nullptr);

    VKTableViewDataSource* dataSource() const { return m_dataSource; }
    void setDataSource(VKTableViewDataSource* dataSource) { m_dataSource = dataSource; }

    // Shows controller's list and shares its selection.
    void setController(QXArrayController* controller);
    QXArrayController* controller() const { return m_controller; }

    // Drops are considered only when they carry one of these formats.
    void registerForDraggedTypes(const QStringList& types) { m_draggedTypes = types; }
    const QStringList& registeredDraggedTypes() const { return m_draggedTypes; }

    // The selected row: the one selected last in a multiple selection, -1 for none.
    int selectedRow() const;

    // Whether the command of the key being handled was performed by some responder.
    bool consumedKeyDown() const { return m_consumedKeyDown; }

    // Offers command (a selector such as "moveUp:") to the table and then to each enclosing
    // widget; the first that implements it performs it. True when one did.
    bool doCommandBySelector(const QString& command);
    // A key's text: one space asks the data source for a new row; other text is left to the
    // standard handling (type-selection).
    void insertText(const QString& text);

    // Makes row the only selected row when select is set, and scrolls it into view.
    void scrollToRowSelectRow(int row, bool select);

    // Commands; each takes the object that sent it.
    Q_INVOKABLE void moveUp(QObject* sender);
    Q_INVOKABLE void moveDown(QObject* sender);
    Q_INVOKABLE void scrollLineUp(QObject* sender);
    Q_INVOKABLE void scrollLineDown(QObject* sender);
    Q_INVOKABLE void scrollToBeginningOfDocument(QObject* sender);
    Q_INVOKABLE void scrollToEndOfDocument(QObject* sender);
    // The standard delete action ("delete:"): the data source deletes the selected rows.
    Q_INVOKABLE void deleteRows(QObject* sender);
    Q_INVOKABLE void deleteBackward(QObject* sender);
    Q_INVOKABLE void deleteForward(QObject* sender);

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
    // The Edit menu's commands. Paste takes rows of the data source's type, or tab-separated
    // text (the table's own copy, or a spreadsheet's rows of name, value and unit), inserted
    // after the selected rows (at the end with none); text with a row that cannot be read is
    // pasted not at all, and a sheet names the rows and what is wrong with them.
    void copy();
    void paste();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Offers Copy, Paste and Select All.
    void contextMenuEvent(QContextMenuEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The key's command, or its text; false when the key is neither.
    bool interpretKeyEvent(QKeyEvent* event);
    bool carriesRegisteredType(const QMimeData* pasteboard) const;
    // Clicks the default button of the nearest enclosing form that has one; false for none.
    bool pressDefaultButton();
    // Validates a drag over the table; false when the data source refuses it here.
    bool validateDrag(QDropEvent* event);
    // The rows copy and drag act on.
    QList<int> selectedRows() const;
    QString tabSeparatedText(const QList<int>& rows) const;
    // The shown columns as text rows fill them, in order.
    QList<QXTextColumn> textColumns() const;
    void pasteText(const QString& text, int row);
    // The sheet that names what could not be read, for a paste or (dropped) a drop.
    void showPasteProblems(const QStringList& problems, bool dropped = false);
    void selectAllRows();
    // The drag's source: the table it started in, when it started in this program.
    const QObject* sourceOf(const QDropEvent* event) const;

    VKTableViewDataSource* m_dataSource = nullptr;
    QXArrayController* m_controller = nullptr;
    QStringList m_draggedTypes;
    bool m_consumedKeyDown = false;
};

// The widget classes of entry tables, creatable from forms. Call once on the main thread.
void registerTableWidgets();
