// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tables/tool_entries.h"

namespace {

// Describes each kind of table row as data: a class name, its record keys with their kinds and
// defaults, and a factory. Each objectClass() builds its description once, on first call, and
// returns the same object from then on; the matching constructor hands that object to QXEntry.
// Copying, pasting and reading text rows all follow these key lists, so a changed key or kind also
// changes which pasted rows are accepted.
const QString untitled = QStringLiteral("Untitled");

// The entry is made only when the factory is called. Making one while the description is still
// being built would run the entry's constructor, which calls objectClass() again inside its own
// static initialisation.
template <class Entry>
QXEntryClass::Factory factoryOf()
{
    return [] { return std::make_shared<Entry>(); };
}

}  // namespace

QXDaltonsLawToolEntry::QXDaltonsLawToolEntry() : QXEntry(objectClass()) {}

const QXEntryClass& QXDaltonsLawToolEntry::objectClass()
{
    static const QXEntryClass entryClass(QStringLiteral("QXDaltonsLawToolEntry"),
                                         {{QXDaltonsLawToolGasNameKey, QXEntryValueKind::String, untitled},
                                          {QXDaltonsLawToolPressureValueKey, QXEntryValueKind::Real, 0.0},
                                          {QXDaltonsLawToolScaleValueKey, QXEntryValueKind::Unsigned, quint64(0)}},
                                         factoryOf<QXDaltonsLawToolEntry>());
    return entryClass;
}

QXEquilibriumToolEntry::QXEquilibriumToolEntry() : QXEntry(objectClass()) {}

const QXEntryClass& QXEquilibriumToolEntry::objectClass()
{
    // The default of 1.0 fills in for a coefficient that pasted text leaves out, whereas an empty
    // property copied from an entry travels as 0.0.
    static const QXEntryClass entryClass(
        QStringLiteral("QXEquilibriumToolEntry"),
        {{QXEquilibriumToolSubstanceNameKey, QXEntryValueKind::String, untitled},
         {QXEquilibriumToolConcentrationValueKey, QXEntryValueKind::Real, 0.0},
         {QXEquilibriumToolCoefficientValueKey, QXEntryValueKind::Real, 1.0}},
        factoryOf<QXEquilibriumToolEntry>());
    return entryClass;
}

QXMoleFractionsToolEntry::QXMoleFractionsToolEntry() : QXEntry(objectClass()) {}

const QXEntryClass& QXMoleFractionsToolEntry::objectClass()
{
    static const QXEntryClass entryClass(
        QStringLiteral("QXMoleFractionsToolEntry"),
        {{QXMoleFractionsToolSoluteNameKey, QXEntryValueKind::String, untitled},
         {QXMoleFractionsToolSoluteQuantityKey, QXEntryValueKind::Real, 0.0},
         {QXMoleFractionsToolSoluteScaleKey, QXEntryValueKind::Unsigned, quint64(0)},
         {QXMoleFractionsToolMolarMassKey, QXEntryValueKind::Real, 0.0}},
        factoryOf<QXMoleFractionsToolEntry>());
    return entryClass;
}

QXMoleFractionsToolResult::QXMoleFractionsToolResult() : QXEntry(objectClass()) {}

const QXEntryClass& QXMoleFractionsToolResult::objectClass()
{
    // Shares only the name key with the solute entries, so a result record read as a solute entry
    // is refused for its missing quantity.
    static const QXEntryClass entryClass(
        QStringLiteral("QXMoleFractionsToolResult"),
        {{QXMoleFractionsToolSoluteNameKey, QXEntryValueKind::String, untitled},
         {QXMoleFractionsToolFractionalPartKey, QXEntryValueKind::Real, 0.0}},
        factoryOf<QXMoleFractionsToolResult>());
    return entryClass;
}

QXEmpiricalFormulaToolEntry::QXEmpiricalFormulaToolEntry() : QXEntry(objectClass()) {}

const QXEntryClass& QXEmpiricalFormulaToolEntry::objectClass()
{
    // The symbol does not use the shared untitled default, so a row pasted as a lone number
    // carries no placeholder name.
    static const QXEntryClass entryClass(QStringLiteral("QXEmpiricalFormulaToolEntry"),
                                         {{QXEmpiricalFormulaToolElementKey, QXEntryValueKind::String, QString()},
                                          {QXEmpiricalFormulaToolValueKey, QXEntryValueKind::Real, 0.0}},
                                         factoryOf<QXEmpiricalFormulaToolEntry>());
    return entryClass;
}
