// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/property_list.h"

#include "platform/bounded_read.h"
#include "platform/log.h"
#include "platform/property_list_precheck.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QVariantList>
#include <QVariantMap>

#include <plist/plist.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>

namespace platform {

namespace {

// Deeper nesting than this is refused when the tree is converted: no real property list comes
// near it, and a deeply nested QVariant would exhaust the stack when it is copied or destroyed.
constexpr int kMaximumDepth = 512;

// Property-list dates count seconds from 2001-01-01 00:00:00 UTC.
constexpr qint64 kReferenceDateMSecs = 978307200000;

// plist_free releases a node together with its children, so a PlistPointer may hold only a root or
// a node not yet attached to a parent.
struct PlistDeleter {
    void operator()(void* node) const { plist_free(node); }
};
using PlistPointer = std::unique_ptr<void, PlistDeleter>;

// Converts a node and, by recursion, its children into copies; the nodes stay owned by the tree.
// An empty optional refuses the whole tree, since each container passes a child's refusal upwards.
// The root has depth 0, so depth 512 is still converted and 513 is refused.
std::optional<QVariant> toVariant(plist_t node, int depth)
{
    if (depth > kMaximumDepth)
        return std::nullopt;
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t value = 0;
        plist_get_bool_val(node, &value);
        return QVariant(value != 0);
    }
    case PLIST_UINT: {
        // libplist keeps negative integers as their two's complement; this version offers
        // no way to tell them from unsigned values above the signed range, so both read signed.
        uint64_t value = 0;
        plist_get_uint_val(node, &value);
        // For example, a stored 18446744073709551615 reads as -1.
        return QVariant(static_cast<qint64>(value));
    }
    // A UID becomes a plain integer, so toNode would write it back as an integer and not as a UID.
    case PLIST_UID: {
        uint64_t value = 0;
        plist_get_uid_val(node, &value);
        return QVariant(static_cast<qint64>(value));
    }
    case PLIST_REAL: {
        double value = 0;
        plist_get_real_val(node, &value);
        return QVariant(value);
    }
    case PLIST_STRING:
    case PLIST_KEY: {
        uint64_t length = 0;
        const char* text = plist_get_string_ptr(node, &length);
        return QVariant(QString::fromUtf8(text, static_cast<qsizetype>(length)));
    }
    case PLIST_DATA: {
        uint64_t length = 0;
        const char* bytes = plist_get_data_ptr(node, &length);
        // Copies the bytes, which belong to the node and go when the tree is freed.
        return QVariant(QByteArray(bytes, static_cast<qsizetype>(length)));
    }
    case PLIST_DATE: {
        int32_t seconds = 0;
        int32_t microseconds = 0;
        plist_get_date_val(node, &seconds, &microseconds);
        // Widened before multiplying, as 32 bits would overflow beyond about 24 days of
        // milliseconds. 1 second and 500000 microseconds give 978307201500; a part below one
        // millisecond is dropped.
        const qint64 msecs = kReferenceDateMSecs + qint64(seconds) * 1000 + microseconds / 1000;
        return QVariant(QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC));
    }
    case PLIST_ARRAY: {
        QVariantList list;
        const uint32_t size = plist_array_get_size(node);
        list.reserve(size);
        for (uint32_t i = 0; i < size; ++i) {
            std::optional<QVariant> item = toVariant(plist_array_get_item(node, i), depth + 1);
            if (!item)
                return std::nullopt;
            list.append(std::move(*item));
        }
        return QVariant(list);
    }
    case PLIST_DICT: {
        QVariantMap map;
        plist_dict_iter iterator = nullptr;
        plist_dict_new_iter(node, &iterator);
        bool complete = true;
        // Ends at the last entry or at the first refused value. A refusal clears the flag instead
        // of returning, so that the key and the iterator are still freed.
        while (complete) {
            char* key = nullptr;
            plist_t item = nullptr;
            // The key is a copy the caller must free; the item still belongs to the dictionary.
            plist_dict_next_item(node, iterator, &key, &item);
            if (!item) {
                std::free(key);
                break;
            }
            std::optional<QVariant> value = toVariant(item, depth + 1);
            if (value)
                map.insert(QString::fromUtf8(key), std::move(*value));
            else
                complete = false;
            std::free(key);
        }
        std::free(iterator);
        if (!complete)
            return std::nullopt;
        return QVariant(map);
    }
    // Kinds without a case of their own also end at the refusal below.
    case PLIST_NONE:
        break;
    }
    return std::nullopt;
}

// Declared ahead because arrayNode and toNode call each other.
PlistPointer toNode(const QVariant& value, int depth);

PlistPointer arrayNode(const QVariantList& items, int depth)
{
    PlistPointer array(plist_new_array());
    for (const QVariant& item : items) {
        PlistPointer child = toNode(item, depth + 1);
        if (!child)
            return nullptr;
        // The array takes ownership of the child, hence release(); keeping it here as well would
        // free it twice. On an early return above, the array frees the children already attached.
        plist_array_append_item(array.get(), child.release());
    }
    return array;
}

// Reverses the date conversion in toVariant. Gives null for an invalid date or one whose seconds
// do not fit 32 bits, roughly outside 1932 to 2069.
PlistPointer dateNode(const QDateTime& date)
{
    if (!date.isValid())
        return nullptr;
    const qint64 msecs = date.toMSecsSinceEpoch() - kReferenceDateMSecs;
    // Floor division keeps the microseconds non-negative for dates before the reference.
    qint64 seconds = msecs / 1000;
    qint64 remainder = msecs % 1000;
    // Division truncates towards zero: -1500 ms gives -1 s and -500 ms, corrected here to -2 s and
    // 500 ms, which is written as 500000 microseconds.
    if (remainder < 0) {
        --seconds;
        remainder += 1000;
    }
    if (seconds < std::numeric_limits<int32_t>::min()
        || seconds > std::numeric_limits<int32_t>::max())
        return nullptr;
    return PlistPointer(plist_new_date(static_cast<int32_t>(seconds),
                                       static_cast<int32_t>(remainder * 1000)));
}

// Builds a new tree that the caller owns. Null means the value, or something inside it, cannot be
// written; containers pass it on, so no partial tree results.
PlistPointer toNode(const QVariant& value, int depth)
{
    if (depth > kMaximumDepth)
        return nullptr;
    switch (value.typeId()) {
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        PlistPointer dict(plist_new_dict());
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            PlistPointer child = toNode(it.value(), depth + 1);
            if (!child)
                return nullptr;
            plist_dict_set_item(dict.get(), it.key().toUtf8().constData(), child.release());
        }
        return dict;
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return arrayNode(value.toList(), depth);
    case QMetaType::QString:
        return PlistPointer(plist_new_string(value.toString().toUtf8().constData()));
    case QMetaType::Bool:
        return PlistPointer(plist_new_bool(value.toBool() ? 1 : 0));
    case QMetaType::Double:
    case QMetaType::Float:
        return PlistPointer(plist_new_real(value.toDouble()));
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
        // Going through the signed 64-bit type extends the sign: -1 becomes 18446744073709551615,
        // which toVariant turns back into -1.
        return PlistPointer(plist_new_uint(static_cast<uint64_t>(value.toLongLong())));
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
        return PlistPointer(plist_new_uint(value.toULongLong()));
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return PlistPointer(plist_new_data(bytes.constData(), static_cast<uint64_t>(bytes.size())));
    }
    case QMetaType::QDateTime:
        return dateNode(value.toDateTime());
    // An invalid QVariant ends here too, so one inside a container refuses the whole container.
    default:
        return nullptr;
    }
}

}  // namespace

// Checks the raw bytes first, then parses, then converts. The fault is written only on refusal, so
// a caller can start with an empty string and test it afterwards.
QVariant readPropertyListData(const QByteArray& data, QString* fault)
{
    const auto refuse = [fault](const char* problem) {
        if (fault)
            *fault = QString::fromLatin1(problem);
        return QVariant();
    };
    if (data.isEmpty())
        return refuse("the file is empty");
    // Runs before libplist is given the bytes.
    if (const QString refusal = propertyListRefusal(data); !refusal.isEmpty()) {
        if (fault)
            *fault = refusal;
        return {};
    }
    plist_t root = nullptr;
    plist_from_memory(data.constData(), static_cast<uint32_t>(data.size()), &root);
    // Success is judged by root, which stays null when parsing fails.
    if (!root)
        return refuse("not an XML or binary property list (malformed or truncated)");
    // Frees the tree on both returns below; the converted value holds copies and outlives it.
    const PlistPointer owner(root);
    std::optional<QVariant> value = toVariant(root, 0);
    if (!value)
        return refuse("values nest too deeply or are of an unknown kind");
    return *value;
}

QVariant readPropertyList(const QString& path, QString* fault)
{
    // Leaves the fault untouched, so readPropertyListLoggingFaults logs nothing for a missing
    // file.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return {};  // no resource: nothing to read
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (fault)
            *fault = QStringLiteral("cannot be opened (%1)").arg(file.errorString());
        return {};
    }
    return readPropertyListData(readAtMost(file, kPropertyListMaximumSize), fault);
}

QVariant readPropertyListLoggingFaults(const QString& path, const QString& consequence)
{
    QString fault;
    QVariant value = readPropertyList(path, &fault);
    if (!fault.isEmpty())
        logFileFault(path, fault, consequence);
    return value;
}

// One unsupported value at any depth replaces the whole output: a map holding a number and a QUrl
// is written as an empty array, without the number.
QByteArray writeXmlPropertyList(const QVariant& value)
{
    PlistPointer root = toNode(value, 0);
    if (!root)
        root.reset(plist_new_array());
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root.get(), &xml, &length);
    // Copied before the buffer is released, which libplist allocated and must free itself.
    QByteArray result(xml, static_cast<qsizetype>(length));
    plist_to_xml_free(xml);
    return result;
}

}  // namespace platform
