// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tables/entry.h"

// The entries of the table tools (the empirical formula tool's elements among them) and the mole
// fractions tool's result rows, with their keys and pasteboard types.

inline const QString QXDaltonsLawToolGasNameKey = QStringLiteral("gasName");
inline const QString QXDaltonsLawToolPressureValueKey = QStringLiteral("pressureValue");
inline const QString QXDaltonsLawToolScaleValueKey = QStringLiteral("scaleValue");
inline const QString QXDaltonsLawToolOrderHintKey = QStringLiteral("orderHint");
inline const QString QXDaltonsLawToolEntryPboardType = QStringLiteral("Dalton's Law Pasteboard Type");

inline const QString QXEquilibriumToolSubstanceNameKey = QStringLiteral("substanceName");
inline const QString QXEquilibriumToolConcentrationValueKey = QStringLiteral("concentrationValue");
inline const QString QXEquilibriumToolCoefficientValueKey = QStringLiteral("coefficientValue");
inline const QString QXEquilibriumToolOrderHintKey = QStringLiteral("orderHint");
inline const QString QXEquilibriumToolEntryPboardType = QStringLiteral("Equilibrium Tool Pasteboard Type");

inline const QString QXMoleFractionsToolSoluteNameKey = QStringLiteral("soluteName");
inline const QString QXMoleFractionsToolSoluteQuantityKey = QStringLiteral("soluteQuantity");
inline const QString QXMoleFractionsToolSoluteScaleKey = QStringLiteral("soluteScale");
inline const QString QXMoleFractionsToolMolarMassKey = QStringLiteral("molarMass");
inline const QString QXMoleFractionsToolOrderHintKey = QStringLiteral("orderHint");
inline const QString QXMoleFractionsToolEntryPboardType = QStringLiteral("Mole Fractions Pasteboard Type");
inline const QString QXEmpiricalFormulaToolElementKey = QStringLiteral("elementSymbol");
inline const QString QXEmpiricalFormulaToolValueKey = QStringLiteral("elementValue");
inline const QString QXEmpiricalFormulaToolEntryPboardType = QStringLiteral("Empirical Formula Pasteboard Type");
// Result rows share the solute key; their share in percent has a key of its own.
inline const QString QXMoleFractionsToolFractionalPartKey = QStringLiteral("fractionalPart");

// A gas of the Dalton's law tool: its partial pressure in the scale at scaleValue of "Pressure".
class QXDaltonsLawToolEntry : public QXEntry {
public:
    QXDaltonsLawToolEntry();
    static const QXEntryClass& objectClass();

    QString gasName() const { return stringForKey(QXDaltonsLawToolGasNameKey); }
    void setGasName(const QString& name) { setValueForKey(name, QXDaltonsLawToolGasNameKey); }
    double pressureValue() const { return doubleForKey(QXDaltonsLawToolPressureValueKey); }
    void setPressureValue(double value) { setValueForKey(value, QXDaltonsLawToolPressureValueKey); }
    quint64 scaleValue() const { return unsignedForKey(QXDaltonsLawToolScaleValueKey); }
    void setScaleValue(quint64 index) { setValueForKey(index, QXDaltonsLawToolScaleValueKey); }
};

// A reactant or product of the equilibrium tool: a plain concentration and its coefficient, a
// real number (½ O2 is 0.5; a stored whole number reads as that number). A new row's coefficient
// is 1, since a coefficient of 0 is refused.
class QXEquilibriumToolEntry : public QXEntry {
public:
    QXEquilibriumToolEntry();
    static const QXEntryClass& objectClass();

    QString substanceName() const { return stringForKey(QXEquilibriumToolSubstanceNameKey); }
    void setSubstanceName(const QString& name) { setValueForKey(name, QXEquilibriumToolSubstanceNameKey); }
    double concentrationValue() const { return doubleForKey(QXEquilibriumToolConcentrationValueKey); }
    void setConcentrationValue(double value) { setValueForKey(value, QXEquilibriumToolConcentrationValueKey); }
    double coefficientValue() const { return doubleForKey(QXEquilibriumToolCoefficientValueKey); }
    void setCoefficientValue(double value) { setValueForKey(value, QXEquilibriumToolCoefficientValueKey); }
};

// A solute of the mole fractions tool: a quantity in the scale at soluteScale of "Mass-Moles"
// and the mass of one mole in that category's base mass unit.
class QXMoleFractionsToolEntry : public QXEntry {
public:
    QXMoleFractionsToolEntry();
    static const QXEntryClass& objectClass();

    QString soluteName() const { return stringForKey(QXMoleFractionsToolSoluteNameKey); }
    void setSoluteName(const QString& name) { setValueForKey(name, QXMoleFractionsToolSoluteNameKey); }
    double soluteQuantity() const { return doubleForKey(QXMoleFractionsToolSoluteQuantityKey); }
    void setSoluteQuantity(double value) { setValueForKey(value, QXMoleFractionsToolSoluteQuantityKey); }
    quint64 soluteScale() const { return unsignedForKey(QXMoleFractionsToolSoluteScaleKey); }
    void setSoluteScale(quint64 index) { setValueForKey(index, QXMoleFractionsToolSoluteScaleKey); }
    double molarMass() const { return doubleForKey(QXMoleFractionsToolMolarMassKey); }
    void setMolarMass(double value) { setValueForKey(value, QXMoleFractionsToolMolarMassKey); }
};

// One row of the mole fractions results: a solute's share of the whole amount, in percent.
class QXMoleFractionsToolResult : public QXEntry {
public:
    QXMoleFractionsToolResult();
    static const QXEntryClass& objectClass();

    QString soluteName() const { return stringForKey(QXMoleFractionsToolSoluteNameKey); }
    void setSoluteName(const QString& name) { setValueForKey(name, QXMoleFractionsToolSoluteNameKey); }
    double fractionalPart() const { return doubleForKey(QXMoleFractionsToolFractionalPartKey); }
    // Stored as it comes, not-a-number included.
    void setFractionalPart(double value) { setValueForKey(value, QXMoleFractionsToolFractionalPartKey); }
};

// An element of the empirical formula tool: its symbol and its mass in grams or its percentage.
class QXEmpiricalFormulaToolEntry : public QXEntry {
public:
    QXEmpiricalFormulaToolEntry();
    static const QXEntryClass& objectClass();

    QString elementSymbol() const { return stringForKey(QXEmpiricalFormulaToolElementKey); }
    void setElementSymbol(const QString& symbol) { setValueForKey(symbol, QXEmpiricalFormulaToolElementKey); }
    double elementValue() const { return doubleForKey(QXEmpiricalFormulaToolValueKey); }
    void setElementValue(double value) { setValueForKey(value, QXEmpiricalFormulaToolValueKey); }
};
