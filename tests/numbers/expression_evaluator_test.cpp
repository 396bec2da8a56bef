// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/expression_evaluator.h"
#include "numbers/qx_exception.h"

#include "numbers_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the expression evaluator through tables of expressions, each row paired with the text of
// its value or with the name and reason of the exception it must raise. Two parameterised tests
// walk these tables: one compares descriptions, the other requires a QXException. Some tables meet
// at a shared border, such as the deepest nesting, which one accepts and another refuses one level
// further down. The plain tests at the end hold the byte readers to the answers of the UTF-16
// reader and show that an evaluator object keeps its place among its tokens between calls.
QString repeated(const char* text, int count)
{
    return QString::fromLatin1(text).repeated(count);
}

// Row names say what each row checks, so a failure names its case.
struct ValueCase {
    // Becomes the last part of the test's name, so it may hold ASCII letters and digits but no
    // spaces or punctuation, and must be unique within its table. GoogleTest rejects a table that
    // breaks either rule.
    const char* name;
    // A QString rather than a C string, since some rows hold characters outside Latin-1, such as
    // the minus sign U+2212, and others are built by repetition.
    QString expression;
    // The exact text expected from description(), not just an equal number: "5." must come out as
    // "5" and "-0" as "0".
    QString description;
};

// GoogleTest finds this overload by the type of its argument and uses it to print a row. The
// expression is cut to 60 characters because LongSum alone is 400001 characters long and would
// swamp the output.
void PrintTo(const ValueCase& c, std::ostream* stream)
{
    *stream << '\'' << c.expression.left(60).toStdString() << "' -> " << c.description.toStdString();
}

// Shared by both kinds of row; a row type needs no more than a member called name that converts to
// std::string. It is passed as the last argument of each table, replacing GoogleTest's numbering
// of the rows.
template <typename Case>
std::string rowName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// Carries no state of its own. It ties the value tables to one test body, so a new table needs
// only another instantiation with a prefix not yet used for this class.
class EvaluatorValueTest : public ::testing::TestWithParam<ValueCase> {};

// Compares texts, so a change in rounding, in trailing zeros or in notation fails a row even where
// the number is nearly the same. Nothing is caught here: a row the evaluator refuses fails through
// the exception that leaves the body.
TEST_P(EvaluatorValueTest, Evaluates)
{
    EXPECT_EQ(QXExpressionEvaluator::evaluateExpression(GetParam().expression).description(),
              GetParam().description);
}

// Pins precedence, associativity, signs and rounding by rows whose answer changes if the rule
// does. 2^3^2 is (2^3)^2 = 64, where grouping from the right would give 2^9 = 512; -2^2 is (-2)^2
// = 4, as the sign belongs to the number; 273.15--5 is a subtraction followed by a signed operand.
// Results keep 38 significant digits: the 39-digit numeral ending in 789 comes back ending in 790,
// and 2/3 ends in a 7.
INSTANTIATE_TEST_SUITE_P(
    Grammar, EvaluatorValueTest,
    ::testing::Values(
        ValueCase{"EmptyTextIsZero", "", "0"},
        ValueCase{"BlankTextIsZero", " \t ", "0"},
        ValueCase{"UnicodeSpacesAreBlank", QStringLiteral("\u00a0\u3000"), "0"},
        ValueCase{"SurroundingSpaces", " 12 ", "12"},
        ValueCase{"ProductBeforeSum", "1+2*3", "7"},
        ValueCase{"Parentheses", "(1+2)*3", "9"},
        ValueCase{"Brackets", "[1+2]*3", "9"},
        ValueCase{"MixedNesting", "[(1+2)*[3]]", "9"},
        ValueCase{"SubtractionLeftAssociative", "7-2-1", "4"},
        ValueCase{"DivisionLeftAssociative", "8/2/2", "2"},
        ValueCase{"PowerLeftAssociative", "2^3^2", "64"},
        ValueCase{"OneDigitExponentBeforeAnOperator", "3^2*2", "18"},
        ValueCase{"OneDigitExponentAmidSpaces", "2^ 3 ", "8"},
        ValueCase{"ExponentOfOne", "7.5^1", "7.5"},
        ValueCase{"TwoDigitExponent", "2^10", "1024"},
        ValueCase{"NegativePowerInverts", "2^-1", "0.5"},
        ValueCase{"SignBindsTighterThanPower", "-2^2", "4"},
        ValueCase{"IntegralExponentWithPoint", "2^3.0", "8"},
        ValueCase{"ZeroToTheZero", "0^0", "1"},
        ValueCase{"NegativeBaseOddPower", "(-2)^3", "-8"},
        ValueCase{"SignedOperand", "2*-3", "-6"},
        ValueCase{"PlusThenMinus", "+-2", "-2"},
        ValueCase{"UnaryPlus", "+2", "2"},
        ValueCase{"NegativeZero", "-0", "0"},
        ValueCase{"PointOnly", "5.", "5"},
        ValueCase{"LeadingPoint", ".5", "0.5"},
        ValueCase{"DecimalProduct", "101.3*2", "202.6"},
        ValueCase{"OneThirdRounded", "1/3", "0.33333333333333333333333333333333333333"},
        ValueCase{"TwoThirdsRoundedUp", "2/3", "0.66666666666666666666666666666666666667"},
        ValueCase{"CarryIntoThirtyNinthDigit", "99999999999999999999999999999999999999+1",
                  "100000000000000000000000000000000000000"},
        ValueCase{"LongNumeralRounded", "123456789012345678901234567890123456789*1",
                  "123456789012345678901234567890123456790"},
        ValueCase{"DecimalSumExact", "0.1+0.2", "0.3"},
        ValueCase{"NegativeDifference", "-40-32", "-72"},
        ValueCase{"MinusNegative", "273.15--5", "278.15"}),
    rowName<ValueCase>);

// Exponents past 32 bits neither hang nor give an ordinary wrong number.
INSTANTIATE_TEST_SUITE_P(
    HugeExponents, EvaluatorValueTest,
    ::testing::Values(ValueCase{"OneToHugePower", "1^99999999999", "1"},
                      ValueCase{"OneToHugeNegativePower", "1^-99999999999", "1"},
                      ValueCase{"MinusOneToHugeOddPower", "(-1)^4294967297", "-1"},
                      ValueCase{"MinusOneToHugeEvenPower", "(-1)^4294967296", "1"},
                      ValueCase{"ZeroToHugePower", "0^99999999999", "0"},
                      ValueCase{"OneToPowerOf160Digits", "1^" + QString(160, u'9'), "1"}),
    rowName<ValueCase>);

// Powers are rounded once: each value here is the exact power rounded to 38 digits, where
// rounding after every squaring would have lost up to half of them.
INSTANTIATE_TEST_SUITE_P(
    Powers, EvaluatorValueTest,
    ::testing::Values(
        ValueCase{"LargestBaseBelowOneToLargePower",
                  "0.99999999999999999999999999999999999999^99999999999999999999999999999999999999",
                  "0.36787944117144232159552377016146086745"},
        ValueCase{"CompoundInterestLimit", "1.0000000001^10000000000", "2.7182818283231311439497940012972294999"},
        ValueCase{"PowerPastThirtyEightDigits", "3^100", "515377520732011331036461129765621272700000000000"},
        ValueCase{"NegativePowerOfSeven", "7^-20", "0.000000000000000012532542894196848998369647525743453159"},
        ValueCase{"ReciprocalRoundedOnce", "1.5^-3", "0.2962962962962962962962962962962962963"},
        ValueCase{"NegativeBaseNegativeOddPower", "(-2)^-3", "-0.125"},
        ValueCase{"SmallestExponentKeepsFewDigits", "0.5^400",
                  "0." + QString(120, u'0') + "38725919"}),
    rowName<ValueCase>);

// Real powers, roots, logarithms and exponentials: each value is the exact one rounded to 38
// digits (half away from zero), written by Python's decimal module at 120 digits.
INSTANTIATE_TEST_SUITE_P(
    RealPowersAndFunctions, EvaluatorValueTest,
    ::testing::Values(
        ValueCase{"HydrogenIonsAtPh425", "10^-4.25", "0.000056234132519034908039495103977648123147"},
        ValueCase{"SquareRootAsPower", "16^0.5", "4"},
        ValueCase{"RootMeanSquareSpeed", "(3*8.314*298/0.032)^0.5", "481.94644412009100329162108199766264325"},
        ValueCase{"FractionalPower", "2^2.9", "7.4642639322944593278507461291995373362"},
        ValueCase{"NegativeFractionalPower", "2^-2.9", "0.13397168281703664552662579062791775286"},
        ValueCase{"PowerOfManyDigits", "123.456^7.89", "31771028258180977.309068659682205126176"},
        ValueCase{"PowerNearOne", "1.0001^12345.5", "3.4366194721206436386138098516266463952"},
        ValueCase{"PowerOfSmallBase", "7^-3.3", "0.0016262094032164606612665529758854477459"},
        ValueCase{"ZeroToFractionalPower", "0^0.5", "0"},
        ValueCase{"SquareRoot", "sqrt(2)", "1.4142135623730950488016887242096980786"},
        ValueCase{"ExactSquareRoot", "sqrt(1e-30)", "0.000000000000001"},
        ValueCase{"NaturalLogarithm", "ln(2)", "0.69314718055994530941723212145817656808"},
        ValueCase{"LogarithmOfSmallNumber", "ln(1.8e-5)", "-10.925138800068109411900226132802957268"},
        ValueCase{"LogarithmNearOne", "ln(1.000000000000000000001)",
                  "0.0000000000000000000009999999999999999999995"},
        ValueCase{"CommonLogarithm", "log(2)", "0.30102999566398119521373889472449302677"},
        ValueCase{"PhOfAcid", "-log(1.8e-5)", "4.7447274948966939301962052987652763548"},
        ValueCase{"ExactCommonLogarithm", "log(1000)", "3"},
        ValueCase{"Exponential", "exp(1)", "2.7182818284590452353602874713526624978"},
        ValueCase{"ExponentialOfMinusHundred", "exp(-100)",
                  "0.000000000000000000000000000000000000000000037200759760208359629596958038631183374"},
        ValueCase{"LargeExponential", "exp(100)", "26881171418161354484126255515800135874000000"},
        ValueCase{"ExponentialNearZero", "exp(1e-20)", "1.00000000000000000001"},
        ValueCase{"FunctionOfASum", "sqrt[9+7]*2", "8"},
        ValueCase{"NestedFunctions", "sqrt(sqrt(81))", "3"}),
    rowName<ValueCase>);

// Exponent notation, the named constants and the typographic signs of printed text.
INSTANTIATE_TEST_SUITE_P(
    ChemistsNotation, EvaluatorValueTest,
    ::testing::Values(
        ValueCase{"NegativeExponent", "1.8e-5", "0.000018"},
        ValueCase{"CapitalE", "6.022E23", "602200000000000000000000"},
        ValueCase{"PlusSignedExponent", "2.5e+3", "2500"},
        ValueCase{"ExponentOfAPointNumeral", ".5e1", "5"},
        ValueCase{"ExponentAfterTrailingPoint", "5.e-1", "0.5"},
        ValueCase{"ZeroWithHugeExponent", "0e999999999999", "0"},
        ValueCase{"LongMantissaRoundedOnce", "1234567890123456789012345678901234567890123e-3",
                  "1234567890123456789012345678901234567900"},
        ValueCase{"ExponentInProduct", "2*1.5e2^2", "45000"},
        ValueCase{"OneDigitPowerBeforeExponent", "2^1e1", "1024"},
        ValueCase{"Pi", "pi", "3.1415926535897932384626433832795028842"},
        ValueCase{"Avogadro", "NA", "602214076000000000000000"},
        ValueCase{"GasConstant", "R*298.15", "2478.957029602388506"},
        ValueCase{"Faraday", "F", "96485.3321233100184"},
        ValueCase{"Boltzmann", "kB", "0.00000000000000000000001380649"},
        ValueCase{"Planck", "h*1e34", "6.62607015"},
        ValueCase{"SpeedOfLight", "c", "299792458"},
        ValueCase{"GasConstantIsAvogadroTimesBoltzmann", "R-NA*kB", "0"},
        ValueCase{"NegatedConstant", "-pi*2", "-6.2831853071795864769252867665590057684"},
        ValueCase{"MinusSign", QStringLiteral("\u221240+2"), "-38"},
        ValueCase{"MinusSignAsOperator", QStringLiteral("5\u22123"), "2"},
        ValueCase{"MinusSignInExponent", QStringLiteral("1.8e\u22125"), "0.000018"},
        ValueCase{"MultiplicationSign", QStringLiteral("6.022\u00d710^23"), "602200000000000000000000"},
        ValueCase{"MiddleDot", QStringLiteral("2\u00b73"), "6"}),
    rowName<ValueCase>);

// Both rows sit at a size the evaluator must still manage. The first nests exactly
// maximumNestingDepth groups, the last depth allowed; one more is refused in the Nesting table.
// The second adds 200000 ones and a final 1, which shows that a long flat sum does not count
// against the nesting limit.
INSTANTIATE_TEST_SUITE_P(
    Limits, EvaluatorValueTest,
    ::testing::Values(
        ValueCase{"DeepestNesting",
                  repeated("(", QXExpressionEvaluator::maximumNestingDepth) + "1"
                      + repeated(")", QXExpressionEvaluator::maximumNestingDepth),
                  "1"},
        ValueCase{"LongSum", repeated("1+", 200000) + "1", "200001"}),
    rowName<ValueCase>);

// A row for text that must be refused. Both the kind of exception and its full message are
// expected, so rewording a message in the evaluator means changing the rows that quote it.
struct FailureCase {
    const char* name;
    QString expression;
    // Compared with the exception's name(). The kinds of failure are all caught as one C++ type,
    // QXException, so this name is what tells an overflow from a parse error.
    const char* exceptionName;
    // The whole message, matched exactly. It often quotes the token at which reading stopped, so
    // it also checks where the evaluator noticed the trouble.
    QString reason;
};

// The overload for failure rows. It shows the expected reason in place of a value and cuts the
// expression for the same cause: one row of the Nesting table consists of 100000 brackets.
void PrintTo(const FailureCase& c, std::ostream* stream)
{
    *stream << '\'' << c.expression.left(60).toStdString() << "' -> " << c.reason.toStdString();
}

// Kept apart from the value fixture because a fixture is bound to one parameter type, and these
// rows are of type FailureCase.
class EvaluatorFailureTest : public ::testing::TestWithParam<FailureCase> {};

// Passes only if the evaluation throws. A returned value is reported as a failure, and an
// exception of another type than QXException is not handled here, so it fails the row as well.
TEST_P(EvaluatorFailureTest, Fails)
{
    const FailureCase& c = GetParam();
    try {
        // The result is kept so that the failure below can show what the evaluator answered
        // instead of refusing.
        const QXDecimalNumber value = QXExpressionEvaluator::evaluateExpression(c.expression);
        ADD_FAILURE() << "got " << value.description().toStdString();
    } catch (const QXException& e) {
        // Name and reason are checked with EXPECT, not ASSERT, so a row that goes wrong in both
        // reports both.
        EXPECT_EQ(e.name(), QString::fromLatin1(c.exceptionName));
        EXPECT_EQ(e.reason(), c.reason);
    }
}

// A short name for the exception that most refusals raise, which keeps the rows of the tables
// below readable.
const char* const kInvalid = QXInvalidArgumentException;

// Messages take two forms: "at" quotes the token that does not fit, "after" quotes the last token
// read before a character that belongs to no token. The rows also fix which fault wins when a text
// has two. "-(2) #" reports the stray character and not the sign before a bracket, and "1/0 # 2"
// reports it instead of a division by zero, so unreadable text is noticed before grammar or
// arithmetic. Line breaks count as such characters, unlike spaces and tabs.
INSTANTIATE_TEST_SUITE_P(
    ParseErrors, EvaluatorFailureTest,
    ::testing::Values(
        FailureCase{"SignBeforeParenthesis", "-(2)", kInvalid, "parse error at '(' is not a valid number"},
        FailureCase{"DoubleMinus", "--2", kInvalid, "parse error at '-' is not a valid number"},
        FailureCase{"MinusPlus", "-+2", kInvalid, "parse error at '+' is not a valid number"},
        FailureCase{"EmptyParentheses", "()", kInvalid, "parse error at ')' is not a valid number"},
        FailureCase{"LeadingOperator", "*2", kInvalid, "parse error at '*' is not a valid number"},
        FailureCase{"UnclosedParenthesis", "(2", kInvalid, "parse error missing ) after '2'"},
        FailureCase{"ParenthesisClosedByBracket", "(2]", kInvalid, "parse error missing ) after '2'"},
        FailureCase{"BracketClosedByParenthesis", "[2+3)", kInvalid, "parse error missing ] after '3'"},
        FailureCase{"TrailingOperator", "2+", kInvalid, "parse error at '+' missing arguments"},
        FailureCase{"TrailingSign", "2*-", kInvalid, "parse error at '-' missing arguments"},
        FailureCase{"LoneParenthesis", "(", kInvalid, "parse error at '(' missing arguments"},
        FailureCase{"LonePlus", "+", kInvalid, "parse error at '+' missing arguments"},
        FailureCase{"StrayCharacterFirst", "$5", kInvalid, "parse error at '$': it is no part of an expression"},
        FailureCase{"StrayCharacterAfterSpace", " #", kInvalid, "parse error at '#': it is no part of an expression"},
        FailureCase{"LineBreakStopsTokenizer", "2\n+3", kInvalid, "parse error after 2"},
        FailureCase{"CarriageReturn", "1\r", kInvalid, "parse error after 1"},
        FailureCase{"LineSeparator", QStringLiteral("1\u2028"), kInvalid, "parse error after 1"},
        FailureCase{"StrayCharacterBeforeGrammarError", "-(2) #", kInvalid, "parse error after )"},
        FailureCase{"StrayCharacterBeforeArithmeticError", "1/0 # 2", kInvalid, "parse error after 0"},
        FailureCase{"StrayCharacterAfterLeftover", "2 3 $", kInvalid, "parse error after 3"},
        FailureCase{"StrayCharacterAfterExponent", "1e5$", kInvalid, "parse error after 1e5"},
        FailureCase{"StrayCharacterAfterName", "pi$", kInvalid, "parse error after pi"},
        FailureCase{"PercentSign", "3.5%", kInvalid, "parse error after 3.5"},
        FailureCase{"CharacterOutsideBasicPlane", QStringLiteral("7\U0001F600"), kInvalid,
                    "parse error after 7"}),
    rowName<FailureCase>);

// Text the evaluator cannot read wholly is refused, never answered in part.
INSTANTIATE_TEST_SUITE_P(
    PartlyReadText, EvaluatorFailureTest,
    ::testing::Values(
        FailureCase{"DecimalComma", "1,5", kInvalid,
                    "parse error: 1,5 is not a number (the decimal point is \".\")"},
        FailureCase{"DecimalCommaInProduct", "2*3,5", kInvalid,
                    "parse error: 3,5 is not a number (the decimal point is \".\")"},
        FailureCase{"LoneComma", ",", kInvalid,
                    "parse error: , is not a number (the decimal point is \".\")"},
        FailureCase{"TwoPoints", "1.2.3", kInvalid,
                    "parse error: 1.2.3 is not a number (it has more than one \".\")"},
        FailureCase{"NumbersSideBySide", "2 3", kInvalid, "parse error: unexpected 3 after 2"},
        FailureCase{"NumberThenGroup", "3(4)", kInvalid, "parse error: unexpected ( after 3"},
        FailureCase{"GroupsSideBySide", "(1)(2)", kInvalid, "parse error: unexpected ( after )"},
        FailureCase{"UnopenedParenthesis", "4)", kInvalid, "parse error: unexpected ) after 4"},
        FailureCase{"SeparatedBySpaceSeparator", QStringLiteral("1\u20032"), kInvalid,
                    "parse error: unexpected 2 after 1"},
        FailureCase{"CommaAfterPowerIsStillANumberToken", "2^1,5", kInvalid,
                    "parse error: 1,5 is not a number (the decimal point is \".\")"},
        FailureCase{"LonePoint", ".", kInvalid, "parse error at '.' is not a valid number"},
        FailureCase{"PointInSum", "1+.", kInvalid, "parse error at '.' is not a valid number"},
        FailureCase{"PointAsExponent", "2^.", kInvalid, "parse error at '.' is not a valid number"},
        FailureCase{"NegatedPoint", "-.", kInvalid, "parse error at '.' is not a valid number"},
        FailureCase{"PointWithExponent", ".e5", kInvalid, "parse error at '.e5' is not a valid number"}),
    rowName<FailureCase>);

// Exponents without digits, names that mean nothing and functions outside their domain.
INSTANTIATE_TEST_SUITE_P(
    NotationErrors, EvaluatorFailureTest,
    ::testing::Values(
        FailureCase{"ExponentWithoutDigits", "1e", kInvalid, "parse error: 1e is not a number (its exponent has no digits)"},
        FailureCase{"SignedExponentWithoutDigits", "1e+", kInvalid,
                    "parse error: 1e+ is not a number (its exponent has no digits)"},
        FailureCase{"ExponentWithoutDigitsInSum", "2.5E-*3", kInvalid,
                    "parse error: 2.5E- is not a number (its exponent has no digits)"},
        FailureCase{"ExponentOverflows", "2e400", QXDecimalNumberOverflowException, "Arithmetic overflow"},
        FailureCase{"HugeExponentOverflows", "1e99999999999999999999", QXDecimalNumberOverflowException,
                    "Arithmetic overflow"},
        FailureCase{"ExponentUnderflows", "1e-400", QXDecimalNumberUnderflowException, "Arithmetic underflow"},
        FailureCase{"NameDiffersInCase", "Na", kInvalid, "unknown name 'Na'; did you mean NA?"},
        FailureCase{"FunctionDiffersInCase", "2*Ln(2)", kInvalid, "unknown name 'Ln'; did you mean ln?"},
        FailureCase{"UnknownName", "x", kInvalid, "unknown name 'x'"},
        FailureCase{"UnknownNameAfterSpace", " x", kInvalid, "unknown name 'x'"},
        FailureCase{"UnknownNameAfterOperator", "2 + x", kInvalid, "unknown name 'x'"},
        FailureCase{"UnknownNameAfterNumber", "2x", kInvalid, "unknown name 'x'"},
        FailureCase{"FormulaIsNoExpression", "H2O", kInvalid, "unknown name 'H2O'"},
        FailureCase{"NameAfterNumber", "2pi", kInvalid, "parse error: unexpected pi after 2"},
        FailureCase{"FunctionWithoutBrackets", "sqrt 4", kInvalid,
                    "parse error: sqrt needs its argument in brackets, as in sqrt(2)"},
        FailureCase{"UnclosedFunction", "ln(2", kInvalid, "parse error missing ) after '2'"},
        FailureCase{"LogarithmOfZero", "ln(0)", kInvalid, "a logarithm needs a number above 0: ln(0)"},
        FailureCase{"LogarithmOfNegative", "log(-2)", kInvalid, "a logarithm needs a number above 0: log(-2)"},
        FailureCase{"RootOfNegative", "sqrt(-1)", kInvalid, "a negative number has no real square root: sqrt(-1)"},
        FailureCase{"NegativeBaseFractionalPower", "(-8)^0.5", kInvalid, "a negative number has no real power 0.5"},
        FailureCase{"ZeroToNegativeFractionalPower", "0^-0.5", QXDecimalNumberDivideByZeroException,
                    "Division by zero"},
        FailureCase{"FractionalPowerOverflows", "10^200.5", QXDecimalNumberOverflowException, "Arithmetic overflow"},
        FailureCase{"FractionalPowerUnderflows", "10^-200.5", QXDecimalNumberUnderflowException,
                    "Arithmetic underflow"},
        FailureCase{"ExponentialOverflows", "exp(1000)", QXDecimalNumberOverflowException, "Arithmetic overflow"},
        FailureCase{"ExponentialUnderflows", "exp(-300)", QXDecimalNumberUnderflowException, "Arithmetic underflow"},
        FailureCase{"ExponentialFarBeyondRange", "exp(1e100)", QXDecimalNumberOverflowException,
                    "Arithmetic overflow"},
        FailureCase{"ExponentialFarBelowRange", "exp(-1e100)", QXDecimalNumberUnderflowException,
                    "Arithmetic underflow"}),
    rowName<FailureCase>);

// Here the text is well formed and the arithmetic fails. The sign of the exponent alone does not
// decide the direction: 0.5^-1000 equals 2^1000, about 1.07e301, and overflows, while
// 2^-99999999999 underflows. Zero to a negative power counts as a division by zero, however large
// the exponent. The last row needs no operator, since a numeral of 171 digits is too large by
// itself.
INSTANTIATE_TEST_SUITE_P(
    ArithmeticErrors, EvaluatorFailureTest,
    ::testing::Values(
        FailureCase{"DivisionByZero", "1/0", QXDecimalNumberDivideByZeroException, "Division by zero"},
        FailureCase{"ZeroToNegativePower", "0^-1", QXDecimalNumberDivideByZeroException, "Division by zero"},
        FailureCase{"ZeroToHugeNegativePower", "0^-99999999999", QXDecimalNumberDivideByZeroException,
                    "Division by zero"},
        FailureCase{"PowerOverflows", "10^200", QXDecimalNumberOverflowException, "Arithmetic overflow"},
        FailureCase{"HugeNegativeBasePowerOverflows", "(-2)^99999999999",
                    QXDecimalNumberOverflowException, "Arithmetic overflow"},
        FailureCase{"PowerUnderflows", "0.1^200", QXDecimalNumberUnderflowException, "Arithmetic underflow"},
        FailureCase{"NegativePowerUnderflows", "2^-99999999999", QXDecimalNumberUnderflowException,
                    "Arithmetic underflow"},
        FailureCase{"NegativePowerOfSmallBaseOverflows", "0.5^-1000", QXDecimalNumberOverflowException,
                    "Arithmetic overflow"},
        FailureCase{"HugePowerUnderflows", "0.5^99999999999", QXDecimalNumberUnderflowException,
                    "Arithmetic underflow"},
        FailureCase{"NumeralTooLarge", "1" + QString(170, u'0'), QXDecimalNumberOverflowException,
                    "Arithmetic overflow"}),
    rowName<FailureCase>);

// The first row goes one level past the limit accepted in the Limits table. The messages spell out
// 1000, so a new value of maximumNestingDepth must be carried over to them. In the rows with
// unclosed brackets far too deep, the depth is reported and not the absent closing bracket, so the
// limit stops the descent before the end of the text is reached. Groups used as exponents, as in
// 2^(2^(, count towards the same limit.
INSTANTIATE_TEST_SUITE_P(
    Nesting, EvaluatorFailureTest,
    ::testing::Values(
        FailureCase{"ParenthesesTooDeep",
                    repeated("(", QXExpressionEvaluator::maximumNestingDepth + 1) + "1"
                        + repeated(")", QXExpressionEvaluator::maximumNestingDepth + 1),
                    kInvalid, "parse error: brackets nested deeper than 1000 levels"},
        FailureCase{"UnclosedBracketsTooDeep", repeated("[", 100000), kInvalid,
                    "parse error: brackets nested deeper than 1000 levels"},
        // The deepest nesting allowed, failing at the bottom: every level unwinds a failure.
        FailureCase{"UnclosedBracketsAtTheDeepestLevel",
                    repeated("[ ", QXExpressionEvaluator::maximumNestingDepth) + "1", kInvalid,
                    "parse error missing ] after '1'"},
        FailureCase{"PowersOfGroupsTooDeep", repeated("2^(", 5000), kInvalid,
                    "parse error: brackets nested deeper than 1000 levels"}),
    rowName<FailureCase>);

// The value, or the failure's reason, of text read as bytes and as UTF-16.
QString answerOfBytes(const std::string& text)
{
    // Value and refusal both end up as one text, so two readers can be compared with a single
    // equality that covers their messages too.
    try {
        return QXExpressionEvaluator::evaluateAsciiExpression(text).description();
    } catch (const QXException& e) {
        // Only the reason is returned, not the exception's name, so a comparison of answers does
        // not tell apart two kinds of exception with the same message.
        return e.reason();
    }
}

// The same for text inside a larger buffer, followed by `after`, as the command line's lines are.
QString answerOfPaddedBytes(const std::string& text, const std::string& after)
{
    // Holds the text and the bytes after it in one block. It must outlive the call, because the
    // view handed over below owns nothing.
    const std::string buffer = text + after;
    try {
        // The view ends where the text ends, yet the bytes after it belong to the same buffer and
        // can be read. A reader that took them for part of the text would give another answer:
        // "90" followed by "98765432" must still be 90.
        return QXExpressionEvaluator::evaluatePaddedAsciiExpression(std::string_view(buffer).substr(0, text.size()))
            .description();
    } catch (const QXException& e) {
        return e.reason();
    }
}

// Supplies the expected answers for both byte readers. The texts of these tests are ASCII, so the
// decoding by fromStdString gives the same characters one for one.
QString answerOfUtf16(const std::string& text)
{
    try {
        return QXExpressionEvaluator::evaluateExpression(QString::fromStdString(text)).description();
    } catch (const QXException& e) {
        return e.reason();
    }
}

// The byte reader takes numerals eight bytes at a time and must never look past the text:
// every split of a numeral into whole and fraction, up to past 19 digits, with the numeral
// ending at every distance from the end of texts both shorter and longer than eight bytes,
// reads as the UTF-16 reader reads it; so does a text inside a buffer, whatever follows it
// (a line break and digits; digits, an operator or a space right after it).
TEST(ExpressionEvaluatorTest, ByteReaderReadsNumeralsLikeTheUtf16Reader)
{
    // 28 digits from which each numeral is cut. They start with 9, so a whole part has no leading
    // zero, while the 0 in second place gives fractions that begin with zero.
    const std::string digits = "9081726354453627189091827364";
    // The loops make 22 * 9 * 10 * 3 = 5940 texts, each checked once alone and four times with
    // padding. A whole part of 0 digits yields numerals such as ".908", a lone point, or no
    // numeral at all.
    for (std::size_t whole = 0; whole <= 21; ++whole) {
        // -1 stands for no point and 0 for a point with nothing after it, so "90" and "90." are
        // both tried.
        for (const int fraction : {-1, 0, 1, 3, 7, 8, 9, 15, 20}) {
            std::string numeral = digits.substr(0, whole);
            // whole is at most 21, so the start lies inside the 28 digits and substr does not
            // throw. The count is clipped at the end: 21 whole digits with a fraction of 20 leave
            // just 7 digits after the point.
            if (fraction >= 0)
                numeral += '.' + digits.substr(whole, static_cast<std::size_t>(fraction));
            // What follows the numeral within the text: nothing, an operator, a fault such as a
            // comma or a second point, more digits that lengthen the numeral, or an exponent,
            // complete or without digits. Refused texts are as useful as accepted ones, since
            // their messages must agree as well.
            for (const char* after : {"", "+1", "*2 ", ",5", ".3", "x", "1234567", "e-5", "E+12", "e"}) {
                // Moves the start of the numeral by one or two bytes. The "(" is never closed, so
                // the texts that begin with it compare refusals.
                for (const char* before : {"", "(", "1+"}) {
                    const std::string text = before + numeral + after;
                    // Worked out once per text, then used for the unpadded reading and the four
                    // padded ones.
                    const QString expected = answerOfUtf16(text);
                    EXPECT_EQ(answerOfBytes(text), expected) << text;
                    // Each padding is eight bytes long and would change the answer if it were
                    // read: digits would lengthen a numeral at the end of the text, "+7654321"
                    // would add a term.
                    for (const char* padding : {"\n12345678", "98765432", "+7654321", " 2345678"})
                        EXPECT_EQ(answerOfPaddedBytes(text, padding), expected) << text << " then " << padding;
                }
            }
        }
    }
}

// The byte reader takes the trailing zeros off a numeral's digits as it reads them: numerals of
// zeros (which have no sign), zeros on either side of the point and across it, and numerals at
// the 15 characters it reads in one step and just beyond, read as their canonical values.
TEST(ExpressionEvaluatorTest, ByteReaderDropsTrailingZerosAsTheNumberDoes)
{
    // Each numeral stands beside its shortest form. The longer rows straddle the step of 15
    // characters: 900000000000000 has 15 and the next row 16, and the two rows from
    // 1.0000000000000 on do the same with a point among the digits.
    const struct {
        const char* numeral;
        // Written without a sign; the loop below adds one where the value is not zero.
        const char* value;
    } cases[] = {
        {"0", "0"},
        {"000", "0"},
        {"0.", "0"},
        {".000", "0"},
        {"100", "100"},
        {"120.0", "120"},
        {"1.000", "1"},
        {"10.10", "10.1"},
        {"000100.00100", "100.001"},
        {"0.00000000000010", "0.0000000000001"},
        {"900000000000000", "900000000000000"},
        {"9000000000000000", "9000000000000000"},
        {"90000000000000.0", "90000000000000"},
        {"1.0000000000000", "1"},
        {"1.00000000000000", "1"},
    };
    for (const auto& c : cases) {
        // The list holds C strings, but the loop variable is a std::string, which is what makes
        // empty() and the joining with + below work.
        for (const std::string sign : {"", "-"}) {
            const std::string text = sign + c.numeral;
            // Zero loses its sign and other values keep it: "-000" must give "0", while "-10.10"
            // must give "-10.1".
            const std::string value = (sign.empty() || std::string(c.value) == "0" ? "" : sign) + c.value;
            EXPECT_EQ(answerOfPaddedBytes(text, "\n12345678").toStdString(), value) << text;
            // Puts the same numeral between operators, as in "2*-10.10+0", so that it no longer
            // ends the text. The + after it must be found at the right place although trailing
            // zeros were dropped.
            const std::string inSum = "2*" + text + "+0";
            EXPECT_EQ(answerOfPaddedBytes(inSum, "\n1234567"), answerOfUtf16(inSum)) << inSum;
        }
    }
}

// An evaluator object is used up by evaluate(): the tokens it has read stay read. A second call
// therefore finds no operand and throws, quoting the last token, and does not return the 0 that
// empty text gives.
TEST(ExpressionEvaluatorTest, SecondEvaluationContinuesAfterConsumedTokens)
{
    QXExpressionEvaluator oneNumber(QStringLiteral("5"));
    EXPECT_EQ(oneNumber.expression(), QStringLiteral("5"));
    // Compares numbers, not descriptions, unlike the tables above.
    EXPECT_EQ(oneNumber.evaluate(), dec("5"));
    try {
        oneNumber.evaluate();
        // Reached only if the second call returns a value, which would mean that the tokens were
        // read again from the start.
        ADD_FAILURE();
    } catch (const QXException& e) {
        EXPECT_EQ(e.reason(), QStringLiteral("parse error at '5' missing arguments"));
    }
}

}  // namespace
