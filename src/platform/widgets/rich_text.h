// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QTextDocument>

#include <memory>

namespace platform {

// Reads a rich-text file (".rtf", or an ".rtfd" folder whose TXT.rtf is read) into a document.
// Supports groups, \par and \line, \b \i \ul, font and colour tables, \fs, \'hh, \uN, \tab.
// A missing file yields nullptr; malformed text yields what was read up to the fault, and a
// file that cannot be opened or is malformed is logged with what is wrong with it.
// The document has no parent; it may be created on any thread and moved afterwards.
std::unique_ptr<QTextDocument> readRichText(const QString& path);
// As above, silently; `fault`, when given, receives what is wrong (empty when nothing is).
std::unique_ptr<QTextDocument> parseRichText(const QByteArray& rtf, QString* fault = nullptr);

}  // namespace platform
