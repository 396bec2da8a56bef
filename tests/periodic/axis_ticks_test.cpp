// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A plot's axis carries round figures: steps of 1, 2, 2.5 or 5 times a power of ten, from at or
// below the lowest figure to at or above the highest.
#include "periodic/axis_ticks.h"

#include "support/qstring_printer.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Checks the tick positions chosen for a plot axis by comparing their joined labels with a
// written-out row. Each case gives the lowest and highest figure and the expected labels, and the
// test also checks that the axis limits enclose both figures.
struct TicksCase {
    const char* name;
    double low, high;
    const char* ticks;
};

class AxisTicksTest : public ::testing::TestWithParam<TicksCase> {};

TEST_P(AxisTicksTest, AreRoundAndSpanTheFigures)
{
    const QXAxisTicks ticks = roundAxisTicks(GetParam().low, GetParam().high);
    QStringList texts;
    // Labels come from the axis object itself, so the comparison covers the number of decimals
    // too: a step of 2.5 gives "0.0" and "5.0", not "0" and "5".
    for (const double value : ticks.values)
        texts.append(ticks.text(value));
    EXPECT_EQ(texts.join(u' '), QString::fromLatin1(GetParam().ticks));
    EXPECT_LE(ticks.low, GetParam().low);
    EXPECT_GE(ticks.high, GetParam().high);
}

// From 0 to 12 a step of 2.5 ends at 12.5, the first multiple not below 12. A single value of 5
// has no span of its own and still gets an axis, from 2 to 8.
INSTANTIATE_TEST_SUITE_P(
    Figures, AxisTicksTest,
    ::testing::Values(TicksCase{"meltingPointsInKelvin", 0.95, 3825.0, "0 1000 2000 3000 4000"},
                      TicksCase{"meltingPointsInCelsius", -272.2, 3551.85, "-1000 0 1000 2000 3000 4000"},
                      TicksCase{"electronegativity", 0.79, 3.98, "0 1 2 3 4"},
                      TicksCase{"ionisationEnergy", 3.894, 24.587, "0 5 10 15 20 25"},
                      TicksCase{"stepOfTwoAndAHalf", 0.0, 12.0, "0.0 2.5 5.0 7.5 10.0 12.5"},
                      TicksCase{"radii", 0.32, 2.25, "0.0 0.5 1.0 1.5 2.0 2.5"},
                      TicksCase{"discoveryYears", 1669.0, 2010.0, "1600 1700 1800 1900 2000 2100"},
                      TicksCase{"stepOfTwo", 0.0, 9.0, "0 2 4 6 8 10"},
                      TicksCase{"oneValue", 5.0, 5.0, "2 3 4 5 6 7 8"},
                      TicksCase{"belowZero", -3.6, -0.2, "-4 -3 -2 -1 0"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
