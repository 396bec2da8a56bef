// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How to add a calculator tool
// ----------------------------
// 1. Write its formulas as plain functions in src/tools/<family>_formulas.h/.cpp (QtCore only,
//    base-scale values in, base-scale value out) and test them with a table in tests/tools/.
// 2. Describe each panel of its form as a QXPanel: the action name the form's button sends,
//    the input quantities in the order the formula takes them, the result quantity, and the
//    formula (QXPanel::single(f) for a function of doubles returning one double).
//    A quantity is named by its stem: scaled("pressureP1", "kilopascals") binds the outlets
//    pressureP1Field and pressureP1Menu and selects kilopascals first; plain("molesMolar")
//    binds molesMolarField alone (a value used as typed); molar(...) converts through a molar
//    mass read from another input of the same panel; choice(...) reads the selected tag of a
//    group of radio buttons; coefficient(...) binds a field of a positive coefficient, as typed;
//    named(...) takes outlet names that do not follow the stem scheme.
// 3. Subclass QXPanelTool (src/tools/widgets/panel_tool.h) and hand it the panels. Outlets,
//    actions, the missing-outlet check, the initial scales, the read-only look of the result
//    fields and the read-convert-compute-convert-write steps all follow from the table.
//    Extra actions or set-up (a pop-up that enables a field, say) go into declareBindings()
//    and awakeFromNib() overrides that call the base first.
// 4. Register the class in src/tools/widgets/tool_classes.cpp, add its form
//    (resources/<Name>Tool.ui, top-level widget "toolView", buttons with an "action"
//    property), its description (resources/<Name>Tool.rtf), its catalogue entry in
//    resources/Tools.plist and its titles in resources/en.lproj/ToolTitles.strings.

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

// How a quantity's value travels between its outlet and the formula.
enum class QXConversion {
    None,       // used as typed (molar masses, coefficients, concentrations)
    Scale,      // through the pop-up beside it, from and to the category's base scale
    MolarMass,  // through the pop-up and a molar mass, to and from the base amount
    Tag,        // the tag of the selected radio button of a group (no field)
};

struct QXQuantity {
    QString field;  // the field's outlet (the radio group's for QXConversion::Tag)
    QString menu;   // the pop-up's outlet; empty when the quantity has none
    QXConversion conversion = QXConversion::None;
    // QXConversion::MolarMass: the field of this panel's inputs that holds the molar mass.
    QString molarMassField;
    // The scale the pop-up shows when the form opens; empty keeps the form's choice.
    QString initialScale;
    // A stoichiometric coefficient or mole ratio: a positive number, 1 when the form opens, and
    // a whole one shown without decimals.
    bool isCoefficient = false;
    // A molar mass: typed as a number or as a chemical formula ("H2O").
    bool isMolarMass = false;

    static QXQuantity plain(const QString& stem);
    static QXQuantity scaled(const QString& stem, const QString& initialScale = {});
    static QXQuantity molar(const QString& stem, const QString& molarMassStem, const QString& initialScale = {});
    static QXQuantity choice(const QString& outlet);
    static QXQuantity coefficient(const QString& field);
    // A molar mass as typed (no pop-up), a formula or a number; molar() marks its molar mass
    // field so as well.
    static QXQuantity molarMass(const QString& field);
    static QXQuantity named(const QString& field, const QString& menu = {},
                            const QString& initialScale = {});
};

// What a panel's note (a text shown beside its results) is made from.
struct QXPanelValues {
    std::vector<double> inputs;   // in base scales, in the panel's input order
    std::vector<double> results;  // in base scales
    std::vector<double> shown;    // in the result pop-ups' scales, as written to the fields
    QStringList resultScaleTitles;
};

struct QXPanelNote {
    QString field;  // a label's outlet
    // The key of the note's text in the tool's default string table.
    std::function<QString(const QXPanelValues&)> messageKey;
};

using QXFormula = std::function<std::vector<double>(const std::vector<double>& inputs)>;

struct QXPanel {
    QString action;  // the selector the form's controls send, e.g. "calculatePressure:"
    std::vector<QXQuantity> inputs;
    std::vector<QXQuantity> results;  // one for most panels
    QXFormula formula;
    std::vector<QXPanelNote> notes;  // written last, after every result
    // Every result must be finite and within its quantity's minimum, or the panel shows "—" and
    // says why. This gives the reason in the terms of the panel's law ("q and ΔT have opposite
    // signs: …"); empty, or not given, leaves the general words ("Mass m would be −50.0 g: it
    // cannot be negative.", "P2 is infinite: Final volume V2 is 0.").
    std::function<QString(const QXPanelValues&)> whyNoResult = {};

    // Adapts a plain function of N doubles (taking the inputs in order) to one result.
    template <class... Args>
    static QXFormula single(double (*function)(Args...))
    {
        return [function](const std::vector<double>& values) {
            return apply(function, values, std::index_sequence_for<Args...>{});
        };
    }

private:
    template <class... Args, std::size_t... I>
    static std::vector<double> apply(double (*function)(Args...), const std::vector<double>& values,
                                     std::index_sequence<I...>)
    {
        if (values.size() != sizeof...(Args))
            return {};
        return {function(values[I]...)};
    }
};

// Every outlet the panels name, each once, in the order they first appear.
struct QXPanelOutlets {
    QStringList fields;
    QStringList menus;
    QStringList choices;
    QStringList notes;
};
QXPanelOutlets outletsOfPanels(const std::vector<QXPanel>& panels);
