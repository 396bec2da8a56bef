// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "periodic/widgets/periodic_table_matrix.h"
#include "periodic_fixture_bundle.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The fixture layout puts H, an empty position, He, Li (as the string "3") and He again on the
// first row, then fourteen empty positions, then Li once more from the second layout row.
class PeriodicTableMatrixTest : public ::testing::Test {
protected:
    // The main bundle has to be in place before the matrix is made and handed it, and bundle and
    // size are set before awakeFromNib() builds the grid. Each test gets a matrix of its own, so
    // marks and selections do not carry over.
    void SetUp() override
    {
        useFixturePeriodicBundle();
        matrix = std::make_unique<QXPeriodicTableMatrix>();
        matrix->setBundle(platform::Bundle::mainBundle());
        // 19 columns of 30 take 570 and 11 rows take 330, so 9 and 10 pixels are left over and the
        // cells still come out 30 by 30.
        matrix->resize(579, 340);
        matrix->awakeFromNib();
    }

    QList<int> elementTags() const
    {
        QList<int> tags;
        for (const QXPeriodicTableButtonCell* cell : matrix->elementCells())
            tags.append(cell->tag());
        return tags;
    }

    // The controller works out the hits first, then the matrix marks its cells from them. In the
    // other order the marks would follow the previous text.
    void search(const QString& text)
    {
        QLineEdit field(text);
        matrix->elementsArrayController().setSearchText(text);
        matrix->searchElements(&field);
    }

    // Entry i of this list, of enabled() and of elementTags() describes the same cell, so the
    // lists can be read side by side.
    QList<bool> focused() const
    {
        QList<bool> flags;
        for (const QXPeriodicTableButtonCell* cell : matrix->elementCells())
            flags.append(cell->shouldDrawFocus());
        return flags;
    }

    QList<bool> enabled() const
    {
        QList<bool> flags;
        for (const QXPeriodicTableButtonCell* cell : matrix->elementCells())
            flags.append(cell->isEnabled());
        return flags;
    }

    std::unique_ptr<QXPeriodicTableMatrix> matrix;
};

TEST_F(PeriodicTableMatrixTest, PlacesTheLayoutOnTheGrid)
{
    EXPECT_EQ(matrix->cellSize(), QSize(30, 30));
    EXPECT_EQ(matrix->numberOfRows(), 11);
    EXPECT_EQ(matrix->numberOfColumns(), 19);
    // An element placed twice gets two cells, the string "3" becomes the tag 3, and empty
    // positions are left out. The first row is full with 5 + 14 = 19 positions, so the last
    // lithium belongs to the next row.
    EXPECT_EQ(elementTags(), (QList<int>{1, 2, 3, 2, 3}));

    const QXPeriodicTableButtonCell* hydrogen = matrix->cellAtRowColumn(0, 0);
    EXPECT_EQ(hydrogen->numberText(), QStringLiteral("1"));
    EXPECT_EQ(hydrogen->symbolText(), QStringLiteral("H"));
    EXPECT_EQ(hydrogen->representedObject().value("elementName"), QStringLiteral("Hydrogen"));

    const QXPeriodicTableButtonCell* empty = matrix->cellAtRowColumn(0, 1);
    EXPECT_TRUE(empty->isTransparent());
    EXPECT_FALSE(empty->isEnabled());
    // Tag 0 also marks a cell that the layout never reached, so only the transparent and disabled
    // states tell an empty position from it.
    EXPECT_EQ(empty->tag(), 0);

    // Never reached by the layout: the prototype's state.
    const QXPeriodicTableButtonCell* untouched = matrix->cellAtRowColumn(10, 18);
    EXPECT_FALSE(untouched->isTransparent());
    EXPECT_TRUE(untouched->isEnabled());
    EXPECT_EQ(untouched->tag(), 0);
    EXPECT_TRUE(untouched->symbolText().isEmpty());
}

TEST_F(PeriodicTableMatrixTest, TheDefaultSchemeIsCurrentButCellsStayGreyUntilReloaded)
{
    ASSERT_TRUE(matrix->currentColorScheme());
    EXPECT_EQ(matrix->currentColorScheme()->name, QStringLiteral("ORVStatesOfMatterPeriodicTable"));
    // Building the grid chooses a scheme but does not apply it; the tints need a separate
    // reloadCellColors().
    EXPECT_EQ(matrix->elementCells()[0]->backgroundColor(), QColor(Qt::gray));
    // The current key and the name of the current scheme are separate and differ here, so one
    // cannot be derived from the other.
    EXPECT_EQ(QXPeriodicTableMatrix::currentKey(), QStringLiteral("ORVBasicPeriodicTable"));
    EXPECT_EQ(matrix->periodicTableKeys(),
              (QStringList{"ORVBasicPeriodicTable", "ORVStatesOfMatterPeriodicTable", "ORVUncolouredTable"}));
    EXPECT_EQ(matrix->familyLabels().size(), 2);
}

TEST_F(PeriodicTableMatrixTest, SwitchingTablesRecoloursEveryCellFromItsTerm)
{
    matrix->changeCurrentColorSchemeWithKey(QStringLiteral("ORVStatesOfMatterPeriodicTable"));
    matrix->reloadCellColors();
    // Returns an optional colour; an empty one means no tint at all, not grey.
    const auto tint = [this](int index) { return matrix->elementCells()[index]->backgroundColor(); };
    EXPECT_EQ(tint(0), QColor::fromRgbF(0, 1, 0));  // H: gas
    EXPECT_FALSE(tint(1));                          // He has no state of matter in the fixture
    EXPECT_EQ(tint(2), QColor::fromRgbF(0.2f, 0.2f, 0.2f));

    matrix->changeCurrentColorSchemeWithKey(QStringLiteral("ORVUncolouredTable"));
    EXPECT_FALSE(matrix->currentColorScheme());
    // Without a scheme, reloading has to clear the tints of the table before instead of leaving
    // them in place.
    matrix->reloadCellColors();
    for (const QXPeriodicTableButtonCell* cell : matrix->elementCells())
        EXPECT_FALSE(cell->backgroundColor());
}

TEST_F(PeriodicTableMatrixTest, SearchMarksHitsAndExcludesTheRest)
{
    // Both helium cells are hits, at positions 1 and 3. "Hydrogen" begins with "Hy", so hydrogen
    // is excluded although it shares the first letter.
    search(QStringLiteral("he"));
    EXPECT_EQ(focused(), (QList<bool>{false, true, false, true, false}));
    EXPECT_EQ(enabled(), (QList<bool>{false, true, false, true, false}));

    search(QStringLiteral("zz"));
    EXPECT_EQ(enabled(), QList<bool>(5, false));

    // An empty text restores every cell, whatever the controller holds.
    QLineEdit empty;
    // The helper is bypassed so that field and controller disagree: the controller has no hits,
    // but the empty field decides.
    matrix->elementsArrayController().setSearchText(QStringLiteral("zz"));
    matrix->searchElements(&empty);
    EXPECT_EQ(enabled(), QList<bool>(5, true));
    EXPECT_EQ(focused(), QList<bool>(5, false));
}

TEST_F(PeriodicTableMatrixTest, ClicksSelectTheCellUnderTheMouseAndSendTheAction)
{
    QList<int> sent;
    matrix->setAction([&](QObject* sender) {
        // The matrix itself is the sender, and the selection is already updated when the action
        // runs, so a receiver can read the clicked cell from it.
        EXPECT_EQ(sender, matrix.get());
        sent.append(matrix->selectedCell()->tag());
    });
    const auto click = [this](int row, int column) {
        QTest::mouseClick(matrix.get(), Qt::LeftButton, {}, matrix->cellFrameAtRowColumn(row, column).center().toPoint());
    };
    click(0, 2);   // He
    click(0, 1);   // an empty position: not clickable
    click(10, 18); // a cell the layout never reached: clickable, tag 0
    // Three clicks give two actions. The 0 comes from the last cell; had the empty position sent
    // one too, the list would be 2, 0, 0.
    EXPECT_EQ(sent, (QList<int>{2, 0}));
}

TEST(PeriodicTableMatrixResources, WithoutFilesTheGridIsEmptyButSafe)
{
    useFixturePeriodicBundle(QStringLiteral("periodic/broken"));
    test_support::LogCapture log;
    QXPeriodicTableMatrix matrix;
    matrix.setBundle(platform::Bundle::mainBundle());
    matrix.resize(570, 330);
    matrix.awakeFromNib();
    EXPECT_TRUE(matrix.periodicTableKeys().isEmpty());
    EXPECT_TRUE(matrix.elementCells().isEmpty());
    EXPECT_TRUE(matrix.elementColorMap().isEmpty());
    EXPECT_TRUE(matrix.connector1().isEmpty());
    EXPECT_FALSE(matrix.currentColorScheme());
    // Reloading must cope with having neither cells nor a scheme, and grab() then forces a paint
    // with empty connector paths.
    matrix.reloadCellColors();
    EXPECT_FALSE(matrix.grab().isNull());
}

}  // namespace
