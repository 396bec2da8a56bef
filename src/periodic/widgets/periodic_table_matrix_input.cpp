// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The periodic table's pointer, keyboard and focus handling: pressing and releasing a cell,
// moving the keyboard focus between element cells, and choosing the focused one.
#include "periodic/widgets/periodic_table_matrix.h"

#include "periodic/periodic_geometry.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

// Keeps two positions in step with mouse and keys: the selected cell, an index into all the cells,
// and the current element, an index into m_elementCells. A left press records a clickable cell,
// moves track whether the pointer is still on it, and a release there selects the cell and sends
// the action. Return, Enter and Space take the current element down the same path. Selection comes
// before the action because the action's receiver may read it. Cell indices are row-major, and -1
// stands for none.
int QXPeriodicTableMatrix::cellIndexAt(const QPointF& point) const
{
    // A size under 2 would make the divisors below zero or negative. Negative points are turned
    // away here because int() rounds towards zero, which would put -0.5 in column 0.
    if (m_cells.empty() || m_cellSize.width() < 2 || m_cellSize.height() < 2 || point.x() < 0 || point.y() < 0)
        return -1;
    // Neighbouring cells share a one-pixel edge, so the step between them is the size less one.
    // With cells 41 wide the step is 40: x = 40 falls in column 1 and x = 85 in column 2.
    const int column = int(point.x() / (m_cellSize.width() - 1));
    const int row = int(point.y() / (m_cellSize.height() - 1));
    if (row >= QXPeriodicTableRowCount || column >= QXPeriodicTableColumnCount)
        return -1;
    return row * QXPeriodicTableColumnCount + column;
}

bool QXPeriodicTableMatrix::isClickable(int cellIndex) const
{
    if (cellIndex < 0)
        return false;
    const QXPeriodicTableButtonCell& cell = m_cells[std::size_t(cellIndex)];
    return cell.isEnabled() && !cell.isTransparent();
}

void QXPeriodicTableMatrix::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const int index = cellIndexAt(event->position());
    if (!isClickable(index))
        return;
    m_pressedCell = index;
    m_pressedInside = true;
    update();
}

void QXPeriodicTableMatrix::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressedCell < 0)
        return;
    const bool inside = cellIndexAt(event->position()) == m_pressedCell;
    if (inside != m_pressedInside) {
        m_pressedInside = inside;
        update();
    }
}

void QXPeriodicTableMatrix::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_pressedCell < 0)
        return QWidget::mouseReleaseEvent(event);
    const int pressed = m_pressedCell;
    const bool inside = cellIndexAt(event->position()) == pressed;
    // The press is cleared before the action runs, so whatever the action opens or repaints finds
    // no cell held down.
    m_pressedCell = -1;
    m_pressedInside = false;
    update();
    if (inside) {
        // Undoes the row-major index: with 19 columns, cell 45 is row 2, column 7.
        selectCellAtRowColumn(pressed / QXPeriodicTableColumnCount, pressed % QXPeriodicTableColumnCount);
        sendAction();
    }
}

void QXPeriodicTableMatrix::sendAction()
{
    if (m_action)
        m_action(this);
}

int QXPeriodicTableMatrix::elementIndexAt(int row, int column) const
{
    if (row < 0 || row >= QXPeriodicTableRowCount || column < 0 || column >= QXPeriodicTableColumnCount)
        return -1;
    return int(m_elementCells.indexOf(row * QXPeriodicTableColumnCount + column));
}

int QXPeriodicTableMatrix::elementIndexInDirection(int rowStep, int columnStep) const
{
    if (m_currentElement < 0)
        return m_elementCells.isEmpty() ? -1 : 0;
    const int cell = m_elementCells[m_currentElement];
    const int row = cell / QXPeriodicTableColumnCount;
    const int column = cell % QXPeriodicTableColumnCount;
    // Along the row or column, the next element cell in that direction.
    for (int r = row + rowStep, c = column + columnStep;
         r >= 0 && r < QXPeriodicTableRowCount && c >= 0 && c < QXPeriodicTableColumnCount;
         r += rowStep, c += columnStep) {
        const int element = elementIndexAt(r, c);
        if (element >= 0)
            return element;
    }
    if (rowStep == 0)
        return -1;
    // Nothing below or above in this column: the nearest element cell of the next row that has one.
    for (int r = row + rowStep; r >= 0 && r < QXPeriodicTableRowCount; r += rowStep) {
        // Widens outwards from the column, left before right, so a tie goes left: from column 5 it
        // tries 4, 6, 3, 7. Distance 0 is left out because the loop above has already searched
        // this column, and elementIndexAt answers -1 for columns off the grid.
        for (int distance = 1; distance < QXPeriodicTableColumnCount; ++distance) {
            for (int c : {column - distance, column + distance}) {
                const int element = elementIndexAt(r, c);
                if (element >= 0)
                    return element;
            }
        }
    }
    return -1;
}

void QXPeriodicTableMatrix::keyPressEvent(QKeyEvent* event)
{
    int target = -1;
    switch (event->key()) {
    case Qt::Key_Left: target = elementIndexInDirection(0, -1); break;
    case Qt::Key_Right: target = elementIndexInDirection(0, 1); break;
    case Qt::Key_Up: target = elementIndexInDirection(-1, 0); break;
    case Qt::Key_Down: target = elementIndexInDirection(1, 0); break;
    case Qt::Key_Home: target = m_elementCells.isEmpty() ? -1 : 0; break;
    case Qt::Key_End: target = int(m_elementCells.size()) - 1; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (m_currentElement >= 0) {
            const int cell = m_elementCells[m_currentElement];
            if (isClickable(cell)) {
                selectCellAtRowColumn(cell / QXPeriodicTableColumnCount, cell % QXPeriodicTableColumnCount);
                sendAction();
            } else {
                QApplication::beep();  // an element the search left out cannot be chosen
            }
        }
        // Leaving without the base class keeps the key event accepted, so it does not travel on to
        // the parent, even when there was no element to choose.
        return;
    default:
        return QWidget::keyPressEvent(event);
    }
    if (target >= 0)
        setCurrentElementIndex(target);
}

bool QXPeriodicTableMatrix::focusNextPrevChild(bool next)
{
    // Tab walks the element cells; past the last (or before the first) it leaves the grid.
    const int target = m_currentElement + (next ? 1 : -1);
    if (m_currentElement >= 0 && target >= 0 && target < m_elementCells.size()) {
        setCurrentElementIndex(target);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void QXPeriodicTableMatrix::focusInEvent(QFocusEvent* event)
{
    // Tab enters at the first element and Shift+Tab at the last, so the walk in focusNextPrevChild
    // covers the whole grid from either side. Other reasons, such as a click or the window
    // becoming active, keep the current element if there is one.
    if (!m_elementCells.isEmpty()) {
        if (event->reason() == Qt::TabFocusReason)
            setCurrentElementIndex(0);
        else if (event->reason() == Qt::BacktabFocusReason)
            setCurrentElementIndex(int(m_elementCells.size()) - 1);
        else if (m_currentElement < 0)
            setCurrentElementIndex(0);
    }
    QWidget::focusInEvent(event);
    update();
}

void QXPeriodicTableMatrix::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}
