// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tables_test_support.h"

#include "platform/property_list.h"
#include "support/test_support.h"

#include <QMimeData>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using tables_test::DaltonList;

namespace {

// Covers rows travelling through the pasteboard: entries are written as records in an XML property
// list, and a drop reads the records back and inserts new entries. The tests enter either through
// QXEntryRowTransfer with the fixture's target, or through the model's own mimeData,
// canDropMimeData and dropMimeData. A drop only inserts, so a move within a list is complete once
// the caller has also removed the dragged entries, as dragWithin does. Unreadable or invalid rows
// must be refused before the list, its numbers or its sort order change.
QXEntryRowTransfer daltonTransfer()
{
    return QXEntryRowTransfer(QXDaltonsLawToolEntryPboardType, QXDaltonsLawToolEntry::objectClass());
}

QModelIndexList indexesOf(const QXSortingArrayController& list, const QList<int>& rows)
{
    QModelIndexList indexes;
    for (int row : rows)
        indexes.append(list.index(row, 0));
    return indexes;
}

// Drags rows of one list and drops them at row of the same list, as a table moves them: the
// model writes the rows and inserts them at the line, then the dragged entries leave.
void dragWithin(DaltonList& gases, const QList<int>& rows, int row)
{
    QXEntryList dragged;
    for (int each : rows)
        dragged.append(gases.list.arrangedObjects().at(each));
    // The caller owns what mimeData() returns, so it is freed here.
    const std::unique_ptr<QMimeData> pasteboard(gases.list.mimeData(indexesOf(gases.list, rows)));
    ASSERT_TRUE(pasteboard);
    // The invalid parent index says that the drop falls between rows. A failed ASSERT leaves only
    // this helper, so the calling test goes on and its own checks then report the unmoved list.
    ASSERT_TRUE(gases.list.canDropMimeData(pasteboard.get(), Qt::MoveAction, row, 0, QModelIndex()));
    ASSERT_TRUE(gases.list.dropMimeData(pasteboard.get(), Qt::MoveAction, row, 0, QModelIndex()));
    gases.list.removeObjects(dragged);
}

// ---- Moves within a table

struct MoveCase {
    const char* name;
    QList<int> dragged;
    int row;
    QStringList expected;
};

class MoveWithinTable : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveWithinTable, MovedRowsStandTogetherAtTheLine)
{
    DaltonList gases({"A", "B", "C", "D"});
    dragWithin(gases, GetParam().dragged, GetParam().row);
    EXPECT_EQ(gases.names(), GetParam().expected);
    // Removing the dragged rows leaves gaps in the numbers but never disorders them.
    const QList<qint64> hints = gases.orderHints();
    EXPECT_TRUE(std::is_sorted(hints.cbegin(), hints.cend())) << ::testing::PrintToString(hints);
    EXPECT_EQ(gases.list.sortDescriptors(), orderHintSortDescriptors());
}

INSTANTIATE_TEST_SUITE_P(
    Examples, MoveWithinTable,
    ::testing::Values(MoveCase{"FirstBetweenThirdAndFourth", {0}, 3, {"B", "C", "A", "D"}},
                      MoveCase{"SecondAndFourthToTop", {1, 3}, 0, {"B", "D", "A", "C"}},
                      MoveCase{"FirstToEnd", {0}, 4, {"B", "C", "D", "A"}},
                      MoveCase{"BackWhereTheyCameFrom", {1, 2}, 1, {"A", "B", "C", "D"}},
                      MoveCase{"JustBelowThemselves", {1, 2}, 3, {"A", "B", "C", "D"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(MoveWithinTable, FirstDropSwitchesANameSortedListToTheUsersOrderForGood)
{
    DaltonList gases({"Neon", "Argon", "Xenon", "Helium"});
    // This sets the order on the list itself and not through the target, as if it had been sorted
    // by name from the start.
    gases.list.setSortDescriptors({{QXDaltonsLawToolGasNameKey, true}});
    ASSERT_EQ(gases.names(), (QStringList{"Argon", "Helium", "Neon", "Xenon"}));
    dragWithin(gases, {3}, 0);
    // The entries were numbered Neon 0, Argon 1, Xenon 2, Helium 3 when added. Argon, Helium and
    // Neon stay as they were shown, so the drop has to renumber by the displayed order before it
    // sorts by order hint; with the old numbers Neon would jump ahead of Argon.
    EXPECT_EQ(gases.names(), (QStringList{"Xenon", "Argon", "Helium", "Neon"}));

    gases.list.add();
    EXPECT_EQ(gases.names().last(), "Untitled") << "new rows still come last";
    // By name, Boron would move up to stand after Argon.
    ASSERT_TRUE(gases.list.setData(gases.list.index(4, 0), QStringLiteral("Boron"), Qt::EditRole));
    EXPECT_EQ(gases.names().last(), "Boron") << "an edit no longer sorts by name";
}

// ---- The pasteboard

TEST(Pasteboard, RowsTravelAsAPropertyListOfRecordsWithExactlyTheRecordKeys)
{
    DaltonList gases({"Oxygen", "Nitrogen"});
    // The cast holds because DaltonList creates each of its entries as a QXDaltonsLawToolEntry.
    static_cast<QXDaltonsLawToolEntry&>(*gases.list.arrangedObjects().at(0)).setPressureValue(21.5);
    static_cast<QXDaltonsLawToolEntry&>(*gases.list.arrangedObjects().at(1)).setScaleValue(3);
    QXEntryRowTransfer transfer = daltonTransfer();
    QMimeData pasteboard;
    // Writing has to clear the pasteboard first. If this text stayed, another program could paste
    // it in place of the rows.
    pasteboard.setText(QStringLiteral("left over"));
    ASSERT_TRUE(transfer.writeRowsWithIndexes(gases.list, {0, 1}, pasteboard));

    // The type is spelled out here, not taken from the constant, so changing the constant's text
    // fails the test. Rows could otherwise no longer be exchanged with programs that use the old
    // name.
    EXPECT_EQ(pasteboard.formats(), QStringList{"Dalton's Law Pasteboard Type"});
    const QByteArray xml = pasteboard.data(QXDaltonsLawToolEntryPboardType);
    EXPECT_TRUE(xml.startsWith("<?xml")) << xml.constData();
    const QVariantList rows = platform::readPropertyListData(xml).toList();
    ASSERT_EQ(rows.size(), 2);
    const QVariantMap first = rows.at(0).toMap();
    // A QVariantMap returns its keys sorted, so this checks which keys are present and not the
    // order in which they were written.
    EXPECT_EQ(first.keys(), (QStringList{"gasName", "pressureValue", "scaleValue"}));
    EXPECT_EQ(first.value("gasName").toString(), "Oxygen");
    EXPECT_EQ(first.value("pressureValue").typeId(), QMetaType::Double);
    EXPECT_EQ(first.value("pressureValue").toDouble(), 21.5);
    // The scale must be written as an integer, because a real number is refused when the rows are
    // read back.
    EXPECT_EQ(first.value("scaleValue").typeId(), QMetaType::LongLong);
    EXPECT_EQ(rows.at(1).toMap().value("scaleValue").toLongLong(), 3);

    QMimeData untouched;
    // The list has rows 0 and 1 only. The refusal must come before anything is written or cleared,
    // which the empty format list confirms.
    EXPECT_FALSE(transfer.writeRowsWithIndexes(gases.list, {2}, untouched)) << "no such row";
    EXPECT_TRUE(untouched.formats().isEmpty());
}

TEST(Pasteboard, DropsBetweenRowsMoveAndDropsOntoARowAreRefused)
{
    EXPECT_EQ(QXEntryRowTransfer::validateDrop(QXTableViewDropOperation::Above), QXDragOperation::Move);
    EXPECT_EQ(QXEntryRowTransfer::validateDrop(QXTableViewDropOperation::On), QXDragOperation::None);
    // The numeric values are pinned as well, so reordering the enumerators does not go unnoticed.
    EXPECT_EQ(int(QXDragOperation::Move), 16);
    EXPECT_EQ(int(QXTableViewDropOperation::Above), 1);
}

TEST(Pasteboard, ForeignPasteboardsAreRefusedOrPassedOver)
{
    DaltonList gases({"A"});
    QXEntryRowTransfer transfer = daltonTransfer();
    QMimeData empty;
    // A pasteboard with no types at all is refused, while one that holds only a foreign type is
    // accepted and ignored.
    EXPECT_FALSE(transfer.acceptDrop(gases.target, empty, 0));
    QMimeData text;
    text.setText(QStringLiteral("Argon\t1\tatm"));
    EXPECT_TRUE(transfer.acceptDrop(gases.target, text, 0)) << "accepted, changes nothing";
    EXPECT_EQ(gases.names(), QStringList{"A"});
    // The target's callback stores the descriptors it is given, so an empty list shows that the
    // drop never asked for a new sort order.
    EXPECT_TRUE(gases.sortDescriptors.isEmpty());
}

// Records that are refused whole, with the list left as it was.
struct MalformedCase {
    const char* name;
    QByteArray data;
    int row = 1;
};

QByteArray plist(const QVariant& root)
{
    return platform::writeXmlPropertyList(root);
}

QVariantMap goodRecord()
{
    // The scale is given as qint64 so that the property list holds an integer; 0 also passes the
    // record check that MalformedRows sets.
    return {{"gasName", QStringLiteral("Argon")}, {"pressureValue", 1.5}, {"scaleValue", qint64(0)}};
}

// Changes one key of a good record, so that each case has a single fault. An invalid variant,
// written {} in the cases, removes the key instead.
QVariantMap with(const char* key, const QVariant& value)
{
    QVariantMap record = goodRecord();
    if (value.isValid())
        record.insert(QString::fromLatin1(key), value);
    else
        record.remove(QString::fromLatin1(key));
    return record;
}

// A row whose name holds a NUL, raw or as a character reference: no XML document may hold one.
QByteArray withNulInName(const QByteArray& nul)
{
    // The name is written as ordinary text and the NUL is put into the finished bytes, so the case
    // does not depend on what the writer does with one. If the writer's form of the string element
    // changed, the replacement would find nothing, the rows would stay valid and the case would
    // fail.
    QByteArray data = plist(QVariantList{with("gasName", QStringLiteral("Argon"))});
    return data.replace("<string>Argon</string>", "<string>Ar" + nul + "gon</string>");
}

class MalformedRows : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedRows, AreRefusedWholeAndChangeNothing)
{
    DaltonList gases({"A", "B"});
    QXEntryRowTransfer transfer = daltonTransfer();
    // Scale indexes past the category's list are no scale at all.
    transfer.setRecordCheck([](const QVariantMap& record) { return record.value("scaleValue").toLongLong() < 9; });
    QMimeData pasteboard;
    pasteboard.setData(QXDaltonsLawToolEntryPboardType, GetParam().data);
    EXPECT_FALSE(transfer.acceptDrop(gases.target, pasteboard, GetParam().row));
    EXPECT_EQ(gases.names(), (QStringList{"A", "B"}));
    EXPECT_EQ(gases.orderHints(), (QList<qint64>{0, 1}));
    // A valid drop switches the sort order through the target, so each check has to be finished
    // before that switch is made.
    EXPECT_TRUE(gases.sortDescriptors.isEmpty()) << "the sort order is untouched";
}

INSTANTIATE_TEST_SUITE_P(
    Forms, MalformedRows,
    ::testing::Values(
        MalformedCase{"NotAPropertyList", "Argon\t1.5\tatm"},
        MalformedCase{"Truncated", plist(QVariantList{goodRecord()}).left(80)},
        MalformedCase{"RootIsADictionary", plist(goodRecord())},
        MalformedCase{"RowIsAString", plist(QVariantList{goodRecord(), QStringLiteral("Neon")})},
        MalformedCase{"MissingName", plist(QVariantList{goodRecord(), with("gasName", {})})},
        MalformedCase{"MissingScale", plist(QVariantList{with("scaleValue", {})})},
        MalformedCase{"NameIsANumber", plist(QVariantList{with("gasName", 4.0)})},
        MalformedCase{"PressureIsText", plist(QVariantList{with("pressureValue", QStringLiteral("1.5"))})},
        MalformedCase{"NegativePressure", plist(QVariantList{with("pressureValue", -1.0)})},
        MalformedCase{"ScaleIsAFraction", plist(QVariantList{with("scaleValue", 1.5)})},
        MalformedCase{"NegativeScale", plist(QVariantList{with("scaleValue", qint64(-1))})},
        MalformedCase{"ScalePastTheList", plist(QVariantList{with("scaleValue", qint64(1) << 40)})},
        MalformedCase{"NameHoldsARawNul", withNulInName(QByteArray(1, '\0'))},
        MalformedCase{"NameHoldsANulReference", withNulInName("&#0;")},
        MalformedCase{"NameHoldsAHexNulReference", withNulInName("&#x00;")},
        MalformedCase{"RowPastTheEnd", plist(QVariantList{goodRecord()}), 3},
        MalformedCase{"NegativeRow", plist(QVariantList{goodRecord()}), -1},
        MalformedCase{"NestedTooDeeply", "<plist>" + QByteArray("<array>").repeated(200000) + "</plist>"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Pasteboard, RowsThatAreNoPropertyListAreNamedInOneLogLine)
{
    DaltonList gases({"A"});
    QXEntryRowTransfer transfer = daltonTransfer();
    QMimeData pasteboard;
    // The 20000 dictionaries are never closed, but the limit of 10000 levels is passed before the
    // end of the data is reached, so the message names the depth and not the missing end tags.
    pasteboard.setData(QXDaltonsLawToolEntryPboardType, "<plist>" + QByteArray("<dict>").repeated(20000));
    test_support::LogCapture log;
    EXPECT_FALSE(transfer.acceptDrop(gases.target, pasteboard, 0));
    // Comparing the whole list also proves that nothing else was logged during the drop.
    EXPECT_EQ(log.messages(), QStringList{QStringLiteral("The rows of type %1 on the pasteboard cannot be read: values "
                                                         "nest deeper than 10000 levels; nothing is inserted.")
                                              .arg(QXDaltonsLawToolEntryPboardType)});
}

TEST(Pasteboard, WellFormedRowsArePastedAsNewEntries)
{
    DaltonList gases({"A", "B"});
    QXEntryRowTransfer transfer = daltonTransfer();
    QMimeData pasteboard;
    // Keys that the record does not need are passed over and do not refuse the row. The 77 must
    // not reach the entry, or the pasted row would sort after B.
    QVariantMap extra = goodRecord();
    extra.insert("orderHint", qint64(77));
    extra.insert("comment", QStringLiteral("ignored"));
    pasteboard.setData(QXDaltonsLawToolEntryPboardType,
                       plist(QVariantList{extra, with("pressureValue", qint64(2))}));
    ASSERT_TRUE(transfer.acceptDrop(gases.target, pasteboard, 1));
    EXPECT_EQ(gases.names(), (QStringList{"A", "Argon", "Argon", "B"}));
    EXPECT_EQ(gases.orderHints(), (QList<qint64>{0, 1, 2, 3})) << "the list numbers rows itself";
    // Row 2 is the second pasted record, whose pressure was written as the integer 2. An integer
    // is accepted for a real value, but a real is not accepted for the scale.
    EXPECT_EQ(gases.list.index(2, 1).data().toDouble(), 2.0) << "a whole number is a real of the row";
    EXPECT_EQ(gases.list.selectionIndexes(), (QList<int>{1, 2}));
}

// A block of rows arrives and leaves in one notification each, whatever its length: views
// that redo their layout per notification then take linear time for a large paste or move.
TEST(Pasteboard, ABlockOfRowsIsInsertedAndRemovedInOneNotificationEach)
{
    DaltonList gases({"A", "B", "C", "D", "E"});
    QXEntryRowTransfer transfer = daltonTransfer();
    // The spies are attached after the fixture has filled the list, so its five insertions are not
    // counted.
    QSignalSpy inserted(&gases.list, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&gases.list, &QAbstractItemModel::rowsRemoved);

    QMimeData pasteboard;
    pasteboard.setData(QXDaltonsLawToolEntryPboardType,
                       plist(QVariantList{goodRecord(), goodRecord(), goodRecord(), goodRecord()}));
    ASSERT_TRUE(transfer.acceptDrop(gases.target, pasteboard, 2));
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 2);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 5);
    EXPECT_EQ(gases.names(), (QStringList{"A", "B", "Argon", "Argon", "Argon", "Argon", "C", "D", "E"}));
    EXPECT_EQ(gases.list.selectionIndexes(), (QList<int>{2, 3, 4, 5}));

    // Rows 0, 2 to 5 and 8 moved to the end: three runs leave, one block arrives.
    inserted.clear();
    dragWithin(gases, {0, 2, 3, 4, 5, 8}, 9);
    EXPECT_EQ(inserted.size(), 1);
    EXPECT_EQ(removed.size(), 3);
    EXPECT_EQ(gases.names(), (QStringList{"B", "C", "D", "A", "Argon", "Argon", "Argon", "Argon", "E"}));
    // The drop makes 15 rows numbered 0 to 14, with the copies at 9 to 14. Removing 0, 2 to 5 and
    // 8 leaves B, C and D with 1, 6 and 7, followed by the copies.
    EXPECT_EQ(gases.orderHints(), (QList<qint64>{1, 6, 7, 9, 10, 11, 12, 13, 14}))
        << "a removal of several rows keeps the numbers";
}

// Copied numbers: the shortest text that reads back as the same double, and rows that travel
// through the pasteboard keep every digit.
TEST(CopiedNumbers, AreTheShortestTextThatReadsBackTheSameDouble)
{
    // The first two values need 17 significant digits, while 0.1 must not grow to 17 just to be
    // exact. The last two are the smallest positive and the largest finite double, where a rounded
    // text could read back as zero or overflow. Whole numbers carry no decimal point, and an
    // exponent has at least two digits.
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.30000000000000004, "0.30000000000000004"}, {123456789.12345679, "123456789.12345679"},
                 {0.1, "0.1"}, {101.325, "101.325"}, {100.0, "100"}, {-2.5, "-2.5"}, {0.0, "0"},
                 {6.02214076e23, "6.02214076e+23"}, {1.8e-5, "1.8e-05"}, {5e-324, "5e-324"},
                 {1.7976931348623157e308, "1.7976931348623157e+308"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        const QString text = textForCopiedNumber(row.value);
        EXPECT_EQ(text, QString::fromLatin1(row.text));
        bool ok = false;
        // The comparison is exact on purpose: a tolerance would hide a lost last digit.
        EXPECT_EQ(text.toDouble(&ok), row.value);
        EXPECT_TRUE(ok);
    }
}

TEST(CopiedNumbers, RowsKeepEveryDigitThroughThePasteboard)
{
    DaltonList gases({"A"});
    gases.list.arrangedObjects().at(0)->setValueForKey(0.30000000000000004, "pressureValue");
    QXEntryRowTransfer transfer = daltonTransfer();
    QMimeData pasteboard;
    ASSERT_TRUE(transfer.writeRowsWithIndexes(gases.list, {0}, pasteboard));
    ASSERT_TRUE(transfer.acceptDrop(gases.target, pasteboard, 1));
    // Row 1 is the pasted copy. Had the property list been written with 15 digits, this would read
    // 0.3, which is a different double.
    EXPECT_EQ(gases.list.arrangedObjects().at(1)->valueForKey("pressureValue").toDouble(), 0.30000000000000004);
}

// ---- Drag and drop through the model

// The list's model takes rows of its own type between rows or after the last, never onto a row,
// and a drop only inserts: the rows a drag from elsewhere (another program, another list) brought
// are copies, and the list they came from keeps its own.
TEST(ModelDrops, BetweenRowsOfItsOwnTypeOnlyAndAsCopies)
{
    DaltonList gases({"A", "B", "C"});
    EXPECT_EQ(gases.list.mimeTypes(), QStringList{QXDaltonsLawToolEntryPboardType});
    const std::unique_ptr<QMimeData> outgoing(gases.list.mimeData(indexesOf(gases.list, {0})));
    ASSERT_TRUE(outgoing);
    // Qt passes a drop onto an item as row -1 and column -1 with that item as the parent. The same
    // -1 and -1 with an invalid parent means the empty area of the view, which counts as after the
    // last row further down.
    EXPECT_FALSE(gases.list.canDropMimeData(outgoing.get(), Qt::MoveAction, -1, -1, gases.list.index(1, 0)))
        << "onto a row";
    EXPECT_FALSE(gases.list.canDropMimeData(outgoing.get(), Qt::MoveAction, 4, 0, QModelIndex())) << "past the end";
    QMimeData text;
    text.setText(QStringLiteral("Argon\t1\tatm"));
    EXPECT_FALSE(gases.list.canDropMimeData(&text, Qt::CopyAction, 0, 0, QModelIndex()));

    DaltonList other({"X"});
    ASSERT_TRUE(other.list.dropMimeData(outgoing.get(), Qt::CopyAction, -1, -1, QModelIndex())) << "after the last";
    EXPECT_EQ(other.names(), (QStringList{"X", "A"}));
    EXPECT_EQ(gases.names(), (QStringList{"A", "B", "C"}));
    // Even with MoveAction the source row stays. Taking it out is left to whoever runs the drag,
    // since the model cannot tell whether the rows came from itself.
    ASSERT_TRUE(gases.list.dropMimeData(outgoing.get(), Qt::MoveAction, 3, 0, QModelIndex()));
    EXPECT_EQ(gases.names(), (QStringList{"A", "B", "C", "A"})) << "the drop itself removes nothing";

    QXSortingArrayController bare(QXDaltonsLawToolEntry::objectClass());
    EXPECT_FALSE(bare.mimeData(indexesOf(bare, {})));
    // The pasteboard holds rows of the matching type, so the refusal comes from the list having no
    // row transfer set.
    EXPECT_FALSE(bare.canDropMimeData(outgoing.get(), Qt::CopyAction, 0, 0, QModelIndex())) << "a list without a transfer";
}

}  // namespace
