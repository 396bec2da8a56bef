// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/vk_node_tree_model.h"

// Presents a two-level tree of nodes to Qt's views. Setting the content stores the shared pointers
// and builds a table from each node to its parent and row, which the nodes themselves do not hold.
// Indexes carry raw node pointers, so they rely on the stored content keeping the nodes alive.
VKNodeTreeModel::VKNodeTreeModel(QObject* parent) : QAbstractItemModel(parent) {}

void VKNodeTreeModel::setContent(const VKNode::List& content)
{
    beginResetModel();
    m_content = content;
    m_positions.clear();
    for (int row = 0; row < m_content.size(); ++row) {
        VKNode* category = m_content[row].get();
        // A null parent marks a top-level node. Each node may appear only once in the tree, since
        // a second insert would replace its position.
        m_positions.insert(category, {nullptr, row});
        const VKNode::List& children = category->children();
        for (int childRow = 0; childRow < children.size(); ++childRow)
            m_positions.insert(children[childRow].get(), {category, childRow});
    }
    endResetModel();
}

VKNode* VKNodeTreeModel::nodeForIndex(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<VKNode*>(index.internalPointer()) : nullptr;
}

bool VKNodeTreeModel::isExpandable(const QModelIndex& index) const
{
    const VKNode* node = nodeForIndex(index);
    // Depends on the represented object, not on the children: a category without tools is
    // expandable here although hasChildren() is false for it.
    return node && !node->representedObject();
}

VKNode::List VKNodeTreeModel::childrenOf(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return m_content;
    const VKNode* node = nodeForIndex(parent);
    // Two levels are shown: categories and their tools.
    if (!node || m_positions.value(node).parent != nullptr)
        return {};
    return node->children();
}

QModelIndex VKNodeTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column != 0 || row < 0)
        return {};
    const VKNode::List children = childrenOf(parent);
    if (row >= children.size())
        return {};
    return createIndex(row, column, children[row].get());
}

QModelIndex VKNodeTreeModel::parent(const QModelIndex& child) const
{
    const VKNode* node = nodeForIndex(child);
    if (!node)
        return {};
    VKNode* parentNode = m_positions.value(node).parent;
    if (!parentNode)
        return {};
    // For a tool in the category at row 1, this gives the index of row 1, column 0.
    return createIndex(m_positions.value(parentNode).row, 0, parentNode);
}

int VKNodeTreeModel::rowCount(const QModelIndex& parent) const
{
    // By Qt's convention only column 0 has children.
    if (parent.isValid() && parent.column() != 0)
        return 0;
    return static_cast<int>(childrenOf(parent).size());
}

int VKNodeTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant VKNodeTreeModel::data(const QModelIndex& index, int role) const
{
    const VKNode* node = nodeForIndex(index);
    if (!node)
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return node->title();
    return {};
}

bool VKNodeTreeModel::hasChildren(const QModelIndex& parent) const
{
    return rowCount(parent) > 0;
}
