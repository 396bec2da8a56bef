// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QIODevice>

namespace platform {

// Reads what the device holds, but never more than limit + 1 bytes: one byte past the limit is
// enough to refuse a larger file without reading it whole. The buffer grows with what is read
// (QIODevice::read(n) sets n bytes aside first, whatever the file holds).
QByteArray readAtMost(QIODevice& device, qsizetype limit);

}  // namespace platform
