// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/decimal_number.h"
#include "numbers/qx_exception.h"

#include "numbers_test_support.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

// The largest mantissa of 38 digits, 10^38 - 1. Adding one unit in its last place carries into a
// 39th digit, which is why the rounding and overflow cases start from it.
const std::string k38Nines = "99999999999999999999999999999999999999";

// ---- Reading numerals ----------------------------------------------------------------------

struct ParseCase {
    const char* text;
    // Expected output of description(), which is "NaN" when no digit could be read.
    const char* description;
};

class DecimalParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(DecimalParseTest, ReadsLongestLeadingNumeral)
{
    const ParseCase& c = GetParam();
    // Comparing the written form pins the digits as well as the value: "0012.50" must come back as
    // "12.5".
    EXPECT_EQ(QXDecimalNumber::decimalNumberWithString(QString::fromLatin1(c.text)).description(),
              QString::fromLatin1(c.description));
}

// Reading stops at the first character that cannot continue the numeral, so "1,5" gives 1 and
// "1.2.3" gives 1.2. The 39-digit numeral ending in 789 keeps 38 digits ending in 79, and
// description() fills the lost place with a zero. The row ending in 98.49999 must round in one
// step: rounding 0.49999 to 0.5 first would push it up to 99. Zeros before the first significant
// digit do not use up any of the 38.
INSTANTIATE_TEST_SUITE_P(
    Numerals, DecimalParseTest,
    ::testing::Values(
        ParseCase{"0", "0"}, ParseCase{"000", "0"}, ParseCase{"0.000", "0"},
        ParseCase{"12", "12"}, ParseCase{"0012.50", "12.5"}, ParseCase{".5", "0.5"},
        ParseCase{"5.", "5"}, ParseCase{"1200", "1200"}, ParseCase{"1,5", "1"},
        ParseCase{"1.2.3", "1.2"}, ParseCase{"12a", "12"}, ParseCase{".", "NaN"},
        ParseCase{",", "NaN"}, ParseCase{"", "NaN"}, ParseCase{".,5", "NaN"},
        // More than 38 digits round to nearest, halves away from zero.
        ParseCase{"123456789012345678901234567890123456789", "123456789012345678901234567890123456790"},
        ParseCase{"123456789012345678901234567890123456784", "123456789012345678901234567890123456780"},
        ParseCase{"99999999999999999999999999999999999999.5", "100000000000000000000000000000000000000"},
        ParseCase{"99999999999999999999999999999999999998.49999", "99999999999999999999999999999999999998"},
        ParseCase{"0.000000000000000000000000000000000000001234567890123456789012345678901234567891",
                  "0.0000000000000000000000000000000000000012345678901234567890123456789012345679"}),
    [](const auto& row) { return test_support::rowName(QString::fromLatin1(row.param.text)); });

TEST(DecimalNumberTest, NumeralsAtTheEdgesOfTheExponentRange)
{
    // With 127 zeros after the point, the next digit stands at 10^-128, the last place a number
    // can have.
    const QString zeros127(127, u'0');
    EXPECT_EQ(QXDecimalNumber::decimalNumberWithString(QStringLiteral("0.") + zeros127 + u'1'), dec("1e-128"));
    // Below 10^-128 the digits round at that place; rounding to nothing is an underflow.
    EXPECT_EQ(QXDecimalNumber::decimalNumberWithString(QStringLiteral("0.") + zeros127 + "15"), dec("2e-128"));
    // The digit at the last place is 0 and the 5 behind it is half a unit, which rounds away from
    // zero to 1e-128 instead of underflowing.
    EXPECT_EQ(QXDecimalNumber::decimalNumberWithString(QStringLiteral("0.") + zeros127 + "05"), dec("1e-128"));
    // More places than the exponent range allows are no underflow as long as every digit is zero.
    EXPECT_EQ(QXDecimalNumber::decimalNumberWithString(QStringLiteral("0.") + zeros127 + "0000000000"), dec("0"));
    // These are 0.4999 and 0.001 of the smallest unit. Both would round to zero although the text
    // is not zero, so they have to raise.
    for (const QString& tooSmall : {QStringLiteral("0.") + zeros127 + "04999",
                                    QStringLiteral("0.") + zeros127 + "0001"}) {
        try {
            QXDecimalNumber::decimalNumberWithString(tooSmall);
            ADD_FAILURE() << "no underflow";
        } catch (const QXException& e) {
            // Overflow and underflow arrive as the same C++ type, so the name is what tells them
            // apart.
            EXPECT_EQ(e.name(), QString::fromLatin1(QXDecimalNumberUnderflowException));
        }
    }
    // 38 nines followed by 127 zeros is the largest number; one more digit overflows.
    const QString largest = QString::fromStdString(k38Nines) + zeros127;
    // The text has 165 digits, far beyond the 38 of a mantissa, so its trailing zeros must be
    // taken into the exponent without loss.
    EXPECT_EQ(QXDecimalNumber::decimalNumberWithString(largest), dec(k38Nines + "e127"));
    try {
        // One more zero asks for an exponent of 128. The mantissa already has 38 digits and cannot
        // take the zero instead.
        QXDecimalNumber::decimalNumberWithString(largest + u'0');
        ADD_FAILURE() << "no overflow";
    } catch (const QXException& e) {
        EXPECT_EQ(e.name(), QString::fromLatin1(QXDecimalNumberOverflowException));
        EXPECT_EQ(e.reason(), QStringLiteral("Arithmetic overflow"));
    }
}

// ---- Arithmetic ----------------------------------------------------------------------------

using Operation = std::function<QXDecimalNumber(const QXDecimalNumber&, const QXDecimalNumber&)>;

struct ArithmeticCase {
    const char* name;
    // Holds one of the four wrappers below, so that one test body can run every operation.
    Operation operation;
    // Operands are texts for dec(), written as an integer with an optional exponent: "35e-1" is
    // 3.5.
    std::string a;
    std::string b;
    // Compared as a number, so its spelling need not be canonical: "10e127" stands for the product
    // of 1e127 and 10, whose extra zero has to stay in the mantissa.
    std::string expected;
};

// The wrappers turn member calls into plain functions with the signature of Operation, and a table
// row can then name them.
QXDecimalNumber add(const QXDecimalNumber& a, const QXDecimalNumber& b) { return a.adding(b); }
QXDecimalNumber sub(const QXDecimalNumber& a, const QXDecimalNumber& b) { return a.subtracting(b); }
QXDecimalNumber mul(const QXDecimalNumber& a, const QXDecimalNumber& b) { return a.multiplyingBy(b); }
// Inside this namespace the name hides the C library's div, so a row that says div converts to
// Operation without ambiguity.
QXDecimalNumber div(const QXDecimalNumber& a, const QXDecimalNumber& b) { return a.dividingBy(b); }

class DecimalArithmeticTest : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(DecimalArithmeticTest, RoundsTheExactResultOnce)
{
    const ArithmeticCase& c = GetParam();
    // One rounding of the exact result is the rule. 1 - 5e-39 is 38 nines and a 5 after the point,
    // a tie that goes up to 1; 1 - 51e-40 has 49 after the nines and stays at 38 nines. At the
    // small end 5e-65 times 1e-64 is half of 1e-128 and rounds up into range.
    EXPECT_EQ(c.operation(dec(c.a), dec(c.b)), dec(c.expected));
}

// Expected values were computed independently with 38-digit, round-half-up decimal arithmetic.
INSTANTIATE_TEST_SUITE_P(
    Operations, DecimalArithmeticTest,
    ::testing::Values(
        ArithmeticCase{"NinesPlusOne", add, k38Nines, "1", "1e38"},
        ArithmeticCase{"NinesPlusHalfRoundsAway", add, k38Nines, "5e-1", "1e38"},
        ArithmeticCase{"TieRoundsAwayFromZero", add, "99999999999999999999999999999999999998", "5e-1",
                       k38Nines},
        ArithmeticCase{"NegativeTieRoundsAwayFromZero", add, "-99999999999999999999999999999999999998",
                       "-5e-1", "-" + k38Nines},
        ArithmeticCase{"MixedScales", add, "12345678901234567890123456789012345678e-38",
                       "98765432109876543210987654321e-9", "98765432109876543211111111110012345679e-18"},
        ArithmeticCase{"HugeGapKeepsLarger", add, "1e127", "1e-128", "1e127"},
        ArithmeticCase{"HugeGapSubtractionRoundsBack", sub, "1e127", "1e-128", "1e127"},
        ArithmeticCase{"OneMinusTinyTieRoundsUp", sub, "1", "5e-39", "1"},
        ArithmeticCase{"OneMinusTinyBelowTie", sub, "1", "51e-40", k38Nines + "e-38"},
        ArithmeticCase{"CancelsToZero", sub, "123e-2", "123e-2", "0"},
        ArithmeticCase{"SignOfDifference", sub, "2", "35e-1", "-15e-1"},
        ArithmeticCase{"NegativeMinusNegative", sub, "-2", "-35e-1", "15e-1"},
        ArithmeticCase{"AddZero", add, "0", "-7", "-7"},
        ArithmeticCase{"ProductOf38Digits", mul, "12345678901234567890123456789012345678",
                       "98765432109876543210987654321098765432", "12193263113702179522618503273386678859e38"},
        ArithmeticCase{"ProductRoundsDown", mul, k38Nines, "99999999999999999999999999999999999997",
                       "99999999999999999999999999999999999996e38"},
        ArithmeticCase{"ProductOfFractions", mul, "123456789123456789e-9", "-987654321987654321e-9",
                       "-121932631356500531347203169112635269e-18"},
        ArithmeticCase{"ProductAtSmallestExponent", mul, "1e-64", "1e-64", "1e-128"},
        ArithmeticCase{"ProductRoundsUpIntoRange", mul, "5e-65", "1e-64", "1e-128"},
        ArithmeticCase{"ProductAbsorbsLargeExponent", mul, "1e127", "10", "10e127"},
        ArithmeticCase{"OneThird", div, "1", "3", "33333333333333333333333333333333333333e-38"},
        ArithmeticCase{"TwoThirds", div, "2", "3", "66666666666666666666666666666666666667e-38"},
        ArithmeticCase{"MinusTwoThirds", div, "-2", "3", "-66666666666666666666666666666666666667e-38"},
        ArithmeticCase{"OneSeventh", div, "1", "7", "14285714285714285714285714285714285714e-38"},
        ArithmeticCase{"QuotientOf38Digits", div, "12345678901234567890123456789012345678",
                       "98765432109876543210987654321098765432", "12499999886093750001423828124982202148e-38"},
        ArithmeticCase{"QuotientOf38DigitsReversed", div, "98765432109876543210987654321098765432",
                       "12345678901234567890123456789012345678", "80000000729000006633900060368490549359e-37"},
        ArithmeticCase{"QuotientPiOverE", div, "31415926535897932384626433832795028841",
                       "27182818284590452353602874713526624977", "11557273497909217179100931833126962991e-37"},
        ArithmeticCase{"NearlyOne", div, k38Nines, "99999999999999999999999999999999999997", "1"},
        ArithmeticCase{"ExactQuotient", div, k38Nines, "3", "33333333333333333333333333333333333333"},
        ArithmeticCase{"QuotientByTwentyDigitDivisor", div, "1", "18446744073709551615",
                       "54210108624275221703311375920552804341e-57"},
        ArithmeticCase{"QuotientByTwentyDigitDivisorOfSmallerLead", div, "2", "10000000000000000001",
                       "19999999999999999998e-38"},
        ArithmeticCase{"QuotientOf38DigitsByTwentyDigits", div, k38Nines, "18446744073709551557",
                       "54210108624275221873758056789784493551e-19"},
        ArithmeticCase{"ZeroDividend", div, "0", "-5", "0"}),
    [](const auto& p) { return std::string(p.param.name); });

struct FailureCase {
    const char* name;
    Operation operation;
    std::string a;
    std::string b;
    // Compared with the exception's name(), which separates overflow, underflow and division by
    // zero.
    const char* exceptionName;
    const char* reason;
};

class DecimalFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(DecimalFailureTest, RaisesTheDecimalException)
{
    const FailureCase& c = GetParam();
    try {
        // The result is kept so that a missing exception can be reported with the value that came
        // back instead.
        const QXDecimalNumber result = c.operation(dec(c.a), dec(c.b));
        ADD_FAILURE() << "got " << result.description().toStdString();
    } catch (const QXException& e) {
        EXPECT_EQ(e.name(), QString::fromLatin1(c.exceptionName));
        EXPECT_EQ(e.reason(), QString::fromLatin1(c.reason));
    }
}

// The sum needs 10^38 at exponent 127, one digit more than the mantissa holds. 4e-65 times 1e-64
// is 0.4 of the smallest unit and underflows, whereas the arithmetic table has 5e-65 rounding up
// to 1e-128. Zero divided by zero raises like any other division by zero; it does not give NaN.
INSTANTIATE_TEST_SUITE_P(
    Failures, DecimalFailureTest,
    ::testing::Values(
        FailureCase{"SumOverflows", add, k38Nines + "e127", "1e127", QXDecimalNumberOverflowException,
                    "Arithmetic overflow"},
        FailureCase{"ProductOverflows", mul, "1e100", "1e100", QXDecimalNumberOverflowException,
                    "Arithmetic overflow"},
        FailureCase{"ProductUnderflows", mul, "1e-100", "1e-100", QXDecimalNumberUnderflowException,
                    "Arithmetic underflow"},
        FailureCase{"ProductJustBelowHalfUnit", mul, "4e-65", "1e-64", QXDecimalNumberUnderflowException,
                    "Arithmetic underflow"},
        FailureCase{"QuotientUnderflows", div, "1e-100", "1e100", QXDecimalNumberUnderflowException,
                    "Arithmetic underflow"},
        FailureCase{"DivideByZero", div, "1", "0", QXDecimalNumberDivideByZeroException,
                    "Division by zero"},
        FailureCase{"ZeroByZero", div, "0", "0", QXDecimalNumberDivideByZeroException,
                    "Division by zero"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(DecimalNumberTest, NotANumberSpreadsThroughEveryOperation)
{
    const QXDecimalNumber nan = QXDecimalNumber::notANumber();
    // NaN is tried on each side in turn, because an operation could check just one of its
    // operands.
    for (const Operation& operation : {Operation(add), Operation(sub), Operation(mul), Operation(div)}) {
        EXPECT_TRUE(operation(nan, dec("2")).isNaN());
        EXPECT_TRUE(operation(dec("2"), nan).isNaN());
    }
    // NaN takes precedence over the zero divisor: this returns NaN, where a number divided by zero
    // raises.
    EXPECT_TRUE(nan.dividingBy(dec("0")).isNaN());
    // Differs from std::pow, which gives 1 for a NaN base and exponent 0. The NaN check has to
    // come before any shortcut for exponent 0.
    EXPECT_TRUE(nan.raisingToPower(0).isNaN());
    EXPECT_TRUE(dec("2").raisingToIntegralPower(nan).isNaN());
    EXPECT_TRUE(nan.negated().isNaN());
    EXPECT_TRUE(nan.truncated().isNaN());
    EXPECT_EQ(nan.description(), QStringLiteral("NaN"));
    // A double NaN is unequal even to itself, so std::isnan is needed here instead of EXPECT_EQ.
    EXPECT_TRUE(std::isnan(nan.doubleValue()));
}

TEST(DecimalNumberTest, PowersBySquaring)
{
    EXPECT_EQ(dec("2").raisingToPower(10), dec("1024"));
    // Zero to the power zero is defined as 1 and raises nothing.
    EXPECT_EQ(dec("0").raisingToPower(0), dec("1"));
    EXPECT_EQ(dec("-3").raisingToPower(3), dec("-27"));
    // 2^127 has 39 digits and ends in 728. Rounded to 38 digits it ends in 73, with exponent 1.
    EXPECT_EQ(dec("2").raisingToPower(127), dec("17014118346046923173168730371588410573e1"));
    EXPECT_EQ(dec("5e-1").raisingToPower(2), dec("25e-2"));
    // 10^200 is above the largest number, 38 nines with exponent 127.
    EXPECT_THROW(dec("10").raisingToPower(200), QXException);
}

TEST(DecimalNumberTest, IntegralPowersBeyond128BitsFinish)
{
    // The exponent is itself a decimal number and may be too large for a 128-bit integer, so it
    // cannot simply be converted to one and counted down.
    const QXDecimalNumber huge = dec("1e100");
    EXPECT_EQ(dec("1").raisingToIntegralPower(huge), dec("1"));
    // Even and odd must be told apart at this size: 1e100 is even and gives 1, while the 38-digit
    // exponent on the next line is odd and keeps the minus sign.
    EXPECT_EQ(dec("-1").raisingToIntegralPower(huge), dec("1"));
    EXPECT_EQ(dec("-1").raisingToIntegralPower(dec("12345678901234567890123456789012345679")), dec("-1"));
    // Bases 1, -1 and 0 never leave the range, so overflow cannot be what ends the work for them.
    EXPECT_EQ(dec("0").raisingToIntegralPower(huge), dec("0"));
    EXPECT_EQ(dec("7").raisingToIntegralPower(dec("0")), dec("1"));
    // A base just above one grows slowly but still overflows in a bounded number of steps.
    EXPECT_GT(dec("10000000000000000000000000000000000001e-37").raisingToIntegralPower(dec("1e12")).compare(dec("1")), 0);
    // The base is 1 + 1e-37. Squaring it about 132 times in a row passes the largest number, so
    // the overflow shows long before an exponent of 1e100 is used up.
    EXPECT_THROW(dec("10000000000000000000000000000000000001e-37").raisingToIntegralPower(huge), QXException);
    try {
        dec("2").raisingToIntegralPower(huge);
        ADD_FAILURE();
    } catch (const QXException& e) {
        EXPECT_EQ(e.name(), QString::fromLatin1(QXDecimalNumberOverflowException));
    }
    try {
        // A base below one shrinks instead, so the same exponent must end in an underflow and not
        // in a silent zero.
        dec("5e-1").raisingToIntegralPower(huge);
        ADD_FAILURE();
    } catch (const QXException& e) {
        EXPECT_EQ(e.name(), QString::fromLatin1(QXDecimalNumberUnderflowException));
    }
}

TEST(DecimalNumberTest, TruncationTowardZero)
{
    EXPECT_EQ(dec("29e-1").truncated(), dec("2"));
    EXPECT_EQ(dec("-29e-1").truncated(), dec("-2"));
    // Truncation drops the fraction, so -0.5 goes to zero and not down to -1.
    EXPECT_EQ(dec("-5e-1").truncated(), dec("0"));
    // Checked separately because the result must be a zero without a sign, not merely a value that
    // compares equal to zero.
    EXPECT_FALSE(dec("-5e-1").truncated().isNegative());
    // The exponent lies far below the last digit of the mantissa, so no whole part is left.
    EXPECT_EQ(dec("123e-60").truncated(), dec("0"));
    // A number with a positive exponent is already whole and must come back unchanged.
    EXPECT_EQ(dec("12e100").truncated(), dec("12e100"));
}

TEST(DecimalNumberTest, CanonicalFormAndComparison)
{
    // Trailing zeros move from the mantissa into the exponent: 1200e-2 becomes 12 with exponent 0.
    const QXDecimalNumber value = dec("1200e-2");
    EXPECT_TRUE(value.mantissa() == 12);
    EXPECT_EQ(value.exponent(), 0);
    // The exponent stops at 127, so the three powers of ten left over from 130 go back into the
    // mantissa as 1000. Trailing zeros in a mantissa are therefore normal at the largest exponent.
    const QXDecimalNumber absorbed = dec("1e130");
    EXPECT_TRUE(absorbed.mantissa() == 1000);
    EXPECT_EQ(absorbed.exponent(), 127);
    // There is no negative zero; negating zero leaves it unsigned.
    EXPECT_FALSE(dec("0").negated().isNegative());
    // Quotients past 64 bits lose their trailing zeros too, and only those.
    const QXDecimalNumber tens = dec("123456789012345678901234567890").dividingBy(dec("3"));
    // The quotient has 29 digits and ends in a single zero, which has to move into the exponent.
    EXPECT_EQ(tens.exponent(), 1);
    EXPECT_EQ(tens.description(), QStringLiteral("41152263004115226300411522630"));
    // One value is divisible by 5 and the other by 2, but neither by 10, so no digit may be
    // stripped. Multiplying and dividing by 3 sends them through the division's own clean-up.
    for (const char* kept : {"41152263004115226300411522635", "41152263004115226300411522632"})
        EXPECT_EQ(dec(kept).multiplyingBy(dec("3")).dividingBy(dec("3")).exponent(), 0) << kept;

    EXPECT_EQ(dec("1").compare(dec("2")), -1);
    EXPECT_EQ(dec("-1").compare(dec("-2")), 1);
    EXPECT_EQ(dec("-1").compare(dec("0")), -1);
    // Equal values written at different scales compare as equal.
    EXPECT_EQ(dec("15e-1").compare(dec("150e-2")), 0);
    // 9.9 against 10: the mantissas 99 and 1 would give the opposite answer if the exponents were
    // ignored.
    EXPECT_EQ(dec("99e-1").compare(dec("1e1")), -1);
    EXPECT_EQ(dec("1e-128").compare(dec("0")), 1);
    // NaN sorts below even a large negative number and equal to itself, unlike a double NaN, so
    // compare() gives it a fixed place in an ordering.
    EXPECT_EQ(QXDecimalNumber::notANumber().compare(dec("-1e127")), -1);
    EXPECT_EQ(QXDecimalNumber::notANumber().compare(QXDecimalNumber::notANumber()), 0);
}

TEST(DecimalNumberTest, DescriptionIsPlainDecimalNotation)
{
    EXPECT_EQ(dec("0").description(), QStringLiteral("0"));
    EXPECT_EQ(dec("-5e-1").description(), QStringLiteral("-0.5"));
    EXPECT_EQ(dec("1234e-2").description(), QStringLiteral("12.34"));
    // The exponent cancels all four digits, so the point falls right before the first one and a
    // zero is written ahead of it.
    EXPECT_EQ(dec("1234e-4").description(), QStringLiteral("0.1234"));
    EXPECT_EQ(dec("12e3").description(), QStringLiteral("12000"));
    EXPECT_EQ(dec("1e-128").description(), QStringLiteral("0.") + QString(127, u'0') + u'1');
    // No exponent notation is used at any size; here 127 zeros follow the 1.
    EXPECT_EQ(dec("1e127").description(), QStringLiteral("1") + QString(127, u'0'));
}

// Digits are written in chunks; every length from 1 to 38, every digit in every place, and
// the values around 10^19 and 2^64 where the chunks split, must come out whole.
TEST(DecimalNumberTest, DescriptionWritesEveryDigitCount)
{
    const std::string digits = "12345678909876543210135792468024681357";
    for (std::size_t length = 1; length <= digits.size(); ++length) {
        // The first ten digits end in 0, so that prefix is held with an exponent of 1 and the zero
        // must be put back when writing.
        const std::string prefix = digits.substr(0, length);
        const std::string nines(length, '9');
        EXPECT_EQ(dec(prefix).description().toStdString(), prefix);
        EXPECT_EQ(dec("-" + nines).description().toStdString(), "-" + nines);
        // An exponent equal to the digit count puts the point just before the first digit, for
        // every length.
        EXPECT_EQ(dec(nines + "e-" + std::to_string(length)).description().toStdString(), "0." + nines);
    }
    for (char digit = '1'; digit <= '9'; ++digit) {
        const std::string same(38, digit);
        EXPECT_EQ(dec(same).description().toStdString(), same);
        // Seventeen of the 38 digits stand after the point, which leaves 21 before it.
        EXPECT_EQ(dec(same + "e-17").description().toStdString(), same.substr(0, 21) + '.' + same.substr(21));
    }
    // These are 10^19 - 1, 10^19 + 1, 2^64 - 1, 2^64 and 2^64 + 1. 10^19 itself would not do,
    // since its zeros move into the exponent and leave a mantissa of 1.
    for (const std::string text : {"9999999999999999999", "10000000000000000001", "18446744073709551615",
                                   "18446744073709551616", "18446744073709551617"})
        EXPECT_EQ(dec(text).description().toStdString(), text);
}

// A mantissa's digit count is worked out from its highest bit and one comparison with a power
// of ten: the smallest and the largest mantissa of every length from 1 to 38 digits, either side
// of 2^64, are written whole and keep their value when divided by 1 and when a half is added.
TEST(DecimalNumberTest, DigitCountsAtEveryPowerOfTen)
{
    for (std::size_t length = 1; length <= 38; ++length) {
        // A plain power of ten would shrink to mantissa 1, so the text ends in 1 to keep its
        // length: 11, 101, 1001. Those are the smallest mantissas of their length without a
        // trailing zero.
        std::string smallest = "1";
        if (length >= 2)
            smallest += std::string(length - 2, '0') + "1";
        for (const std::string& text : {smallest, std::string(length, '9')}) {
            const QXDecimalNumber value = dec(text);
            EXPECT_EQ(value.description().toStdString(), text);
            // Dividing by 1 changes nothing in value but sends the mantissa through the division,
            // where a digit count off by one would lose or shift a digit.
            EXPECT_EQ(value.dividingBy(dec("1")).description().toStdString(), text);
            // The half needs one more digit, so a 38-digit value would round and lose the ".5".
            if (length <= 37) {
                EXPECT_EQ(value.adding(dec("5e-1")).description().toStdString(), text + ".5");
            }
        }
    }
}

// The product of 2^z and 5^z is 10^z: each count of trailing zeros from 0 to 37 goes into the
// exponent whole, and at the largest exponent only as far as it has room.
TEST(DecimalNumberTest, ProductsShedEveryCountOfTrailingZeros)
{
    // 37 is the limit because 10^37 is the largest power of ten with no more than 38 digits.
    for (int zeros = 0; zeros <= 37; ++zeros) {
        QXUInt128 twos = 1;
        QXUInt128 fives = 1;
        for (int i = 0; i < zeros; ++i) {
            twos *= 2;
            fives *= 5;
        }
        // The exponent 127 - zeros takes all the zeros and lands exactly on the maximum, 127 has
        // room for none, and 110 has room for 17.
        for (const int exponent : {-60, 0, 110, 127 - zeros, 127}) {
            // Powers of 2 or of 5 alone never end in a zero, so the factors keep the exponents
            // given here and every zero arises in the product.
            const QXDecimalNumber product =
                QXDecimalNumber::decimalNumberWithMantissaExponentIsNegative(twos, exponent, false)
                    .multiplyingBy(QXDecimalNumber::decimalNumberWithMantissaExponentIsNegative(fives, 0, false));
            // With 20 zeros at exponent 110 the exponent stops at 127 and three zeros are left
            // over, so the mantissa must be 1000.
            const int expected = std::min(exponent + zeros, QXDecimalNumber::maximumExponent);
            QXUInt128 kept = 1;
            for (int i = expected; i < exponent + zeros; ++i)
                kept *= 10;
            EXPECT_EQ(product.exponent(), expected) << zeros << " zeros at " << exponent;
            EXPECT_TRUE(product.mantissa() == kept) << zeros << " zeros at " << exponent;
        }
    }
}

TEST(DecimalNumberTest, DoubleValueIsCorrectlyRounded)
{
    // strtod (C locale under the tests) is an independent correctly rounded reader.
    for (const char* text : {"0.1", "0.3", "202.6", "123456789012345678901234567890123456.78",
                             "0.33333333333333333333333333333333333333", "9007199254740993",
                             "2.2250738585072011", "0.000000000000000000000000000000000000000000000000000001"}) {
        const QXDecimalNumber number = QXDecimalNumber::decimalNumberWithString(QString::fromLatin1(text));
        // Equality is exact on purpose, since two correctly rounded conversions must give the same
        // double. 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to the even
        // one, 9007199254740992.
        EXPECT_EQ(number.doubleValue(), std::strtod(text, nullptr)) << text;
        EXPECT_EQ(number.negated().doubleValue(), -std::strtod(text, nullptr)) << text;
    }
    // 38 nines with exponent 127 fall short of 1e165 by 1e127, far less than the gap between
    // doubles of that size, so the nearest double is that of 1e165.
    EXPECT_EQ(dec(k38Nines + "e127").doubleValue(), 1e165);
    EXPECT_EQ(dec("1e-128").doubleValue(), 1e-128);
}

}  // namespace
