#include "tools/widgets/tool_classes.h"

#include "shell/widgets/tool_registry.h"
#include "tables/widgets/vk_table_view.h"
#include "tools/widgets/conversion_tools.h"
#include "tools/widgets/solution_tools.h"
#include "tools/widgets/table_tools.h"

void registerQuellivarTools()
{
    // The table tools' forms hold entry tables.
    registerTableWidgets();
    QXToolRegistry::registerToolClass<QXHeatTool>(QStringLiteral("QXHeatTool"));
    QXToolRegistry::registerToolClass<QXMassTool>(QStringLiteral("QXMassTool"));
    QXToolRegistry::registerToolClass<QXMolesTool>(QStringLiteral("QXMolesTool"));
    QXToolRegistry::registerToolClass<QXPressureTool>(QStringLiteral("QXPressureTool"));
    QXToolRegistry::registerToolClass<QXTemperatureTool>(QStringLiteral("QXTemperatureTool"));
    QXToolRegistry::registerToolClass<QXVolumeTool>(QStringLiteral("QXVolumeTool"));

    QXToolRegistry::registerToolClass<QXConcentrationTool>(QStringLiteral("QXConcentrationTool"));
    QXToolRegistry::registerToolClass<QXDilutionTool>(QStringLiteral("QXDilutionTool"));
    QXToolRegistry::registerToolClass<QXMolalityTool>(QStringLiteral("QXMolalityTool"));
    QXToolRegistry::registerToolClass<QXMolarityTool>(QStringLiteral("QXMolarityTool"));
    QXToolRegistry::registerToolClass<QXNormalityTool>(QStringLiteral("QXNormalityTool"));
    QXToolRegistry::registerToolClass<QXSolubilityTool>(QStringLiteral("QXSolubilityTool"));
    QXToolRegistry::registerToolClass<QXTitrationTool>(QStringLiteral("QXTitrationTool"));

    QXToolRegistry::registerToolClass<QXDaltonsLawTool>(QStringLiteral("QXDaltonsLawTool"));
    QXToolRegistry::registerToolClass<QXEquilibriumTool>(QStringLiteral("QXEquilibriumTool"));
    QXToolRegistry::registerToolClass<QXMoleFractionsTool>(QStringLiteral("QXMoleFractionsTool"));
}
