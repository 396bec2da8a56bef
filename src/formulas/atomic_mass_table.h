// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numbers/decimal_number.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <initializer_list>
#include <utility>

// One element's entry: its symbol, its atomic mass as the plain decimal numeral it was given
// in ("55.845") and that numeral's value. A numeral the decimal arithmetic cannot hold (more
// than 127 digits before the point) keeps the arithmetic's reason instead of a value.
struct QXAtomicMass {
    QString symbol;
    QString text;
    QXDecimalNumber value;
    QString fault;
};

// Element symbol -> atomic mass. Symbols are one or two UTF-16 units (an uppercase letter,
// optionally a lowercase one); the table looks them up without building a string.
class QXAtomicMassTable {
public:
    QXAtomicMassTable() = default;
    QXAtomicMassTable(std::initializer_list<std::pair<QString, QString>> entries);

    // Anything but a symbol is not stored.
    void insert(QStringView symbol, const QString& mass);
    // The entry, or null when the table lacks the symbol.
    const QXAtomicMass* entryForSymbol(QStringView symbol) const;
    // The mass's numeral, or null when the table lacks the symbol.
    const QString* massForSymbol(QStringView symbol) const;
    QString value(QStringView symbol) const;

    qsizetype size() const { return m_masses.size(); }
    bool isEmpty() const { return m_masses.isEmpty(); }

private:
    static quint32 keyFor(QStringView symbol);
    QHash<quint32, QXAtomicMass> m_masses;
};

namespace atomic_masses {

// The main bundle's "FormulaData" table, read on first use (safe from any thread) and kept,
// unchanged, until the process ends. A missing file gives an empty table.
const QXAtomicMassTable& formulaData();

// Reads a table file. A missing path gives an empty table; a file that is not a property-list
// dictionary gives an empty table and logs one line naming the file; an entry whose key is not
// a symbol (an uppercase letter, optionally one lowercase letter) or whose mass is neither a
// number nor a plain decimal numeral is left out, with one line naming the file and the entry.
QXAtomicMassTable tableFromFile(const QString& path);

}  // namespace atomic_masses
