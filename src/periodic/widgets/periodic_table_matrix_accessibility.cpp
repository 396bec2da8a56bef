// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "periodic/widgets/periodic_table_matrix_accessibility.h"

#include "periodic/element_information.h"
#include "periodic/widgets/periodic_table_matrix.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <mutex>
#include <vector>

namespace {

// One element cell of a grid, by its index among the grid's element cells.
class ElementCellAccessible : public QAccessibleInterface {
public:
    ElementCellAccessible(QXPeriodicTableMatrix* matrix, int index) : m_matrix(matrix), m_index(index) {}

    // Both halves matter because a screen reader can hold on to this object: the QPointer turns
    // null when the grid is destroyed, and the index is checked against the grid's present number
    // of element cells. The text, rect and state methods return empty values once this is false.
    bool isValid() const override { return m_matrix && m_index < m_matrix->elementCells().size(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_matrix ? m_matrix->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_matrix.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Button; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        return elementAccessibleName(m_matrix->elementCells()[m_index]->representedObject());
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        // The frame is in fractional widget coordinates, so it is widened to whole pixels before
        // its corner is moved to the screen, where accessibility geometry is expected.
        const QRect local = m_matrix->elementCellFrame(m_index).toAlignedRect();
        return QRect(m_matrix->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.focusable = true;
        state.disabled = !m_matrix->elementCells()[m_index]->isEnabled();
        // The grid has a single keyboard focus for all its cells, so a cell counts as focused when
        // the grid has the focus and its current index is this one.
        state.focused = m_matrix->hasFocus() && m_matrix->currentElementIndex() == m_index;
        return state;
    }

private:
    QPointer<QXPeriodicTableMatrix> m_matrix;
    int m_index;
};

// Builds a child interface the first time it is asked for and keeps the id that Qt's registry
// gives it. The position in m_childIds equals the index among the grid's element cells.
class PeriodicTableMatrixAccessible : public QAccessibleWidget {
public:
    explicit PeriodicTableMatrixAccessible(QXPeriodicTableMatrix* matrix)
        : QAccessibleWidget(matrix, QAccessible::Table)
    {
    }

    ~PeriodicTableMatrixAccessible() override
    {
        // The registry owns the registered children, so they are deleted through it; an id of 0
        // marks a child that was not asked for.
        for (QAccessible::Id id : m_childIds)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(matrix()->elementCells().size()); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Asking for child 5 first grows the list to six entries, five of them still 0.
        if (std::size_t(index) >= m_childIds.size())
            m_childIds.resize(std::size_t(index) + 1, 0);
        QAccessible::Id& id = m_childIds[std::size_t(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new ElementCellAccessible(matrix(), index));
        return QAccessible::accessibleInterface(id);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Compares with children already made, so looking up an index creates none.
        for (std::size_t i = 0; i < m_childIds.size(); ++i)
            if (m_childIds[i] && QAccessible::accessibleInterface(m_childIds[i]) == child)
                return int(i);
        return -1;
    }

    QAccessibleInterface* focusChild() const override
    {
        // With no current cell the index is -1, which child() turns into nullptr.
        return matrix()->hasFocus() ? child(matrix()->currentElementIndex()) : nullptr;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Accessibility passes screen coordinates, while the cell frames are in the grid's own. A
        // point between cells or on a label finds no child.
        const QPoint local = matrix()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < childCount(); ++i)
            if (matrix()->elementCellFrame(i).contains(local))
                return child(i);
        return nullptr;
    }

private:
    QXPeriodicTableMatrix* matrix() const { return static_cast<QXPeriodicTableMatrix*>(widget()); }
    mutable std::vector<QAccessible::Id> m_childIds;
};

// Qt tries the factories with the class names up an object's inheritance chain; nullptr leaves
// other objects to the other factories.
QAccessibleInterface* periodicTableAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("QXPeriodicTableMatrix"))
        if (auto* matrix = qobject_cast<QXPeriodicTableMatrix*>(object))
            return new PeriodicTableMatrixAccessible(matrix);
    return nullptr;
}

}  // namespace

void installPeriodicTableAccessibility()
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(periodicTableAccessibleFactory); });
}
