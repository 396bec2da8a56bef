// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>
#include <vector>

namespace unit_references {

// One scale's definition relative to its category's base scale:
//   base = (value + offset) * numerator / denominator
// Each figure is an exact decimal taken from the reference named beside it in the table.
struct UnitReference {
    const char* category;
    const char* scale;
    const char* numerator;
    const char* denominator;
    const char* offset;
};

void PrintTo(const UnitReference& unit, std::ostream* out);

// Every scale of every category, base scales included.
const std::vector<UnitReference>& all();

// The value in the base scale, and back, computed in double from the figures above.
double toBase(const UnitReference& unit, double value);
double fromBase(const UnitReference& unit, double base);
// The size of the offset seen in the base scale: an offset passes through the conversion
// formats' 17 significant digits, so it bounds the absolute precision of affine scales.
double baseOffset(const UnitReference& unit);

}  // namespace unit_references
