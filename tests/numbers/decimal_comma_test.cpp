// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Text in the comma's number format, as a German locale writes it: "," is the decimal mark and
// "." one too where a reader cannot take it for a thousands separator.
#include "numbers/expression_evaluator.h"
#include "numbers/number_format.h"
#include "numbers/qx_exception.h"

#include "numbers_test_support.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <functional>

namespace {

// Both tables share this lambda because it only needs a name member on the row. GoogleTest makes
// the result part of the test's name, so names must differ within a suite and hold letters and
// digits, no spaces or points.
constexpr auto caseName = [](const auto& row) { return std::string(row.param.name); };

// Lets a QXException from the evaluator pass through, which the refusal test relies on.
QXDecimalNumber inCommaFormat(const QString& text)
{
    return QXExpressionEvaluator::evaluateExpression(text, QXNumberFormat::comma());
}

// Each text reads as the same text written with points reads where the point is the mark.
struct CommaCase {
    const char* name;
    // Input handed to the evaluator together with the comma format.
    QString comma;
    // The same expression for the evaluator's default format, which must give an equal value
    // though not the same digits: "0.500" is paired with "0.5".
    QString point;
};

class CommaFormatValueTest : public ::testing::TestWithParam<CommaCase> {};

TEST_P(CommaFormatValueTest, ReadsAsThePointsText)
{
    // Both sides go through the evaluator, so a row checks that the two notations agree. The text
    // is streamed because the value alone would not show which spelling failed.
    EXPECT_EQ(inCommaFormat(GetParam().comma), QXExpressionEvaluator::evaluateExpression(GetParam().point))
        << GetParam().comma.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Numerals, CommaFormatValueTest,
    ::testing::Values(
        CommaCase{"Comma", "1,5", "1.5"},
        CommaCase{"CommaFirst", ",5", "0.5"},
        CommaCase{"CommaLast", "2,", "2."},
        CommaCase{"PointThatCannotGroupThousands", "1.5", "1.5"},
        CommaCase{"PointAfterALeadingZero", "0.500", "0.5"},
        CommaCase{"PointAfterFourDigits", "1234.567", "1234.567"},
        CommaCase{"PointBeforeFourDigits", "1.0000", "1"},
        CommaCase{"PointFirst", ".125", "0.125"},
        CommaCase{"Exponent", "2,5e3", "2.5e3"},
        CommaCase{"NegativeExponent", "1,5E-3", "1.5e-3"},
        CommaCase{"LongNumeral", "0,12345678901234567890123456789", "0.12345678901234567890123456789"},
        CommaCase{"LongNumeralWithExponent", "1,2345678901234567890123e-5", "1.2345678901234567890123e-5"},
        CommaCase{"MinusSign", QStringLiteral("\u22121,5"), "-1.5"},
        CommaCase{"RealPower", "10^-4,25", "10^-4.25"},
        CommaCase{"PowerOfASingleDigitWithAComma", "2^1,5", "2^1.5"},
        CommaCase{"Brackets", "(1,5+2)*3", "(1.5+2)*3"},
        CommaCase{"FunctionArgument", "sqrt(2,25)", "sqrt(2.25)"},
        CommaCase{"MiddleDot", QStringLiteral("1,5\u00b72"), "1.5*2"}),
    caseName);

struct RefusalCase {
    const char* name;
    QString text;
    // The whole message is compared, so a change of wording in the evaluator has to be made here
    // too.
    QString reason;
};

class CommaFormatRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(CommaFormatRefusalTest, SaysWhy)
{
    // A try block is used instead of EXPECT_THROW because the reason has to be read from the
    // caught exception.
    try {
        const QXDecimalNumber value = inCommaFormat(GetParam().text);
        // Without this line a text that evaluates normally would pass the test unnoticed.
        ADD_FAILURE() << "got " << value.description().toStdString();
    } catch (const QXException& e) {
        EXPECT_EQ(e.reason(), GetParam().reason);
    }
}

// One to three digits, a point and exactly three digits are refused, and the message offers both
// readings: 12.345 may be 12345 or 12,345. It quotes the numeral alone, without the sign of
// "-999.999" or the exponent of "1.000e3". In "1.000,5" the point counts as a second decimal mark,
// not as grouping.
INSTANTIATE_TEST_SUITE_P(
    Numerals, CommaFormatRefusalTest,
    ::testing::Values(
        RefusalCase{"OneThousandWithAGroupingPoint", "1.000", "parse error: 1.000 is ambiguous (write 1000 or 1,000)"},
        RefusalCase{"TwoDigitsBeforeTheGroup", "12.345", "parse error: 12.345 is ambiguous (write 12345 or 12,345)"},
        RefusalCase{"AfterASign", "-999.999", "parse error: 999.999 is ambiguous (write 999999 or 999,999)"},
        RefusalCase{"BeforeAnExponent", "1.000e3", "parse error: 1.000 is ambiguous (write 1000 or 1,000)"},
        RefusalCase{"TwoCommas", "1,5,3", "parse error: 1,5,3 is not a number (it has more than one decimal mark)"},
        RefusalCase{"GroupedThousands", "1.000,5",
                    "parse error: 1.000,5 is not a number (it has more than one decimal mark)"},
        RefusalCase{"LoneComma", ",", "parse error at ',' is not a valid number"},
        RefusalCase{"CommaAndOperatorsOnly", "1+,", "parse error at ',' is not a valid number"}),
    caseName);

TEST(NumberFormat, FollowsTheLocalesDecimalMark)
{
    EXPECT_EQ(QXNumberFormat::forLocale(QLocale(QLocale::German, QLocale::Germany)), QXNumberFormat::comma());
    EXPECT_EQ(QXNumberFormat::forLocale(QLocale(QLocale::French, QLocale::France)), QXNumberFormat::comma());
    EXPECT_EQ(QXNumberFormat::forLocale(QLocale(QLocale::English, QLocale::UnitedStates)), QXNumberFormat::point());
    // German again, but with a point: the territory matters as well as the language.
    EXPECT_EQ(QXNumberFormat::forLocale(QLocale(QLocale::German, QLocale::Switzerland)), QXNumberFormat::point());
    EXPECT_EQ(QXNumberFormat::forLocale(QLocale::c()), QXNumberFormat::point());
    // Only the mark changes; the sign and the zero-padded exponent stay as they were.
    EXPECT_EQ(QXNumberFormat::comma().written(QStringLiteral("-1.5e-03")), QStringLiteral("-1,5e-03"));
}

// Results round half away from zero on the decimal the value reads as; data keeps its digits.
TEST(NumberFormat, WritesResultsAndDataInItsMark)
{
    // Binding the number of places here gives every row the same signature, so one loop can run
    // all three ways of writing.
    const auto fixed = [](int places) { return [places](QXNumberFormat f, double v) { return f.fixed(v, places); }; };
    const auto significant = [](int digits) { return [digits](QXNumberFormat f, double v) { return f.significant(v, digits); }; };
    const auto shortest = [](QXNumberFormat f, double v) { return f.shortest(v); };
    // The double nearest 2.675 lies slightly below it, so 2.68 comes out only if rounding works on
    // the decimal text. A result that rounds to zero loses its minus sign, and 9.996 to three
    // digits gives 10 without trailing zeros. With three digits 123456 needs an exponent, while
    // 1537.85 with four is written as 1538.
    const struct {
        std::function<QString(QXNumberFormat, double)> write;
        double value;
        const char* point;
        const char* comma;
    } cases[] = {
        {fixed(2), 2.675, "2.68", "2,68"},
        {fixed(2), -0.001, "0.00", "0,00"},
        {fixed(0), 999.5, "1000", "1000"},
        {fixed(1), -2.25, "-2.3", "-2,3"},
        {significant(2), 0.0125, "0.013", "0,013"},
        {significant(3), 9.996, "10", "10"},
        {significant(3), 1.5e-5, "1.5e-05", "1,5e-05"},
        {significant(3), 123456, "1.23e+05", "1,23e+05"},
        {significant(4), 1537.85, "1538", "1538"},
        {significant(12), 250, "250", "250"},
        {shortest, 55.845, "55.845", "55,845"},
        {shortest, -272.2, "-272.2", "-272,2"},
    };
    for (const auto& c : cases) {
        // Names the row in a failure message, since the rows have no names of their own.
        SCOPED_TRACE(c.point);
        EXPECT_EQ(c.write(QXNumberFormat::point(), c.value), QString::fromLatin1(c.point));
        EXPECT_EQ(c.write(QXNumberFormat::comma(), c.value), QString::fromLatin1(c.comma));
    }
}

}  // namespace
