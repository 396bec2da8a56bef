// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/property_list.h"

#include "platform/log.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QVariantList>
#include <QVariantMap>

#include <plist/plist.h>

#include <cctype>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>

namespace platform {

namespace {

// Deeper nesting than this is refused: no real property list comes near it, and a deeply
// nested QVariant would exhaust the stack when it is copied or destroyed.
constexpr int kMaximumDepth = 512;

// Property-list dates count seconds from 2001-01-01 00:00:00 UTC.
constexpr qint64 kReferenceDateMSecs = 978307200000;

// Lets a unique_ptr own a libplist tree. plist_free() frees the children too, so only a root or a
// node not yet attached to a parent may be held this way.
struct PlistDeleter {
    void operator()(void* node) const { plist_free(node); }
};
using PlistPointer = std::unique_ptr<void, PlistDeleter>;

// Converts a node and everything below it by recursion. One part that cannot be converted makes
// the whole result nullopt, so a caller never gets a partly filled list or map. The root is at
// depth 0: a node at depth 512 is still accepted, one at 513 is refused.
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
        // For example, a stored 0xFFFFFFFFFFFFFFFF comes out as -1, which undoes the cast toNode()
        // makes for negative numbers.
        return QVariant(static_cast<qint64>(value));
    }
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
        // The text still belongs to the node; fromUtf8() copies it, so the result outlives the
        // tree. The same holds for the bytes of PLIST_DATA below.
        const char* text = plist_get_string_ptr(node, &length);
        return QVariant(QString::fromUtf8(text, static_cast<qsizetype>(length)));
    }
    case PLIST_DATA: {
        uint64_t length = 0;
        const char* bytes = plist_get_data_ptr(node, &length);
        return QVariant(QByteArray(bytes, static_cast<qsizetype>(length)));
    }
    case PLIST_DATE: {
        int32_t seconds = 0;
        int32_t microseconds = 0;
        plist_get_date_val(node, &seconds, &microseconds);
        // Seconds are widened before the multiplication, which would overflow 32 bits after about
        // 25 days. Parts of a millisecond are dropped: 1 second and 500999 microseconds add 1000 +
        // 500 = 1500 ms to the reference date.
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
        while (complete) {
            char* key = nullptr;
            plist_t item = nullptr;
            // The key comes back as a copy that this loop has to free; a null item marks the end
            // of the dictionary.
            plist_dict_next_item(node, iterator, &key, &item);
            if (!item) {
                std::free(key);
                break;
            }
            // A failed value only clears the flag instead of returning here, so that the key and
            // the iterator are still freed.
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
    case PLIST_NONE:
        break;
    }
    return std::nullopt;
}

// Reads a big-endian unsigned number of 1 to 8 bytes; none when it lies outside the data.
std::optional<quint64> readBigEndian(const QByteArray& data, quint64 offset, quint64 size)
{
    // The room left is found by subtraction, after offset is known to lie within the data, because
    // offset + size could wrap around for a huge offset. With 10 bytes of data and offset 8, a
    // size of 2 passes and a size of 3 does not.
    if (size == 0 || size > 8 || offset > quint64(data.size()) || size > quint64(data.size()) - offset)
        return std::nullopt;
    quint64 value = 0;
    // The first byte ends up highest: 0x01 0x02 gives 1 * 256 + 2 = 258.
    for (quint64 i = 0; i < size; ++i)
        value = (value << 8) | static_cast<unsigned char>(data.at(qsizetype(offset + i)));
    return value;
}

// libplist 2.2 aborts the process (a failed assertion) when it hands out a dictionary key
// with an embedded NUL, which only a binary list can contain. This finds such strings, so
// the list is refused before libplist reads it. Structures that do not add up are left to
// libplist's own checks.
bool binaryStringsHoldNul(const QByteArray& data)
{
    constexpr quint64 kTrailerSize = 32;
    const quint64 size = quint64(data.size());
    if (!data.startsWith("bplist") || size < 8 + kTrailerSize)
        return false;
    const quint64 trailer = size - kTrailerSize;
    // Within the trailer, byte 6 is the width of one offset-table entry, bytes 8 to 15 are the
    // number of objects and bytes 24 to 31 the position of the offset table.
    const quint64 offsetSize = static_cast<unsigned char>(data.at(qsizetype(trailer + 6)));
    const quint64 objects = readBigEndian(data, trailer + 8, 8).value_or(0);
    const quint64 table = readBigEndian(data, trailer + 24, 8).value_or(size);
    // Dividing the space after the table's start avoids a product that could overflow. Once this
    // holds, table + i * offsetSize stays inside the data for each object below.
    if (offsetSize == 0 || offsetSize > 8 || table >= size || objects > (size - table) / offsetSize)
        return false;
    // Goes through all objects by the offset table, so string values are checked as well as keys.
    // An object that cannot be read is skipped without ending the search.
    for (quint64 i = 0; i < objects; ++i) {
        const std::optional<quint64> offset = readBigEndian(data, table + i * offsetSize, offsetSize);
        const std::optional<quint64> marker = offset ? readBigEndian(data, *offset, 1) : std::nullopt;
        if (!marker)
            continue;
        // The high four bits of a marker are the kind of object, 0x5 for an ASCII string and 0x6
        // for UTF-16; the low four are the length, unless they are 0xF. So 0x53 is an ASCII string
        // of three characters.
        const quint64 type = *marker >> 4;
        if (type != 0x5 && type != 0x6)
            continue;
        quint64 start = *offset + 1;
        std::optional<quint64> count = *marker & 0xF;
        if (*count == 0xF) {
            // The length follows as an integer object: marker 0x1n and 2^n bytes.
            const std::optional<quint64> lengthMarker = readBigEndian(data, start, 1);
            if (!lengthMarker || (*lengthMarker >> 4) != 0x1 || (*lengthMarker & 0xF) > 3)
                continue;
            // For the bytes 5F 10 14 the length marker is 0x10, so the length takes 2^0 = 1 byte
            // and count is 0x14 = 20. The characters then start three bytes after the object's own
            // offset.
            const quint64 lengthSize = quint64(1) << (*lengthMarker & 0xF);
            count = readBigEndian(data, start + 1, lengthSize);
            start += 1 + lengthSize;
        }
        // UTF-16 strings are counted in two-byte units, so the room left must be compared in
        // units, not bytes.
        const quint64 unit = type == 0x6 ? 2 : 1;
        if (!count || start > size || *count > (size - start) / unit)
            continue;
        const char* characters = data.constData() + start;
        for (quint64 j = 0; j < *count; ++j) {
            const char* character = characters + j * unit;
            // In UTF-16 a single zero byte is normal, as "A" is stored as 00 41; only a unit with
            // both bytes zero is a NUL.
            if (character[0] == 0 && (unit == 1 || character[1] == 0))
                return true;
        }
    }
    return false;
}

// XML allows no NUL character, raw or as a character reference (&#0;, &#x0;); libplist takes
// one and cuts the string short at it, so such a document is refused before it is read.
bool xmlHoldsNul(const QByteArray& data)
{
    // Only text that opens like XML; anything else is left to libplist to refuse.
    qsizetype start = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    // A byte order mark and white space may stand before the first "<" and must not hide that this
    // is XML.
    while (start < data.size() && std::isspace(static_cast<unsigned char>(data.at(start))))
        ++start;
    if (start >= data.size() || data.at(start) != '<')
        return false;
    if (data.contains('\0'))
        return true;
    for (qsizetype at = data.indexOf("&#"); at >= 0; at = data.indexOf("&#", at + 2)) {
        qsizetype digits = at + 2;
        const bool hex = digits < data.size() && (data.at(digits) == 'x' || data.at(digits) == 'X');
        if (hex)
            ++digits;
        qsizetype end = digits;
        while (end < data.size() && data.at(end) == '0')
            ++end;
        // A reference is a NUL when nothing but zeros, and at least one, stands before the
        // semicolon. "&#00;" and "&#x0;" match; "&#10;" has no leading zero, and "&#010;" meets a
        // 1 where the semicolon would be.
        if (end > digits && end < data.size() && data.at(end) == ';')
            return true;
    }
    return false;
}

// Declared ahead because arrayNode() and toNode() call each other.
PlistPointer toNode(const QVariant& value, int depth);

PlistPointer arrayNode(const QVariantList& items, int depth)
{
    PlistPointer array(plist_new_array());
    for (const QVariant& item : items) {
        PlistPointer child = toNode(item, depth + 1);
        if (!child)
            return nullptr;
        // The array takes ownership of the child, hence release(); keeping the pointer as well
        // would free the node twice. If a later item fails, freeing the array frees the children
        // added so far.
        plist_array_append_item(array.get(), child.release());
    }
    return array;
}

PlistPointer dateNode(const QDateTime& date)
{
    if (!date.isValid())
        return nullptr;
    const qint64 msecs = date.toMSecsSinceEpoch() - kReferenceDateMSecs;
    // Floor division keeps the microseconds non-negative for dates before the reference.
    qint64 seconds = msecs / 1000;
    qint64 remainder = msecs % 1000;
    // One millisecond before the reference, msecs is -1, which C++ divides into 0 seconds and
    // remainder -1. This turns it into second -1 and 999 ms, stored as 999000 microseconds.
    if (remainder < 0) {
        --seconds;
        remainder += 1000;
    }
    // libplist takes the seconds as 32 bits, which reaches about 68 years either side of 2001. A
    // date beyond that gives no node, like an invalid one.
    if (seconds < std::numeric_limits<int32_t>::min()
        || seconds > std::numeric_limits<int32_t>::max())
        return nullptr;
    return PlistPointer(plist_new_date(static_cast<int32_t>(seconds),
                                       static_cast<int32_t>(remainder * 1000)));
}

// The counterpart of toVariant(), with the same depth limit. It returns null for an invalid
// QVariant, a type the switch does not list or a date dateNode() refuses, and a container with
// such a value in it becomes null as well.
PlistPointer toNode(const QVariant& value, int depth)
{
    if (depth > kMaximumDepth)
        return nullptr;
    switch (value.typeId()) {
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        PlistPointer dict(plist_new_dict());
        // A hash is turned into a map too, so its keys are added in sorted order rather than in
        // the hash's changing order.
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
    default:
        return nullptr;
    }
}

}  // namespace

// The checks come before libplist sees the data, and each refusal gives an invalid QVariant and a
// reason. On success fault is left untouched, so a caller that tests it must pass in an empty
// string.
QVariant readPropertyListData(const QByteArray& data, QString* fault)
{
    const auto refuse = [fault](const char* problem) {
        if (fault)
            *fault = QString::fromLatin1(problem);
        return QVariant();
    };
    if (data.isEmpty())
        return refuse("the file is empty");
    // plist_from_memory() takes a 32-bit length; the cast below would cut a larger size short.
    if (data.size() > qsizetype(std::numeric_limits<uint32_t>::max()))
        return refuse("the file is too large for a property list");
    if (xmlHoldsNul(data))
        return refuse("the XML property list holds a NUL character");
    if (binaryStringsHoldNul(data))
        return refuse("a string of the binary property list holds a NUL character");
    plist_t root = nullptr;
    plist_from_memory(data.constData(), static_cast<uint32_t>(data.size()), &root);
    if (!root)
        return refuse("not an XML or binary property list (malformed or truncated)");
    // Owns the tree from here, so it is freed on both returns below.
    const PlistPointer owner(root);
    std::optional<QVariant> value = toVariant(root, 0);
    if (!value)
        return refuse("values nest too deeply or are of an unknown kind");
    return *value;
}

QVariant readPropertyList(const QString& path, QString* fault)
{
    // Leaving fault unset is what keeps an absent file out of the log in
    // readPropertyListLoggingFaults().
    if (path.isEmpty() || !QFileInfo::exists(path))
        return {};  // no resource: nothing to read
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (fault)
            *fault = QStringLiteral("cannot be opened (%1)").arg(file.errorString());
        return {};
    }
    return readPropertyListData(file.readAll(), fault);
}

QVariant readPropertyListLoggingFaults(const QString& path, const QString& consequence)
{
    QString fault;
    QVariant value = readPropertyList(path, &fault);
    // The fault text decides, not the value, since an absent file gives an invalid value too.
    if (!fault.isEmpty())
        logFileFault(path, fault, consequence);
    return value;
}

QByteArray writeXmlPropertyList(const QVariant& value)
{
    PlistPointer root = toNode(value, 0);
    // toNode() converts all or nothing, so one unsupported value at any depth makes the output an
    // empty array.
    if (!root)
        root.reset(plist_new_array());
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root.get(), &xml, &length);
    // Copies the text before libplist's buffer is freed on the next line.
    QByteArray result(xml, static_cast<qsizetype>(length));
    plist_to_xml_free(xml);
    return result;
}

}  // namespace platform
