// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_blocks/vk_table_view.h"

#include "platform/widgets/form_loader.h"

void registerTableWidgets()
{
    platform::WidgetRegistry::registerClass<VKTableView>(QStringLiteral("VKTableView"));
}
