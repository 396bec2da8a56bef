// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/widgets/catalogue_row_delegate.h"

// Adds the padding twice to the style's own row height, so a padding of 3 gives 6 pixels.
QSize QXCatalogueRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QStyledItemDelegate::sizeHint(option, index) + QSize(0, 2 * verticalPadding);
}
