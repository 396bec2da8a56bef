// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formulas/atomic_mass_table.h"

#include "numbers/plain_numeral.h"
#include "numbers/qx_exception.h"
#include "platform/bundle.h"
#include "platform/log.h"
#include "platform/property_list.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

namespace {

// Loads element masses from a property list into a hash keyed by packed symbols. Each file entry
// passes isSymbol and massNumeral; rejected entries are gathered and logged together, while the
// others go to insert, which also computes the decimal value or keeps the reason it could not.
// Lookups all go through entryForSymbol and so share one key scheme. The shared table is built on
// the first formulaData call and handed out as const.
bool isSymbol(QStringView key)
{
    return (key.size() == 1 || key.size() == 2) && key[0].isUpper()
           && (key.size() == 1 || key[1].isLower());
}

// The mass as it is written into an expression, or an empty string when the value is no
// non-negative decimal numeral.
QString massNumeral(const QVariant& value)
{
    // Anchored at both ends, so "55.845" and "12" match, but "-1", ".5", "12." and "1e3" do not.
    static const QRegularExpression numeral(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    switch (value.typeId()) {
    case QMetaType::QString: {
        const QString text = value.toString().trimmed();
        return numeral.match(text).hasMatch() ? text : QString();
    }
    case QMetaType::LongLong:
        return value.toLongLong() >= 0 ? QString::number(value.toLongLong()) : QString();
    case QMetaType::Double: {
        const double number = value.toDouble();
        // NaN compares false with everything, so the sign test alone would let it through.
        if (!std::isfinite(number) || number < 0)
            return {};
        return QString::fromStdString(shortestPlainNumeral(number));
    }
    default:
        return {};
    }
}

}  // namespace

QXAtomicMassTable::QXAtomicMassTable(std::initializer_list<std::pair<QString, QString>> entries)
{
    for (const auto& [symbol, mass] : entries)
        insert(symbol, mass);
}

// Packs "He" as 0x00480065 and "H" as 0x00480000. It checks only the length; insert checks the
// letters before it stores anything.
quint32 QXAtomicMassTable::keyFor(QStringView symbol)
{
    // Two units packed into one word; a one-unit symbol leaves the low half zero, which no
    // second letter can be.
    if (symbol.size() == 1)
        return quint32(symbol[0].unicode()) << 16;
    if (symbol.size() == 2)
        return quint32(symbol[0].unicode()) << 16 | symbol[1].unicode();
    return 0;
}

void QXAtomicMassTable::insert(QStringView symbol, const QString& mass)
{
    if (!isSymbol(symbol))
        return;
    // The entry is stored even when its numeral has no decimal value: the symbol is then still
    // found, and fault says why it cannot be calculated with.
    QXAtomicMass entry{symbol.toString(), mass, {}, {}};
    try {
        entry.value = QXDecimalNumber::decimalNumberWithString(mass);
    } catch (const QXException& failure) {
        entry.fault = failure.reason();
    }
    // A symbol inserted twice keeps its last mass, since the hash replaces the entry under an
    // equal key.
    m_masses.insert(keyFor(symbol), entry);
}

const QXAtomicMass* QXAtomicMassTable::entryForSymbol(QStringView symbol) const
{
    const quint32 key = keyFor(symbol);
    // Zero is what keyFor returns for a wrong length, such as an empty symbol or three letters.
    if (key == 0)
        return nullptr;
    const auto it = m_masses.constFind(key);
    // The pointer refers into the hash, so it must not be kept across a later insert or beyond the
    // table's life.
    return it == m_masses.cend() ? nullptr : &*it;
}

const QString* QXAtomicMassTable::massForSymbol(QStringView symbol) const
{
    const QXAtomicMass* entry = entryForSymbol(symbol);
    return entry ? &entry->text : nullptr;
}

QString QXAtomicMassTable::value(QStringView symbol) const
{
    const QString* mass = massForSymbol(symbol);
    return mass ? *mass : QString();
}

namespace atomic_masses {

QXAtomicMassTable tableFromFile(const QString& path)
{
    QXAtomicMassTable table;
    const QString instead = QStringLiteral("no formula can be evaluated");
    if (path.isEmpty() || !QFileInfo::exists(path))
        return table;
    QString fault;
    const QVariant root = platform::readPropertyList(path, &fault);
    // A failed read and a root of the wrong type both end up here; the reader's own fault, if
    // there is one, is preferred for the log.
    if (root.typeId() != QMetaType::QVariantMap) {
        platform::logFileFault(path, fault.isEmpty() ? QStringLiteral("its root is not a dictionary of atomic masses") : fault,
                               instead);
        return table;
    }
    const QVariantMap entries = root.toMap();
    QStringList leftOut;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        const QString mass = massNumeral(it.value());
        // massNumeral signals a rejected value by an empty string. One bad entry does not stop the
        // loop, so the rest of the table stays usable.
        if (!isSymbol(it.key()) || mass.isEmpty()) {
            leftOut.append(QLatin1Char('"') + it.key() + QLatin1Char('"'));
            continue;
        }
        table.insert(it.key(), mass);
    }
    if (!leftOut.isEmpty()) {
        platform::logFileFault(path,
                               QStringLiteral("%1 not an element symbol with a decimal mass: %2")
                                   .arg(leftOut.size() == 1 ? QStringLiteral("an entry is") : QStringLiteral("entries are"),
                                        leftOut.join(QStringLiteral(", "))),
                               QStringLiteral("formulas with those symbols cannot be evaluated"));
    }
    return table;
}

const QXAtomicMassTable& formulaData()
{
    // Built once, also when the first calls come from several threads at the same time; never
    // freed.
    static const QXAtomicMassTable* const table = [] {
        const platform::Bundle bundle = platform::Bundle::mainBundle();
        const QString path = bundle.pathForResourceOfType(QStringLiteral("FormulaData"), QStringLiteral("plist"));
        // Logged here because tableFromFile returns an empty table for an empty path without a
        // message.
        if (path.isEmpty()) {
            platform::logMissingResource(bundle.directory(), QStringLiteral("FormulaData.plist"),
                                         QStringLiteral("no formula can be evaluated"));
        }
        return new QXAtomicMassTable(tableFromFile(path));
    }();
    return *table;
}

}  // namespace atomic_masses
