// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table_driver.h"

#include "numbers/calculator.h"
#include "numbers/qx_exception.h"
#include "tables/array_controller.h"

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

namespace table_driver {

// Plays a user at the tool tables: it types rows into the cell editors and drags rows with mouse
// events. addFilledRow builds on addRow and editCell; these two return without a message when the
// window cannot be made active, so a failure shows in the caller's own checks. Editors commit from
// the event loop, which is why it runs before the helpers that type return. A drag has two halves,
// mouse events on the source and a runner that plays the platform's part on the target. scaleIndex
// counts up until the calculator throws QXException, which ends the list and gives -1.
int scaleIndex(const QString& category, const QString& scale)
{
    try {
        for (unsigned index = 0;; ++index) {
            if (QXCalculator::scaleAtIndexInCategory(index, category) == scale)
                return int(index);
        }
    } catch (const QXException&) {
        return -1;
    }
}

namespace {

// Typing goes to the window the user works in: the table's, made active. False when it cannot be.
bool activateWindowOf(VKTableView& table)
{
    // Activation is only a request to the window system, so the wait decides the answer.
    table.window()->activateWindow();
    return QTest::qWaitForWindowActive(table.window());
}

}  // namespace

void addRow(VKTableView& table, const QString& name)
{
    if (!activateWindowOf(table))
        return;
    table.setFocus();
    QTest::keyClick(&table, Qt::Key_Space);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // Without a line edit in focus, the typed name would go to some other widget.
    if (!editor)
        return;
    QTest::keyClicks(editor, name);
    QTest::keyClick(editor, Qt::Key_Return);
    // The cell commits its editor from the event loop.
    QApplication::processEvents();
}

void editCell(VKTableView& table, int row, int column, const QVariant& value)
{
    const QModelIndex index = table.model()->index(row, column);
    if (!activateWindowOf(table))
        return;
    table.setCurrentIndex(index);
    table.edit(index);
    QWidget* editor = table.indexWidget(index);
    // When the view knows no editor for the index, the widget that took the focus is used.
    if (!editor)
        editor = QApplication::focusWidget();
    if (auto* popUp = qobject_cast<QComboBox*>(editor)) {
        popUp->setCurrentIndex(value.toInt());
        // setCurrentIndex does not emit activated, which Qt sends for a user's choice, so it is
        // emitted by hand.
        Q_EMIT popUp->activated(value.toInt());
        QTest::keyClick(popUp, Qt::Key_Return);
    } else if (auto* field = qobject_cast<QLineEdit*>(editor)) {
        // Typing must replace the old value, not add to it.
        field->selectAll();
        QTest::keyClicks(field, value.toString());
        QTest::keyClick(field, Qt::Key_Return);
    }
    QApplication::processEvents();
}

void addFilledRow(VKTableView& table, const QString& name, const QVariantList& values)
{
    addRow(table, name);
    // The row may have moved to its place by name.
    const auto* list = qobject_cast<const QXArrayController*>(table.model());
    // The row is followed as an object because an edit may move it. Names should be unique in the
    // table: the loop runs to the end, so the last match wins. The comparison respects case, which
    // keeps "ethanol" and "Ethanol" apart.
    QXEntryPointer entry;
    for (const QXEntryPointer& candidate : list->arrangedObjects()) {
        if (candidate->valueForKey(list->columns().first().key).toString() == name)
            entry = candidate;
    }
    if (!entry)
        return;
    // The row number is looked up anew for each value. Column 0 holds the name, so value i goes to
    // column i + 1.
    for (int i = 0; i < values.size(); ++i)
        editCell(table, list->rowOfObject(entry.get()), i + 1, values.at(i));
}

void leaveTable(VKTableView& table)
{
    table.setFocus();
    QTest::keyClick(&table, Qt::Key_Tab);
    QApplication::processEvents();
}

QStringList names(const VKTableView& table)
{
    QStringList result;
    for (int row = 0; row < table.model()->rowCount(); ++row)
        result.append(table.model()->index(row, 0).data().toString());
    return result;
}

QPoint lineAbove(const VKTableView& target, int row)
{
    const int rows = target.model()->rowCount();
    if (row >= rows) {
        // The target needs at least one row here, as the point is taken from the last row's
        // rectangle.
        const QRect last = target.visualRect(target.model()->index(rows - 1, 0));
        return {last.center().x(), last.bottom() - 1};
    }
    const QRect rect = target.visualRect(target.model()->index(row, 0));
    return {rect.center().x(), rect.top() + 1};
}

QPoint ontoRow(const VKTableView& target, int row)
{
    return target.visualRect(target.model()->index(row, 0)).center();
}

bool dragRows(VKTableView& source, const QList<int>& rows, VKTableView& target, const QPoint& point)
{
    auto* list = qobject_cast<QXArrayController*>(source.model());
    // The selection decides which rows travel; the mouse press below only touches the first of
    // them, so rows must not be empty.
    list->setSelectionIndexes(rows);
    bool accepted = false;
    // The drag loop of the platform: the target sees the drag enter, move and drop at point.
    VKTableView::setDragRunner([&](QDrag& drag) {
        QWidget* viewport = target.viewport();
        const Qt::DropActions actions = Qt::MoveAction | Qt::CopyAction;
        QDragEnterEvent enter(point, actions, drag.mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        if (!enter.isAccepted())
            return Qt::IgnoreAction;
        QDragMoveEvent move(point, actions, drag.mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        if (!move.isAccepted()) {
            // A target that took the enter but refuses the move is told that the drag has left, so
            // that it can end its drag state.
            QDragLeaveEvent leave;
            QApplication::sendEvent(viewport, &leave);
            return Qt::IgnoreAction;
        }
        QDropEvent drop(QPointF(point), actions, drag.mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
        accepted = drop.isAccepted();
        // The source learns the action the target settled on, which is how a move differs from a
        // copy.
        return accepted ? drop.dropAction() : Qt::IgnoreAction;
    });
    const QPoint start = source.visualRect(source.model()->index(rows.first(), 0)).center();
    QTest::mousePress(source.viewport(), Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(source.viewport(), start + QPoint(0, 4));
    // A drag begins only beyond the platform's start distance. With a distance of 10 this move
    // ends 22 pixels below the press.
    QTest::mouseMove(source.viewport(), start + QPoint(0, QApplication::startDragDistance() + 12));
    QTest::mouseRelease(source.viewport(), Qt::LeftButton, Qt::NoModifier,
                        start + QPoint(0, QApplication::startDragDistance() + 12));
    // The runner refers to locals of this call, so it must be gone before the call returns.
    VKTableView::setDragRunner({});
    return accepted;
}

}  // namespace table_driver
