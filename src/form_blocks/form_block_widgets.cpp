// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_blocks/form_block_widgets.h"

#include "form_blocks/expression_text_field.h"
#include "form_blocks/scale_pop_up_button.h"
#include "form_blocks/vk_table_view.h"
#include "numbers/scale_keys.h"
#include "platform/widgets/form_loader.h"

// Enters the form block widgets in the registry under their class names, by type for the fixed
// classes and through one factory per table row for the category pop-ups, which share a single C++
// class.
void registerFormBlockWidgets()
{
    using platform::WidgetRegistry;
    WidgetRegistry::registerClass<QXExpressionTextField>(QStringLiteral("QXExpressionTextField"));
    WidgetRegistry::registerClass<QXScalePopUpButton>(QStringLiteral("QXScalePopUpButton"));
    for (const QXScaleCategory& category : QXScaleCategories) {
        const char* const key = category.key;
        // The factory captures the key pointer, not its text, so the characters must stay alive
        // for as long as the factory can be called.
        WidgetRegistry::registerClass(QLatin1String(category.popUpClassName),
                                      [key](QWidget* parent) { return new QXScalePopUpButton(parent, key); });
    }
    WidgetRegistry::registerClass<VKTableView>(QStringLiteral("VKTableView"));
}
