// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractTableModel>
#include <QStringList>

// The legend of the current table: one row per term, a swatch column ("legendColors", the term's
// colour through "ColorFromLegendTerm" in Qt::UserRole) and a name column (the term's display
// name through "LocalizeLegendStrings").
class QXLegendTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColorColumn, NameColumn, ColumnCount };
    // headerData() in this role names a column: "legendColors", "legendNames".
    static constexpr int ColumnIdentifierRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    void setTerms(const QStringList& terms);
    QStringList terms() const { return m_terms; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString displayName(const QString& term) const;
    QStringList m_terms;
};
