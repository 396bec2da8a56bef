// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/conversion_format.h"
#include "numbers/expression_evaluator.h"
#include "numbers/qx_exception.h"

#include "numbers_test_support.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <string>

namespace {

// Checks how fillConversionFormat writes a double into a printf-style format, and which formats
// and values it refuses. Rows that succeed run through one parameterized body that compares whole
// strings, first for lone conversions and then for conversions inside arithmetic expressions.
// Refused rows run through a second body that wants a QXException with an exact reason. One
// further test passes the filled text to the expression evaluator and wants the same double back.
// The last one changes the process-wide locales and puts them back before it ends.
struct FillCase {
    const char* format;
    double value;
    QString filled;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of
// FillCase; otherwise failures show the row as raw bytes.
void PrintTo(const FillCase& c, std::ostream* stream)
{
    *stream << c.format << " with " << c.value;
}

// Rows are named after the format and the text it writes.
constexpr auto byFormatAndText = [](const auto& row) {
    // The value is not part of the name, so two rows with the same format and the same text would
    // clash, and GoogleTest rejects duplicate names within an instantiation.
    return test_support::rowName(QString::fromLatin1(row.param.format)) + "_"
           + test_support::rowName(row.param.filled);
};

class ConversionFormatTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(ConversionFormatTest, WritesPlainDecimalNotation)
{
    // Comparing text instead of numbers makes signs, padding and trailing zeros count: -0.0 has to
    // give "-0", and 1 under "%#.3g" has to give "1.00".
    EXPECT_EQ(fillConversionFormat(QString::fromLatin1(GetParam().format), GetParam().value),
              GetParam().filled);
}

// Digits agree with printf in the C locale, except that "g" writes the shortest numeral that
// reads back as the same double when it fits the precision (printf's %.17g would write 0.1 as
// 0.10000000000000001); the layout is plain instead of exponent form.
INSTANTIATE_TEST_SUITE_P(
    Conversions, ConversionFormatTest,
    ::testing::Values(
        FillCase{"%.17g", 0.1, "0.1"}, FillCase{"%.17g", 233.15, "233.15"},
        FillCase{"%.17g", 1.0 / 3.0, "0.3333333333333333"}, FillCase{"%.5g", 1.0 / 3.0, "0.33333"},
        FillCase{"%.3g", 233.15, "233"}, FillCase{"%.17g", 1e20, "100000000000000000000"},
        FillCase{"%.17g", 1.5e-7, "0.00000015"},
        FillCase{"%.17g", 6.02214076e23, "602214076000000000000000"},
        FillCase{"%.17g", -40, "-40"}, FillCase{"%.17g", 0, "0"}, FillCase{"%g", -0.0, "-0"},
        FillCase{"%.17g", 1e300, "1" + QString(300, u'0')},
        FillCase{"%.17g", 5e-324, "0." + QString(323, u'0') + "5"},
        FillCase{"%g", 100000, "100000"}, FillCase{"%g", 1e6, "1000000"},
        FillCase{"%g", 0.0001, "0.0001"}, FillCase{"%g", 0.00001, "0.00001"},
        FillCase{"%.3g", 1234567, "1230000"}, FillCase{"%.0g", 2.5, "2"}, FillCase{"%G", 1e-10, "0.0000000001"},
        FillCase{"%#.3g", 1, "1.00"}, FillCase{"%#g", 1e6, "1000000."},
        FillCase{"%f", 1.5, "1.500000"}, FillCase{"%.2f", -0.005, "-0.01"}, FillCase{"%.0f", 0.5, "0"},
        FillCase{"%.0f", 1.5, "2"}, FillCase{"%#.0f", 3, "3."}, FillCase{"%F", 2.25, "2.250000"},
        FillCase{"%e", 1234.5, "1234.500"}, FillCase{"%.2e", 0.000123456, "0.000123"},
        FillCase{"%.0e", 5000, "5000"}, FillCase{"%#.0e", 5, "5."}, FillCase{"%E", 0.5, "0.5000000"},
        FillCase{"%+.1f", 2, "+2.0"}, FillCase{"% .1f", 2, " 2.0"}, FillCase{"%+.1f", -2, "-2.0"},
        FillCase{"%08.2f", -3.14159, "-0003.14"}, FillCase{"%-8.2f|", 3.14159, "3.14    |"},
        FillCase{"%8.2f", 3.14159, "    3.14"}, FillCase{"%-08.1f|", 1, "1.0     |"}),
    byFormatAndText);

// The value goes in without parentheses, so -5 in "273.15-%.17g" leaves two minus signs side by
// side. "%%" turns into one percent sign and takes no value.
INSTANTIATE_TEST_SUITE_P(
    Expressions, ConversionFormatTest,
    ::testing::Values(FillCase{"%.17g*4.184", 2, "2*4.184"},
                      FillCase{"(%.17g-32)*5/9+273.15", -40, "(-40-32)*5/9+273.15"},
                      FillCase{"273.15-%.17g", -5, "273.15--5"},
                      FillCase{"100%%-%.1f", 5, "100%-5.0"}),
    byFormatAndText);

TEST(ConversionFormatTest, SeventeenSignificantDigitsRoundTripThroughTheEvaluator)
{
    for (const double value : {0.1, 1.0 / 3.0, 233.15, -273.15, 6.02214076e23, 8.31434, 1e-100,
                               1.7976931348623157e140, std::nextafter(1.0, 2.0)}) {
        const QString text = fillConversionFormat(QStringLiteral("%.17g"), value);
        // The comparison is exact because the tolerance of EXPECT_DOUBLE_EQ would hide a lost last
        // digit: std::nextafter(1.0, 2.0) is just one step away from 1.
        EXPECT_EQ(QXExpressionEvaluator::evaluateExpression(text).doubleValue(), value) << value;
    }
}

struct BadFormatCase {
    const char* format;
    double value;
    // The complete message, with the format quoted as it was passed in; the test compares it
    // character for character.
    QString reason;
};

// The quotes keep the row with the empty format readable in a failure report.
void PrintTo(const BadFormatCase& c, std::ostream* stream)
{
    *stream << '"' << c.format << "\" with " << c.value;
}

class ConversionFormatFailureTest : public ::testing::TestWithParam<BadFormatCase> {};

TEST_P(ConversionFormatFailureTest, RaisesInvalidArgument)
{
    try {
        const QString filled = fillConversionFormat(QString::fromLatin1(GetParam().format), GetParam().value);
        // Reached only when nothing was thrown; without it a format that is wrongly accepted would
        // let the test pass.
        ADD_FAILURE() << "filled " << filled.toStdString();
    } catch (const QXException& e) {
        EXPECT_EQ(e.name(), QString::fromLatin1(QXInvalidArgumentException));
        EXPECT_EQ(e.reason(), GetParam().reason);
    }
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();

// "42%%" holds only a literal percent sign, so it counts as having no place for the value, while
// "1+%" breaks off before its conversion letter. The width 99999999999 does not fit a 32-bit
// integer and must still end in the message about 1000 characters.
INSTANTIATE_TEST_SUITE_P(
    Failures, ConversionFormatFailureTest,
    ::testing::Values(
        BadFormatCase{"", 1, "conversion format \"\" has no place for the value"},
        BadFormatCase{"42%%", 1, "conversion format \"42%%\" has no place for the value"},
        BadFormatCase{"%d", 1, "conversion format \"%d\" has a conversion other than one double (f, e or g)"},
        BadFormatCase{"%s", 1, "conversion format \"%s\" has a conversion other than one double (f, e or g)"},
        BadFormatCase{"%lf", 1, "conversion format \"%lf\" has a conversion other than one double (f, e or g)"},
        BadFormatCase{"%*g", 1, "conversion format \"%*g\" has a conversion other than one double (f, e or g)"},
        BadFormatCase{"1+%", 1, "conversion format \"1+%\" has a conversion other than one double (f, e or g)"},
        BadFormatCase{"%g*%g", 1, "conversion format \"%g*%g\" takes more than one value"},
        BadFormatCase{"%.5000f", 1, "conversion format \"%.5000f\" asks for more than 1000 characters"},
        BadFormatCase{"%99999999999g", 1, "conversion format \"%99999999999g\" asks for more than 1000 characters"},
        BadFormatCase{"%.17g", kNaN, "the value nan cannot be written as an expression"},
        BadFormatCase{"%.17g", kInfinity, "the value inf cannot be written as an expression"},
        BadFormatCase{"%.17g", -kInfinity, "the value -inf cannot be written as an expression"}),
    [](const auto& row) {
        // The value joins the name because three rows share "%.17g" and differ only in nan, inf
        // and -inf.
        return test_support::rowName(QString::fromLatin1(row.param.format)) + "_"
               + test_support::rowName(QString::number(row.param.value));
    });

// A comma-decimal locale must not leak into the filled text.
struct CommaPunctuation : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(ConversionFormatTest, IgnoresTheLocale)
{
    // The locale takes ownership of the facet, so nothing deletes it here. A locale built from a
    // facet has no name, and installing it need not change the C locale, which is therefore set
    // separately below.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPunctuation));
    // Where a comma-decimal C locale is installed, printf would write "0,5" now.
    const std::string previousNumeric = std::setlocale(LC_NUMERIC, nullptr);
    // The first installed name wins. If none is installed, the C locale stays as it was and only
    // the C++ locale puts the text to the test.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr)
            break;
    }

    EXPECT_EQ(fillConversionFormat(QStringLiteral("%.17g"), 0.5), QStringLiteral("0.5"));
    EXPECT_EQ(fillConversionFormat(QStringLiteral("%.3f"), -1.25), QStringLiteral("-1.250"));
    // "%e" keeps seven significant digits, one before and six after the point of the exponent
    // form, so 2.5 gets six decimals in plain layout.
    EXPECT_EQ(fillConversionFormat(QStringLiteral("%e"), 2.5), QStringLiteral("2.500000"));

    // The old name was copied into a string beforehand, since a later setlocale call may overwrite
    // the buffer that the first one returned.
    std::setlocale(LC_NUMERIC, previousNumeric.c_str());
    std::locale::global(previous);
}

}  // namespace
