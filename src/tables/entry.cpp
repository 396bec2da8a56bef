// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tables/entry.h"

#include <cmath>
#include <limits>

// Stores entries as values addressed by property name, with the names, kinds and defaults held
// once in the class description. An entry copies the defaults into a list parallel to the class's
// record keys, so a read or write finds the key's position there and uses it in the values. Writes
// pass through convertToEntryKind, which decides by the value's actual type whether it fits the
// key's kind. Entries point at their class without owning it, so it must outlive them.
QXEntryClass::QXEntryClass(QString className, QList<QXEntryKey> recordKeys, Factory factory)
    : m_className(std::move(className)), m_recordKeys(std::move(recordKeys)),
      m_factory(std::move(factory))
{
}

QStringList QXEntryClass::recordKeyNames() const
{
    QStringList names;
    for (const QXEntryKey& key : m_recordKeys)
        names.append(key.key);
    return names;
}

const QXEntryKey* QXEntryClass::recordKey(const QString& key) const
{
    for (const QXEntryKey& candidate : m_recordKeys) {
        if (candidate.key == key)
            return &candidate;
    }
    return nullptr;
}

QXEntry::QXEntry(const QXEntryClass& entryClass) : m_class(&entryClass)
{
    for (const QXEntryKey& key : entryClass.recordKeys())
        m_values.append(key.defaultValue);
}

QVariant QXEntry::valueForKey(const QString& key) const
{
    if (key == QXSortingArrayControllerOrderHintKey)
        return m_orderHint;
    const QList<QXEntryKey>& keys = m_class->recordKeys();
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys.at(i).key == key)
            return m_values.at(i);
    }
    return {};
}

bool QXEntry::setValueForKey(const QVariant& value, const QString& key)
{
    if (key == QXSortingArrayControllerOrderHintKey) {
        QVariant converted;
        // The hint is a plain integer and has no empty state, so an invalid value is refused here,
        // whereas it clears a record property.
        if (!value.isValid() || !convertToEntryKind(value, QXEntryValueKind::Signed, &converted))
            return false;
        m_orderHint = converted.toLongLong();
        return true;
    }
    const QList<QXEntryKey>& keys = m_class->recordKeys();
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys.at(i).key != key)
            continue;
        if (!value.isValid()) {
            m_values[i] = QVariant();
            return true;
        }
        QVariant converted;
        // Converts into a local first, so a refused value leaves the old one in place.
        if (!convertToEntryKind(value, keys.at(i).kind, &converted))
            return false;
        m_values[i] = converted;
        return true;
    }
    return false;
}

namespace {

bool isNumber(const QVariant& value)
{
    // Goes by the stored type alone, so text and booleans do not count even though QVariant could
    // convert them to numbers.
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

bool isInteger(const QVariant& value)
{
    return isNumber(value) && value.typeId() != QMetaType::Double && value.typeId() != QMetaType::Float;
}

}  // namespace

bool convertToEntryKind(const QVariant& value, QXEntryValueKind kind, QVariant* converted)
{
    switch (kind) {
    case QXEntryValueKind::String:
        if (value.typeId() != QMetaType::QString)
            return false;
        *converted = value.toString();
        return true;
    case QXEntryValueKind::Real: {
        if (!isNumber(value))
            return false;
        *converted = value.toDouble();
        return true;
    }
    case QXEntryValueKind::Unsigned: {
        // Integers skip the path through double, which would round values beyond 2^53.
        if (isInteger(value)) {
            if (value.typeId() == QMetaType::ULongLong) {
                *converted = value.toULongLong();
                return true;
            }
            // Checked before the cast, which would turn -1 into 18446744073709551615.
            if (value.toLongLong() < 0)
                return false;
            *converted = static_cast<quint64>(value.toLongLong());
            return true;
        }
        if (!isNumber(value))
            return false;
        // A fraction counts as its whole part.
        const double number = std::trunc(value.toDouble());
        // Truncation comes first, so -0.5 becomes zero and passes while -1.5 is refused. The limit
        // as a double rounds up to 2^64, so >= is needed to keep the cast in range.
        if (!std::isfinite(number) || number < 0
            || number >= static_cast<double>(std::numeric_limits<quint64>::max()))
            return false;
        *converted = static_cast<quint64>(number);
        return true;
    }
    case QXEntryValueKind::Signed: {
        if (isInteger(value)) {
            if (value.typeId() == QMetaType::ULongLong
                && value.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
                return false;
            *converted = value.toLongLong();
            return true;
        }
        if (!isNumber(value))
            return false;
        const double number = std::trunc(value.toDouble());
        // 9.2e18 lies just under 2^63 (about 9.223e18), so every number that passes fits the cast.
        if (!std::isfinite(number) || std::fabs(number) >= 9.2e18)
            return false;
        *converted = static_cast<qint64>(number);
        return true;
    }
    }
    return false;
}
