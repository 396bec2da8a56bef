#include "numbers/scale_lists.h"

#include "platform/bundle.h"
#include "platform/property_list.h"

QHash<QString, QStringList> scaleListsFromPropertyList(const QVariant& propertyList)
{
    QHash<QString, QStringList> lists;
    if (propertyList.typeId() != QMetaType::QVariantMap)
        return lists;
    const QVariantMap categories = propertyList.toMap();
    for (auto category = categories.cbegin(); category != categories.cend(); ++category) {
        if (category->typeId() != QMetaType::QVariantList)
            continue;
        QStringList names;
        bool allStrings = true;
        for (const QVariant& element : category->toList()) {
            if (element.typeId() != QMetaType::QString) {
                allStrings = false;
                break;
            }
            names.append(element.toString());
        }
        if (allStrings)
            lists.insert(category.key(), names);
    }
    return lists;
}

QHash<QString, QStringList> readScaleLists(const platform::Bundle& bundle)
{
    const QString path = bundle.pathForResourceOfType(QStringLiteral("Scales"), QStringLiteral("plist"));
    return scaleListsFromPropertyList(path.isEmpty() ? QVariant() : platform::readPropertyList(path));
}
