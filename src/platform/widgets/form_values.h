#pragma once

#include <QMetaEnum>
#include <QMetaProperty>
#include <QVariant>
#include <QXmlStreamReader>

#include <optional>

namespace platform::form {

// Reads the value inside a <property> or <attribute> element, on whose start the reader stands,
// through to that element's end: <string>, <cstring>, <number>, <double>, <bool>, <enum>, <set>,
// <size>, <rect>, <font> or <sizepolicy>. `property` is the property the value is meant for
// (invalid for one the object lacks): it gives enum and set keys their meaning and turns a
// string into a key sequence where the property holds one. A value that cannot be read raises an
// error on the reader and yields an invalid variant.
QVariant readValue(QXmlStreamReader& xml, const QMetaProperty& property);

// Reads the <enum> or <set> inside the element the reader stands on, with keys of `enumerator`.
std::optional<int> readEnumValue(QXmlStreamReader& xml, const QMetaEnum& enumerator);

// The value of keys such as "Qt::AlignRight|Qt::AlignVCenter" in `enumerator`; raises an error on
// the reader for a key it lacks.
std::optional<int> enumKeysValue(QXmlStreamReader& xml, const QMetaEnum& enumerator, const QString& keys);

// The enumerator named `name` of a class or namespace, such as Qt's "Orientation".
QMetaEnum enumeratorOf(const QMetaObject& meta, const char* name);

}  // namespace platform::form
