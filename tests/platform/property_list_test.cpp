// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/property_list.h"

#include "platform/bounded_read.h"
#include "platform/property_list_precheck.h"
#include "support/test_support.h"

#include <QDateTime>
#include <QFile>
#include <QPoint>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>
#include <plist/plist.h>

#include <limits>
#include <utility>

using platform::readPropertyList;
using platform::readPropertyListData;
using platform::writeXmlPropertyList;

namespace {

// The same property list in libplist's binary form.
QByteArray toBinary(const QByteArray& xml)
{
    plist_t root = nullptr;
    plist_from_xml(xml.constData(), uint32_t(xml.size()), &root);
    // Input that libplist cannot parse yields an empty array, which the round-trip test catches by
    // its check for the binary header.
    if (!root)
        return {};
    char* bytes = nullptr;
    uint32_t length = 0;
    plist_to_bin(root, &bytes, &length);
    // Copies the bytes before libplist's buffer and the tree are freed; this function has to free
    // both.
    QByteArray binary(bytes, qsizetype(length));
    plist_to_bin_free(bytes);
    plist_free(root);
    return binary;
}

// Names the UTC zone outright, so expected dates do not depend on the time zone of the machine.
QDateTime utc(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone::utc());
}

TEST(PropertyList, ReadsEveryKindFromXmlFile)
{
    const QVariant root = readPropertyList(test_support::fixturePath("platform/kinds.plist"));
    ASSERT_EQ(root.typeId(), QMetaType::QVariantMap);
    const QVariantMap map = root.toMap();
    EXPECT_EQ(map.value("Name").typeId(), QMetaType::QString);
    EXPECT_EQ(map.value("Name").toString(), QStringLiteral("Pressure \u2248 kPa"));
    EXPECT_EQ(map.value("Factor").typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(map.value("Factor").toDouble(), 101.325);
    EXPECT_EQ(map.value("Count").typeId(), QMetaType::LongLong);
    EXPECT_EQ(map.value("Count").toLongLong(), -42);
    EXPECT_EQ(map.value("Enabled"), QVariant(true));
    EXPECT_EQ(map.value("Hidden"), QVariant(false));
    // The length is given because the data starts with a NUL, at which a plain C string would end.
    EXPECT_EQ(map.value("Bytes").toByteArray(), QByteArray("\x00\x01\x02\xff", 4));
    const QDateTime when = map.value("When").toDateTime();
    EXPECT_EQ(when, utc(2004, 2, 29, 12, 30, 15));
    // QDateTime compares moments and not time zones, so the equality above would also hold for a
    // local time.
    EXPECT_EQ(when.timeSpec(), Qt::UTC);
    const QVariantList scales = map.value("Scales").toList();
    ASSERT_EQ(scales.size(), 3);
    EXPECT_EQ(scales[0].toString(), "Pa");
    EXPECT_EQ(scales[1].toMap().value("Nested").toLongLong(), 7);
    // An invalid value would convert to an empty list too, so the type has to be checked before
    // the emptiness.
    EXPECT_EQ(scales[2].typeId(), QMetaType::QVariantList);
    EXPECT_TRUE(scales[2].toList().isEmpty());
}

// The label also becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
struct RoundTripCase {
    const char* label;
    QVariant value;
};

// GoogleTest finds this by argument-dependent lookup; otherwise a failure would show the raw bytes
// of the struct.
void PrintTo(const RoundTripCase& c, std::ostream* os)
{
    *os << c.label;
}

class PropertyListRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// Writes the value as XML and reads it back, then lets libplist turn the same XML into the binary
// form and reads that. Both readers must therefore agree with the writer and with each other.
TEST_P(PropertyListRoundTrip, XmlAndBinaryReadBackTheWrittenValue)
{
    const QVariant& value = GetParam().value;
    const QByteArray xml = writeXmlPropertyList(value);
    ASSERT_TRUE(xml.startsWith("<?xml")) << xml.toStdString();
    EXPECT_EQ(readPropertyListData(xml), value) << xml.toStdString();
    const QByteArray binary = toBinary(xml);
    ASSERT_TRUE(binary.startsWith("bplist00"));
    EXPECT_EQ(readPropertyListData(binary), value);
}

// The string holds characters that XML must escape, and the data starts with a NUL byte. The
// integers reach both ends of the 64-bit range. The dates lie on either side of the start of 2001,
// from which binary property lists count seconds, so the earlier one is stored as a negative
// number. QString() is null, yet it equals the empty string read back because Qt compares contents
// only.
INSTANTIATE_TEST_SUITE_P(
    Values, PropertyListRoundTrip,
    ::testing::Values(
        RoundTripCase{"String", QVariant(QStringLiteral("Dalton's <Law> & \u00e9"))},
        RoundTripCase{"EmptyString", QVariant(QString())},
        RoundTripCase{"Real", QVariant(-2.5e-7)},
        RoundTripCase{"Integer", QVariant(qint64(1234567890123))},
        RoundTripCase{"NegativeInteger", QVariant(qint64(-17))},
        RoundTripCase{"LargestInteger", QVariant(std::numeric_limits<qint64>::max())},
        RoundTripCase{"SmallestInteger", QVariant(std::numeric_limits<qint64>::min())},
        RoundTripCase{"True", QVariant(true)},
        RoundTripCase{"False", QVariant(false)},
        RoundTripCase{"Data", QVariant(QByteArray("\x00\xfe<>", 4))},
        RoundTripCase{"Date", QVariant(utc(2024, 7, 1, 8, 9, 10))},
        RoundTripCase{"DateBeforeReference", QVariant(utc(1999, 12, 31, 23, 59, 59))},
        RoundTripCase{"EmptyArray", QVariant(QVariantList())},
        RoundTripCase{"EmptyDictionary", QVariant(QVariantMap())},
        RoundTripCase{"Rows", QVariant(QVariantList{
                                  QVariantMap{{"name", "N2"}, {"moles", 0.78}, {"orderHint", qint64(0)}},
                                  QVariantMap{{"name", "O2"}, {"moles", 0.21}, {"orderHint", qint64(1)}}})}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.label); });

TEST(PropertyList, WritesOtherNumberAndListTypesAsTheirPropertyListKinds)
{
    // Property lists have one integer, one real, one array and one dictionary kind, so the C++ and
    // Qt variants collapse: int and unsigned become 64-bit integers, float becomes double,
    // QStringList a plain list and QVariantHash a map. 1.5 is exact in binary, so widening it from
    // float changes nothing.
    const QVariantMap written{{"int", 3}, {"uint", 4u}, {"float", 1.5f},
                              {"strings", QStringList{"a", "b"}},
                              {"hash", QVariantHash{{"k", "v"}}}};
    const QVariantMap read = readPropertyListData(writeXmlPropertyList(written)).toMap();
    EXPECT_EQ(read.value("int"), QVariant(qint64(3)));
    EXPECT_EQ(read.value("uint"), QVariant(qint64(4)));
    EXPECT_EQ(read.value("float"), QVariant(1.5));
    EXPECT_EQ(read.value("strings"), QVariant(QVariantList{"a", "b"}));
    EXPECT_EQ(read.value("hash"), QVariant(QVariantMap{{"k", "v"}}));
}

TEST(PropertyList, UnsupportedValueWritesAnEmptyArray)
{
    const QVariant empty = QVariant(QVariantList());
    // One unsupported element spoils the whole value: the list of 1 and a point reads back as an
    // empty array, not as a list holding 1. An invalid date counts as unsupported too.
    for (const QVariant& value : {QVariant(), QVariant(QPoint(1, 2)),
                                  QVariant(QVariantList{1, QVariant(QPoint(1, 2))}),
                                  QVariant(QDateTime())}) {
        EXPECT_EQ(readPropertyListData(writeXmlPropertyList(value)), empty);
    }
}

// The plist element is not counted as a level, and the innermost array is empty: depth 2 gives an
// array holding one empty array.
QByteArray nestedArrays(int depth)
{
    return "<?xml version=\"1.0\"?><plist version=\"1.0\">" + QByteArray("<array>").repeated(depth)
           + QByteArray("</array>").repeated(depth) + "</plist>";
}

// The outermost dictionary has no key before it and so stands outside the repetition. Depth 3
// gives one dict, two key and dict pairs, and three closing tags; depth must be at least 1.
QByteArray nestedDictionaries(int depth)
{
    return "<plist><dict>" + QByteArray("<key>k</key><dict>").repeated(depth - 1)
           + QByteArray("</dict>").repeated(depth) + "</plist>";
}

// A binary list of the given objects (each its marker and what follows), one-byte offsets and
// references, the first object at the top.
QByteArray binaryList(const QList<QByteArray>& objects)
{
    QByteArray list("bplist00");
    QByteArray offsets;
    for (const QByteArray& object : objects) {
        // Taken before the object is appended, so it is the object's own position; the first is 8,
        // just past the header. One byte per offset means that the objects must end below 256:
        // forty arrays of 3 bytes and one value put the table at 8 + 120 + 1 = 129.
        offsets.append(char(list.size()));
        list.append(object);
    }
    const qsizetype table = list.size();
    list.append(offsets);
    QByteArray trailer(32, '\0');
    trailer[6] = 1;  // offset size
    trailer[7] = 1;  // reference size
    // The object count and the table position are eight-byte big-endian fields, so for small
    // numbers only their last bytes, 15 and 31, are set. The zero bytes between them name object 0
    // as the top.
    trailer[15] = char(objects.size());
    trailer[31] = char(table);
    return list + trailer;
}

// Forty arrays, each holding the next one twice: 120 bytes that would expand to 2^40 values.
QByteArray binarySharedReferences()
{
    QList<QByteArray> objects;
    // Object numbers start at 0, so the array made in each pass refers to the one after it: the
    // first holds object 1 twice, and the fortieth, object 39, holds object 40, the value appended
    // after the loop.
    for (char next = 1; next <= 40; ++next)
        objects.append(QByteArray("\xA2") + next + next);
    objects.append("\x09");  // true
    return binaryList(objects);
}

struct MalformedCase {
    const char* label;
    QByteArray data;
    const char* fault;  // what the reader says is wrong
};

void PrintTo(const MalformedCase& c, std::ostream* os)
{
    *os << c.label;
}

class PropertyListMalformed : public ::testing::TestWithParam<MalformedCase> {};

// The fault is compared as a whole string, so a change of wording in the reader has to be repeated
// here.
TEST_P(PropertyListMalformed, YieldsInvalidValueAndSaysWhy)
{
    QString fault;
    EXPECT_FALSE(readPropertyListData(GetParam().data, &fault).isValid());
    EXPECT_EQ(fault, QLatin1String(GetParam().fault));
}

const char* const kNotAPropertyList = "not an XML or binary property list (malformed or truncated)";

// Given only beyond 10000 levels. Arrays 5000 or exactly 10000 deep pass this limit and are
// refused by the later conversion, which words its fault differently.
const char* const kTooDeep = "values nest deeper than 10000 levels";

const char* const kXmlNul = "the XML property list holds a NUL character";

// Valid in itself, so each case made from it carries just the fault put in. The NUL cases search
// it for the text value and for a key named key, so both must stay in this map.
const QByteArray kSampleXml = writeXmlPropertyList(
    QVariantMap{{"key", "value"}, {"list", QVariantList{1, 2.5, "three"}}});

QByteArray randomBytes()
{
    QByteArray bytes(4096, '\0');
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator generator(20240601);
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// A binary list whose key or value (stored as UTF-16 for its "é") has that character
// replaced by NUL; libplist would stop the process when handing out such a key.
QByteArray binaryWithNul(bool inKey)
{
    const QString accented = QStringLiteral("aé");
    // With inKey the map is "aé" to "v", otherwise "k" to "aé".
    const QVariantMap map{{inKey ? accented : QStringLiteral("k"), inKey ? QStringLiteral("v") : accented}};
    QByteArray binary = toBinary(writeXmlPropertyList(map));
    // In big-endian UTF-16 the accented letter is the byte pair 00 E9. Overwriting the second byte
    // leaves 00 00, a NUL character, with the string's length unchanged. If the pair were not
    // found, the list would stay valid and the malformed case would fail.
    const qsizetype at = binary.indexOf(QByteArray("\x00\xe9", 2));
    if (at >= 0)
        binary[at + 1] = '\0';
    return binary;
}

// Cutting 12 bytes off the binary list damages its 32-byte trailer. The raw NUL case gives a
// length of 6 to keep the bytes after the NUL. In the cycle, object 0 holds object 1 and object 1
// holds object 0, so nesting never ends and the depth limit stops it. Depth 10001 is one level
// past that limit. The last case is valid XML followed by 64 MiB of spaces, so it exceeds the size
// limit by the length of the sample, and only its size is at fault.
INSTANTIATE_TEST_SUITE_P(
    Cases, PropertyListMalformed,
    ::testing::Values(
        MalformedCase{"Empty", QByteArray(), "the file is empty"},
        MalformedCase{"RandomBytes", randomBytes(), kNotAPropertyList},
        MalformedCase{"TruncatedXml", kSampleXml.left(kSampleXml.size() / 2), kNotAPropertyList},
        MalformedCase{"TruncatedBinary", toBinary(kSampleXml).left(toBinary(kSampleXml).size() - 12), kNotAPropertyList},
        MalformedCase{"BinaryHeaderOnly", QByteArray("bplist00"), kNotAPropertyList},
        MalformedCase{"BinaryKeyWithNul", binaryWithNul(true), "a string of the binary property list holds a NUL character"},
        MalformedCase{"BinaryStringWithNul", binaryWithNul(false), "a string of the binary property list holds a NUL character"},
        MalformedCase{"XmlStringWithRawNul", QByteArray(kSampleXml).replace("value", QByteArray("va\0lue", 6)), kXmlNul},
        MalformedCase{"XmlStringWithNulReference", QByteArray(kSampleXml).replace("value", "va&#0;lue"), kXmlNul},
        MalformedCase{"XmlKeyWithHexNulReference", QByteArray(kSampleXml).replace("<key>key", "<key>k&#x000;ey"), kXmlNul},
        MalformedCase{"PlainText", QByteArray("not a property list"), kNotAPropertyList},
        MalformedCase{"UnbalancedTags", QByteArray("<plist><dict><key>a</key><string>b</dict></plist>"), kNotAPropertyList},
        MalformedCase{"TooDeep", nestedArrays(5000), "values nest too deeply or are of an unknown kind"},
        MalformedCase{"ArraysBeyondTheNestingLimit", nestedArrays(200000), kTooDeep},
        MalformedCase{"DictionariesBeyondTheNestingLimit", nestedDictionaries(10001), kTooDeep},
        MalformedCase{"BinaryBeyondTheNestingLimit", toBinary(nestedArrays(10001)), kTooDeep},
        MalformedCase{"BinaryCycle", binaryList({"\xA1\x01", QByteArray("\xA1\x00", 2)}), kTooDeep},
        MalformedCase{"BinarySharedReferences", binarySharedReferences(),
                      "the binary property list refers to shared values so often that it would expand to more "
                      "than 8388608 values"},
        MalformedCase{"LargerThan64MiB", kSampleXml + QByteArray(64 << 20, ' '), "the file is larger than 64 MiB"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.label); });

TEST(PropertyList, MissingFileIsInvalidAndSilent)
{
    test_support::LogCapture log;
    EXPECT_FALSE(readPropertyList(QStringLiteral("/nonexistent/Tools.plist")).isValid());
    EXPECT_TRUE(log.messages().isEmpty());
}

TEST(PropertyList, FileThatCannotBeReadSaysWhyAndMayBeLoggedInOneLine)
{
    QTemporaryDir folder;
    const QString truncated = folder.filePath(QStringLiteral("Tools.plist"));
    ASSERT_TRUE(test_support::writeFile(truncated, kSampleXml.left(kSampleXml.size() / 2)));

    test_support::LogCapture log;
    QString fault;
    EXPECT_FALSE(readPropertyList(truncated, &fault).isValid());
    EXPECT_EQ(fault, QLatin1String(kNotAPropertyList));
    EXPECT_TRUE(log.messages().isEmpty());  // the caller decides what to say
    // The second argument is the consequence for the user; it is joined after the path and the
    // fault, and a full stop is added.
    EXPECT_FALSE(platform::readPropertyListLoggingFaults(truncated, QStringLiteral("no tool is listed")).isValid());
    EXPECT_EQ(log.messages(), QStringList{QStringLiteral("%1: %2; no tool is listed.")
                                              .arg(truncated, QLatin1String(kNotAPropertyList))});
    // The same fault again is not logged again.
    EXPECT_FALSE(platform::readPropertyListLoggingFaults(truncated, QStringLiteral("no tool is listed")).isValid());
    EXPECT_EQ(log.messages().size(), 1);

    // A new capture, so the count for the folder starts from zero.
    test_support::LogCapture unopenable;
    // A folder exists but cannot be opened for reading as a file, so unlike a repeated fault on
    // the same path this one is logged.
    EXPECT_FALSE(platform::readPropertyListLoggingFaults(folder.path(), QStringLiteral("it is empty")).isValid());
    ASSERT_EQ(unopenable.messages().size(), 1);
    EXPECT_TRUE(unopenable.messages().constFirst().startsWith(
        QStringLiteral("%1: cannot be opened").arg(folder.path())));
}

TEST(PropertyList, ModerateNestingIsRead)
{
    EXPECT_EQ(readPropertyListData(nestedArrays(100)).typeId(), QMetaType::QVariantList);
    // Tags inside comments and character data are text, however many.
    const QByteArray tags = QByteArray("<array>").repeated(20000);
    // The 20000 tags are twice the nesting limit and stand once in a comment and once in character
    // data, so counting them in either place would refuse the list. The value read is the
    // character data, tags and all.
    const QByteArray commented = "<plist><!-- " + tags + " --><string><![CDATA[" + tags + "]]></string></plist>";
    EXPECT_EQ(readPropertyListData(commented), QVariant(QString::fromLatin1(tags)));
    // At the limit libplist builds and frees the tree; the conversion then refuses it.
    QString fault;
    EXPECT_FALSE(readPropertyListData(nestedArrays(10000), &fault).isValid());
    EXPECT_EQ(fault, QLatin1String("values nest too deeply or are of an unknown kind"));
    // Shared values a few times over are read as copies.
    const QVariantList pair{true, true};
    // Object 0 holds object 1 twice, and object 1 holds object 2, the value true, twice. That
    // expands to two separate pairs, four values in all.
    EXPECT_EQ(readPropertyListData(binaryList({"\xA2\x01\x01", "\xA2\x02\x02", "\x09"})),
              QVariant(QVariantList{pair, pair}));
}

TEST(PropertyList, ALargerFileIsRefusedWithoutBeingReadWhole)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("Large.plist")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The cast comes before the shift because 1 shifted by 40 does not fit an int.
    ASSERT_TRUE(file.resize(qint64(1) << 40));  // a sparse terabyte
    file.close();
    QString fault;
    // Holding a terabyte in memory would fail, so this refusal depends on the limit being applied
    // before the contents are loaded.
    EXPECT_FALSE(readPropertyList(file.fileName(), &fault).isValid());
    EXPECT_EQ(fault, QLatin1String("the file is larger than 64 MiB"));
}

// A small file takes a buffer of about its own size, not one of the limit's (which cost every
// start a 64 MiB allocation per file read); a larger one is cut one byte past the limit.
TEST(PropertyList, ABoundedReadTakesWhatTheFileHoldsUpToOnePastTheLimit)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("Small.plist")));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.write(kSampleXml);
    // Pairs of limit and expected size. The first limit exceeds the sample, which is read whole;
    // limit 10 gives 11 bytes and limit 0 gives 1. That extra byte lets a caller tell a file over
    // the limit from one that just meets it.
    const std::pair<qsizetype, qsizetype> limitsAndSizes[] = {
        {platform::kPropertyListMaximumSize, kSampleXml.size()}, {10, 11}, {0, 1}};
    for (const auto& [limit, expected] : limitsAndSizes) {
        // Writing and each read leave the position further on, so every pass has to go back to the
        // start.
        file.seek(0);
        const QByteArray read = platform::readAtMost(file, limit);
        EXPECT_EQ(read, kSampleXml.left(expected)) << limit;
        EXPECT_LT(read.capacity(), qsizetype(1) << 20) << limit;
    }
}

}  // namespace
