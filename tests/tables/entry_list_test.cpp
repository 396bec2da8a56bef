// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tables_test_support.h"

#include "support/test_support.h"
#include "tables/sequential_indices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using tables_test::DaltonList;

namespace {

// Covers how entries are numbered, how an entry takes and returns values by key, and how the list
// controllers keep names, order numbers and selection in step. The numbering functions take a
// const list but write into the entries it points to, so hints() can read the result back from the
// same list. The controller tests mostly run on DaltonList, whose model tester stops the program
// as soon as a change breaks the item model's rules. Where it is checked, a refused value or
// insertion must also leave the earlier state in place.
QXEntryList entries(int count)
{
    QXEntryList result;
    for (int i = 0; i < count; ++i)
        result.append(std::make_shared<QXEquilibriumToolEntry>());
    return result;
}

QList<qint64> hints(const QXEntryList& list)
{
    QList<qint64> result;
    for (const auto& entry : list)
        result.append(entry->orderHint());
    return result;
}

// ---- Numbering

struct GapCase {
    const char* name;
    quint64 location;
    quint64 length;
    QList<qint64> expected;
};

class NumberingWithGap : public ::testing::TestWithParam<GapCase> {};

TEST_P(NumberingWithGap, LeavesOutTheRange)
{
    const QXEntryList list = entries(4);
    assignSequentialIndicesMinusRange(list, GetParam().location, GetParam().length);
    EXPECT_EQ(hints(list), GetParam().expected);
}

// The range is a block of numbers to skip, not of entries. With location 1 and length 2 the
// numbers 1 and 2 are left free, so four entries get 0, 3, 4 and 5. A range from 9 is not reached
// by four entries, and a length of 0 skips nothing even though location 2 lies among the numbers
// given out.
INSTANTIATE_TEST_SUITE_P(
    Ranges, NumberingWithGap,
    ::testing::Values(GapCase{"GapInside", 1, 2, {0, 3, 4, 5}},
                      GapCase{"GapAtStart", 0, 1, {1, 2, 3, 4}},
                      GapCase{"GapAtEnd", 4, 3, {0, 1, 2, 3}},
                      GapCase{"GapPastEnd", 9, 1, {0, 1, 2, 3}},
                      GapCase{"NoGap", 2, 0, {0, 1, 2, 3}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Numbering, SequentialIndicesCountTheEntries)
{
    const QXEntryList list = entries(3);
    EXPECT_EQ(assignSequentialIndices(list), 3u);
    EXPECT_EQ(hints(list), (QList<qint64>{0, 1, 2}));
    // An empty list is valid input and counts as 0.
    EXPECT_EQ(assignSequentialIndices({}), 0u);
}

// ---- Entries

TEST(Entries, NewEntriesHoldTheirDefaults)
{
    const QXDaltonsLawToolEntry gas;
    EXPECT_EQ(gas.gasName(), "Untitled");
    EXPECT_EQ(gas.pressureValue(), 0.0);
    EXPECT_EQ(gas.scaleValue(), 0u);
    // -1 means that no list has numbered the entry yet; numbers given by a list start at 0.
    EXPECT_EQ(gas.orderHint(), -1);

    const QXMoleFractionsToolEntry solute;
    EXPECT_EQ(solute.soluteName(), "Untitled");
    EXPECT_EQ(solute.molarMass(), 0.0);
    EXPECT_EQ(solute.soluteScale(), 0u);

    const QXMoleFractionsToolResult result;
    EXPECT_EQ(result.fractionalPart(), 0.0);
    EXPECT_EQ(result.orderHint(), -1);
    // The order hint is not a record key, so an entry's number is not part of its record.
    EXPECT_EQ(QXEquilibriumToolEntry::objectClass().recordKeyNames(),
              (QStringList{"substanceName", "concentrationValue", "coefficientValue"}));
}

TEST(Entries, NumbersKeepTheirKind)
{
    QXDaltonsLawToolEntry gas;
    EXPECT_TRUE(gas.setValueForKey(2.7, QXDaltonsLawToolScaleValueKey));
    EXPECT_EQ(gas.scaleValue(), 2u) << "an index counts by its whole part";
    EXPECT_EQ(gas.valueForKey(QXDaltonsLawToolScaleValueKey).typeId(), QMetaType::ULongLong);
    // The index is unsigned, so a negative number or NaN has no whole part it could hold. Both are
    // refused, and the 2 stored before must survive.
    EXPECT_FALSE(gas.setValueForKey(-1.0, QXDaltonsLawToolScaleValueKey));
    EXPECT_FALSE(gas.setValueForKey(std::nan(""), QXDaltonsLawToolScaleValueKey));
    EXPECT_EQ(gas.scaleValue(), 2u);

    // A coefficient counts as typed (½ O2 is 0.5); a stored whole number reads as that number.
    QXEquilibriumToolEntry entry;
    EXPECT_EQ(entry.coefficientValue(), 1.0) << "a new row's coefficient is 1";
    EXPECT_TRUE(entry.setValueForKey(0.5, QXEquilibriumToolCoefficientValueKey));
    EXPECT_EQ(entry.coefficientValue(), 0.5);
    EXPECT_TRUE(entry.setValueForKey(qint64(2), QXEquilibriumToolCoefficientValueKey));
    EXPECT_EQ(entry.coefficientValue(), 2.0);
    EXPECT_EQ(entry.valueForKey(QXEquilibriumToolCoefficientValueKey).typeId(), QMetaType::Double);

    // Text is not parsed, even when it spells a number.
    EXPECT_FALSE(entry.setValueForKey(QStringLiteral("3"), QXEquilibriumToolConcentrationValueKey));
    EXPECT_FALSE(entry.setValueForKey(1.0, QStringLiteral("noSuchKey")));

    // An invalid variant clears the name instead of being refused. Reading by key then gives an
    // invalid variant, while the typed getter gives an empty string.
    EXPECT_TRUE(entry.setValueForKey(QVariant(), QXEquilibriumToolSubstanceNameKey));
    EXPECT_FALSE(entry.valueForKey(QXEquilibriumToolSubstanceNameKey).isValid());
    EXPECT_EQ(entry.substanceName(), QString()) << "an empty name shows no text";
}

// ---- The sorting list controller

TEST(SortingArrayController, AddingNumbersInTheOrderAdded)
{
    DaltonList gases;
    for (int i = 0; i < 3; ++i)
        gases.list.add();
    EXPECT_EQ(gases.names(), (QStringList{"Untitled", "Untitled", "Untitled"}));
    EXPECT_EQ(gases.orderHints(), (QList<qint64>{0, 1, 2}));
    EXPECT_EQ(gases.list.selectionIndexes(), QList<int>{2}) << "the new row is selected";
}

TEST(SortingArrayController, EndOfEditMovesTheRowToItsPlaceByName)
{
    DaltonList gases({"Argon", "Neon", "Xenon"});
    gases.list.setSortDescriptors({{QXDaltonsLawToolGasNameKey, true}});
    gases.list.add();
    EXPECT_EQ(gases.names().last(), "Untitled") << "a new row is placed last, unsorted";
    // Column 0 is the gas name, the key the list is sorted by, so this edit is what triggers the
    // re-sort. Helium was added last with number 3 and keeps it when it moves up to row 1, hence
    // 0, 3, 1, 2 below.
    ASSERT_TRUE(gases.list.setData(gases.list.index(3, 0), QStringLiteral("Helium"), Qt::EditRole));
    EXPECT_EQ(gases.names(), (QStringList{"Argon", "Helium", "Neon", "Xenon"}));
    // The numbers record the order shown during the edit, before the re-sort.
    EXPECT_EQ(gases.orderHints(), (QList<qint64>{0, 3, 1, 2}));
    EXPECT_EQ(gases.list.selectionIndexes(), QList<int>{1}) << "the selection follows the row";
}

TEST(SortingArrayController, DeletingManyKeepsTheNumbersInOrder)
{
    DaltonList gases({"A", "B", "C", "D"});
    EXPECT_FALSE(gases.list.canRemove());
    gases.list.setSelectionIndexes({1, 3});
    gases.list.remove();
    EXPECT_EQ(gases.names(), (QStringList{"A", "C"}));
    EXPECT_EQ(gases.orderHints(), (QList<qint64>{0, 2})) << "several at once: no renumbering";
    // Removing a single entry does renumber: C, which held 2 after the double removal, becomes 0.
    gases.list.removeObject(gases.list.arrangedObjects().first());
    EXPECT_EQ(gases.orderHints(), QList<qint64>{0});
}

TEST(SortingArrayController, RefusesNegativeAndNonFiniteEntries)
{
    DaltonList gases({"A"});
    // A plain QModelIndex does not follow its row when rows move. It can be reused for all the
    // edits here because the list has one row, which no re-sort can move.
    const QModelIndex pressure = gases.list.index(0, 1);
    for (const QVariant& bad : {QVariant(-1.0), QVariant(std::numeric_limits<double>::infinity()),
                                QVariant(std::nan("")), QVariant(QStringLiteral("12"))}) {
        EXPECT_FALSE(gases.list.setData(pressure, bad, Qt::EditRole)) << bad.toString().toStdString();
    }
    EXPECT_TRUE(gases.list.setData(pressure, 101.325, Qt::EditRole));
    EXPECT_EQ(pressure.data().toDouble(), 101.325);
    EXPECT_FALSE(gases.list.setData(gases.list.index(0, 2), -2, Qt::EditRole));
}

TEST(SortingArrayController, InsertionRefusesIndexesOutOfPlace)
{
    DaltonList gases({"A", "B"});
    // The indexes are the places the entries will have after the insertion. Two entries going into
    // two rows can therefore stand at 0 to 3, with one distinct index for each entry.
    const QXEntryList two = entries(2);
    EXPECT_FALSE(gases.list.insertObjectsAtArrangedObjectIndexes(two, {0}));
    EXPECT_FALSE(gases.list.insertObjectsAtArrangedObjectIndexes(two, {1, 1}));
    // Index 3 would leave a hole, since only rows 0 and 1 exist when the first entry goes in. {2,
    // 3} below is accepted because each entry lands directly after the last row.
    EXPECT_FALSE(gases.list.insertObjectsAtArrangedObjectIndexes(two, {3, 5}));
    EXPECT_FALSE(gases.list.insertObjectsAtArrangedObjectIndexes(two, {-1, 0}));
    EXPECT_EQ(gases.names(), (QStringList{"A", "B"}));
    EXPECT_TRUE(gases.list.insertObjectsAtArrangedObjectIndexes(two, {2, 3}));
    EXPECT_EQ(gases.orderHints(), (QList<qint64>{0, 1, 2, 3}));
}

TEST(ArrayController, ContentIsShownSortedAndNeverRenumbered)
{
    QXArrayController results(QXMoleFractionsToolResult::objectClass());
    // The controller is declared before the tester, so the tester is destroyed first and does not
    // outlive the model it watches.
    QAbstractItemModelTester tester(&results, QAbstractItemModelTester::FailureReportingMode::Fatal);
    results.setColumns({{QXMoleFractionsToolSoluteNameKey, QStringLiteral("Solute")}});
    results.setSortDescriptors({{QXMoleFractionsToolSoluteNameKey, true}});
    QXEntryList content;
    for (const char* name : {"water", "Ethanol", "acetone"}) {
        auto result = std::make_shared<QXMoleFractionsToolResult>();
        result->setSoluteName(QString::fromLatin1(name));
        content.append(result);
    }
    results.setContent(content);
    EXPECT_EQ(results.index(0, 0).data().toString(), "Ethanol") << "case-sensitive: capitals first";
    EXPECT_EQ(results.index(2, 0).data().toString(), "water");
    // The plain controller sorts what it shows but does not write to the entries, so the hint is
    // still the default.
    EXPECT_EQ(results.arrangedObjects().first()->orderHint(), -1);
}

}  // namespace
