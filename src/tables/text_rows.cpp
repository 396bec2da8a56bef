// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tables/text_rows.h"

#include "numbers/expression_evaluator.h"
#include "numbers/expression_formatter.h"
#include "numbers/qx_exception.h"
#include "numbers/scale_lookup.h"

#include <QCoreApplication>

#include <cmath>
#include <optional>

namespace {

// A spreadsheet quotes a cell that holds a quote, a tab or a line break: "a ""b""" is a "b".
QString unquoted(const QString& cell)
{
    // Trimming comes before the quotes are removed, so spaces inside quotes survive. The size test
    // keeps a lone quote from counting as both the opening and the closing one.
    const QString trimmed = cell.trimmed();
    if (trimmed.size() >= 2 && trimmed.startsWith(QLatin1Char('"')) && trimmed.endsWith(QLatin1Char('"')))
        return trimmed.mid(1, trimmed.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return trimmed;
}

QStringList cellsOf(const QString& line)
{
    QStringList cells = line.split(QLatin1Char('\t'));
    for (QString& cell : cells)
        cell = unquoted(cell);
    // Spreadsheets may pad a row with empty cells.
    while (!cells.isEmpty() && cells.last().isEmpty())
        cells.removeLast();
    // A line of nothing but tabs ends with no cells and is then passed over like an empty line.
    return cells;
}

// A heading line may stop early, since only the cells present are compared, but each must match
// the title in its own position.
bool repeatsTheHeadings(const QStringList& cells, const QList<QXTextColumn>& columns)
{
    if (cells.isEmpty() || cells.size() > columns.size())
        return false;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (cells.at(i).compare(columns.at(i).title, Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

// What is wrong with a line, in the words of the table that shows it (the paste sheet's), in
// the user's language where the program has a translator.
template <class... Texts>
QString lineProblem(const char* sentence, qsizetype line, const Texts&... texts)
{
    return QCoreApplication::translate("VKTableView", sentence).arg(QString::number(line + 1), texts...);
}

// The cell's value for a column of kind; nullopt with *problem set when it cannot be one.
std::optional<QVariant> valueOfCell(const QString& cell, const QXTextColumn& column, QXEntryValueKind kind,
                                    qsizetype line, QString* problem)
{
    if (!column.scaleCategory.isEmpty()) {
        const int index = scaleMenuIndexNamed(menus().value(column.scaleCategory), cell);
        if (index < 0) {
            *problem = lineProblem("Line %1: \u201c%2\u201d is not a unit of %3.", line, cell, column.title.toLower());
            return std::nullopt;
        }
        return QVariant(qint64(index));
    }
    if (kind == QXEntryValueKind::String)
        return QVariant(cell);
    double number = 0.0;
    QString reason;
    if (!QXExpressionFormatter::sharedInstance().getObjectValueForStringRangeError(cell, &number, &reason)
        || !std::isfinite(number) || number < 0) {
        if (reason.isEmpty()) {
            try {
                QXExpressionEvaluator::evaluateExpression(cell, QXExpressionFormatter::sharedInstance().numberFormat());
            } catch (const QXException& failure) {
                reason = failure.reason();
            }
        }
        const QString heading = column.title.toLower();
        *problem = reason.isEmpty()
                       ? lineProblem("Line %1: \u201c%2\u201d is not a number for %3.", line, cell, heading)
                       : lineProblem("Line %1: \u201c%2\u201d is not a number for %3 (%4).", line, cell, heading, reason);
        return std::nullopt;
    }
    if (kind == QXEntryValueKind::Real)
        return QVariant(number);
    if (number != std::floor(number) || number > 9.0e15) {
        *problem = lineProblem("Line %1: \u201c%2\u201d is not a whole number for %3.", line, cell,
                               column.title.toLower());
        return std::nullopt;
    }
    return QVariant(qint64(number));
}

// The column of the quantity each row stands for (a pressure, a concentration, an amount): the
// first number column that is no unit. -1 for a table without one.
qsizetype valueColumnOf(const QList<QXTextColumn>& columns, const QXEntryClass& entryClass)
{
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const QXEntryKey* key = entryClass.recordKey(columns.at(i).key);
        if (key && key->kind == QXEntryValueKind::Real && columns.at(i).scaleCategory.isEmpty())
            return i;
    }
    return -1;
}

}  // namespace

QXTextRows recordsFromTabSeparatedText(const QString& text, const QList<QXTextColumn>& columns,
                                       const QXEntryClass& entryClass)
{
    QXTextRows rows;
    QVariantMap defaults;
    // Rows keep the kinds of the pasteboard's records: text, reals and 64-bit integers.
    for (const QXEntryKey& key : entryClass.recordKeys()) {
        if (key.kind == QXEntryValueKind::String)
            defaults.insert(key.key, key.defaultValue.toString());
        else if (key.kind == QXEntryValueKind::Real)
            defaults.insert(key.key, key.defaultValue.toDouble());
        else
            defaults.insert(key.key, qint64(key.defaultValue.toLongLong()));
    }

    const qsizetype valueColumn = valueColumnOf(columns, entryClass);
    const QXEntryKey* firstKey = columns.isEmpty() ? nullptr : entryClass.recordKey(columns.first().key);
    // A line of one number, in a table whose rows are named, is that row's value.
    const bool namedRows = valueColumn > 0 && firstKey && firstKey->kind == QXEntryValueKind::String;

    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = normalised.split(QLatin1Char('\n'));
    bool first = true;
    for (qsizetype number = 0; number < lines.size(); ++number) {
        const QStringList cells = cellsOf(lines.at(number));
        if (cells.isEmpty())
            continue;
        const bool headings = first && repeatsTheHeadings(cells, columns);
        first = false;
        if (headings)
            continue;
        if (cells.size() > columns.size()) {
            rows.problems.append(lineProblem("Line %1 has %2 cells; the table has %3 columns.", number,
                                             QString::number(cells.size()), QString::number(columns.size())));
            continue;
        }
        QVariantMap record = defaults;
        if (namedRows && cells.size() == 1) {
            QString ignored;
            const QXTextColumn& column = columns.at(valueColumn);
            if (const std::optional<QVariant> value = valueOfCell(cells.first(), column, QXEntryValueKind::Real, number, &ignored)) {
                record.insert(column.key, *value);
                rows.records.append(record);
                continue;
            }
        }
        bool valueGiven = valueColumn < 0;
        bool readable = true;
        for (qsizetype i = 0; i < cells.size(); ++i) {
            const QXTextColumn& column = columns.at(i);
            const QXEntryKey* key = entryClass.recordKey(column.key);
            if (!key || (cells.at(i).isEmpty() && key->kind != QXEntryValueKind::String))
                continue;
            QString problem;
            const std::optional<QVariant> value = valueOfCell(cells.at(i), column, key->kind, number, &problem);
            if (!value) {
                rows.problems.append(problem);
                readable = false;
                break;
            }
            record.insert(column.key, *value);
            valueGiven = valueGiven || i == valueColumn;
        }
        // A row's value never silently stays at its default.
        if (readable && !valueGiven)
            rows.problems.append(lineProblem("Line %1 gives no %2.", number, columns.at(valueColumn).title.toLower()));
        rows.records.append(record);
    }
    if (!rows.problems.isEmpty())
        rows.records.clear();
    return rows;
}
