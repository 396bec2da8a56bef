// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCollator>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

// A node of the tool catalogue tree: a category (with children) or a tool (with the tool as
// its represented object).
class VKNode {
public:
    enum class ComparisonResult { Ascending = -1, Same = 0, Descending = 1 };
    using List = QList<std::shared_ptr<VKNode>>;

    VKNode() = default;

    QString title() const { return VK_title; }
    void setTitle(const QString& title);
    const List& children() const { return VK_children; }
    void setChildren(const List& children);
    std::shared_ptr<QObject> representedObject() const { return VK_representedObject; }
    void setRepresentedObject(const std::shared_ptr<QObject>& object);

    // Compares the titles with the collation of the user's locale (or the one given).
    ComparisonResult localizedCompare(const VKNode& other) const;
    ComparisonResult localizedCompare(const VKNode& other, const QCollator& collator) const;

    // Sorts nodes by title, ascending, with one collator for the whole sort.
    static void sortByLocalizedTitle(List& nodes, const QCollator& collator = QCollator());

private:
    QString VK_title;
    List VK_children;
    std::shared_ptr<QObject> VK_representedObject;
};
