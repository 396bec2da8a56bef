// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/toolbar_customization_dialog.h"

#include "platform/widgets/vk_toolbar_factory.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// Edits a copy of a toolbar's arrangement in two lists. The entries carry their item identifier
// under IdentifierRole, so the text shown can be translated while itemIdentifiers() reads the
// order back from the right-hand list. Adding, removing and restoring the defaults end in
// refreshAvailable(), which refills the left list from what is placed and then sets the button
// states; a move needs only the latter. The toolbar itself is not changed here: VKToolbar takes
// over itemIdentifiers() once the dialog is accepted.
constexpr int IdentifierRole = Qt::UserRole;

}  // namespace

// The widgets start without a parent and get one when the layouts and the button box take them in.
// The factory is kept by reference and must outlive the dialog; the toolbar is read once, at the
// end, when the connections are in place.
VKToolbarCustomizationDialog::VKToolbarCustomizationDialog(const VKToolbarFactory& factory,
                                                           const VKToolbar& toolbar, QWidget* parent)
    : QDialog(parent), m_factory(factory), m_available(new QListWidget), m_chosen(new QListWidget),
      m_add(new QPushButton(tr("&Add \u2192"))), m_remove(new QPushButton(tr("\u2190 &Remove"))),
      m_up(new QPushButton(tr("Move &Up"))), m_down(new QPushButton(tr("Move &Down"))),
      m_defaults(new QPushButton(tr("Restore &Defaults")))
{
    setWindowTitle(tr("Customize Toolbar"));
    for (QListWidget* list : {m_available, m_chosen}) {
        list->setIconSize(QSize(24, 24));
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setMinimumSize(220, 260);
        list->setUniformItemSizes(true);
    }
    m_available->setObjectName(QStringLiteral("availableItems"));
    m_chosen->setObjectName(QStringLiteral("toolbarItems"));
    m_chosen->setDragDropMode(QAbstractItemView::InternalMove);
    m_chosen->setDefaultDropAction(Qt::MoveAction);

    auto* availableLabel = new QLabel(tr("A&vailable items:"));
    availableLabel->setBuddy(m_available);
    auto* chosenLabel = new QLabel(tr("&Toolbar items:"));
    chosenLabel->setBuddy(m_chosen);

    auto* middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(m_add);
    middle->addWidget(m_remove);
    middle->addSpacing(12);
    middle->addWidget(m_up);
    middle->addWidget(m_down);
    middle->addStretch();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // With the reset role the button triggers neither accepted nor rejected, so restoring the
    // defaults leaves the dialog open and Cancel can still discard it.
    buttons->addButton(m_defaults, QDialogButtonBox::ResetRole);

    auto* grid = new QGridLayout(this);
    grid->addWidget(availableLabel, 0, 0);
    grid->addWidget(chosenLabel, 0, 2);
    grid->addWidget(m_available, 1, 0);
    grid->addLayout(middle, 1, 1);
    grid->addWidget(m_chosen, 1, 2);
    grid->addWidget(buttons, 2, 0, 1, 3);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_add, &QPushButton::clicked, this, &VKToolbarCustomizationDialog::addSelected);
    connect(m_remove, &QPushButton::clicked, this, &VKToolbarCustomizationDialog::removeSelected);
    connect(m_up, &QPushButton::clicked, this, [this] { moveSelected(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { moveSelected(1); });
    connect(m_defaults, &QPushButton::clicked, this,
            [this] { setArrangement(m_factory.toolbarDefaultItemIdentifiers()); });
    connect(m_available, &QListWidget::itemDoubleClicked, this, &VKToolbarCustomizationDialog::addSelected);
    connect(m_chosen, &QListWidget::itemDoubleClicked, this, &VKToolbarCustomizationDialog::removeSelected);
    for (QListWidget* list : {m_available, m_chosen})
        connect(list, &QListWidget::itemSelectionChanged, this, &VKToolbarCustomizationDialog::updateButtons);
    // A drag can move the selected item without changing the selection, yet its new row decides
    // whether Up and Down apply.
    connect(m_chosen->model(), &QAbstractItemModel::rowsMoved, this, &VKToolbarCustomizationDialog::updateButtons);

    setArrangement(toolbar.itemIdentifiers());
}

QStringList VKToolbarCustomizationDialog::itemIdentifiers() const
{
    QStringList identifiers;
    for (int row = 0; row < m_chosen->count(); ++row)
        identifiers << m_chosen->item(row)->data(IdentifierRole).toString();
    return identifiers;
}

// The item returned belongs to no list yet, so the caller must insert it. Standard items get their
// text here and need no prototype; others take the palette label, or the identifier when that is
// empty.
QListWidgetItem* VKToolbarCustomizationDialog::makeItem(const QString& identifier) const
{
    QString label;
    QIcon icon;
    if (identifier == VKToolbarSeparatorItemIdentifier) {
        label = tr("Separator");
    } else if (identifier == VKToolbarSpaceItemIdentifier) {
        label = tr("Space");
    } else if (identifier == VKToolbarFlexibleSpaceItemIdentifier) {
        label = tr("Flexible Space");
    } else {
        const VKToolbarItem item = m_factory.toolbarItemForItemIdentifier(identifier);
        label = item.paletteLabel.isEmpty() ? identifier : item.paletteLabel;
        icon = item.image;
    }
    if (icon.isNull()) {
        // A blank icon keeps every label in line.
        QPixmap blank(m_available->iconSize());
        blank.fill(Qt::transparent);
        icon = QIcon(blank);
    }
    auto* listItem = new QListWidgetItem(icon, label);
    listItem->setData(IdentifierRole, identifier);
    // Without the drop flag an entry cannot be dropped onto another one, only between entries.
    listItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
    return listItem;
}

void VKToolbarCustomizationDialog::setArrangement(const QStringList& identifiers)
{
    m_chosen->clear();
    for (const QString& identifier : identifiers) {
        if (m_factory.isItemAvailable(identifier))
            m_chosen->addItem(makeItem(identifier));
    }
    refreshAvailable();
}

void VKToolbarCustomizationDialog::refreshAvailable()
{
    const QStringList placed = itemIdentifiers();
    m_available->clear();
    for (const QString& identifier : m_factory.toolbarAllowedItemIdentifiers()) {
        // Standard items stay on offer however often they are placed. With A, a separator and B
        // allowed, and A and a separator placed, the left list gets the separator and B.
        if (m_factory.isItemAvailable(identifier) && (VKIsStandardToolbarItem(identifier) || !placed.contains(identifier)))
            m_available->addItem(makeItem(identifier));
    }
    updateButtons();
}

void VKToolbarCustomizationDialog::updateButtons()
{
    const int row = m_chosen->currentRow();
    // A list can have a current row with nothing selected, so both are checked. With three items,
    // row 0 allows only Down and row 2 only Up; a single item allows neither.
    const bool chosenSelected = !m_chosen->selectedItems().isEmpty();
    m_add->setEnabled(!m_available->selectedItems().isEmpty());
    m_remove->setEnabled(chosenSelected);
    m_up->setEnabled(chosenSelected && row > 0);
    m_down->setEnabled(chosenSelected && row < m_chosen->count() - 1);
}

void VKToolbarCustomizationDialog::addSelected()
{
    const QList<QListWidgetItem*> selected = m_available->selectedItems();
    if (selected.isEmpty())
        return;
    const QString identifier = selected.constFirst()->data(IdentifierRole).toString();
    // After the selected toolbar item, else at the end.
    const int at = m_chosen->selectedItems().isEmpty() ? m_chosen->count() : m_chosen->currentRow() + 1;
    // With row 1 of four selected, the new item goes to row 2 and becomes current, so items added
    // in turn keep their order.
    m_chosen->insertItem(at, makeItem(identifier));
    m_chosen->setCurrentRow(at);
    refreshAvailable();
}

void VKToolbarCustomizationDialog::removeSelected()
{
    const int row = m_chosen->currentRow();
    if (row < 0 || m_chosen->selectedItems().isEmpty())
        return;
    // takeItem() hands ownership to the caller, so the entry has to be deleted here.
    delete m_chosen->takeItem(row);
    refreshAvailable();
}

void VKToolbarCustomizationDialog::moveSelected(int step)
{
    const int row = m_chosen->currentRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= m_chosen->count())
        return;
    // Taking the item out first makes the target row right in both directions: moving A down in A,
    // B, C leaves B, C, and inserting at 1 gives B, A, C. The same items stay placed, so the left
    // list needs no refill.
    QListWidgetItem* item = m_chosen->takeItem(row);
    m_chosen->insertItem(target, item);
    m_chosen->setCurrentRow(target);
    updateButtons();
}
