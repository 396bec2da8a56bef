// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The panel description a tool is made of: the outlets it names and the formula adapter.
#include "tools/panel.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

// Checks how a panel's description is derived and used: factory functions build outlet names and
// the kind of conversion from a stem, outletsOfPanels() merges the outlets of several panels, and
// QXPanel::single() wraps a plain function to take a vector of inputs. Subtraction serves as the
// wrapped function because it shows the order of its arguments: 5 and 3 give 2, swapped they would
// give -2.
double difference(double a, double b)
{
    return a - b;
}

TEST(PanelDescription, StemsNameTheirFieldAndPopUp)
{
    const QXQuantity scaled = QXQuantity::scaled("pressureP1", "kilopascals");
    EXPECT_EQ(scaled.field, "pressureP1Field");
    EXPECT_EQ(scaled.menu, "pressureP1Menu");
    EXPECT_EQ(scaled.conversion, QXConversion::Scale);
    EXPECT_EQ(scaled.initialScale, "kilopascals");

    const QXQuantity plain = QXQuantity::plain("molesMolar");
    EXPECT_EQ(plain.field, "molesMolarField");
    EXPECT_TRUE(plain.menu.isEmpty());
    EXPECT_EQ(plain.conversion, QXConversion::None);

    const QXQuantity molar = QXQuantity::molar("molarityQuantity", "molarityMolarMass");
    EXPECT_EQ(molar.menu, "molarityQuantityMenu");
    EXPECT_EQ(molar.molarMassField, "molarityMolarMassField");
    EXPECT_EQ(molar.conversion, QXConversion::MolarMass);

    // Full names are taken as they stand, with no suffix added. Giving a menu makes the quantity a
    // scaled one; without it there is no conversion.
    EXPECT_EQ(QXQuantity::named("toField", "toMenu").conversion, QXConversion::Scale);
    EXPECT_EQ(QXQuantity::named("coefficientTextField").conversion, QXConversion::None);
}

TEST(PanelDescription, OutletsAreListedOnceInTheOrderTheyAppear)
{
    // The panels share aField, aMenu and noteLabel, so a merge that kept duplicates would show in
    // three lists.
    const std::vector<QXPanel> panels = {
        {"first:", {QXQuantity::scaled("a"), QXQuantity::plain("b")}, {QXQuantity::scaled("c")},
         QXPanel::single(&difference), {{"noteLabel", {}}}},
        {"second:", {QXQuantity::scaled("a"), QXQuantity::choice("kindButtons")}, {QXQuantity::plain("d")},
         QXPanel::single(&difference), {{"noteLabel", {}}}},
    };
    const QXPanelOutlets outlets = outletsOfPanels(panels);
    // Inputs come before results within a panel, and a repeated name keeps the place of its first
    // appearance.
    EXPECT_EQ(outlets.fields, QStringList({"aField", "bField", "cField", "dField"}));
    EXPECT_EQ(outlets.menus, QStringList({"aMenu", "cMenu"}));
    EXPECT_EQ(outlets.choices, QStringList({"kindButtons"}));
    EXPECT_EQ(outlets.notes, QStringList({"noteLabel"}));
}

TEST(PanelDescription, SingleFormulaTakesTheInputsInOrder)
{
    const QXFormula formula = QXPanel::single(&difference);
    EXPECT_EQ(formula({5, 3}), std::vector<double>({2}));
    // A panel whose inputs do not match the formula gives no result rather than reading past them.
    EXPECT_TRUE(formula({5}).empty());
}

}  // namespace
