// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "periodic/widgets/periodic_table_button_cell.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// Checks a cell's state and what it paints. A profile sets three things together: whether the cell
// is enabled, whether it draws the focus frame, and how opaque its tint is. The tint itself comes
// from the represented object and the colour scheme of one table, and may be absent. The drawing
// tests paint onto a small white image and read single pixels, so that the effects of profile and
// tint can be told apart.
struct ProfileCase {
    const char* name;
    void (QXPeriodicTableButtonCell::*activate)();
    bool enabled;
    bool focus;
    double opacity;
};

class CellProfileTest : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(CellProfileTest, SetsEnabledFocusAndTintOpacity)
{
    QXPeriodicTableButtonCell cell;
    // Two other profiles are applied first, so the tested one has to set every value itself and
    // cannot pass on the defaults of a new cell.
    cell.activateFocusedCellProfile();
    cell.activateExcludedCellProfile();
    (cell.*GetParam().activate)();
    EXPECT_EQ(cell.isEnabled(), GetParam().enabled);
    EXPECT_EQ(cell.shouldDrawFocus(), GetParam().focus);
    EXPECT_DOUBLE_EQ(cell.tintOpacity(), GetParam().opacity);
}

INSTANTIATE_TEST_SUITE_P(Profiles, CellProfileTest,
    ::testing::Values(ProfileCase{"normal", &QXPeriodicTableButtonCell::activateNormalCellProfile, true, false, 0.7},
                      ProfileCase{"focused", &QXPeriodicTableButtonCell::activateFocusedCellProfile, true, true, 0.7},
                      ProfileCase{"excluded", &QXPeriodicTableButtonCell::activateExcludedCellProfile, false, false, 0.175}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(PeriodicTableButtonCell, StartsGreyAndNormalAndCopiesKeepTheirOwnTint)
{
    QXPeriodicTableButtonCell cell;
    EXPECT_EQ(cell.backgroundColor(), QColor(Qt::gray));
    EXPECT_TRUE(cell.isEnabled());
    EXPECT_FALSE(cell.shouldDrawFocus());
    EXPECT_TRUE(cell.isBordered());
    EXPECT_FALSE(cell.isTransparent());
    EXPECT_EQ(cell.tag(), 0);

    QXPeriodicTableButtonCell copy = cell;
    copy.setBackgroundColor(QColor(Qt::red));
    EXPECT_EQ(cell.backgroundColor(), QColor(Qt::gray));
}

TEST(PeriodicTableButtonCell, TakesItsTintFromTheSchemeOfItsTable)
{
    QXPeriodicTableButtonCell cell;
    // The scheme's name is the key into this object. It yields the term "metal", and the term then
    // selects the colour within the scheme.
    cell.setRepresentedObject({{"ORVBasicPeriodicTable", "metal"}});
    const QXColorScheme basic{"ORVBasicPeriodicTable", {{"metal", QXRgbColor{1.0, 0.0, 0.0, 1.0}}}};
    cell.takeColorFromColorMap(&basic);
    EXPECT_EQ(cell.backgroundColor(), QColor(Qt::red));
    const QXColorScheme other{"ORVStatesOfMatterPeriodicTable", {{"metal", QXRgbColor{0.0, 1.0, 0.0, 1.0}}}};
    // The object has no term for this table, so the tint is cleared, although the scheme does know
    // "metal". The red of the earlier table must not remain.
    cell.takeColorFromColorMap(&other);
    EXPECT_FALSE(cell.backgroundColor());
}

// Draws a 40 by 40 cell, pure blue tint, on white.
QImage drawn(const QXPeriodicTableButtonCell& cell)
{
    // The image has the size of the cell, so pixel positions can be read as positions within the
    // cell.
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    cell.drawInteriorWithFrame(painter, QRectF(0, 0, 40, 40), false);
    return image;
}

TEST(PeriodicTableButtonCell, TintsAtItsOpacityAndFramesTheFocusUnderTheTint)
{
    QXPeriodicTableButtonCell cell;
    cell.setBackgroundColor(QColor(0, 0, 255));
    const QImage normal = drawn(cell);
    // White under blue at 0.7: red and green fall to 0.3.
    EXPECT_NEAR(qRed(normal.pixel(20, 36)), 77, 1);
    EXPECT_EQ(qBlue(normal.pixel(20, 36)), 255);

    cell.activateExcludedCellProfile();
    // With the weaker tint more of the white remains: 255 * 0.825 is about 210.
    EXPECT_NEAR(qRed(drawn(cell).pixel(20, 36)), 210, 1);  // 0.175

    cell.activateFocusedCellProfile();
    const QImage focused = drawn(cell);
    // The frame is 4 wide around a rectangle inset by 2: from 0 to 4 at the edges, in the title's
    // colour (white on this dark blue) at the tint's opacity.
    EXPECT_GT(qRed(focused.pixel(2, 20)), qRed(normal.pixel(2, 20)) + 60);
    EXPECT_GT(qRed(focused.pixel(20, 37)), qRed(normal.pixel(20, 37)) + 60);
    EXPECT_EQ(focused.pixel(6, 20), normal.pixel(6, 20));

    cell.setBackgroundColor(std::nullopt);
    // Row 36 falls within the focus frame, so the normal profile has to be restored before this
    // pixel can show that a cell without a tint leaves the ground white.
    cell.activateNormalCellProfile();
    EXPECT_EQ(drawn(cell).pixel(20, 36), QColor(Qt::white).rgb());
}

}  // namespace
