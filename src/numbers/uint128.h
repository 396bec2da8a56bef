// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The compiler's unsigned 128-bit integer (GCC and Clang), the decimal mantissa's type.
__extension__ typedef unsigned __int128 QXUInt128;
