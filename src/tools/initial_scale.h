#pragma once

#include <QComboBox>
#include <QString>

// Selects the pop-up item that represents scale. A scale the menu does not offer leaves the
// current selection alone, so a renamed scale costs the form its initial choice, not its use.
void selectInitialScale(QComboBox* menu, const QString& scale);
