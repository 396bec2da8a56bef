// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStyledItemDelegate>

// The catalogue's rows, drawn as any item view's are but with room above and below each title,
// so that the list reads easily and a row is an easy target. A style sheet on the view could pad
// the items too, but it puts the view and its scroll bars under Qt's style-sheet style, which
// costs the main window about half a megabyte of memory from start-up on.
class QXCatalogueRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Pixels added above and below a title.
    static constexpr int verticalPadding = 3;

    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
