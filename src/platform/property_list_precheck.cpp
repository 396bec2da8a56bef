// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/property_list_precheck.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>
#include <vector>

namespace platform {

namespace {

const char* const kTooDeep = "values nest deeper than 10000 levels";

// Reads a big-endian unsigned number of 1 to 8 bytes; none when it lies outside the data.
std::optional<quint64> readBigEndian(const QByteArray& data, quint64 offset, quint64 size)
{
    if (size == 0 || size > 8 || offset > quint64(data.size()) || size > quint64(data.size()) - offset)
        return std::nullopt;
    quint64 value = 0;
    for (quint64 i = 0; i < size; ++i)
        value = (value << 8) | static_cast<unsigned char>(data.at(qsizetype(offset + i)));
    return value;
}

// The frame of a binary list: where its offset table lies and how wide its numbers are.
// None when the trailer does not add up; libplist refuses such a list itself.
struct BinaryLayout {
    quint64 offsetSize = 0;
    quint64 referenceSize = 0;
    quint64 objects = 0;
    quint64 top = 0;
    quint64 table = 0;
};

std::optional<BinaryLayout> binaryLayout(const QByteArray& data)
{
    constexpr quint64 kTrailerSize = 32;
    const quint64 size = quint64(data.size());
    if (!data.startsWith("bplist") || size < 8 + kTrailerSize)
        return std::nullopt;
    const quint64 trailer = size - kTrailerSize;
    BinaryLayout layout;
    layout.offsetSize = static_cast<unsigned char>(data.at(qsizetype(trailer + 6)));
    layout.referenceSize = static_cast<unsigned char>(data.at(qsizetype(trailer + 7)));
    layout.objects = readBigEndian(data, trailer + 8, 8).value_or(0);
    layout.top = readBigEndian(data, trailer + 16, 8).value_or(0);
    layout.table = readBigEndian(data, trailer + 24, 8).value_or(size);
    if (layout.offsetSize == 0 || layout.offsetSize > 8 || layout.referenceSize == 0 || layout.referenceSize > 8
        || layout.table >= size || layout.objects > (size - layout.table) / layout.offsetSize)
        return std::nullopt;
    return layout;
}

// One object of a binary list: its marker's kind and the count and start of what follows it.
struct BinaryObject {
    quint64 type = 0;
    quint64 count = 0;
    quint64 start = 0;
};

std::optional<BinaryObject> binaryObject(const QByteArray& data, const BinaryLayout& layout, quint64 index)
{
    if (index >= layout.objects)
        return std::nullopt;
    const std::optional<quint64> offset = readBigEndian(data, layout.table + index * layout.offsetSize,
                                                        layout.offsetSize);
    const std::optional<quint64> marker = offset ? readBigEndian(data, *offset, 1) : std::nullopt;
    if (!marker)
        return std::nullopt;
    BinaryObject object{*marker >> 4, *marker & 0xF, *offset + 1};
    if (object.count == 0xF) {
        // The count follows as an integer object: marker 0x1n and 2^n bytes.
        const std::optional<quint64> countMarker = readBigEndian(data, object.start, 1);
        if (!countMarker || (*countMarker >> 4) != 0x1 || (*countMarker & 0xF) > 3)
            return std::nullopt;
        const quint64 countSize = quint64(1) << (*countMarker & 0xF);
        const std::optional<quint64> count = readBigEndian(data, object.start + 1, countSize);
        if (!count)
            return std::nullopt;
        object.count = *count;
        object.start += 1 + countSize;
    }
    return object;
}

bool isContainer(quint64 type)
{
    return type == 0xA || type == 0xC || type == 0xD;  // array, set, dictionary
}

// The references a container holds (a dictionary's keys, then its values); none for any
// other object, and for one whose references run past the data.
std::vector<quint64> references(const QByteArray& data, const BinaryLayout& layout, const BinaryObject& object)
{
    std::vector<quint64> children;
    if (!isContainer(object.type))
        return children;
    const quint64 size = quint64(data.size());
    const quint64 count = object.type == 0xD ? object.count * 2 : object.count;
    if (object.count > size || object.start > size || count > (size - object.start) / layout.referenceSize)
        return children;
    children.reserve(count);
    for (quint64 i = 0; i < count; ++i)
        children.push_back(*readBigEndian(data, object.start + i * layout.referenceSize, layout.referenceSize));
    return children;
}

// Follows the references from the top object as libplist would, depth first without
// recursion, with each object's depth and number of values (shared objects counted at every
// reference, as libplist copies them) worked out once.
const char* binaryRefusal(const QByteArray& data, const BinaryLayout& layout)
{
    constexpr std::uint32_t kUnseen = 0;
    constexpr std::uint32_t kOnPath = UINT32_MAX;
    std::vector<std::uint32_t> values(layout.objects, kUnseen);  // saturating at the limit + 1
    std::vector<std::uint16_t> depths(layout.objects, 0);
    struct Frame {
        quint64 index;
        std::vector<quint64> children;
        std::size_t next = 0;
        quint64 values = 1;
        int depth = 0;
    };
    std::vector<Frame> path;
    const auto enter = [&](quint64 index) {
        const std::optional<BinaryObject> object = binaryObject(data, layout, index);
        values[index] = kOnPath;
        path.push_back({index, object ? references(data, layout, *object) : std::vector<quint64>(), 0, 1,
                        object && isContainer(object->type) ? 1 : 0});
    };
    if (layout.top >= layout.objects)
        return nullptr;
    enter(layout.top);
    while (!path.empty()) {
        Frame& frame = path.back();
        if (frame.next < frame.children.size()) {
            const quint64 child = frame.children[frame.next++];
            if (child >= layout.objects)
                continue;  // a dangling reference: libplist refuses the list
            if (values[child] == kOnPath)
                return kTooDeep;  // a cycle nests without end
            if (values[child] == kUnseen) {
                if (path.size() > std::size_t(kPropertyListMaximumDepth))
                    return kTooDeep;
                enter(child);
                continue;
            }
            frame.values = std::min<quint64>(frame.values + values[child], kPropertyListMaximumValues + 1);
            frame.depth = std::max(frame.depth, depths[child] + 1);
            continue;
        }
        if (frame.depth > kPropertyListMaximumDepth)
            return kTooDeep;
        if (frame.values > kPropertyListMaximumValues)
            return "the binary property list refers to shared values so often that it would expand to more "
                   "than 8388608 values";
        values[frame.index] = std::uint32_t(frame.values);
        depths[frame.index] = std::uint16_t(frame.depth);
        const quint64 doneValues = frame.values;
        const int doneDepth = frame.depth;
        path.pop_back();
        if (!path.empty()) {
            Frame& parent = path.back();
            parent.values = std::min<quint64>(parent.values + doneValues, kPropertyListMaximumValues + 1);
            parent.depth = std::max(parent.depth, doneDepth + 1);
        }
    }
    return nullptr;
}

// libplist 2.2 aborts the process (a failed assertion) when it hands out a dictionary key
// with an embedded NUL, which only a binary list can contain; such a string is found here.
bool binaryStringsHoldNul(const QByteArray& data, const BinaryLayout& layout)
{
    const quint64 size = quint64(data.size());
    for (quint64 i = 0; i < layout.objects; ++i) {
        const std::optional<BinaryObject> object = binaryObject(data, layout, i);
        if (!object || (object->type != 0x5 && object->type != 0x6))
            continue;
        const quint64 unit = object->type == 0x6 ? 2 : 1;
        if (object->start > size || object->count > (size - object->start) / unit)
            continue;
        const char* characters = data.constData() + object->start;
        for (quint64 j = 0; j < object->count; ++j) {
            const char* character = characters + j * unit;
            if (character[0] == 0 && (unit == 1 || character[1] == 0))
                return true;
        }
    }
    return false;
}

// Where the XML text starts (after a byte-order mark and white space); none when the data does
// not open like XML.
std::optional<qsizetype> xmlStart(const QByteArray& data)
{
    qsizetype start = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < data.size() && std::isspace(static_cast<unsigned char>(data.at(start))))
        ++start;
    if (start >= data.size() || data.at(start) != '<')
        return std::nullopt;
    return start;
}

// XML allows no NUL character, raw or as a character reference (&#0;, &#x0;); libplist takes
// one and cuts the string short at it.
bool xmlHoldsNul(const QByteArray& data)
{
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
        if (end > digits && end < data.size() && data.at(end) == ';')
            return true;
    }
    return false;
}

// Scans the tags once, counting open arrays and dictionaries; comments, character data
// sections, declarations and processing instructions are skipped, and quoted attribute values
// may hold '>'. True when they nest deeper than the limit; text that does not add up is left to
// libplist.
bool xmlNestsTooDeeply(const QByteArray& data, qsizetype at)
{
    const auto skipPast = [&data](qsizetype from, const char* end) {
        const qsizetype found = data.indexOf(end, from);
        return found < 0 ? data.size() : found + qsizetype(std::strlen(end));
    };
    const auto isNameEnd = [](char c) {
        return c == '>' || c == '/' || std::isspace(static_cast<unsigned char>(c));
    };
    int depth = 0;
    while ((at = data.indexOf('<', at)) >= 0) {
        const QByteArrayView rest = QByteArrayView(data).sliced(at);
        if (rest.startsWith("<!--")) {
            at = skipPast(at + 4, "-->");
        } else if (rest.startsWith("<![CDATA[")) {
            at = skipPast(at + 9, "]]>");
        } else if (rest.startsWith("<?")) {
            at = skipPast(at + 2, "?>");
        } else if (rest.startsWith("<!")) {
            // A declaration; a document type's internal subset stands in brackets.
            int brackets = 0;
            for (at += 2; at < data.size(); ++at) {
                const char c = data.at(at);
                brackets += c == '[' ? 1 : c == ']' ? -1 : 0;
                if (c == '>' && brackets <= 0)
                    break;
            }
        } else {
            const bool closing = rest.startsWith("</");
            qsizetype nameEnd = at + (closing ? 2 : 1);
            const qsizetype nameStart = nameEnd;
            while (nameEnd < data.size() && !isNameEnd(data.at(nameEnd)))
                ++nameEnd;
            const QByteArrayView name = QByteArrayView(data).sliced(nameStart, nameEnd - nameStart);
            const bool container = name == "array" || name == "dict";
            char quote = 0;
            char last = 0;
            for (at = nameEnd; at < data.size(); ++at) {
                const char c = data.at(at);
                if (quote) {
                    quote = c == quote ? 0 : quote;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    break;
                } else if (!std::isspace(static_cast<unsigned char>(c))) {
                    last = c;
                }
            }
            if (container && closing)
                depth = std::max(0, depth - 1);
            else if (container && last != '/' && ++depth > kPropertyListMaximumDepth)
                return true;
        }
    }
    return false;
}

}  // namespace

QString propertyListRefusal(const QByteArray& data)
{
    if (data.size() > kPropertyListMaximumSize)
        return QStringLiteral("the file is larger than 64 MiB");
    if (const std::optional<qsizetype> start = xmlStart(data)) {
        if (xmlHoldsNul(data))
            return QStringLiteral("the XML property list holds a NUL character");
        if (xmlNestsTooDeeply(data, *start))
            return QString::fromLatin1(kTooDeep);
    } else if (const std::optional<BinaryLayout> layout = binaryLayout(data)) {
        if (const char* refusal = binaryRefusal(data, *layout))
            return QString::fromLatin1(refusal);
        if (binaryStringsHoldNul(data, *layout))
            return QStringLiteral("a string of the binary property list holds a NUL character");
    }
    return {};
}

}  // namespace platform
