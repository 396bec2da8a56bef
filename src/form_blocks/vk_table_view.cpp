// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_blocks/vk_table_view.h"

#include "form_blocks/scale_pop_up_button_cell.h"
#include "platform/main_thread.h"
#include "platform/widgets/alert.h"
#include "tables/array_controller.h"
#include "tables/entry_rows.h"
#include "form_blocks/vk_table_view_data_source.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

VKTableView::VKTableView(QWidget* parent) : QTableView(parent)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Typing is for commands and type-selection; editing starts with a double click, a click on
    // the selected row or the platform's edit key.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                    | QAbstractItemView::EditKeyPressed);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDragDropOverwriteMode(false);
    // Tab and Shift+Tab move the focus on to the form's next control, as in any form; while a
    // cell is edited they move the editor to the next or previous cell.
    setTabKeyNavigation(false);
    setDefaultDropAction(Qt::MoveAction);
    setAlternatingRowColors(true);
    setWordWrap(false);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
}

void VKTableView::setController(QXArrayController* controller)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    m_controller = controller;
    setModel(controller);
    if (controller)
        setSelectionModel(controller->selectionModel());
}

int VKTableView::selectedRow() const
{
    if (!selectionModel())
        return -1;
    const QModelIndex current = selectionModel()->currentIndex();
    if (current.isValid() && selectionModel()->isRowSelected(current.row(), current.parent()))
        return current.row();
    const QList<int> rows = selectedRows();
    return rows.isEmpty() ? -1 : rows.last();
}

// Key handling --------------------------------------------------------------------------------

void VKTableView::keyPressEvent(QKeyEvent* event)
{
    m_consumedKeyDown = false;
    const bool interpreted = interpretKeyEvent(event);
    // One space is taken whole: it never reaches type-selection or an editor.
    if (interpreted && event->text() == QStringLiteral(" ") && event->modifiers() == Qt::NoModifier)
        return;
    if (!m_consumedKeyDown)
        QTableView::keyPressEvent(event);
}

bool VKTableView::interpretKeyEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    const char* command = nullptr;
    if (event->matches(QKeySequence::MoveToPreviousLine))
        command = "moveUp:";
    else if (event->matches(QKeySequence::MoveToNextLine))
        command = "moveDown:";
    else if (event->matches(QKeySequence::MoveToStartOfDocument) || (key == Qt::Key_Home && modifiers == Qt::NoModifier))
        command = "scrollToBeginningOfDocument:";
    else if (event->matches(QKeySequence::MoveToEndOfDocument) || (key == Qt::Key_End && modifiers == Qt::NoModifier))
        command = "scrollToEndOfDocument:";
    else if (key == Qt::Key_Backspace && modifiers == Qt::NoModifier)
        command = "deleteBackward:";
    else if (event->matches(QKeySequence::Delete))
        command = "deleteForward:";
    else if (event->matches(QKeySequence::Copy))
        command = "copy:";
    else if (event->matches(QKeySequence::Paste))
        command = "paste:";
    else if (key == Qt::Key_Escape)
        command = "cancelOperation:";
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        command = "insertNewline:";
    else if (key == Qt::Key_Tab)
        command = "insertTab:";

    if (command) {
        m_consumedKeyDown = doCommandBySelector(QString::fromLatin1(command));
        // Return that no responder takes does what it does in the form's fields: it presses
        // the form's default button (its Calculate). The Return that ends a cell's edit, which
        // its editor passes on to the table, only ends the edit.
        if (!m_consumedKeyDown && qstrcmp(command, "insertNewline:") == 0 && state() != EditingState)
            m_consumedKeyDown = pressDefaultButton();
        return true;
    }
    const QString text = event->text();
    if (!text.isEmpty() && !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        && text.at(0).isPrint()) {
        insertText(text);
        return true;
    }
    return false;
}

namespace {

// The member a selector names: "moveUp:" is moveUp(QObject*), or moveUp() for the Edit menu's
// slots; "delete:", whose label is a C++ keyword, is deleteRows(QObject*).
bool tryToPerform(QObject* responder, const QString& command, QObject* sender)
{
    QByteArray name = command.toLatin1();
    if (name.endsWith(':'))
        name.chop(1);
    if (name == "delete")
        name = "deleteRows";
    const QMetaObject* meta = responder->metaObject();
    if (meta->indexOfMethod(name + "(QObject*)") >= 0)
        return QMetaObject::invokeMethod(responder, name.constData(), Qt::DirectConnection,
                                         Q_ARG(QObject*, sender));
    if (meta->indexOfMethod(name + "()") >= 0)
        return QMetaObject::invokeMethod(responder, name.constData(), Qt::DirectConnection);
    return false;
}

}  // namespace

bool VKTableView::doCommandBySelector(const QString& command)
{
    for (QObject* responder = this; responder; responder = responder->parent()) {
        if (tryToPerform(responder, command, nullptr))
            return true;
    }
    return false;
}

void VKTableView::insertText(const QString& text)
{
    if (text == QStringLiteral(" ")) {
        if (m_dataSource && m_dataSource->implementsAddRowToTableView())
            m_dataSource->addRowToTableView(*this);
    }
    // Other text goes on to the standard key handling, which type-selects with it.
}

// Commands ------------------------------------------------------------------------------------

void VKTableView::scrollToRowSelectRow(int row, bool select)
{
    if (!model() || row < 0 || row >= model()->rowCount())
        return;
    const QModelIndex index = model()->index(row, 0);
    if (select && selectionModel()) {
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect
                                                     | QItemSelectionModel::Rows);
    }
    scrollTo(index);
}

void VKTableView::moveUp(QObject* sender)
{
    scrollLineUp(sender);
}

void VKTableView::moveDown(QObject* sender)
{
    scrollLineDown(sender);
}

void VKTableView::scrollLineUp(QObject*)
{
    const int rows = model() ? model()->rowCount() : 0;
    int target = selectedRow();
    if (target == -1)
        target = rows;
    --target;
    if (target >= 0)
        scrollToRowSelectRow(target, true);
}

void VKTableView::scrollLineDown(QObject*)
{
    const int rows = model() ? model()->rowCount() : 0;
    const int selected = selectedRow();
    const int target = selected == -1 ? 0 : selected + 1;
    if (target < rows)
        scrollToRowSelectRow(target, true);
}

void VKTableView::scrollToBeginningOfDocument(QObject*)
{
    if (model() && model()->rowCount() >= 1)
        scrollToRowSelectRow(0, false);
}

void VKTableView::scrollToEndOfDocument(QObject*)
{
    const int rows = model() ? model()->rowCount() : 0;
    if (rows >= 1)
        scrollToRowSelectRow(rows - 1, false);
}

bool VKTableView::pressDefaultButton()
{
    for (QWidget* form = parentWidget(); form; form = form->parentWidget()) {
        const QList<QPushButton*> buttons = form->findChildren<QPushButton*>();
        const auto found = std::find_if(buttons.cbegin(), buttons.cend(), [form](const QPushButton* button) {
            return button->isDefault() && button->isEnabled() && button->isVisibleTo(form);
        });
        if (found != buttons.cend()) {
            (*found)->click();
            return true;
        }
        if (form->isWindow())
            return false;
    }
    return false;
}

void VKTableView::deleteRows(QObject*)
{
    if (m_dataSource && m_dataSource->implementsDeleteRowsFromTableView())
        m_dataSource->deleteRowsFromTableView(*this);
}

void VKTableView::deleteBackward(QObject* sender)
{
    deleteRows(sender);
}

void VKTableView::deleteForward(QObject* sender)
{
    deleteRows(sender);
}

// Copy and paste ------------------------------------------------------------------------------

QList<int> VKTableView::selectedRows() const
{
    QList<int> rows;
    if (selectionModel()) {
        for (const QModelIndex& index : selectionModel()->selectedRows())
            rows.append(index.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void VKTableView::copy()
{
    QList<int> rows = selectedRows();
    if (rows.isEmpty() && model()) {
        for (int row = 0; row < model()->rowCount(); ++row)
            rows.append(row);
    }
    if (rows.isEmpty()) {
        platform::beep();
        return;
    }
    auto* pasteboard = new QMimeData;
    if (m_dataSource)
        m_dataSource->tableViewCopyRowsToPasteboard(*this, rows, *pasteboard);
    pasteboard->setText(tabSeparatedText(rows));
    QApplication::clipboard()->setMimeData(pasteboard);
}

void VKTableView::paste()
{
    const QMimeData* pasteboard = QApplication::clipboard()->mimeData();
    const QList<int> rows = selectedRows();
    const int row = rows.isEmpty() ? (model() ? model()->rowCount() : 0) : rows.last() + 1;
    if (!pasteboard || !m_dataSource) {
        platform::beep();
        return;
    }
    // Rows of this program's own type come whole; text from elsewhere is read row by row.
    if (!carriesRegisteredType(pasteboard) && pasteboard->hasText()) {
        pasteText(pasteboard->text(), row);
        return;
    }
    if (m_dataSource->tableViewPasteRowsAtRow(*this, *pasteboard, row))
        return;
    if (const QStringList unreadable = m_dataSource->tableViewUnreadableRows(*this); !unreadable.isEmpty())
        showPasteProblems(unreadable);
    else
        platform::beep();
}

bool VKTableView::canPerformEditCommand(const QString& command) const
{
    const bool hasRows = model() && model()->rowCount() > 0;
    if (command == QLatin1String("copy:") || command == QLatin1String("selectAll:"))
        return hasRows;
    if (command == QLatin1String("paste:")) {
        const QMimeData* pasteboard = QApplication::clipboard()->mimeData();
        return m_dataSource && pasteboard && (carriesRegisteredType(pasteboard) || pasteboard->hasText());
    }
    return false;
}

QList<QXTextColumn> VKTableView::textColumns() const
{
    QList<QXTextColumn> columns;
    if (!m_controller)
        return columns;
    for (int column = 0; column < m_controller->columnCount(); ++column) {
        if (isColumnHidden(column))
            continue;
        auto* scaleCell = qobject_cast<QXScalePopUpButtonCell*>(itemDelegateForColumn(column));
        columns.append({m_controller->columns().at(column).key,
                        m_controller->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(),
                        scaleCell ? scaleCell->category() : QString()});
    }
    return columns;
}

void VKTableView::pasteText(const QString& text, int row)
{
    if (!m_controller || m_draggedTypes.isEmpty()) {
        platform::beep();
        return;
    }
    const QXTextRows read = recordsFromTabSeparatedText(text, textColumns(), m_controller->objectClass());
    if (!read.problems.isEmpty()) {
        showPasteProblems(read.problems);
        return;
    }
    // The rows travel on as the data source's own, so that one path checks and inserts them.
    QMimeData rows;
    rows.setData(m_draggedTypes.first(),
                 propertyListForRecords(QVariantList(read.records.cbegin(), read.records.cend())));
    if (read.records.isEmpty() || !m_dataSource->tableViewPasteRowsAtRow(*this, rows, row))
        platform::beep();
}

void VKTableView::showPasteProblems(const QStringList& problems, bool dropped)
{
    platform::beep();
    constexpr qsizetype shown = 6;
    QString details = problems.mid(0, shown).join(QLatin1Char('\n'));
    if (problems.size() > shown)
        details += QLatin1Char('\n') + tr("…and %1 more.").arg(problems.size() - shown);
    auto* sheet = new QMessageBox(QMessageBox::Warning, dropped ? tr("Drop") : tr("Paste"),
                                  dropped ? tr("Nothing was dropped: the rows dragged here cannot be read.")
                                          : tr("Nothing was pasted: some rows on the clipboard cannot be read."),
                                  QMessageBox::Ok, window());
    sheet->setObjectName(QStringLiteral("pasteProblemsSheet"));
    sheet->setInformativeText(details);
    sheet->setWindowModality(Qt::WindowModal);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
}

void VKTableView::contextMenuEvent(QContextMenuEvent* event)
{
    // The Edit menu's table commands, where the pointer is.
    QMenu menu(this);
    const auto offer = [this, &menu](const QString& title, const QString& command, QKeySequence::StandardKey key,
                                     void (VKTableView::*perform)()) {
        QAction* action = menu.addAction(title, this, perform);
        action->setShortcut(key);
        action->setEnabled(canPerformEditCommand(command));
    };
    offer(tr("Copy"), QStringLiteral("copy:"), QKeySequence::Copy, &VKTableView::copy);
    offer(tr("Paste"), QStringLiteral("paste:"), QKeySequence::Paste, &VKTableView::paste);
    offer(tr("Select All"), QStringLiteral("selectAll:"), QKeySequence::SelectAll, &VKTableView::selectAllRows);
    menu.exec(event->globalPos());
    event->accept();
}

void VKTableView::selectAllRows()
{
    selectAll();
}

QString VKTableView::tabSeparatedText(const QList<int>& rows) const
{
    // Spreadsheets take one line per row and a tab between cells: names as typed, numbers at
    // full precision, scales by their titles.
    QString text;
    for (int row : rows) {
        QStringList cells;
        for (int column = 0; column < model()->columnCount(); ++column) {
            if (isColumnHidden(column))
                continue;
            const QModelIndex index = model()->index(row, column);
            const QVariant value = index.data(Qt::EditRole);
            auto* scaleCell = qobject_cast<QXScalePopUpButtonCell*>(itemDelegateForIndex(index));
            QString cell;
            if (scaleCell)
                cell = scaleCell->displayText(value, locale());
            else if (value.typeId() == QMetaType::Double)
                cell = textForCopiedNumber(value.toDouble());
            else
                cell = value.toString();
            cell.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
            cells.append(cell);
        }
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

// Drag and drop -------------------------------------------------------------------------------

namespace {

Qt::DropAction defaultDragRunner(QDrag& drag)
{
    return drag.exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}

// Drags run on the main thread only, one at a time.
VKTableView::DragRunner& dragRunner()
{
    static VKTableView::DragRunner runner = defaultDragRunner;
    return runner;
}

QPointer<VKTableView>& activeDragSource()
{
    static QPointer<VKTableView> source;
    return source;
}

}  // namespace

void VKTableView::startDrag(Qt::DropActions)
{
    const QList<int> rows = selectedRows();
    if (rows.isEmpty() || !m_dataSource)
        return;
    auto* pasteboard = new QMimeData;
    if (!m_dataSource->tableViewWriteRowsWithIndexesToPasteboard(*this, rows, *pasteboard)) {
        delete pasteboard;
        return;
    }
    // The drag image: the dragged rows as they are drawn.
    QRect area;
    for (int row : rows)
        area |= visualRect(model()->index(row, 0)) | visualRect(model()->index(row, model()->columnCount() - 1));
    area &= viewport()->rect();

    auto* drag = new QDrag(this);
    drag->setMimeData(pasteboard);
    if (!area.isEmpty()) {
        QPixmap image = viewport()->grab(area);
        QPixmap faded(image.size());
        faded.fill(Qt::transparent);
        QPainter painter(&faded);
        painter.setOpacity(0.7);
        painter.drawPixmap(0, 0, image);
        painter.end();
        drag->setPixmap(faded);
        drag->setHotSpot(viewport()->mapFromGlobal(QCursor::pos()) - area.topLeft());
    }
    const QPointer<QDrag> running(drag);
    activeDragSource() = this;
    dragRunner()(*drag);
    activeDragSource() = nullptr;
    // The platform's drag loop disposes of the drag itself; anything else leaves it to us.
    if (running)
        running->deleteLater();
    // The data source may have gone with its form while the drag ran.
    if (m_dataSource)
        m_dataSource->tableViewDraggingEnded(*this);
}

void VKTableView::setDragRunner(DragRunner runner)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    dragRunner() = runner ? std::move(runner) : defaultDragRunner;
}

VKTableView* VKTableView::draggingSourceTable()
{
    return activeDragSource();
}

const QObject* VKTableView::sourceOf(const QDropEvent* event) const
{
    if (event->source())
        return event->source();
    return activeDragSource().data();
}

bool VKTableView::carriesRegisteredType(const QMimeData* pasteboard) const
{
    if (!pasteboard)
        return false;
    return std::any_of(m_draggedTypes.cbegin(), m_draggedTypes.cend(),
                       [pasteboard](const QString& type) { return pasteboard->hasFormat(type); });
}

std::pair<int, QXTableViewDropOperation> VKTableView::dropTargetAt(const QPoint& pos) const
{
    const int rows = model() ? model()->rowCount() : 0;
    const QModelIndex index = indexAt(pos);
    if (!index.isValid())
        return {rows, QXTableViewDropOperation::Above};
    const QRect rect = visualRect(index);
    // The bands at a row's top and bottom edges mean "between rows"; its middle means "onto it".
    const int margin = std::clamp(qRound(rect.height() / 5.5), 2, 12);
    if (pos.y() - rect.top() < margin)
        return {index.row(), QXTableViewDropOperation::Above};
    if (rect.bottom() - pos.y() < margin)
        return {index.row() + 1, QXTableViewDropOperation::Above};
    return {index.row(), QXTableViewDropOperation::On};
}

bool VKTableView::validateDrag(QDropEvent* event)
{
    if (!m_dataSource || !carriesRegisteredType(event->mimeData()))
        return false;
    const auto [row, operation] = dropTargetAt(event->position().toPoint());
    const VKDraggingInfo info{event->mimeData(), sourceOf(event)};
    return m_dataSource->tableViewValidateDropProposedRowProposedDropOperation(*this, info, row, operation)
           != QXDragOperation::None;
}

void VKTableView::dragEnterEvent(QDragEnterEvent* event)
{
    if (!m_dataSource || !carriesRegisteredType(event->mimeData())) {
        event->ignore();
        return;
    }
    QTableView::dragEnterEvent(event);
}

void VKTableView::dragMoveEvent(QDragMoveEvent* event)
{
    if (!m_dataSource || !carriesRegisteredType(event->mimeData())) {
        event->ignore();
        return;
    }
    // The base class draws the insertion line and scrolls near the edges.
    QTableView::dragMoveEvent(event);
    if (!validateDrag(event)) {
        event->ignore();
        return;
    }
    event->setDropAction(sourceOf(event) == this ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
}

void VKTableView::dropEvent(QDropEvent* event)
{
    const bool valid = validateDrag(event);
    bool accepted = false;
    if (valid) {
        const auto [row, operation] = dropTargetAt(event->position().toPoint());
        const VKDraggingInfo info{event->mimeData(), sourceOf(event)};
        accepted = m_dataSource->tableViewAcceptDropRowDropOperation(*this, info, row, operation);
        if (const QStringList unreadable = accepted ? QStringList() : m_dataSource->tableViewUnreadableRows(*this);
            !unreadable.isEmpty())
            showPasteProblems(unreadable, true);
    }
    stopAutoScroll();
    setState(QAbstractItemView::NoState);
    viewport()->update();
    if (accepted) {
        event->setDropAction(sourceOf(event) == this ? Qt::MoveAction : Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}
