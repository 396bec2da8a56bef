// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table_driver.h"
#include "tool_driver.h"

#include "form_blocks/expression_text_field.h"
#include "numbers/scale_keys.h"
#include "platform/property_list.h"
#include "platform/widgets/alert.h"
#include "tables/tool_entries.h"
#include "tools/widgets/table_tools.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

using table_driver::addFilledRow;
using table_driver::addRow;
using table_driver::createTool;
using table_driver::dragRows;
using table_driver::lineAbove;
using table_driver::names;
using table_driver::ontoRow;

namespace {

// Drives real mouse drags and clipboard commands on the tool tables and compares the rows before
// and after. The tests build shown tools, type rows into them through table_driver, then read
// column 0 back as the order of the list. Rows start in name order, and a drop inside a table
// switches its list to an order set by hand, so a later drag in the same test counts its row
// numbers from the result of the one before. The initializer registers the form environment before
// main runs, and GoogleTest then owns and deletes it.
const auto* const shippedBundle = ::testing::AddGlobalTestEnvironment(new tool_driver::ShippedBundle);

// Leaving the table at the end lets the list sort, so callers number the rows by name and not by
// their place in gases: {"D", "B", "A", "C"} makes A row 0.
std::unique_ptr<QXDaltonsLawTool> daltonWithGases(const QStringList& gases)
{
    auto tool = createTool<QXDaltonsLawTool>("QXDaltonsLawTool", "DaltonsLawTool");
    for (const QString& gas : gases)
        addRow(*tool->pressuresTableView(), gas);
    table_driver::leaveTable(*tool->pressuresTableView());
    return tool;
}

TEST(DragWithinTable, MovesTheRowsToTheInsertionLine)
{
    // Typed out of order on purpose: had the gases been entered as A to D, the check below could
    // not tell sorting from plain appending.
    const auto tool = daltonWithGases({"D", "B", "A", "C"});
    VKTableView& gases = *tool->pressuresTableView();
    ASSERT_EQ(names(gases), (QStringList{"A", "B", "C", "D"})) << "sorted by name until the first drop";

    // The insertion line is counted with the dragged row still in place. A leaves row 0 for the
    // line above row 3, which is D, so it ends at index 2.
    ASSERT_TRUE(dragRows(gases, {0}, gases, lineAbove(gases, 3)));
    EXPECT_EQ(names(gases), (QStringList{"B", "C", "A", "D"}));
    // A drop has to replace the sort by name, or the next sort would undo the order made by hand.
    EXPECT_EQ(tool->entrySortDescriptors(), tool->orderHintSortDescriptors());

    // Rows 0 and 3 are B and D here. Rows that were apart land side by side and keep their
    // relative order.
    ASSERT_TRUE(dragRows(gases, {0, 3}, gases, lineAbove(gases, 0)));
    EXPECT_EQ(names(gases), (QStringList{"B", "D", "C", "A"}));
    // Row 4 does not exist in a list of four, so lineAbove answers with a point at the lower edge
    // of the last row.
    ASSERT_TRUE(dragRows(gases, {1}, gases, lineAbove(gases, 4)));
    EXPECT_EQ(names(gases), (QStringList{"B", "C", "A", "D"})) << "below the last row";
    EXPECT_EQ(tool->pressuresArrayController()->selectionIndexes(), QList<int>{3}) << "the moved rows are selected";
}

TEST(DragWithinTable, DropsOntoARowAreRefused)
{
    const auto tool = daltonWithGases({"A", "B", "C"});
    VKTableView& gases = *tool->pressuresTableView();
    EXPECT_FALSE(dragRows(gases, {0}, gases, ontoRow(gases, 1)));
    EXPECT_EQ(names(gases), (QStringList{"A", "B", "C"}));
    // A refused drop must leave the sort by name in force as well, not just the rows.
    EXPECT_EQ(tool->entrySortDescriptors(), (QXSortDescriptors{{QXDaltonsLawToolGasNameKey, true}}));
}

TEST(DragBetweenTables, CopiesReactantsToProductsAndMovesWithinProducts)
{
    const auto tool = createTool<QXEquilibriumTool>("QXEquilibriumTool", "EquilibriumTool");
    VKTableView& reactants = *tool->reactantsTableView();
    VKTableView& products = *tool->productsTableView();
    addFilledRow(reactants, QStringLiteral("H2"), {0.5, 3});
    addFilledRow(reactants, QStringLiteral("N2"), {0.25, 1});
    addFilledRow(reactants, QStringLiteral("O2"), {1.5, 2});
    addFilledRow(products, QStringLiteral("NH3"), {2, 2});
    addFilledRow(products, QStringLiteral("Ar"), {1, 1});

    ASSERT_TRUE(dragRows(reactants, {0, 2}, products, lineAbove(products, 1)));
    EXPECT_EQ(names(reactants), (QStringList{"H2", "N2", "O2"})) << "the reactants keep their rows";
    EXPECT_EQ(names(products), (QStringList{"Ar", "H2", "O2", "NH3"}));
    // Index 2 is the copied O2. Its 1.5 and 2 show that the whole row travelled, not just its
    // name.
    const QXEntry& copied = *tool->productsArrayController()->arrangedObjects().at(2);
    EXPECT_EQ(copied.doubleForKey(QXEquilibriumToolConcentrationValueKey), 1.5);
    EXPECT_EQ(copied.unsignedForKey(QXEquilibriumToolCoefficientValueKey), 2u);
    EXPECT_EQ(tool->reactantEntrySortDescriptors(), (QXSortDescriptors{{QXEquilibriumToolSubstanceNameKey, true}}));

    ASSERT_TRUE(dragRows(products, {3}, products, lineAbove(products, 0)));
    EXPECT_EQ(names(products), (QStringList{"NH3", "Ar", "H2", "O2"}));

    // Reordering leaves the quotient as it was.
    tool->calculate(nullptr);
    // The copied H2 and O2 stand on both sides and cancel, which leaves 2² · 1 / 0.25 = 16.
    // Reordering may change the rounding of the product, hence the comparison with a tolerance
    // below.
    const double before = tool_driver::control<QXExpressionTextField>(*tool, "equilibriumTextField")->doubleValue();
    ASSERT_TRUE(dragRows(reactants, {2}, reactants, lineAbove(reactants, 0)));
    tool->calculate(nullptr);
    EXPECT_DOUBLE_EQ(tool_driver::control<QXExpressionTextField>(*tool, "equilibriumTextField")->doubleValue(), before);
}

TEST(DragBetweenTools, RowsOfAnotherToolAreNotTaken)
{
    const auto dalton = daltonWithGases({"Argon"});
    const auto fractions = createTool<QXMoleFractionsTool>("QXMoleFractionsTool", "MoleFractionsTool");
    VKTableView& solutes = *fractions->entriesTableView();
    addRow(solutes, QStringLiteral("salt"));
    EXPECT_FALSE(dragRows(*dalton->pressuresTableView(), {0}, solutes, lineAbove(solutes, 0)));
    EXPECT_EQ(names(solutes), QStringList{"salt"});
    // The source is checked too, since a drag that counted as a move would have taken Argon out of
    // it.
    EXPECT_EQ(names(*dalton->pressuresTableView()), QStringList{"Argon"});
}

TEST(CopyAndPaste, RowsGoToTheClipboardAsRowsAndAsTabSeparatedText)
{
    const auto tool = createTool<QXDaltonsLawTool>("QXDaltonsLawTool", "DaltonsLawTool");
    VKTableView& gases = *tool->pressuresTableView();
    const QString pressure = QString::fromLatin1(QXScalePressureKey);
    addFilledRow(gases, QStringLiteral("Oxygen"), {21.25, table_driver::scaleIndex(pressure, "kilopascals")});
    addFilledRow(gases, QStringLiteral("Nitrogen"), {0.78, table_driver::scaleIndex(pressure, "atmospheres")});
    table_driver::leaveTable(gases);
    // With no row selected the copy takes the whole table, as the two lines expected below show.
    tool->pressuresArrayController()->setSelectionIndexes({});
    gases.setFocus();
    QTest::keyClick(&gases, Qt::Key_C, Qt::ControlModifier);

    const QMimeData* clipboard = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(clipboard);
    EXPECT_EQ(clipboard->text(), tool_driver::scaleTitle("atmospheres").prepend("Nitrogen\t0.78\t") + "\n"
                                     + tool_driver::scaleTitle("kilopascals").prepend("Oxygen\t21.25\t") + "\n");
    EXPECT_TRUE(clipboard->hasFormat(QXDaltonsLawToolEntryPboardType));

    tool->pressuresArrayController()->setSelectionIndexes({0});
    // The list is still sorted by name, so the pasted rows settle beside their originals instead
    // of after row 0.
    QTest::keyClick(&gases, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(names(gases), (QStringList{"Nitrogen", "Nitrogen", "Oxygen", "Oxygen"}));
}

TEST(CopyAndPaste, AMalformedRowListIsRefusedWhole)
{
    const auto tool = daltonWithGases({"Argon"});
    VKTableView& gases = *tool->pressuresTableView();
    auto* pasteboard = new QMimeData;
    // Neon is readable and comes first, so a paste that worked row by row would have added it
    // before reaching Xenon.
    const QVariantList rows{QVariantMap{{"gasName", QStringLiteral("Neon")}, {"pressureValue", 1.0}, {"scaleValue", qint64(0)}},
                            QVariantMap{{"gasName", QStringLiteral("Xenon")}, {"pressureValue", 1.0}, {"scaleValue", qint64(6)}}};
    pasteboard->setData(QXDaltonsLawToolEntryPboardType, platform::writeXmlPropertyList(rows));
    // The clipboard takes ownership of the pasteboard, so the test does not delete it.
    QApplication::clipboard()->setMimeData(pasteboard);
    // The count runs on through the whole program, so only the difference from here on means
    // something.
    const int beeps = platform::beepCount();
    gases.paste();
    EXPECT_EQ(platform::beepCount(), beeps + 1) << "index 6 of the pressure scales is a separator";
    EXPECT_EQ(names(gases), QStringList{"Argon"});
}

}  // namespace
