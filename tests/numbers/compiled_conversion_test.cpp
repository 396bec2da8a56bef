// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A compiled conversion must answer exactly as the format filled with the value and evaluated
// as text: the same double, bit for bit, or the same failure.
#include "numbers/compiled_conversion.h"
#include "numbers/conversion_format.h"
#include "numbers/expression_evaluator.h"
#include "numbers/table_file.h"
#include "platform/bundle.h"

#include "support/test_support.h"

#include "numbers_test_support.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

// The double's bits, or the failure: two answers are the same only when these are.
QString answer(const std::function<double()>& convert)
{
    double value = 0;
    const auto [name, reason] = failureOf([&] { value = convert(); });
    if (!name.isEmpty())
        return name + QStringLiteral(": ") + reason;
    return QString::number(std::bit_cast<quint64>(value), 16);
}

QString textAnswer(const QString& format, double value)
{
    return answer([&] { return QXExpressionEvaluator::evaluateExpression(fillConversionFormat(format, value)).doubleValue(); });
}

// Values of every kind a tool hands over: integers, offsets' neighbours, long binary fractions,
// the decimal arithmetic's range edges and beyond, subnormals, negative zero, and random
// doubles over the whole exponent range.
const std::vector<double>& values()
{
    static const std::vector<double> all = [] {
        std::vector<double> v{0.0, -0.0, 1.0, -1.0, 2.0, -40.0, 233.15, -273.15, 0.1, 1.0 / 3.0, 2.0 / 3.0,
                              101.325, 6.02214076e23, 1.602176634e-19, 1e-100, -1.25e140, 1e127, 1e128,
                              9.999999999999999e126, 1e-128, 1e-129, 1e-150, 1e200, 1e-300, 5e-324, DBL_MAX,
                              -DBL_MAX, DBL_MIN, 123456789012345678.0, 0.30000000000000004};
        std::mt19937_64 random(20260104);
        std::uniform_int_distribution<int> exponent(-140, 140);
        std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
        for (int i = 0; i < 400; ++i)
            v.push_back(std::ldexp(mantissa(random), exponent(random)));
        return v;
    }();
    return all;
}

void expectSameAsText(const QString& format)
{
    const QXCompiledConversion conversion(format);
    int differences = 0;
    for (const double value : values()) {
        const QString expected = textAnswer(format, value);
        const QString actual = answer([&] { return conversion.convert(value); });
        if (actual != expected && ++differences <= 5) {
            ADD_FAILURE() << format.toStdString() << " at " << QString::number(value, 'g', 17).toStdString()
                          << "\n  text     " << expected.toStdString() << "\n  compiled " << actual.toStdString();
        }
    }
}

TEST(CompiledConversionTest, EveryShippedFormatIsCompiledAndAnswersAsItsText)
{
    const QXTableFile table = readTableFile(platform::Bundle(test_support::shippedBundleDirectory(), {}),
                                            QStringLiteral("Conversions"));
    QStringList formats;
    const QVariantMap categories = table.contents.toMap();
    for (const QVariant& category : categories) {
        const QVariantMap scales = category.toMap();
        for (const QVariant& pair : scales) {
            for (const QVariant& format : pair.toList())
                formats.append(format.toString());
        }
    }
    formats.removeDuplicates();
    ASSERT_GT(formats.size(), 50);
    for (const QString& format : formats) {
        EXPECT_TRUE(QXCompiledConversion(format).isCompiled()) << format.toStdString();
        expectSameAsText(format);
    }
}

struct FormatCase {
    const char* format;
    bool compiled;  // read into a program, or left to the text
};

void PrintTo(const FormatCase& c, std::ostream* stream)
{
    *stream << c.format;
}

class CompiledFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(CompiledFormatTest, AnswersAsItsText)
{
    const QString format = QString::fromUtf8(GetParam().format);
    EXPECT_EQ(QXCompiledConversion(format).isCompiled(), GetParam().compiled);
    expectSameAsText(format);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, CompiledFormatTest,
    ::testing::Values(
        // What a program takes: the value among numerals, the four operations and brackets.
        FormatCase{"%.17g", true}, FormatCase{"%g", true}, FormatCase{"%.3f*2", true}, FormatCase{"%.2e/3", true},
        FormatCase{"%.17g/3*3", true}, FormatCase{"2-%.17g", true}, FormatCase{"(2)-%.17g", true},
        FormatCase{"[%.17g+1]*2", true}, FormatCase{"%.17g*-0", true}, FormatCase{"%.17g*+-2.50", true},
        FormatCase{"1/%.17g", true}, FormatCase{"%.17g\u00d72\u22121 ", true},
        FormatCase{"%.17g*9/5-459.67*0.000000000000000000000000000000000000000000001", true},
        FormatCase{"%.17g*1234567890123456789012345678901234567890", true},
        // What is left to the text, since its reading may hang on the value's digits or sign.
        FormatCase{"-%.17g", false}, FormatCase{"+%.17g", false}, FormatCase{"3*-%.17g", false},
        FormatCase{"%.17g^2", false}, FormatCase{"2^%g", false}, FormatCase{"sqrt(%.17g)", false},
        FormatCase{"R*%.17g", false}, FormatCase{"1%g", false}, FormatCase{"%g.5", false}, FormatCase{"%ge3", false},
        FormatCase{"%+g*2", false}, FormatCase{"%5.1f+1", false}, FormatCase{"%05.1f", false},
        FormatCase{"%#.0f", false}, FormatCase{"%g*(1+2", false}, FormatCase{"%g 2", false}, FormatCase{"%g*1,5", false},
        FormatCase{"((((((((%g*1)*1)*1)*1)*1)*1)*1)*1)", true},
        FormatCase{"1+(2+(3+(4+(5+(6+(7+(8+(9+%g))))))))", false},
        // A numeral beyond the decimal range: its overflow is the text's to report.
        FormatCase{"%g*1" "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                   "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000", false},
        // Unusable formats fail alike.
        FormatCase{"%g*%g", false}, FormatCase{"no value", false}, FormatCase{"%d", false}, FormatCase{"", false}),
    [](const auto& p) { return test_support::rowName(QString::fromUtf8(p.param.format)); });

TEST(CompiledConversionTest, ValuesThatAreNotFiniteFollowTheSlope)
{
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(QXCompiledConversion(QStringLiteral("(%.17g-32)*5/9")).convert(infinity), infinity);
    EXPECT_EQ(QXCompiledConversion(QStringLiteral("10-%.17g")).convert(infinity), -infinity);
    EXPECT_TRUE(std::isnan(QXCompiledConversion(QStringLiteral("0*%.17g+1")).convert(-infinity)));
    EXPECT_TRUE(std::isnan(QXCompiledConversion(QStringLiteral("%.17g")).convert(std::nan(""))));
    // Its formula must still be usable.
    EXPECT_EQ(failureOf([&] { QXCompiledConversion(QStringLiteral("%g*%g")).convert(infinity); }),
              failureOf([] { fillConversionFormat(QStringLiteral("%g*%g"), 1); }));
}

}  // namespace
