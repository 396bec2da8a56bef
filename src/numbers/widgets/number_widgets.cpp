/*
 * Ties the class names that forms use to the widget types to create for them, through the
 * platform's widget registry. A form can create one of these widgets by name only after this has
 * run.
 */
#include "numbers/widgets/number_widgets.h"

#include "numbers/widgets/category_pop_up_buttons.h"
#include "numbers/widgets/expression_text_field.h"
#include "platform/widgets/form_loader.h"

void registerNumberWidgets()
{
    using platform::WidgetRegistry;
    WidgetRegistry::registerClass<QXExpressionTextField>(QStringLiteral("QXExpressionTextField"));
    WidgetRegistry::registerClass<QXScalePopUpButton>(QStringLiteral("QXScalePopUpButton"));
    // The category pop-ups' names must stay equal to the popUpClassName strings in
    // QXScaleCategories: the Heat entry there says "QXHeatPopUpButton", and so does this line.
    WidgetRegistry::registerClass<QXHeatPopUpButton>(QStringLiteral("QXHeatPopUpButton"));
    WidgetRegistry::registerClass<QXMassPopUpButton>(QStringLiteral("QXMassPopUpButton"));
    WidgetRegistry::registerClass<QXMolesPopUpButton>(QStringLiteral("QXMolesPopUpButton"));
    WidgetRegistry::registerClass<QXMassMolesPopUpButton>(QStringLiteral("QXMassMolesPopUpButton"));
    WidgetRegistry::registerClass<QXPressurePopUpButton>(QStringLiteral("QXPressurePopUpButton"));
    WidgetRegistry::registerClass<QXSpecificHeatPopUpButton>(QStringLiteral("QXSpecificHeatPopUpButton"));
    WidgetRegistry::registerClass<QXTemperaturePopUpButton>(QStringLiteral("QXTemperaturePopUpButton"));
    WidgetRegistry::registerClass<QXTemperatureChangePopUpButton>(QStringLiteral("QXTemperatureChangePopUpButton"));
    WidgetRegistry::registerClass<QXVolumePopUpButton>(QStringLiteral("QXVolumePopUpButton"));
}
