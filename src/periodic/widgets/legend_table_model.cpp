// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "periodic/widgets/legend_table_model.h"

#include "periodic/value_transformers.h"
#include "periodic/widgets/periodic_table_button_cell.h"

#include <QColor>

// Presents the legend's terms as a flat two-column table and keeps nothing but the term list.
// Names and colours are looked up in the transformer registry at each request, so the transformers
// can be registered after the model is made. Replacing the terms resets the model, which
// invalidates the indexes that views hold.
void QXLegendTableModel::setTerms(const QStringList& terms)
{
    beginResetModel();
    m_terms = terms;
    endResetModel();
}

int QXLegendTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_terms.size());
}

int QXLegendTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString QXLegendTableModel::displayName(const QString& term) const
{
    const auto names = QXValueTransformer::valueTransformerForName(QStringLiteral("LocalizeLegendStrings"));
    // Without a registered transformer the raw term is shown.
    return names ? names->transformedValue(term).toString() : term;
}

QVariant QXLegendTableModel::data(const QModelIndex& index, int role) const
{
    // Stale or out-of-range indexes stop here, before the row is used to index m_terms.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QString& term = m_terms[index.row()];
    if (index.column() == ColorColumn) {
        if (role == Qt::UserRole) {
            const auto colors = QXValueTransformer::valueTransformerForName(QStringLiteral("ColorFromLegendTerm"));
            // The colour is given under Qt::UserRole and not as a decoration or background, so a
            // delegate has to paint the swatch.
            return colors ? QVariant(colorFromRgb(colors->transformedValue(term).value<QXRgbColor>())) : QVariant();
        }
        if (role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
            return tr("Colour of %1").arg(displayName(term));
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return displayName(term);
    return {};
}

QVariant QXLegendTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    // The identifiers are left untranslated so that code can compare them in any language, unlike
    // the titles below.
    if (role == ColumnIdentifierRole)
        return section == ColorColumn ? QStringLiteral("legendColors") : QStringLiteral("legendNames");
    if (role == Qt::DisplayRole)
        return section == ColorColumn ? tr("Colour") : tr("Meaning");
    return {};
}
