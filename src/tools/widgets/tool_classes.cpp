// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/widgets/tool_classes.h"

#include "form_blocks/tool_registry.h"
#include "tools/widgets/acid_base_tool.h"
#include "tools/widgets/conversion_tools.h"
#include "tools/widgets/empirical_formula_tool.h"
#include "tools/widgets/equation_balancer_tool.h"
#include "tools/widgets/gas_law_tools.h"
#include "tools/widgets/heat_energy_transferred_tool.h"
#include "tools/widgets/limiting_reagents_tool.h"
#include "tools/widgets/solution_preparation_tool.h"
#include "tools/widgets/solution_tools.h"
#include "tools/widgets/table_tools.h"

// Binds each tool class to a text key through QXToolRegistry's static interface, in a straight run
// of calls without branches or results. The type is a template argument and the key a separate
// literal, so the compiler checks that the class exists but not that the two agree. The key is
// looked up later as text: the dark palette test hands a catalogue entry's className to
// QXToolRegistry::createTool and gets back a tool with its view. A new tool class therefore needs
// its header included above and its own line here, under the spelling the catalogue uses.
void registerQuellivarTools()
{
    // QStringLiteral takes only a literal, so the key cannot be derived from the template
    // argument; renaming a class means changing both on its line.
    QXToolRegistry::registerToolClass<QXHeatTool>(QStringLiteral("QXHeatTool"));
    QXToolRegistry::registerToolClass<QXMassTool>(QStringLiteral("QXMassTool"));
    QXToolRegistry::registerToolClass<QXMolesTool>(QStringLiteral("QXMolesTool"));
    QXToolRegistry::registerToolClass<QXPressureTool>(QStringLiteral("QXPressureTool"));
    QXToolRegistry::registerToolClass<QXTemperatureTool>(QStringLiteral("QXTemperatureTool"));
    QXToolRegistry::registerToolClass<QXVolumeTool>(QStringLiteral("QXVolumeTool"));
    QXToolRegistry::registerToolClass<QXDaltonsLawTool>(QStringLiteral("QXDaltonsLawTool"));
    QXToolRegistry::registerToolClass<QXEquilibriumTool>(QStringLiteral("QXEquilibriumTool"));
    QXToolRegistry::registerToolClass<QXMoleFractionsTool>(QStringLiteral("QXMoleFractionsTool"));

    QXToolRegistry::registerToolClass<QXBoylesLawTool>(QStringLiteral("QXBoylesLawTool"));
    QXToolRegistry::registerToolClass<QXCharlesLawTool>(QStringLiteral("QXCharlesLawTool"));
    QXToolRegistry::registerToolClass<QXCombinedGasLawTool>(QStringLiteral("QXCombinedGasLawTool"));
    QXToolRegistry::registerToolClass<QXGayLussacsLawTool>(QStringLiteral("QXGayLussacsLawTool"));
    QXToolRegistry::registerToolClass<QXIdealGasLawTool>(QStringLiteral("QXIdealGasLawTool"));

    // No key occurs twice in this function. Keep a new one distinct, since this text is how a
    // catalogue entry says which class it wants.
    QXToolRegistry::registerToolClass<QXHeatEnergyTransferredTool>(QStringLiteral("QXHeatEnergyTransferredTool"));
    QXToolRegistry::registerToolClass<QXLimitingReagentsTool>(QStringLiteral("QXLimitingReagentsTool"));
    QXToolRegistry::registerToolClass<QXEquationBalancerTool>(QStringLiteral("QXEquationBalancerTool"));
    QXToolRegistry::registerToolClass<QXEmpiricalFormulaTool>(QStringLiteral("QXEmpiricalFormulaTool"));

    QXToolRegistry::registerToolClass<QXConcentrationTool>(QStringLiteral("QXConcentrationTool"));
    QXToolRegistry::registerToolClass<QXDilutionTool>(QStringLiteral("QXDilutionTool"));
    QXToolRegistry::registerToolClass<QXMolalityTool>(QStringLiteral("QXMolalityTool"));
    QXToolRegistry::registerToolClass<QXMolarityTool>(QStringLiteral("QXMolarityTool"));
    QXToolRegistry::registerToolClass<QXNormalityTool>(QStringLiteral("QXNormalityTool"));
    QXToolRegistry::registerToolClass<QXSolubilityTool>(QStringLiteral("QXSolubilityTool"));
    QXToolRegistry::registerToolClass<QXTitrationTool>(QStringLiteral("QXTitrationTool"));
    QXToolRegistry::registerToolClass<QXAcidBaseTool>(QStringLiteral("QXAcidBaseTool"));
    QXToolRegistry::registerToolClass<QXSolutionPreparationTool>(QStringLiteral("QXSolutionPreparationTool"));
}
