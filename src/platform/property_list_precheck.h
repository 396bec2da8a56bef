// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace platform {

// What a property list may be before libplist is handed it. libplist builds and frees its
// tree recursively and copies a shared object of a binary list at every reference, so a small
// text of deep nesting overflows the stack and a small binary list of shared references grows
// to gigabytes; the program's own lists are far below every limit.
constexpr qsizetype kPropertyListMaximumSize = qsizetype(64) << 20;  // 64 MiB
constexpr int kPropertyListMaximumDepth = 10000;                      // nested arrays and dictionaries
constexpr std::uint64_t kPropertyListMaximumValues = std::uint64_t(1) << 23;  // after expansion

// Walks the data once, without building anything, and says why libplist must not read it: too
// large, nested too deeply (or in a cycle), expanding to too many values, or holding a NUL
// character libplist mishandles. Empty when nothing stands in the way; a list that is merely
// malformed is left to libplist to refuse.
QString propertyListRefusal(const QByteArray& data);

}  // namespace platform
