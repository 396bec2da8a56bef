// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_blocks/result_field.h"

#include <QLineEdit>
#include <QPalette>

// Makes a line edit read-only and focusable by click, then recolours a copy of its palette, which
// takes effect once setPalette() hands it back.
void showAsResult(QLineEdit& field)
{
    field.setReadOnly(true);
    field.setFocusPolicy(Qt::ClickFocus);
    QPalette palette = field.palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    field.setPalette(palette);
}
