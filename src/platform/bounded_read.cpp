// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/bounded_read.h"

#include <algorithm>

namespace platform {

// Reads a device in chunks of at most 64 KiB until a read gives nothing or limit + 1 bytes are
// held.
QByteArray readAtMost(QIODevice& device, qsizetype limit)
{
    constexpr qsizetype kChunk = qsizetype(64) << 10;
    QByteArray data;
    while (data.size() <= limit) {
        // With a limit of 10 the first request is for 11 bytes; holding 11 ends the loop.
        const QByteArray chunk = device.read(std::min(kChunk, limit + 1 - data.size()));
        if (chunk.isEmpty())
            break;
        data += chunk;
    }
    return data;
}

}  // namespace platform
