#include "shell/tool_catalogue.h"

#include <QVariantList>
#include <QVariantMap>

namespace {

QString stringValue(const QVariantMap& dictionary, const QString& key)
{
    const QVariant value = dictionary.value(key);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

}  // namespace

QList<QXCategoryEntry> parseToolCatalogue(const QVariant& propertyList)
{
    QList<QXCategoryEntry> categories;
    if (propertyList.typeId() != QMetaType::QVariantList)
        return categories;

    for (const QVariant& categoryValue : propertyList.toList()) {
        if (categoryValue.typeId() != QMetaType::QVariantMap)
            continue;
        const QVariantMap category = categoryValue.toMap();
        QXCategoryEntry entry{stringValue(category, QStringLiteral("title")), {}};
        const QVariant children = category.value(QStringLiteral("children"));
        if (children.typeId() == QMetaType::QVariantList) {
            for (const QVariant& toolValue : children.toList()) {
                if (toolValue.typeId() != QMetaType::QVariantMap)
                    continue;
                const QVariantMap tool = toolValue.toMap();
                QXToolEntry toolEntry{stringValue(tool, QStringLiteral("class")),
                                      stringValue(tool, QStringLiteral("title")), std::nullopt};
                if (tool.value(QStringLiteral("nibName")).typeId() == QMetaType::QString)
                    toolEntry.nibName = tool.value(QStringLiteral("nibName")).toString();
                entry.tools.append(toolEntry);
            }
        }
        categories.append(entry);
    }
    return categories;
}
