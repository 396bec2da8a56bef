// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/vk_node.h"

#include <QAbstractItemModel>
#include <QHash>

// The catalogue tree as an item model for the outline: one column, the nodes' titles.
// A node with children (a category) is expandable; a node without (a tool) is not.
class VKNodeTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit VKNodeTreeModel(QObject* parent = nullptr);

    VKNode::List content() const { return m_content; }
    void setContent(const VKNode::List& content);

    VKNode* nodeForIndex(const QModelIndex& index) const;
    bool isExpandable(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;

private:
    VKNode::List childrenOf(const QModelIndex& parent) const;

    VKNode::List m_content;
    // Each node's parent and row, rebuilt when the content changes (the tree never changes otherwise).
    struct Position {
        VKNode* parent;
        int row;
    };
    QHash<const VKNode*, Position> m_positions;
};
