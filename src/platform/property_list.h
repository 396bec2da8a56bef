// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace platform {

// Reads an XML or binary property list into QVariant: dictionaries become QVariantMap,
// arrays QVariantList, strings QString, reals double, integers qint64, booleans bool,
// data QByteArray, dates QDateTime. A missing or malformed file yields an invalid QVariant;
// for a file that exists but cannot be opened or parsed, `fault` (when given) receives what is
// wrong with it.
QVariant readPropertyList(const QString& path, QString* fault = nullptr);
QVariant readPropertyListData(const QByteArray& data, QString* fault = nullptr);
// readPropertyList that also logs such a fault in one line naming the file and `consequence`,
// what the program does instead.
QVariant readPropertyListLoggingFaults(const QString& path, const QString& consequence);

// Writes a value of the kinds above as an XML property list; an unsupported value yields
// an empty array.
QByteArray writeXmlPropertyList(const QVariant& value);

}  // namespace platform
