/*
 * Sets a pop-up's starting scale, skipping a null menu or an absent item.
 */
#include "tools/initial_scale.h"

#include "numbers/widgets/qx_additions.h"

void selectInitialScale(QComboBox* menu, const QString& scale)
{
    if (menu && QXAdditions::itemWithRepresentedObject(*menu, scale) >= 0)
        QXAdditions::selectItemWithRepresentedObject(*menu, scale);
}
