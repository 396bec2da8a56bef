// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every shipped conversion against the unit's definition, written independently in
// unit_references.cpp.
#include "shipped_bundle.h"
#include "unit_references.h"

#include "numbers/calculator.h"
#include "numbers/qx_exception.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QString>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <string>

namespace {

using unit_references::UnitReference;

// Relative to a magnitude that each caller chooses, not to the expected value alone.
constexpr double kRelativeTolerance = 1e-12;
// The values run from far below one to far above it, so a format that loses digits or mishandles
// an exponent shows up. 273.15 is included because it cancels against a temperature offset.
constexpr std::array<double, 7> kMagnitudes = {1e-24, 1.5e-9, 0.25, 1, 273.15, 6.02e23, 1e15};

QString category(const UnitReference& unit) { return QString::fromUtf8(unit.category); }
QString scale(const UnitReference& unit) { return QString::fromUtf8(unit.scale); }

// Runs one conversion and compares it with the expected value to kRelativeTolerance of
// `magnitude`; a failure raised by the conversion is reported, not propagated.
::testing::AssertionResult agrees(const std::function<double()>& convert, double expected,
                                  double magnitude, const std::string& what)
{
    double actual = 0;
    try {
        actual = convert();
    } catch (const QXException& failure) {
        return ::testing::AssertionFailure() << what << " raised " << failure.what();
    }
    // For example, a magnitude of 273.15 allows a difference of about 2.7e-10.
    const double allowed = kRelativeTolerance * magnitude;
    // A NaN or infinite result fails whatever value was expected.
    if (std::isfinite(actual) && std::abs(actual - expected) <= allowed)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << " gave " << actual << ", expected " << expected
                                         << " (difference " << actual - expected << ", allowed "
                                         << allowed << ")";
}

std::string describe(const char* direction, const UnitReference& unit, double value)
{
    return std::string(direction) + " " + unit.category + "/" + unit.scale + " of " +
           std::to_string(value);
}

// Each test below runs once per reference unit, and each run goes through all the magnitudes in
// both signs.
class ConversionReference : public ::testing::TestWithParam<UnitReference> {};

// Both signs of every magnitude: a negative value must reach the formula as a signed number.
template <typename Check>
void forEachValue(Check check)
{
    for (double magnitude : kMagnitudes) {
        check(magnitude);
        check(-magnitude);
    }
}

TEST_P(ConversionReference, FromScaleMatchesDefinition)
{
    const UnitReference& unit = GetParam();
    forEachValue([&](double value) {
        const double expected = unit_references::toBase(unit, value);
        // The tolerance scales with the larger of the result and the offset. On a scale offset by
        // 273.15, the value -273.15 comes out as 0; measured against that result alone, the
        // allowance would be zero and ordinary rounding would fail.
        EXPECT_TRUE(agrees(
            [&] { return QXCalculator::convertFromScaleCategory(value, scale(unit), category(unit)); },
            expected, std::max(std::abs(expected), std::abs(unit_references::baseOffset(unit))),
            describe("from", unit, value)));
    });
}

TEST_P(ConversionReference, ToScaleMatchesDefinition)
{
    const UnitReference& unit = GetParam();
    forEachValue([&](double base) {
        const double expected = unit_references::fromBase(unit, base);
        // The scale's reading at base 0 is its offset in its own units, which is what bounds the
        // rounding error when the converted value lands near zero.
        const double offset = std::abs(unit_references::fromBase(unit, 0));
        EXPECT_TRUE(agrees(
            [&] { return QXCalculator::convertToScaleCategory(base, scale(unit), category(unit)); },
            expected, std::max(std::abs(expected), offset), describe("to", unit, base)));
    });
}

// base -> scale -> base. An affine scale carries its offset through 17 significant digits, so
// its round trip is held to the larger of the value and the offset.
TEST_P(ConversionReference, RoundTripReturnsBaseValue)
{
    const UnitReference& unit = GetParam();
    forEachValue([&](double base) {
        EXPECT_TRUE(agrees(
            [&] {
                // Both conversions run inside the callable, so an exception from either one is
                // reported as a failure of this value and the remaining values are still tried.
                const double inScale = QXCalculator::convertToScaleCategory(base, scale(unit), category(unit));
                return QXCalculator::convertFromScaleCategory(inScale, scale(unit), category(unit));
            },
            base, std::max(std::abs(base), std::abs(unit_references::baseOffset(unit))),
            describe("round trip", unit, base)));
    });
}

// GoogleTest accepts only letters, digits and underscores in a parameter name, and names must be
// unique. "Temperature" with "degrees Celsius" becomes "Temperature_degrees_Celsius". Two scales
// of one category that differ only in punctuation would collide.
std::string parameterName(const ::testing::TestParamInfo<UnitReference>& info)
{
    std::string name = std::string(info.param.category) + "_" + info.param.scale;
    // The cast is needed because isalnum() is undefined for negative char values, which the bytes
    // of non-ASCII UTF-8 text can be.
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryScale, ConversionReference, ::testing::ValuesIn(unit_references::all()),
                         parameterName);

// The reference table and the shipped Scales table name the same scales, so every shipped
// scale is checked above and no reference goes unused.
TEST(ConversionReferenceCoverage, ReferencesNameExactlyTheShippedScales)
{
    // Entries are "category/scale", so a scale name that appears in two categories counts as two
    // entries.
    QSet<QString> shipped;
    const QVariantMap scales = shipped_bundle::propertyList(QStringLiteral("Scales"));
    // Stops here if the table did not load, rather than listing every reference as unmatched.
    ASSERT_FALSE(scales.isEmpty());
    for (auto it = scales.cbegin(); it != scales.cend(); ++it) {
        for (const QString& name : shipped_bundle::scaleNames(it.key()))
            shipped.insert(it.key() + QLatin1Char('/') + name);
    }
    QSet<QString> referenced;
    for (const UnitReference& unit : unit_references::all())
        referenced.insert(category(unit) + QLatin1Char('/') + scale(unit));

    // The set differences are compared with an empty list, instead of testing a flag, so that a
    // failure prints the scale names concerned.
    EXPECT_EQ(QStringList((shipped - referenced).values()), QStringList()) << "scales without a reference";
    EXPECT_EQ(QStringList((referenced - shipped).values()), QStringList()) << "references without a scale";
}

// A reading on a scale and the same temperature in kelvin; the test converts it in both
// directions.
struct SignedTemperature {
    const char* scale;
    double value;
    double kelvin;
};

class NegativeTemperature : public ::testing::TestWithParam<SignedTemperature> {};

// A value below zero passes through the offset formulas with its sign, both ways.
TEST_P(NegativeTemperature, ConvertsWithItsSign)
{
    const SignedTemperature& t = GetParam();
    const QString temperature = QStringLiteral("Temperature");
    const QString name = QString::fromUtf8(t.scale);
    // The tolerance is absolute, because two of the rows expect exactly 0 kelvin, where a relative
    // one would allow nothing.
    EXPECT_NEAR(QXCalculator::convertFromScaleCategory(t.value, name, temperature), t.kelvin, 1e-12);
    EXPECT_NEAR(QXCalculator::convertToScaleCategory(t.kelvin, name, temperature), t.value, 1e-12);
}

// Both scales meet at -40: -40 + 273.15 = 233.15, and (-40 + 459.67) × 5/9 = 233.15. The last row
// is (-0.5 + 459.67) × 5/9 = 255.0944….
INSTANTIATE_TEST_SUITE_P(BelowZero, NegativeTemperature,
                         ::testing::Values(SignedTemperature{"degrees Celsius", -40, 233.15},
                                           SignedTemperature{"degrees Fahrenheit", -40, 233.15},
                                           SignedTemperature{"degrees Celsius", -273.15, 0},
                                           SignedTemperature{"degrees Fahrenheit", -459.67, 0},
                                           SignedTemperature{"degrees Fahrenheit", -0.5, 255.09444444444444}),
                         [](const auto& row) {
                             // The scale names repeat across rows, so the value is added to keep
                             // the test names distinct.
                             return test_support::rowName(QString::fromLatin1(row.param.scale) + u' '
                                                          + QString::number(row.param.value));
                         });

}  // namespace
