// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_blocks/number_widgets.h"

#include "form_blocks/expression_text_field.h"
#include "form_blocks/scale_pop_up_button.h"
#include "form_blocks/scale_pop_up_button_cell.h"
#include "numbers/scale_keys.h"
#include "platform/widgets/form_loader.h"

void registerNumberWidgets()
{
    using platform::WidgetRegistry;
    WidgetRegistry::registerClass<QXExpressionTextField>(QStringLiteral("QXExpressionTextField"));
    WidgetRegistry::registerClass<QXScalePopUpButton>(QStringLiteral("QXScalePopUpButton"));
    for (const QXScaleCategory& category : QXScaleCategories) {
        const char* const key = category.key;
        WidgetRegistry::registerClass(QLatin1String(category.popUpClassName),
                                      [key](QWidget* parent) { return new QXScalePopUpButton(parent, key); });
    }
}

QXScalePopUpButtonCell* newScalePopUpButtonCellOfCategory(const QString& category, QObject* parent)
{
    for (const QXScaleCategory& each : QXScaleCategories) {
        if (category == QLatin1String(each.key))
            return new QXScalePopUpButtonCell(parent, each.key);
    }
    return nullptr;
}
