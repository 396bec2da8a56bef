#include "numbers/expression_evaluator.h"
#include "numbers/qx_exception.h"

#include "numbers_test_support.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

QString repeated(const char* text, int count)
{
    return QString::fromLatin1(text).repeated(count);
}

struct ValueCase {
    QString expression;
    QString description;
};

void PrintTo(const ValueCase& c, std::ostream* stream)
{
    *stream << '\'' << c.expression.left(60).toStdString() << "' -> " << c.description.toStdString();
}

// Rows are named after the expression they evaluate.
constexpr auto byExpression = [](const auto& row) { return test_support::rowName(row.param.expression); };

class EvaluatorValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(EvaluatorValueTest, Evaluates)
{
    EXPECT_EQ(QXExpressionEvaluator::evaluateExpression(GetParam().expression).description(),
              GetParam().description);
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, EvaluatorValueTest,
    ::testing::Values(
        ValueCase{"", "0"}, ValueCase{" \t ", "0"}, ValueCase{QStringLiteral("\u00a0\u3000"), "0"},
        ValueCase{" 12 ", "12"}, ValueCase{"1+2*3", "7"}, ValueCase{"(1+2)*3", "9"},
        ValueCase{"[1+2]*3", "9"}, ValueCase{"[(1+2)*[3]]", "9"}, ValueCase{"7-2-1", "4"},
        ValueCase{"8/2/2", "2"}, ValueCase{"2^3^2", "64"}, ValueCase{"2^-1", "0.5"},
        ValueCase{"-2^2", "4"}, ValueCase{"2^2.9", "4"}, ValueCase{"2^-0.5", "1"},
        ValueCase{"2^-2.9", "0.25"}, ValueCase{"0^0", "1"}, ValueCase{"(-2)^3", "-8"},
        ValueCase{"2*-3", "-6"}, ValueCase{"+-2", "-2"}, ValueCase{"+2", "2"}, ValueCase{"-0", "0"},
        ValueCase{"2 3", "2"}, ValueCase{"4)", "4"}, ValueCase{"(1)(2)", "1"},
        ValueCase{QStringLiteral("1\u20032"), "1"}, ValueCase{"1,5", "1"}, ValueCase{"1.2.3", "1.2"},
        ValueCase{"101.3*2", "202.6"}, ValueCase{"1/3", "0.33333333333333333333333333333333333333"},
        ValueCase{"2/3", "0.66666666666666666666666666666666666667"},
        ValueCase{"99999999999999999999999999999999999999+1", "100000000000000000000000000000000000000"},
        ValueCase{"123456789012345678901234567890123456789*1", "123456789012345678901234567890123456790"},
        ValueCase{"0.1+0.2", "0.3"}, ValueCase{"-40-32", "-72"}, ValueCase{"273.15--5", "278.15"}),
    byExpression);

// Exponents past 32 bits neither hang nor give an ordinary wrong number.
INSTANTIATE_TEST_SUITE_P(
    HugeExponents, EvaluatorValueTest,
    ::testing::Values(ValueCase{"1^99999999999", "1"}, ValueCase{"1^-99999999999", "1"},
                      ValueCase{"(-1)^4294967297", "-1"}, ValueCase{"(-1)^4294967296", "1"},
                      ValueCase{"0^99999999999", "0"},
                      ValueCase{"1^" + QString(160, u'9'), "1"}),
    byExpression);

// A token of number characters without a digit reads as not-a-number, which then stays so.
INSTANTIATE_TEST_SUITE_P(
    NotANumber, EvaluatorValueTest,
    ::testing::Values(ValueCase{".", "NaN"}, ValueCase{",", "NaN"}, ValueCase{"1+.", "NaN"},
                      ValueCase{".*0", "NaN"}, ValueCase{"(.)^0", "NaN"}, ValueCase{"2^.", "NaN"},
                      ValueCase{"-.", "NaN"}, ValueCase{"./0", "NaN"}),
    byExpression);

INSTANTIATE_TEST_SUITE_P(
    Limits, EvaluatorValueTest,
    ::testing::Values(
        ValueCase{repeated("(", QXExpressionEvaluator::maximumNestingDepth) + "1"
                      + repeated(")", QXExpressionEvaluator::maximumNestingDepth),
                  "1"},
        ValueCase{repeated("1+", 200000) + "1", "200001"}),
    byExpression);

struct FailureCase {
    QString expression;
    const char* exceptionName;
    QString reason;
};

void PrintTo(const FailureCase& c, std::ostream* stream)
{
    *stream << '\'' << c.expression.left(60).toStdString() << "' -> " << c.reason.toStdString();
}

class EvaluatorFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(EvaluatorFailureTest, Fails)
{
    const FailureCase& c = GetParam();
    try {
        const QXDecimalNumber value = QXExpressionEvaluator::evaluateExpression(c.expression);
        ADD_FAILURE() << "got " << value.description().toStdString();
    } catch (const QXException& e) {
        EXPECT_EQ(e.name(), QString::fromLatin1(c.exceptionName));
        EXPECT_EQ(e.reason(), c.reason);
    }
}

const char* const kInvalid = QXInvalidArgumentException;

INSTANTIATE_TEST_SUITE_P(
    ParseErrors, EvaluatorFailureTest,
    ::testing::Values(
        FailureCase{"-(2)", kInvalid, "parse error at '(' is not a valid number"},
        FailureCase{"--2", kInvalid, "parse error at '-' is not a valid number"},
        FailureCase{"-+2", kInvalid, "parse error at '+' is not a valid number"},
        FailureCase{"()", kInvalid, "parse error at ')' is not a valid number"},
        FailureCase{"*2", kInvalid, "parse error at '*' is not a valid number"},
        FailureCase{"(2", kInvalid, "parse error missing ) after '2'"},
        FailureCase{"(2]", kInvalid, "parse error missing ) after '2'"},
        FailureCase{"[2+3)", kInvalid, "parse error missing ] after '3'"},
        FailureCase{"2+", kInvalid, "parse error at '+' missing arguments"},
        FailureCase{"2*-", kInvalid, "parse error at '-' missing arguments"},
        FailureCase{"(", kInvalid, "parse error at '(' missing arguments"},
        FailureCase{"+", kInvalid, "parse error at '+' missing arguments"},
        FailureCase{"2x", kInvalid, "parse error after 2"},
        FailureCase{"2 + x", kInvalid, "parse error after +"},
        FailureCase{"x", kInvalid, "parse error after (null)"},
        FailureCase{" x", kInvalid, "parse error after (null)"},
        FailureCase{"2\n+3", kInvalid, "parse error after 2"},
        FailureCase{"1\r", kInvalid, "parse error after 1"},
        FailureCase{QStringLiteral("1\u2028"), kInvalid, "parse error after 1"},
        FailureCase{"1e5", kInvalid, "parse error after 1"},
        FailureCase{"3.5%", kInvalid, "parse error after 3.5"},
        FailureCase{QStringLiteral("7\U0001F600"), kInvalid, "parse error after 7"}),
    byExpression);

INSTANTIATE_TEST_SUITE_P(
    ArithmeticErrors, EvaluatorFailureTest,
    ::testing::Values(
        FailureCase{"1/0", QXDecimalNumberDivideByZeroException, "Division by zero"},
        FailureCase{"0^-1", QXDecimalNumberDivideByZeroException, "Division by zero"},
        FailureCase{"0^-99999999999", QXDecimalNumberDivideByZeroException, "Division by zero"},
        FailureCase{"10^200", QXDecimalNumberOverflowException, "Arithmetic overflow"},
        FailureCase{"(-2)^99999999999", QXDecimalNumberOverflowException, "Arithmetic overflow"},
        // The power is formed first and inverted afterwards, so it overflows on the way.
        FailureCase{"2^-99999999999", QXDecimalNumberOverflowException, "Arithmetic overflow"},
        FailureCase{"0.1^200", QXDecimalNumberUnderflowException, "Arithmetic underflow"},
        FailureCase{"0.5^99999999999", QXDecimalNumberUnderflowException, "Arithmetic underflow"},
        FailureCase{"1" + QString(170, u'0'), QXDecimalNumberOverflowException, "Arithmetic overflow"}),
    byExpression);

INSTANTIATE_TEST_SUITE_P(
    Nesting, EvaluatorFailureTest,
    ::testing::Values(
        FailureCase{repeated("(", QXExpressionEvaluator::maximumNestingDepth + 1) + "1"
                        + repeated(")", QXExpressionEvaluator::maximumNestingDepth + 1),
                    kInvalid, "parse error: brackets nested deeper than 1000 levels"},
        FailureCase{repeated("[", 100000), kInvalid, "parse error: brackets nested deeper than 1000 levels"},
        FailureCase{repeated("2^(", 5000), kInvalid, "parse error: brackets nested deeper than 1000 levels"}),
    byExpression);

TEST(ExpressionEvaluatorTest, SecondEvaluationContinuesAfterConsumedTokens)
{
    QXExpressionEvaluator twoNumbers(QStringLiteral("1 2"));
    EXPECT_EQ(twoNumbers.expression(), QStringLiteral("1 2"));
    EXPECT_EQ(twoNumbers.evaluate(), dec("1"));
    EXPECT_EQ(twoNumbers.evaluate(), dec("2"));

    QXExpressionEvaluator oneNumber(QStringLiteral("5"));
    EXPECT_EQ(oneNumber.evaluate(), dec("5"));
    try {
        oneNumber.evaluate();
        ADD_FAILURE();
    } catch (const QXException& e) {
        EXPECT_EQ(e.reason(), QStringLiteral("parse error at '5' missing arguments"));
    }
}

}  // namespace
