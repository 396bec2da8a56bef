#pragma once

#include <QByteArray>
#include <QString>
#include <QTextDocument>

#include <memory>

namespace platform {

// Reads a rich-text file (".rtf", or an ".rtfd" folder whose TXT.rtf is read) into a document.
// Supports groups, \par and \line, \b \i \ul, font and colour tables, \fs, \'hh, \uN, \tab.
// A missing file yields nullptr; malformed text yields what was read up to the fault.
// The document has no parent; it may be created on any thread and moved afterwards.
std::unique_ptr<QTextDocument> readRichText(const QString& path);
std::unique_ptr<QTextDocument> parseRichText(const QByteArray& rtf);

}  // namespace platform
