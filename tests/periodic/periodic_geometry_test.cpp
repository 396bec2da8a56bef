// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "periodic/family_labels.h"
#include "periodic/periodic_geometry.h"

#include <gtest/gtest.h>

namespace {

// Checks the arithmetic that places the parts of the periodic table: cell sizes from a frame, cell
// rectangles, connector curves and label positions, and also the reading of label entries.
// Neighbouring cells overlap by one unit, so the step from cell to cell is the cell size less one.
// Labels must use the same step or they drift away from their cells. Most examples use cells of 30
// by 30, which makes the step 29.
struct CellSizeCase {
    const char* name;
    QSizeF frame;
    QSize initial;
    QSize autosized;
};

class CellSizeTest : public ::testing::TestWithParam<CellSizeCase> {};

TEST_P(CellSizeTest, DividesTheFrameAndTruncates)
{
    EXPECT_EQ(initialCellSizeForFrame(GetParam().frame), GetParam().initial);
    EXPECT_EQ(autosizedCellSizeForFrame(GetParam().frame), GetParam().autosized);
}

// The two sizes are not interchangeable: a frame of 579 by 340 still gives 30 at first but 31 when
// autosized. Remainders are dropped, and a negative frame gives 0 instead of a negative size.
INSTANTIATE_TEST_SUITE_P(Frames, CellSizeTest,
    ::testing::Values(CellSizeCase{"exact", {570, 330}, {30, 30}, {30, 30}},
                      CellSizeCase{"fractionsTruncated", {579, 340}, {30, 30}, {31, 31}},
                      CellSizeCase{"tooSmallForACell", {10, 5}, {0, 0}, {1, 1}},
                      CellSizeCase{"negativeFrame", {-50, -50}, {0, 0}, {0, 0}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(CellFrame, NeighboursShareTheirBorderLine)
{
    const QSize size(30, 30);
    EXPECT_EQ(cellFrame(0, 0, size), QRectF(0, 0, 30, 30));
    // The arguments are row, then column, while the rectangle takes x first: column 3 gives x = 3
    // * 29 = 87 and row 2 gives y = 2 * 29 = 58.
    EXPECT_EQ(cellFrame(2, 3, size), QRectF(87, 58, 30, 30));
    // QRectF::right() is left plus width, here 30, and the next cell starts at 29.
    EXPECT_EQ(cellFrame(0, 1, size).left(), cellFrame(0, 0, size).right() - 1);
}

TEST(ConnectorCurve, RunsFromTheRightEdgeOfAToTheLeftEdgeOfB)
{
    const QRectF a(58, 145, 30, 30);  // row 5, column 2
    const QRectF b(116, 232, 30, 30); // row 8, column 4: wholly right of a
    // The fractions set how far across the gap the control points lie. The gap runs from 88 to
    // 116, so it is 28 wide and 3/6 of it leads to 102.
    const QXConnectorCurve curve = connectorCurve(a, b, 4.0 / 6.0, 3.0 / 6.0);
    EXPECT_EQ(curve.start, QPointF(88, 160));
    EXPECT_EQ(curve.end, QPointF(116, 247));
    // Compared as floats because 28 * 4/6 has no exact binary value and the order of the
    // operations may change the last digits.
    EXPECT_FLOAT_EQ(float(curve.control1.x()), float(88 + 28 * 4.0 / 6.0));
    EXPECT_EQ(curve.control1.y(), 175);  // level with a's bottom edge
    EXPECT_EQ(curve.control2, QPointF(102, 232));  // level with b's top edge
    EXPECT_GT(curve.control1.x(), curve.start.x());
    EXPECT_LT(curve.control1.x(), curve.end.x());

    // B beginning left of A's right edge puts both control points left of the start.
    const QXConnectorCurve back = connectorCurve(a, QRectF(40, 232, 30, 30), 3.0 / 6.0, 2.0 / 6.0);
    // The gap is now 40 - 88 = -48, so the fractions lead to the left and the curve loops back.
    EXPECT_LT(back.control1.x(), back.start.x());
    EXPECT_LT(back.control2.x(), back.start.x());
}

TEST(LabelOrigin, CentresOnTheCellAllowingForTheOverlap)
{
    const QSize cell(30, 30);
    const QSizeF text(8, 14);
    const auto centre = [&](int row, int column) {
        // The function returns the top left corner of the text, and adding half the text size
        // recovers the centre to compare with the cell's.
        return labelOriginCentredOnCell(row, column, cell, text) + QPointF(text.width() / 2, text.height() / 2);
    };
    // Row 1 starts at 29, and half a cell more is 44. Row 7 starts at 203, which gives 218.
    EXPECT_EQ(centre(1, 0), QPointF(15, 44));
    EXPECT_EQ(centre(7, 0), QPointF(15, 218));
    EXPECT_EQ(centre(0, 3), QPointF(102, 15));
}

TEST(FamilyLabels, PlaceholdersBecomeLineBreaks)
{
    EXPECT_EQ(familyLabelText(QStringLiteral("1%@IA")), QStringLiteral("1\nIA"));
    // Only two placeholders are replaced; a third stays in the text as written.
    EXPECT_EQ(familyLabelText(QStringLiteral("a%@b%@c%@d")), QStringLiteral("a\nb\nc%@d"));
    // A doubled percent sign becomes a single one and uses up no placeholder.
    EXPECT_EQ(familyLabelText(QStringLiteral("100%% %@x")), QStringLiteral("100% \nx"));
    EXPECT_EQ(familyLabelText(QStringLiteral("%")), QStringLiteral("%"));
}

TEST(FamilyLabels, MissingPositionsCountAsZeroAndTextlessEntriesAreLeftOut)
{
    const QVariantList entries{
        QVariantMap{{"label", "1%@IA"}, {"row", "2"}, {"column", qint64(5)}},
        QVariantMap{{"label", "x"}},
        QVariantMap{{"row", 1}},
        QStringLiteral("not a dictionary"),
    };
    const QList<QXFamilyLabel> labels = familyLabelsFromEntries(entries);
    // The entry without a label and the one that is no dictionary are dropped, while the one
    // without a position is kept.
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[0].storedLabel, QStringLiteral("1%@IA"));
    EXPECT_EQ(labels[0].text, QStringLiteral("1\nIA"));
    EXPECT_EQ(labels[0].row, 2);
    EXPECT_EQ(labels[0].column, 5);
    EXPECT_EQ(labels[1].row, 0);
    EXPECT_EQ(labels[1].column, 0);
}

TEST(WholeNumberFromEntry, ReadsNumbersAndNumericStrings)
{
    EXPECT_EQ(wholeNumberFromEntry(qint64(26)), 26);
    // The fraction is cut off, not rounded, or this would be 27.
    EXPECT_EQ(wholeNumberFromEntry(26.9), 26);
    EXPECT_EQ(wholeNumberFromEntry(QStringLiteral(" 26 ")), 26);
    EXPECT_EQ(wholeNumberFromEntry(QStringLiteral("Fe")), 0);
    // Two to the power of 40 does not fit a 32-bit int and reads as 0, the same result as for text
    // or an invalid value.
    EXPECT_EQ(wholeNumberFromEntry(qint64(1) << 40), 0);
    EXPECT_EQ(wholeNumberFromEntry(QVariant()), 0);
}

}  // namespace
