// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "periodic/element_information.h"

// Joins name, number and symbol in that order; a key that the record lacks leaves its place empty
// but keeps the commas.
QString elementAccessibleName(const QVariantMap& record)
{
    return QStringLiteral("%1, %2, %3")
        .arg(record.value(QStringLiteral("elementName")).toString(),
             record.value(QStringLiteral("elementNumber")).toString(),
             record.value(QStringLiteral("elementSymbol")).toString());
}
