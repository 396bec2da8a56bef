#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace platform {

// Reads an XML or binary property list into QVariant: dictionaries become QVariantMap,
// arrays QVariantList, strings QString, reals double, integers qint64, booleans bool,
// data QByteArray, dates QDateTime. A missing or malformed file yields an invalid QVariant;
// a file that exists but cannot be read or parsed is logged with what is wrong with it.
QVariant readPropertyList(const QString& path);
// As above, silently; `fault`, when given, receives what is wrong with malformed data.
QVariant readPropertyListData(const QByteArray& data, QString* fault = nullptr);

// Writes a value of the kinds above as an XML property list; an unsupported value yields
// an empty array.
QByteArray writeXmlPropertyList(const QVariant& value);

}  // namespace platform
