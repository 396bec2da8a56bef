// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/vk_node.h"

#include <algorithm>

// Stores a node's title, children and object without notifying anyone, so a model already showing
// the node must be given its content again after a change to the children, and orders nodes by
// collated title.
void VKNode::setTitle(const QString& title)
{
    VK_title = title;
}

void VKNode::setChildren(const List& children)
{
    VK_children = children;
}

void VKNode::setRepresentedObject(const std::shared_ptr<QObject>& object)
{
    VK_representedObject = object;
}

VKNode::ComparisonResult VKNode::localizedCompare(const VKNode& other) const
{
    return localizedCompare(other, QCollator());
}

VKNode::ComparisonResult VKNode::localizedCompare(const VKNode& other, const QCollator& collator) const
{
    const int order = collator.compare(VK_title, other.VK_title);
    if (order < 0)
        return ComparisonResult::Ascending;
    return order > 0 ? ComparisonResult::Descending : ComparisonResult::Same;
}

void VKNode::sortByLocalizedTitle(List& nodes, const QCollator& collator)
{
    // Nodes with equal titles keep their order. The pointers must not be null, and children are
    // not sorted.
    std::stable_sort(nodes.begin(), nodes.end(), [&collator](const auto& a, const auto& b) {
        return a->localizedCompare(*b, collator) == ComparisonResult::Ascending;
    });
}
