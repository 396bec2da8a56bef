// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary text to the molar mass calculation. A formula that is read must give a
// composition that agrees with its reading: the counts times the atomic weights add up to the
// atoms' mass, the shares to 100 %, and a neutral formula's molar mass is that mass.
#include "formulas/formula_reading.h"
#include "formulas/molar_mass_calculation.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

const QXAtomicMassTable& masses()
{
    static const QXAtomicMassTable table = {
        {QStringLiteral("H"), QStringLiteral("1.008")},    {QStringLiteral("C"), QStringLiteral("12.011")},
        {QStringLiteral("O"), QStringLiteral("15.999")},   {QStringLiteral("N"), QStringLiteral("14.007")},
        {QStringLiteral("S"), QStringLiteral("32.06")},    {QStringLiteral("Cu"), QStringLiteral("63.546")},
        {QStringLiteral("Fe"), QStringLiteral("55.845")},  {QStringLiteral("Na"), QStringLiteral("22.98976928")},
        {QStringLiteral("Cl"), QStringLiteral("35.45")},   {QStringLiteral("Tc"), QStringLiteral("98")},
    };
    return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString formula = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QXMolarMassCalculation result = QXMolarMassCalculation::calculate(formula, masses());
    const QXFormulaReading reading = QXFormulaReading::read(formula, masses());
    if (!result.succeeded() || result.composition.isEmpty())
        return 0;
    if (reading.charge.isZero() && reading.molarMass.compare(reading.atomsMass) != 0)
        std::abort();
    QXDecimalNumber sum = QXDecimalNumber::zero();
    double percent = 0.0;
    bool wholeCounts = true;
    for (const QXElementShare& share : result.composition) {
        sum = sum.adding(share.mass);
        percent += share.percent.value_or(0.0);
        wholeCounts &= share.count.isIntegral();
    }
    // Decimal sums and products round at 38 digits: whole counts of ordinary size keep every
    // digit, a long decimal coefficient may leave the two sums apart in the last ones.
    if (wholeCounts && sum.compare(reading.atomsMass) != 0 && reading.atomsMass.description().size() < 30)
        std::abort();
    const double mass = reading.atomsMass.doubleValue();
    if (std::isfinite(mass) && std::fabs(sum.doubleValue() - mass) > 1e-12 * std::fabs(mass))
        std::abort();
    if (!reading.atomsMass.isZero() && std::isfinite(percent) && std::fabs(percent - 100.0) > 1e-6)
        std::abort();
    return 0;
}
