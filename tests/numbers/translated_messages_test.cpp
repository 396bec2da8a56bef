// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every message the numbers core gives a user goes through the translation path as one whole
// template, its placeholders filled after translation: under the pseudo-translation each comes
// back as "[[template]]" with the values put in.
#include "numbers/calculator.h"
#include "numbers/conversion_format.h"
#include "numbers/conversion_tables.h"
#include "numbers/expression_evaluator.h"
#include "numbers/expression_formatter.h"
#include "numbers/qx_exception.h"
#include "numbers/value_minimum.h"
#include "platform/bundle.h"

#include "support/test_support.h"

#include "numbers_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

using test_support::PseudoTranslation;

// Runs a table of failing calls into the numbers core while a pseudo-translation is active and
// compares each user-visible text with the marked template filled with the same values. A row
// carries a deferred call, not a finished text, because the rows are built before the test body
// creates its PseudoTranslation; a message fetched that early would not be marked. The helpers
// below build those calls for expressions, and the conversion rows share one table read from the
// fixture bundle. The expected text is complete as soon as the row is built.
struct MessageCase {
    const char* name;
    std::function<QString()> message;
    QString expected;
};

// Found by GoogleTest through argument-dependent lookup, so a failing row is printed by its name;
// the stored function has no readable form of its own.
void PrintTo(const MessageCase& c, std::ostream* stream)
{
    *stream << c.name;
}


// Defers the evaluation and yields the reason of the failure, the second half of what failureOf
// returns. An expression that evaluates without failing yields an empty string, so its row fails
// on the comparison.
std::function<QString()> evaluating(const char* expression)
{
    // The pointer is copied, not the text, so the argument has to outlive the row; the string
    // literals used below do.
    return [expression] {
        return failureOf([expression] { QXExpressionEvaluator::evaluateExpression(QString::fromUtf8(expression)); }).second;
    };
}

// The same where the comma is the decimal mark.
std::function<QString()> evaluatingWithTheComma(const char* expression)
{
    return [expression] {
        return failureOf([expression] {
                   QXExpressionEvaluator::evaluateExpression(QString::fromUtf8(expression), QXNumberFormat::comma());
               }).second;
    };
}

// The placeholders stay in the marked template, so the rows apply arg() to the result:
// marked("unknown name '%1'").arg("x") puts x inside the brackets, as filling after translation
// does.
QString marked(const char* text)
{
    return PseudoTranslation::marked(QString::fromUtf8(text));
}

// The conversion rows look up their scales and categories here. The reference stays valid for the
// whole run.
const QXConversionTables& fixtureTables()
{
    // A function-local static is built on the first call, which comes from inside a row's deferred
    // message, and is reused by the later rows.
    static const QXConversionTables tables = QXConversionTables::fromBundle(
        platform::Bundle(test_support::fixturePath(QStringLiteral("numbers/bundle")), {QStringLiteral("en")}));
    return tables;
}

// The path that the unknown-category message quotes as %3. It is computed while the rows are
// built, without loading the tables.
QString fixtureConversions()
{
    return test_support::fixturePath(QStringLiteral("numbers/bundle/Conversions.plist"));
}

class TranslatedMessageTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(TranslatedMessageTest, IsOneTranslatedTemplate)
{
    // Has to exist before message() is called and stay alive through it, since the message looks
    // up its template during that call.
    const PseudoTranslation translation;
    EXPECT_EQ(GetParam().message(), GetParam().expected);
}

// Each row reaches one template by the shortest input that triggers it. For "2 3" the leftover
// token is 3 and the one before it 2, giving "[[parse error: unexpected 3 after 2]]". With the
// comma as decimal mark, "1.000" could be a thousand or one with three decimals, so the message
// offers both 1000 and 1,000. Absolute zero is expected with the minus sign U+2212, not the ASCII
// hyphen. The final lambda turns the row's name into the test's name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Families, TranslatedMessageTest,
    ::testing::Values(
        MessageCase{"StrayCharacter", evaluating("2 #"), marked("parse error after %1").arg("2")},
        MessageCase{"MissingArguments", evaluating("2+"), marked("parse error at '%1' missing arguments").arg("+")},
        MessageCase{"MissingBracket", evaluating("[2+3)"), marked("parse error missing ] after '%1'").arg("3")},
        MessageCase{"LeftoverToken", evaluating("2 3"), marked("parse error: unexpected %1 after %2").arg("3", "2")},
        MessageCase{"DecimalComma", evaluating("1,5"),
                    marked("parse error: %1 is not a number (the decimal point is \".\")").arg("1,5")},
        MessageCase{"PointThatMayGroupThousands", evaluatingWithTheComma("1.000"),
                    marked("parse error: %1 is ambiguous (write %2 or %3)").arg("1.000", "1000", "1,000")},
        MessageCase{"TwoDecimalMarks", evaluatingWithTheComma("1,5.3"),
                    marked("parse error: %1 is not a number (it has more than one decimal mark)").arg("1,5.3")},
        MessageCase{"UnknownName", evaluating("x"), marked("unknown name '%1'").arg("x")},
        MessageCase{"UnknownNameWithSuggestion", evaluating("Na"),
                    marked("unknown name '%1'; did you mean %2?").arg("Na", "NA")},
        MessageCase{"NegativeBaseRealPower", evaluating("(-8)^0.5"),
                    marked("a negative number has no real power %1").arg("0.5")},
        MessageCase{"SquareRootOfNegative", evaluating("sqrt(-1)"),
                    marked("a negative number has no real square root: sqrt(%1)").arg("-1")},
        MessageCase{"NaturalLogarithmOfZero", evaluating("ln(0)"),
                    marked("a logarithm needs a number above 0: ln(%1)").arg("0")},
        MessageCase{"CommonLogarithmOfNegative", evaluating("log(-2)"),
                    marked("a logarithm needs a number above 0: log(%1)").arg("-2")},
        MessageCase{"Overflow", evaluating("10^200"), marked("Arithmetic overflow")},
        MessageCase{"Underflow", evaluating("0.1^200"), marked("Arithmetic underflow")},
        MessageCase{"DivisionByZero", evaluating("1/0"), marked("Division by zero")},
        MessageCase{"BelowTheMinimum",
                    [] {
                        QString error;
                        // The formatter reports a refusal through the error argument instead of
                        // throwing, so failureOf is not used here. 2-5 evaluates to -3, which is
                        // under the minimum of 0 named in the expected text.
                        QXExpressionFormatter::sharedInstance().getObjectValueForStringRangeError(
                            QStringLiteral("2-5"), nullptr, &error);
                        return error;
                    },
                    marked("The value is below the minimum 0.")},
        MessageCase{"BelowAbsoluteZero", [] { return QXValueMinimum::absoluteZero(-273.15, QStringLiteral("°C")).refusal(); },
                    marked("The value is below absolute zero, %1 %2.").arg(QStringLiteral("\u2212273.15"), QStringLiteral("°C"))},
        MessageCase{"UnknownScale",
                    [] {
                        return failureOf([] {
                            // The category exists in the fixture and the scale does not, which
                            // separates this message from the unknown-category ones below.
                            QXCalculator::convertFromScaleCategory(1, QStringLiteral("Rankine"), QStringLiteral("Temperature"), fixtureTables());
                        }).second;
                    },
                    marked("unknown scale \"%1\" in category \"%2\"").arg("Rankine", "Temperature")},
        MessageCase{"UnknownCategory",
                    [] {
                        return failureOf([] {
                            // Here the category itself is not in the fixture. Because these tables
                            // came from a Conversions.plist, the message ends with that file's
                            // path; the next two rows cover tables with a different origin.
                            QXCalculator::convertFromScaleCategory(1, QStringLiteral("liters"), QStringLiteral("Volume"), fixtureTables());
                        }).second;
                    },
                    marked("unknown category \"%1\" (scale \"%2\") in %3").arg("Volume", "liters", fixtureConversions())},
        MessageCase{"UnknownCategoryOfABundleWithoutTable",
                    [] {
                        test_support::LogCapture quiet;  // the missing table is logged
                        // Tables from a folder without a plist still remember their bundle, so the
                        // message names the folder. Default-constructed tables, as in the next
                        // row, have no origin and the message stops after the scale.
                        const QXConversionTables none = QXConversionTables::fromBundle(platform::Bundle(
                            test_support::fixturePath(QStringLiteral("numbers/no-such-folder")), {QStringLiteral("en")}));
                        // Capturing the local tables by reference is fine because failureOf runs
                        // the call before it returns.
                        return failureOf([&] { QXCalculator::convertFromScaleCategory(1, QStringLiteral("joules"), QStringLiteral("Heat"), none); }).second;
                    },
                    marked("unknown category \"%1\" (scale \"%2\"); the bundle %3 has no Conversions.plist")
                        .arg("Heat", "joules", test_support::fixturePath(QStringLiteral("numbers/no-such-folder")))},
        MessageCase{"UnknownCategoryOfValues",
                    [] { return failureOf([] { QXCalculator::convertFromScaleCategory(1, QStringLiteral("joules"), QStringLiteral("Heat"), QXConversionTables()); }).second; },
                    marked("unknown category \"%1\" (scale \"%2\")").arg("Heat", "joules")},
        MessageCase{"ScaleIndexPastTheEnd",
                    [] { return failureOf([] { QXCalculator::scaleAtIndexInCategory(99, QStringLiteral("Temperature"), fixtureTables()); }).second; },
                    marked("scale index %1 beyond the end of category \"%2\" (%3 items)").arg("99", "Temperature", "5")},
        MessageCase{"UnusableConversionFormat",
                    [] { return failureOf([] { fillConversionFormat(QStringLiteral("%g*%g"), 1); }).second; },
                    marked("conversion format \"%1\" takes more than one value").arg("%g*%g")},
        MessageCase{"NonFiniteValue",
                    [] {
                        // The format is valid and takes one value, so the infinite argument is
                        // what gets refused; it appears in the message as inf.
                        return failureOf(
                            [] { fillConversionFormat(QStringLiteral("%g"), std::numeric_limits<double>::infinity()); }).second;
                    },
                    marked("the value %1 cannot be written as an expression").arg("inf")}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
