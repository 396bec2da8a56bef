// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_blocks/vk_table_view.h"

#include "form_blocks/scale_pop_up_button_cell.h"
#include "form_blocks/vk_table_view_data_source.h"
#include "platform/main_thread.h"
#include "platform/widgets/alert.h"
#include "tables/array_controller.h"
#include "tables/entry_rows.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <memory>
#include <utility>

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

    addKeyCommand({}, {QKeySequence::MoveToPreviousLine}, &VKTableView::scrollLineUp);
    addKeyCommand({}, {QKeySequence::MoveToNextLine}, &VKTableView::scrollLineDown);
    addKeyCommand({}, {QKeySequence::MoveToStartOfDocument, QKeySequence(Qt::Key_Home)},
                  &VKTableView::scrollToBeginningOfDocument);
    addKeyCommand({}, {QKeySequence::MoveToEndOfDocument, QKeySequence(Qt::Key_End)}, &VKTableView::scrollToEndOfDocument);
    addKeyCommand({}, {QKeySequence(Qt::Key_Space)}, &VKTableView::addRow);
    addKeyCommand({}, {QKeySequence::Delete, QKeySequence(Qt::Key_Backspace)}, &VKTableView::deleteRows);
    addKeyCommand({}, {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}, &VKTableView::pressReturn);
    m_editCommands = {{addKeyCommand(tr("Copy"), QKeySequence::keyBindings(QKeySequence::Copy), &VKTableView::copy),
                       QStringLiteral("copy:")},
                      {addKeyCommand(tr("Copy with Headings"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
                                     &VKTableView::copyWithHeadings),
                       QStringLiteral("copyWithHeadings:")},
                      {addKeyCommand(tr("Paste"), QKeySequence::keyBindings(QKeySequence::Paste), &VKTableView::paste),
                       QStringLiteral("paste:")},
                      {addKeyCommand(tr("Select All"), QKeySequence::keyBindings(QKeySequence::SelectAll),
                                     &VKTableView::selectAllRows),
                       QStringLiteral("selectAll:")}};
    m_focusFollower = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (m_controller)
            m_controller->setDefersRearranging(holdsFocusIn(now));
    });
}

VKTableView::~VKTableView()
{
    // The focus is gone from a table that goes; its list takes its order now.
    disconnect(m_focusFollower);
    if (m_controller)
        m_controller->setDefersRearranging(false);
}

bool VKTableView::holdsFocusIn(const QWidget* widget) const
{
    // Not isAncestorOf: a pop-up of a cell's editor is a window of its own.
    for (; widget; widget = widget->parentWidget()) {
        if (widget == this)
            return true;
    }
    return false;
}

QAction* VKTableView::addKeyCommand(const QString& title, const QList<QKeySequence>& keys, void (VKTableView::*perform)())
{
    auto* action = new QAction(title, this);
    action->setShortcuts(keys);
    // Only shown, never registered with the window: the table dispatches its own keys (see
    // event()), so the window's shortcuts for the same keys are never ambiguous with these.
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, this, perform);
    m_keyCommands.append(action);
    return action;
}

QAction* VKTableView::keyCommandFor(const QKeyEvent& key) const
{
    const QKeySequence pressed(QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
    for (QAction* action : m_keyCommands) {
        const QList<QKeySequence> keys = action->shortcuts();
        if (std::any_of(keys.cbegin(), keys.cend(), [&](const QKeySequence& sequence) {
                return sequence.matches(pressed) == QKeySequence::ExactMatch;
            }))
            return action;
    }
    return nullptr;
}

void VKTableView::setController(QXArrayController* controller)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    if (m_controller)
        m_controller->setDefersRearranging(false);
    m_controller = controller;
    m_list = qobject_cast<QXSortingArrayController*>(controller);
    setModel(controller);
    if (controller) {
        setSelectionModel(controller->selectionModel());
        controller->setDefersRearranging(holdsFocusIn(QApplication::focusWidget()));
    }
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

bool VKTableView::event(QEvent* event)
{
    // Like a text field, the focused table takes its own keys before the window's shortcuts.
    if (event->type() == QEvent::ShortcutOverride && state() != EditingState
        && keyCommandFor(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QTableView::event(event);
}

void VKTableView::keyPressEvent(QKeyEvent* event)
{
    // A key a cell's editor passed on (its Return, once the edit is committed) is no command of
    // the table's: Return there ends the edit without calculating with the entries before it.
    QAction* command = state() != EditingState ? keyCommandFor(*event) : nullptr;
    if (command) {
        command->trigger();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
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

void VKTableView::addRow()
{
    if (m_dataSource && m_dataSource->implementsAddRowToTableView())
        m_dataSource->addRowToTableView(*this);
}

void VKTableView::scrollLineUp()
{
    const int rows = model() ? model()->rowCount() : 0;
    int target = selectedRow();
    if (target == -1)
        target = rows;
    --target;
    if (target >= 0)
        scrollToRowSelectRow(target, true);
}

void VKTableView::scrollLineDown()
{
    const int rows = model() ? model()->rowCount() : 0;
    const int selected = selectedRow();
    const int target = selected == -1 ? 0 : selected + 1;
    if (target < rows)
        scrollToRowSelectRow(target, true);
}

void VKTableView::scrollToBeginningOfDocument()
{
    if (model() && model()->rowCount() >= 1)
        scrollToRowSelectRow(0, false);
}

void VKTableView::scrollToEndOfDocument()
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

void VKTableView::pressReturn()
{
    // Return does what it does in the form's fields: it presses the form's default button (its
    // Calculate); without one it activates the current row, as the standard table does.
    if (!pressDefaultButton() && currentIndex().isValid())
        Q_EMIT activated(currentIndex());
}

void VKTableView::deleteRows()
{
    if (m_dataSource && m_dataSource->implementsDeleteRowsFromTableView())
        m_dataSource->deleteRowsFromTableView(*this);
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
    copyRows(false);
}

void VKTableView::copyWithHeadings()
{
    copyRows(true);
}

void VKTableView::copyRows(bool withHeadings)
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
    // The rows as the model writes them (for this program's tables), and as text for others.
    std::unique_ptr<QMimeData> pasteboard(model()->mimeData(indexesOfRows(rows)));
    if (!pasteboard)
        pasteboard = std::make_unique<QMimeData>();
    pasteboard->setText(tabSeparatedText(rows, withHeadings));
    QApplication::clipboard()->setMimeData(pasteboard.release());
}

void VKTableView::paste()
{
    const QMimeData* pasteboard = QApplication::clipboard()->mimeData();
    const QList<int> rows = selectedRows();
    const int row = rows.isEmpty() ? (model() ? model()->rowCount() : 0) : rows.last() + 1;
    if (!pasteboard || !takesRows()) {
        platform::beep();
        return;
    }
    // Rows of this program's own type come whole; text from elsewhere is read row by row.
    if (!carriesRegisteredType(pasteboard) && pasteboard->hasText()) {
        pasteText(pasteboard->text(), row);
        return;
    }
    insertRows(*pasteboard, row, false);
}

bool VKTableView::insertRows(const QMimeData& pasteboard, int row, bool dropped)
{
    if (model()->dropMimeData(&pasteboard, Qt::CopyAction, row, 0, QModelIndex()))
        return true;
    const QString fault = m_list->rowTransfer()->lastUnreadableRows();
    if (fault.isEmpty())
        platform::beep();
    else
        showPasteProblems({tr("The rows cannot be read: %1.").arg(fault)}, dropped);
    return false;
}

bool VKTableView::canPerformEditCommand(const QString& command) const
{
    const bool hasRows = model() && model()->rowCount() > 0;
    if (command == QLatin1String("copy:") || command == QLatin1String("copyWithHeadings:")
        || command == QLatin1String("selectAll:"))
        return hasRows;
    if (command == QLatin1String("paste:")) {
        const QMimeData* pasteboard = QApplication::clipboard()->mimeData();
        return takesRows() && pasteboard && (carriesRegisteredType(pasteboard) || pasteboard->hasText());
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
    const QXTextRows read = recordsFromTabSeparatedText(text, textColumns(), m_controller->objectClass());
    if (!read.problems.isEmpty()) {
        showPasteProblems(read.problems);
        return;
    }
    // The rows travel on as the table's own, so that one path checks and inserts them.
    QMimeData rows;
    rows.setData(m_list->rowTransfer()->pasteboardType(),
                 propertyListForRecords(QVariantList(read.records.cbegin(), read.records.cend())));
    if (read.records.isEmpty())
        platform::beep();
    else
        insertRows(rows, row, false);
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
    for (const auto& [action, command] : std::as_const(m_editCommands)) {
        action->setEnabled(canPerformEditCommand(command));
        menu.addAction(action);
    }
    menu.exec(event->globalPos());
    // The keys reach every command again, whatever the menu showed.
    for (const auto& command : std::as_const(m_editCommands))
        command.first->setEnabled(true);
    event->accept();
}

void VKTableView::selectAllRows()
{
    selectAll();
}

QString VKTableView::tabSeparatedText(const QList<int>& rows, bool withHeadings) const
{
    // Spreadsheets take one line per row and a tab between cells: names as typed, numbers at
    // full precision, scales by their titles; the headings, when asked for, first.
    QString text;
    if (withHeadings) {
        QStringList headings;
        for (const QXTextColumn& column : textColumns())
            headings.append(column.title);
        text += headings.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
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
    if (rows.isEmpty() || !takesRows())
        return;
    std::unique_ptr<QMimeData> pasteboard(model()->mimeData(indexesOfRows(rows)));
    if (!pasteboard)
        return;
    // A drop back into this table moves: the dragged entries leave once the copies are in.
    const QXEntryList dragged = m_list->selectedObjects();
    m_movedWithin = false;
    // The drag image: the dragged rows as they are drawn.
    QRect area;
    for (int row : rows)
        area |= visualRect(model()->index(row, 0)) | visualRect(model()->index(row, model()->columnCount() - 1));
    area &= viewport()->rect();

    auto* drag = new QDrag(this);
    drag->setMimeData(pasteboard.release());  // the drag owns its data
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
    if (std::exchange(m_movedWithin, false) && m_list)
        m_list->removeObjects(dragged);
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

bool VKTableView::takesRows() const
{
    return m_list && m_list->rowTransfer();
}

bool VKTableView::carriesRegisteredType(const QMimeData* pasteboard) const
{
    return pasteboard && takesRows() && pasteboard->hasFormat(m_list->rowTransfer()->pasteboardType());
}

QModelIndexList VKTableView::indexesOfRows(const QList<int>& rows) const
{
    QModelIndexList indexes;
    for (int row : rows)
        indexes.append(model()->index(row, 0));
    return indexes;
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

std::pair<int, QModelIndex> VKTableView::dropPlaceAt(const QPoint& pos) const
{
    // Between rows: an insertion row and no parent; onto a row: that row's index as the parent.
    const auto [row, operation] = dropTargetAt(pos);
    if (operation == QXTableViewDropOperation::On)
        return {-1, model()->index(row, 0)};
    return {row, QModelIndex()};
}

bool VKTableView::validateDrag(QDropEvent* event)
{
    if (!carriesRegisteredType(event->mimeData()))
        return false;
    const auto [row, parent] = dropPlaceAt(event->position().toPoint());
    return model()->canDropMimeData(event->mimeData(), dropActionFor(event), row, 0, parent);
}

Qt::DropAction VKTableView::dropActionFor(const QDropEvent* event) const
{
    return sourceOf(event) == this ? Qt::MoveAction : Qt::CopyAction;
}

void VKTableView::dragEnterEvent(QDragEnterEvent* event)
{
    if (!carriesRegisteredType(event->mimeData())) {
        event->ignore();
        return;
    }
    QTableView::dragEnterEvent(event);
}

void VKTableView::dragMoveEvent(QDragMoveEvent* event)
{
    if (!carriesRegisteredType(event->mimeData())) {
        event->ignore();
        return;
    }
    // The base class draws the insertion line and scrolls near the edges.
    QTableView::dragMoveEvent(event);
    if (!validateDrag(event)) {
        event->ignore();
        return;
    }
    event->setDropAction(dropActionFor(event));
    event->accept();
}

void VKTableView::dropEvent(QDropEvent* event)
{
    bool accepted = false;
    if (validateDrag(event)) {
        const int row = dropPlaceAt(event->position().toPoint()).first;
        accepted = insertRows(*event->mimeData(), row, true);
        m_movedWithin = accepted && dropActionFor(event) == Qt::MoveAction;
    }
    stopAutoScroll();
    setState(QAbstractItemView::NoState);
    viewport()->update();
    if (accepted) {
        event->setDropAction(dropActionFor(event));
        event->accept();
    } else {
        event->ignore();
    }
}
