// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>

class VKToolbar;
class VKToolbarFactory;

// Lets the user arrange a toolbar: the items the description allows on the left, the toolbar's
// items on the right; Add, Remove, Move Up and Move Down (or dragging within the right list)
// change the arrangement, and Restore Defaults brings back the description's default items.
// Separators and spaces may be added any number of times, other items once.
class VKToolbarCustomizationDialog : public QDialog {
    Q_OBJECT
public:
    VKToolbarCustomizationDialog(const VKToolbarFactory& factory, const VKToolbar& toolbar,
                                 QWidget* parent = nullptr);

    // The arrangement chosen, in order.
    QStringList itemIdentifiers() const;

    QListWidget* availableList() const { return m_available; }
    QListWidget* toolbarList() const { return m_chosen; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* removeButton() const { return m_remove; }
    QPushButton* upButton() const { return m_up; }
    QPushButton* downButton() const { return m_down; }
    QPushButton* defaultsButton() const { return m_defaults; }

private:
    QListWidgetItem* makeItem(const QString& identifier) const;
    void setArrangement(const QStringList& identifiers);
    void refreshAvailable();
    void updateButtons();
    void addSelected();
    void removeSelected();
    void moveSelected(int step);

    const VKToolbarFactory& m_factory;
    QListWidget* m_available;
    QListWidget* m_chosen;
    QPushButton* m_add;
    QPushButton* m_remove;
    QPushButton* m_up;
    QPushButton* m_down;
    QPushButton* m_defaults;
};
