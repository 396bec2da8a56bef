// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "periodic/axis_ticks.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kIntervals = 5.0;  // about as many steps as the axis should have

}  // namespace

QString QXAxisTicks::text(double value, QXNumberFormat format) const
{
    const double shown = std::abs(value) < step * 1e-9 ? 0.0 : value;  // no "-0"
    return format.fixed(shown, decimals);
}

QXAxisTicks roundAxisTicks(double low, double high)
{
    QXAxisTicks ticks;
    if (!std::isfinite(low) || !std::isfinite(high))
        return ticks;
    if (high < low)
        std::swap(low, high);
    // One value gets room around it, as wide as the value is far from zero.
    if (high == low) {
        const double room = std::max(std::abs(low), 1.0) / 2.0;
        low -= room;
        high += room;
    }
    const double rough = (high - low) / kIntervals;
    int exponent = int(std::floor(std::log10(rough)));
    const double fraction = rough / std::pow(10.0, exponent);
    double nice = 1.0;
    if (fraction > 5.0 * (1.0 + 1e-9)) {
        ++exponent;  // ten times this power: one of the next
    } else {
        for (const double candidate : {1.0, 2.0, 2.5, 5.0}) {
            if (fraction <= candidate * (1.0 + 1e-9)) {
                nice = candidate;
                break;
            }
        }
    }
    const double magnitude = std::pow(10.0, exponent);
    ticks.step = nice * magnitude;
    ticks.decimals = std::max(0, -exponent) + (nice == 2.5 && exponent <= 0 ? 1 : 0);
    const double first = std::floor(low / ticks.step + 1e-9);
    double last = std::ceil(high / ticks.step - 1e-9);
    if (last <= first)
        last = first + 1.0;
    ticks.low = first * ticks.step;
    ticks.high = last * ticks.step;
    for (double i = first; i <= last + 0.5; i += 1.0)
        ticks.values.append(i * ticks.step);
    return ticks;
}
