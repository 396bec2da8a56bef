// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/notification_center.h"

#include <QAbstractItemView>
#include <QList>
#include <QPointer>
#include <QStyledItemDelegate>

// The expression field for table cells: numbers display through the shared expression
// formatter and are edited in a QXExpressionTextField. A refused entry keeps the editor open
// (Return) or leaves the model's value as it was (focus leaving the editor). When the formatter's
// precision changes, every view that shows the cell is redrawn.
class QXExpressionTextFieldCell : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit QXExpressionTextFieldCell(QObject* parent = nullptr);
    ~QXExpressionTextFieldCell() override;

    // The editor reads a chemical formula as its molar mass ("H2O" holds 18.015), as a
    // molar-mass field does; the cell keeps the mass.
    void setReadsFormulas(bool reads) { m_readsFormulas = reads; }

    // Values that read as numbers are formatted; anything else shows as the base delegate does.
    QString displayText(const QVariant& value, const QLocale& locale) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

    // The formatter's precision changed: redraw the views the cell is shown in.
    void updateFormattedValue(const platform::Notification& notification);

Q_SIGNALS:
    // The open editor's entry was refused (why), or the refusal is over: the entry was corrected
    // or the editor closed (an empty reason).
    void editorRefusalChanged(const QString& reason) const;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void rememberView(const QWidget* widget) const;

    mutable QList<QPointer<QAbstractItemView>> m_views;
    bool m_readsFormulas = false;
    platform::ScopedObservation m_formatterObservation;
};
