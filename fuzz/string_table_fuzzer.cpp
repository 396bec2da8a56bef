// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the ".strings" reader: any text gives a table (possibly empty) and
// a fault description, never a crash; a text that reads without fault reads the same twice.
#include "platform/string_table.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString fault;
    const platform::StringTable table = platform::StringTable::parse(bytes, &fault);
    QString again;
    if (platform::StringTable::parse(bytes, &again).size() != table.size() || again != fault)
        std::abort();
    return 0;
}
