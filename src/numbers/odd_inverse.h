// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The inverse of an odd number modulo 2^bits of its unsigned type: multiplying a multiple of the
// number by it divides exactly, with no division.
template <typename Unsigned>
constexpr Unsigned inverseOfOdd(Unsigned odd)
{
    // Newton's iteration doubles the correct low bits, from the three that any odd number is
    // its own inverse in: six steps reach 192 bits.
    Unsigned inverse = odd;
    for (int step = 0; step < 6; ++step)
        inverse *= 2 - odd * inverse;
    return inverse;
}
