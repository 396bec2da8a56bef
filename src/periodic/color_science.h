// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periodic/color_maps.h"

// Colour measures the periodic table checks its colours with, on sRGB colours (alpha ignored).

// The WCAG relative luminance, 0 (black) to 1 (white).
double relativeLuminance(const QXRgbColor& color);
// The WCAG contrast ratio of two colours, 1 to 21; text wants at least 4.5.
double contrastRatio(const QXRgbColor& a, const QXRgbColor& b);
inline constexpr double QXMinimumTextContrast = 4.5;
// preferred when it reaches QXMinimumTextContrast on background, else black or white, whichever
// contrasts more (one of them always reaches it).
QXRgbColor readableTextColor(const QXRgbColor& background, const QXRgbColor& preferred);

// over laid on below at opacity alpha, as one opaque colour.
QXRgbColor compositedColor(const QXRgbColor& below, const QXRgbColor& over, double alpha);

// The CIEDE2000 colour difference of two colours (D65 white); about 2 is just noticeable, 10 or
// more tells two legend entries apart at a glance.
double deltaE2000(const QXRgbColor& a, const QXRgbColor& b);

// CIELAB coordinates (D65) and the difference of two of them.
struct QXLabColor {
    double l = 0.0;
    double a = 0.0;
    double b = 0.0;
};
QXLabColor labColor(const QXRgbColor& color);
double deltaE2000(const QXLabColor& p, const QXLabColor& q);
