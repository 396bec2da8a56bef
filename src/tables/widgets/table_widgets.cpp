/*
 * Makes VKTableView known to the platform's widget registry by class name.
 */
#include "tables/widgets/vk_table_view.h"

#include "platform/widgets/form_loader.h"

void registerTableWidgets()
{
    platform::WidgetRegistry::registerClass<VKTableView>(QStringLiteral("VKTableView"));
}
