#include "periodic/periodic_resources.h"

#include "platform/bundle.h"
#include "platform/log.h"
#include "platform/property_list.h"

#include <QFileInfo>

namespace periodic_resources {

namespace {

QVariant read(const QString& name, QMetaType::Type expected)
{
    const QString path = platform::Bundle::mainBundle().pathForResourceOfType(name, QStringLiteral("plist"));
    if (path.isEmpty())
        return {};
    const QVariant value = platform::readPropertyList(path);
    if (!value.isValid()) {
        platform::log(QStringLiteral("The resource file %1 cannot be read: it is not a well-formed property list.")
                          .arg(QFileInfo(path).fileName()));
        return {};
    }
    if (value.typeId() != expected) {
        platform::log(QStringLiteral("The resource file %1 cannot be read: its root is not %2.")
                          .arg(QFileInfo(path).fileName(),
                               expected == QMetaType::QVariantList ? QStringLiteral("an array")
                                                                   : QStringLiteral("a dictionary")));
        return {};
    }
    return value;
}

}  // namespace

QVariantList readArray(const QString& name)
{
    return read(name, QMetaType::QVariantList).toList();
}

QVariantMap readDictionary(const QString& name)
{
    return read(name, QMetaType::QVariantMap).toMap();
}

}  // namespace periodic_resources
