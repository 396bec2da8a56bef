// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/widgets/field_title.h"

#include <QLabel>
#include <QWidget>

// Looks for the label whose buddy is the field and returns its tidied text, falling back on the
// tooltip and then the object name.
QString titleOfField(const QWidget& field)
{
    for (const QWidget* ancestor = field.parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        // Labels are searched only from the nearest "toolView" ancestor, or from the topmost
        // widget if there is none.
        if (!ancestor->parentWidget() || ancestor->objectName() == QLatin1String("toolView")) {
            for (const QLabel* label : ancestor->findChildren<QLabel*>()) {
                if (label->buddy() != &field)
                    continue;
                QString title = label->text();
                title.remove(QLatin1Char('&'));
                // "&Mass: " becomes "Mass"; a label left empty is passed over.
                while (title.endsWith(QLatin1Char(':')) || title.endsWith(QLatin1Char(' ')))
                    title.chop(1);
                if (!title.isEmpty())
                    return title;
            }
            break;
        }
    }
    return field.toolTip().isEmpty() ? field.objectName() : field.toolTip();
}
