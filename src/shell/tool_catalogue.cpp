// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/tool_catalogue.h"

#include <QVariantList>
#include <QVariantMap>

namespace {

// Turns an already read property list into categories and their tools, working in one pass from
// the root array down to each tool dictionary. Structural faults go through one lambda into the
// caller's list and cost only the entry concerned, so the rest of the catalogue still loads. Title
// and class strings pass through a helper that gives an empty string for a missing key and for a
// value of another type alike, without noting a problem.
QString stringValue(const QVariantMap& dictionary, const QString& key)
{
    const QVariant value = dictionary.value(key);
    // The exact type is checked because toString() would also convert a number, turning 5 into
    // "5".
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

}  // namespace

QList<QXCategoryEntry> parseToolCatalogue(const QVariant& propertyList, QStringList* problems)
{
    QList<QXCategoryEntry> categories;
    const auto note = [problems](const QString& problem) {
        if (problems)
            problems->append(problem);
    };
    if (!propertyList.isValid())
        return categories;  // nothing read; the reader says why
    if (propertyList.typeId() != QMetaType::QVariantList) {
        note(QStringLiteral("its root is not an array of categories"));
        return categories;
    }

    const QVariantList categoryValues = propertyList.toList();
    for (qsizetype categoryIndex = 0; categoryIndex < categoryValues.size(); ++categoryIndex) {
        const QVariant& categoryValue = categoryValues.at(categoryIndex);
        if (categoryValue.typeId() != QMetaType::QVariantMap) {
            // Messages count from one, so the entry at index 0 is reported as category 1.
            note(QStringLiteral("category %1 is not a dictionary and is left out").arg(categoryIndex + 1));
            continue;
        }
        const QVariantMap category = categoryValue.toMap();
        QXCategoryEntry entry{stringValue(category, QStringLiteral("title")), {}};
        const QVariant children = category.value(QStringLiteral("children"));
        // A category without a usable array is still appended below, with an empty tool list.
        if (children.typeId() != QMetaType::QVariantList) {
            note(QStringLiteral("category \u201c%1\u201d has no array of children, so it lists no tool").arg(entry.titleKey));
        } else {
            const QVariantList toolValues = children.toList();
            for (qsizetype toolIndex = 0; toolIndex < toolValues.size(); ++toolIndex) {
                const QVariant& toolValue = toolValues.at(toolIndex);
                if (toolValue.typeId() != QMetaType::QVariantMap) {
                    // The title is filled in last, so a "%1" inside it is not taken for a
                    // placeholder.
                    note(QStringLiteral("tool %1 of category \u201c%2\u201d is not a dictionary and is left out")
                             .arg(toolIndex + 1)
                             .arg(entry.titleKey));
                    continue;
                }
                const QVariantMap tool = toolValue.toMap();
                QXToolEntry toolEntry{stringValue(tool, QStringLiteral("class")),
                                      stringValue(tool, QStringLiteral("title")), std::nullopt};
                // Only a real string sets nibName; an empty one still counts as present and
                // suppresses the fallback.
                if (tool.value(QStringLiteral("nibName")).typeId() == QMetaType::QString)
                    toolEntry.nibName = tool.value(QStringLiteral("nibName")).toString();
                entry.tools.append(toolEntry);
            }
        }
        categories.append(entry);
    }
    return categories;
}
