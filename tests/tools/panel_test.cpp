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

// What each kind of quantity asks of the tool's form (the outlets the form must have, as the
// shipped forms name them) and how its value is converted.
TEST(PanelDescription, EachKindOfQuantityAsksTheFormForItsOutlets)
{
    struct Case {
        QXQuantity quantity;
        QStringList fields;
        QStringList menus;
        QStringList choices;
        QXConversion conversion;
    };
    const std::vector<Case> cases = {
        {QXQuantity::scaled("pressureP1", "kilopascals"), {"pressureP1Field"}, {"pressureP1Menu"}, {},
         QXConversion::Scale},
        {QXQuantity::plain("molesMolar"), {"molesMolarField"}, {}, {}, QXConversion::None},
        {QXQuantity::molar("molarityQuantity", "molarityMolarMass"), {"molarityQuantityField"},
         {"molarityQuantityMenu"}, {}, QXConversion::MolarMass},
        {QXQuantity::choice("kindButtons"), {}, {}, {"kindButtons"}, QXConversion::Tag},
        // Outlets named in full: a pop-up beside the field makes it a scaled quantity.
        {QXQuantity::named("toField", "toMenu"), {"toField"}, {"toMenu"}, {}, QXConversion::Scale},
        {QXQuantity::named("coefficientTextField"), {"coefficientTextField"}, {}, {}, QXConversion::None},
    };
    for (const Case& c : cases) {
        const QXPanelOutlets outlets =
            outletsOfPanels({{"compute:", {c.quantity}, {}, QXPanel::single(&difference), {}}});
        EXPECT_EQ(outlets.fields, c.fields) << c.quantity.field.toStdString();
        EXPECT_EQ(outlets.menus, c.menus) << c.quantity.field.toStdString();
        EXPECT_EQ(outlets.choices, c.choices) << c.quantity.field.toStdString();
        EXPECT_EQ(c.quantity.conversion, c.conversion) << c.quantity.field.toStdString();
    }
    // A molar quantity also reads the molar mass from a field of the form.
    EXPECT_EQ(QXQuantity::molar("molarityQuantity", "molarityMolarMass").molarMassField, "molarityMolarMassField");
    EXPECT_EQ(QXQuantity::scaled("pressureP1", "kilopascals").initialScale, "kilopascals");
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
