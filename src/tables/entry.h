// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

// The kind a property of an entry keeps; records on the pasteboard and sort comparisons carry it.
enum class QXEntryValueKind { String, Real, Unsigned, Signed };

// One property of an entry class: its key (the property's name), kind and default.
struct QXEntryKey {
    QString key;
    QXEntryValueKind kind;
    QVariant defaultValue;
};

class QXEntry;

// A class of entries: its name and the keys copied into a row record, in record order.
// Every entry also has an orderHint (signed integer, -1 until numbered), kept apart from the
// record keys because it never travels with a row.
class QXEntryClass {
public:
    using Factory = std::function<std::shared_ptr<QXEntry>()>;
    QXEntryClass(QString className, QList<QXEntryKey> recordKeys, Factory factory);

    const QString& className() const { return m_className; }
    const QList<QXEntryKey>& recordKeys() const { return m_recordKeys; }
    QStringList recordKeyNames() const;
    // The record key named key, or nullptr.
    const QXEntryKey* recordKey(const QString& key) const;

    // A new entry of the class with its defaults.
    std::shared_ptr<QXEntry> makeEntry() const { return m_factory(); }

private:
    QString m_className;
    QList<QXEntryKey> m_recordKeys;
    Factory m_factory;
};

// The key under which every entry keeps its place in the displayed order.
inline const QString QXSortingArrayControllerOrderHintKey = QStringLiteral("orderHint");

// A plain value object whose properties are read and written by key. A property may be empty
// (an invalid QVariant): an empty number reads as 0 in calculations, an empty name shows no text.
class QXEntry {
public:
    explicit QXEntry(const QXEntryClass& entryClass);
    virtual ~QXEntry() = default;

    const QXEntryClass& entryClass() const { return *m_class; }

    // The value under key (a record key or orderHint); invalid when empty or unknown.
    QVariant valueForKey(const QString& key) const;
    // Stores value under key in the key's kind; an invalid value empties the property. Refuses
    // (false, nothing changed) an unknown key or a value that does not fit the kind: text for a
    // number, a negative or non-finite number for an integer. Reals are kept as
    // given; what the user may enter is the model's rule (QXArrayController::setData).
    bool setValueForKey(const QVariant& value, const QString& key);

    QString stringForKey(const QString& key) const { return valueForKey(key).toString(); }
    double doubleForKey(const QString& key) const { return valueForKey(key).toDouble(); }
    quint64 unsignedForKey(const QString& key) const { return valueForKey(key).toULongLong(); }

    qint64 orderHint() const { return m_orderHint; }
    void setOrderHint(qint64 orderHint) { m_orderHint = orderHint; }

private:
    const QXEntryClass* m_class;
    QList<QVariant> m_values;  // one per record key, in record order
    qint64 m_orderHint = -1;
};

using QXEntryPointer = std::shared_ptr<QXEntry>;
using QXEntryList = QList<QXEntryPointer>;

// Converts value to kind; false when it does not fit (see QXEntry::setValueForKey).
bool convertToEntryKind(const QVariant& value, QXEntryValueKind kind, QVariant* converted);
