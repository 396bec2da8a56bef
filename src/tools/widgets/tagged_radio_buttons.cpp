// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/widgets/tagged_radio_buttons.h"

#include <QRadioButton>
#include <QVariant>

namespace {

// Reads and sets the one choice held by a group of radio buttons, telling the buttons apart by an
// integer property.
const char* const tagProperty = "tag";

int tagOf(const QRadioButton& button)
{
    bool isNumber = false;
    const int tag = button.property(tagProperty).toInt(&isNumber);
    // A missing or non-numeric property gives -1, which also stands for nothing checked, so -1
    // cannot serve as a real tag.
    return isNumber ? tag : -1;
}

}  // namespace

int selectedTagOfRadioButtons(const QWidget& group)
{
    for (const QRadioButton* button : group.findChildren<QRadioButton*>())
        if (button->isChecked())
            return tagOf(*button);
    return -1;
}

bool selectRadioButtonWithTag(QWidget& group, int tag)
{
    for (QRadioButton* button : group.findChildren<QRadioButton*>()) {
        if (tagOf(*button) == tag) {
            button->setChecked(true);
            return true;
        }
    }
    return false;
}
