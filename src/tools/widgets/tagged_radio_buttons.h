// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// A group of radio buttons stands for one choice; each button carries its value in the dynamic
// property "tag" (an integer, as in the form).

// The tag of the checked radio button among the group's descendants; -1 when none is checked.
int selectedTagOfRadioButtons(const QWidget& group);

// Checks the radio button whose tag is `tag`; false when the group has none.
bool selectRadioButtonWithTag(QWidget& group, int tag);
