// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the settings file's reader, as a damaged or hand-edited file would
// reach it: any input reads as values or a fault, never a crash, and what is read is written as
// text that reads back without a fault and writes the same again.
#include "platform/settings_text.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const platform::SettingsText read = platform::parseSettingsText(bytes);
    if (!read.fault.isEmpty())
        return 0;
    const QByteArray written = platform::settingsTextFor(read.values);
    const platform::SettingsText reread = platform::parseSettingsText(written);
    if (!reread.fault.isEmpty() || !reread.refusedValues.isEmpty())
        std::abort();
    if (platform::settingsTextFor(reread.values) != written)
        std::abort();
    return 0;
}
