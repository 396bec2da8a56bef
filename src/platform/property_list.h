#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace platform {

// Reads an XML or binary property list into QVariant: dictionaries become QVariantMap,
// arrays QVariantList, strings QString, reals double, integers qint64, booleans bool,
// data QByteArray, dates QDateTime. A missing or malformed file yields an invalid QVariant.
QVariant readPropertyList(const QString& path);
QVariant readPropertyListData(const QByteArray& data);

// Writes a value of the kinds above as an XML property list; an unsupported value yields
// an empty array.
QByteArray writeXmlPropertyList(const QVariant& value);

}  // namespace platform
