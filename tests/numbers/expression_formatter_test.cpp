// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/expression_formatter.h"

#include "platform/notification_center.h"

#include "support/qstring_printer.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QRegularExpression>

#include <QSet>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Names parameterised cases after their row.
constexpr auto caseName = [](const auto& row) { return std::string(row.param.name); };

// Hands the tests the one formatter that the whole process shares. Its precision and number format
// last from one call to the next, so a test sets what it needs first, and the fixture below
// restores both afterwards.
QXExpressionFormatter& formatter()
{
    return QXExpressionFormatter::sharedInstance();
}

// Puts the precision and the number format back after each test so that cases do not depend
// on their order.
class ExpressionFormatterTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT has ended the test early, so a failing case does not pass its
    // precision or its comma on to the next one.
    void TearDown() override
    {
        formatter().updateFormat(1);
        formatter().setNumberFormat(QXNumberFormat::point());
    }
};

struct FormatCase {
    // 64 bits wide so that the rows can hold values no int can, up to both ends of the range.
    qint64 precision;
    // "0." followed by one zero per decimal place, so its length less 2 is the number of places:
    // "0.0000" has 6 characters and stands for 4.
    const char* format;
};

// Takes the parameter through WithParamInterface because the fixture already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class UpdateFormatTest : public ExpressionFormatterTest,
                         public ::testing::WithParamInterface<FormatCase> {};

TEST_P(UpdateFormatTest, ClampsThePrecisionIntoTheFormat)
{
    formatter().updateFormat(GetParam().precision);
    EXPECT_EQ(formatter().format(), QString::fromLatin1(GetParam().format));
    EXPECT_EQ(formatter().decimalPlaces(), static_cast<int>(std::strlen(GetParam().format)) - 2);
}

// Precisions are held to 1 through 6, and the rows step over both edges. The largest qint64 must
// give six places: cut down to 32 bits before the clamping it would turn into -1 and give one.
INSTANTIATE_TEST_SUITE_P(Precisions, UpdateFormatTest,
                         ::testing::Values(FormatCase{-3, "0.0"}, FormatCase{0, "0.0"},
                                           FormatCase{1, "0.0"}, FormatCase{4, "0.0000"},
                                           FormatCase{6, "0.000000"}, FormatCase{7, "0.000000"},
                                           FormatCase{100, "0.000000"},
                                           FormatCase{std::numeric_limits<qint64>::min(), "0.0"},
                                           FormatCase{std::numeric_limits<qint64>::max(), "0.000000"}),
                         [](const auto& row) {
                             // A precision such as -3 contains a minus sign, which GoogleTest does
                             // not allow in a test name, so the number goes through rowName first.
                             return "Precision" + test_support::rowName(QString::number(row.param.precision));
                         });

TEST_F(ExpressionFormatterTest, UpdateFormatPostsItsNotificationWithTheFormatterAsObject)
{
    int posts = 0;
    const void* object = nullptr;
    auto& center = platform::NotificationCenter::defaultCenter();
    // The test object serves as the key under which the observer is registered and later removed.
    // The callback writes to local variables by reference, so it must not stay registered after
    // this body ends.
    center.addObserver(this, QString::fromLatin1(QXExpressionFormatterUpdatedNotificationName),
                       [&](const platform::Notification& notification) {
                           ++posts;
                           object = notification.object;
                           EXPECT_TRUE(notification.userInfo.isEmpty());
                           // Observers see the new format already installed.
                           EXPECT_EQ(formatter().format(), QStringLiteral("0.000"));
                       });
    formatter().updateFormat(3);
    // Must come before the end of the test: TearDown calls updateFormat again, when posts and
    // object no longer exist. The count is read straight afterwards, so the notification has to
    // arrive before updateFormat returns.
    center.removeObserver(this);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(object, &formatter());
}

TEST(ExpressionFormatterInstance, IsCreatedOnceAcrossThreads)
{
    std::mutex mutex;
    QSet<const QXExpressionFormatter*> seen;
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&] {
            // Fetched before the lock is taken, so the threads can ask for the instance at the
            // same time; the mutex guards only the set.
            const QXExpressionFormatter* instance = &QXExpressionFormatter::sharedInstance();
            std::lock_guard lock(mutex);
            seen.insert(instance);
        });
    }
    // After the joins no other thread touches the set, which is why it is read below without the
    // lock.
    for (auto& thread : threads)
        thread.join();
    // ASSERT, because the next line dereferences begin(), which an empty set does not permit.
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(*seen.begin(), &QXExpressionFormatter::sharedInstance());
}

struct DisplayCase {
    const char* name;
    int precision;
    double value;
    // Read as UTF-8, since the rows for infinity expect the character ∞.
    const char* text;
};

class StringForObjectValueTest : public ExpressionFormatterTest,
                                 public ::testing::WithParamInterface<DisplayCase> {};

// Sets the precision before formatting, as the formatter takes the number of decimals from its own
// state and not from the call.
TEST_P(StringForObjectValueTest, RoundsToTheDecimalPlaces)
{
    formatter().updateFormat(GetParam().precision);
    EXPECT_EQ(formatter().stringForObjectValue(GetParam().value), QString::fromUtf8(GetParam().text));
}

const double infinity = std::numeric_limits<double>::infinity();

// Covers rounding and the change between fixed and scientific notation. Halves go away from zero,
// judged by the decimal digits shown for a double: 2.675 is stored slightly below that value and
// still gives 2.68. A value that rounds up to a tenth stays fixed, so 0.0999 at three places is
// 0.100, while 0.05 at four places becomes 5.0000e-02. At the upper end 999999999999999.4 is still
// fixed and 1e15 is not.
INSTANTIATE_TEST_SUITE_P(
    Values, StringForObjectValueTest,
    ::testing::Values(
        DisplayCase{"Zero", 4, 0.0, "0.0000"}, DisplayCase{"Third", 4, 1.0 / 3.0, "0.3333"},
        DisplayCase{"TwoThirds", 4, 2.0 / 3.0, "0.6667"},
        DisplayCase{"Power", 4, 1024.0, "1024.0000"},
        DisplayCase{"LeadingZero", 2, 0.5, "0.50"},
        DisplayCase{"ThreeDigitsOfAHundredth", 2, 0.008632, "8.63e-03"},
        DisplayCase{"SixDecimalsOfAMillionth", 6, 7.3035e-6, "7.303500e-06"},
        DisplayCase{"FourDecimalsOfAMillionth", 4, 7.3035e-6, "7.3035e-06"},
        DisplayCase{"HundredthAtOneDecimal", 1, 0.05, "0.1"},
        DisplayCase{"HundredthAtFourDecimals", 4, 0.05, "5.0000e-02"},
        DisplayCase{"RoundsUpToATenth", 3, 0.0999, "0.100"},
        DisplayCase{"Tenth", 4, 0.1, "0.1000"},
        DisplayCase{"HalfAwayFromZero", 2, 0.125, "0.13"},
        DisplayCase{"HalfOfTheShownDecimal", 2, 2.675, "2.68"},
        DisplayCase{"NegativeHalfAwayFromZero", 1, -0.25, "-0.3"},
        DisplayCase{"CarryIntoTheIntegerPart", 2, 9.999, "10.00"},
        DisplayCase{"CarryThroughEveryDigit", 1, 99.96, "100.0"},
        DisplayCase{"NegativeWithSign", 2, -12.5, "-12.50"},
        DisplayCase{"NegativeTooSmallForTheDecimals", 2, -0.001, "-1.00e-03"},
        DisplayCase{"NegativeZero", 2, -0.0, "0.00"},
        DisplayCase{"NoGrouping", 1, 1234567.0, "1234567.0"},
        DisplayCase{"LargeValue", 1, 1e22, "1.0e+22"},
        DisplayCase{"ShortestDigitsOfALargeValue", 1, 1e23, "1.0e+23"},
        DisplayCase{"SmallValueRoundingUp", 6, 9.9999995e-7, "1.000000e-06"},
        DisplayCase{"TinyValue", 6, 5e-324, "5.000000e-324"},
        DisplayCase{"MaximumDouble", 1, std::numeric_limits<double>::max(), "1.8e+308"},
        DisplayCase{"ElectronvoltInJoules", 4, 1.602176634e-19, "1.6022e-19"},
        DisplayCase{"NegativeElectronvolt", 4, -1.602176634e-19, "-1.6022e-19"},
        DisplayCase{"MillionMolesOfDaltonsScale", 4, 1.2044e30, "1.2044e+30"},
        DisplayCase{"LargestFixedMagnitude", 2, 999999999999999.4, "999999999999999.40"},
        DisplayCase{"ScientificFromTenToTheFifteenth", 4, 1e15, "1.0000e+15"},
        DisplayCase{"ScientificMantissaCarries", 4, 9.99996e15, "1.0000e+16"},
        DisplayCase{"SmallValueThatWouldRoundUp", 4, 0.00005, "5.0000e-05"},
        DisplayCase{"SmallValueThatRoundsToZero", 4, 0.00004999, "4.9990e-05"},
        DisplayCase{"ExponentOfThreeDigits", 3, 1.5e-100, "1.500e-100"},
        DisplayCase{"Infinity", 2, infinity, "∞"}, DisplayCase{"NegativeInfinity", 2, -infinity, "-∞"},
        DisplayCase{"NotANumber", 2, std::nan(""), "NaN"}),
    caseName);

// The significant digits a displayed text shows: from its first non-zero digit to the end of
// the digits (trailing zeros count: they are shown).
int significantDigits(const QString& text)
{
    const qsizetype marker = text.indexOf(QLatin1Char('e'));
    // Drops the exponent, whose digits say nothing about precision: "8.63e-03" counts as 863,
    // three digits.
    QString digits = (marker >= 0 ? text.left(marker) : text);
    digits.remove(QLatin1Char('-')).remove(QLatin1Char('.'));
    const qsizetype first = digits.indexOf(QRegularExpression(QStringLiteral("[1-9]")));
    // Zeros before the first non-zero digit do not count: "0.050" becomes "0050" and gives 2. A
    // text of zeros alone gives 0.
    return first < 0 ? 0 : static_cast<int>(digits.size() - first);
}

// Every magnitude from 1e-30 to 1e30, both signs, every precision: exactly the chosen number of
// decimals, scientific notation exactly where fixed notation would be too wide or show fewer
// than three significant digits (or the precision), never fewer digits at a higher precision,
// the sign kept, the text within half a unit of its last digit of the value, and the text
// typed back reading as the value it shows.
TEST_F(ExpressionFormatterTest, DisplayIsReadableAtEveryMagnitudeSignAndPrecision)
{
    std::map<std::pair<double, int>, int> digitsShown;  // (value, precision) -> significant digits
    // Goes upwards from the lowest precision, because the comparison with places - 1 below needs
    // the count stored in the previous round.
    for (int places = QXExpressionFormatterMinimumLength; places <= QXExpressionFormatterMaximumLength; ++places) {
        formatter().updateFormat(places);
        for (int power = -30; power <= 30; ++power) {
            for (const double sign : {1.0, -1.0}) {
                for (const double leading : {1.2345678, 9.87654321, 1.0, 5.0}) {
                    const double value = sign * leading * std::pow(10.0, power);
                    const QString text = formatter().stringForObjectValue(value);
                    SCOPED_TRACE(text.toStdString());
                    const qsizetype point = text.indexOf(QLatin1Char('.'));
                    const qsizetype marker = text.indexOf(QLatin1Char('e'));
                    const bool scientific = marker >= 0;
                    const double magnitude = std::fabs(value);
                    // The lower bound is 0.1 less half a unit of the last place, the point from
                    // which a value rounds up to 0.1. At two places it is 0.095, so smaller
                    // magnitudes must appear in scientific notation.
                    EXPECT_EQ(scientific, magnitude >= 1e15 || magnitude < 0.1 - 0.5 * std::pow(10.0, -places));
                    const int digits = significantDigits(text);
                    EXPECT_GE(digits, std::min(3, places));
                    if (places > QXExpressionFormatterMinimumLength) {
                        // The value serves as a map key and must be found again exactly. It is,
                        // since each round computes it by the same steps.
                        EXPECT_GE(digits, (digitsShown[{value, places - 1}])) << "fewer digits than at a lower precision";
                    }
                    digitsShown[{value, places}] = digits;
                    // The count of decimals below is measured from the point, so it would mean
                    // nothing without one. Above 0 also demands a character in front of the point.
                    ASSERT_GT(point, 0);
                    EXPECT_EQ((scientific ? marker : text.size()) - point - 1, places);
                    EXPECT_EQ(text.startsWith(QLatin1Char('-')), sign < 0);
                    // The widest fixed text has a sign, 15 digits, the point and 6 decimals: 1 +
                    // 15 + 1 + 6 = 23.
                    EXPECT_LE(text.size(), 23) << "wider than a field";
                    bool ok = false;
                    const double shown = QLocale::c().toDouble(text, &ok);
                    ASSERT_TRUE(ok);
                    // The worth of the last digit shown. For "8.63e-03" at two places it is 0.01 *
                    // 0.001 = 0.00001.
                    const double unit = std::pow(10.0, -places)
                                        * (scientific ? std::pow(10.0, text.mid(marker + 1).toInt()) : 1.0);
                    // The small extra factor allows for the rounding of the double arithmetic in
                    // this check itself.
                    EXPECT_LE(std::fabs(shown - value), 0.5 * unit * (1 + 1e-9));
                    double typedBack = 0.0;
                    // Asks for no minimum, as half of the values are negative and the default
                    // minimum of 0 would refuse them.
                    EXPECT_TRUE(formatter().getObjectValueForStringRangeError(text, &typedBack, nullptr,
                                                                              QXValueMinimum::none()));
                    EXPECT_EQ(typedBack, shown);
                }
            }
        }
    }
}

struct ParseCase {
    const char* name;
    const char* text;
    double value;
};

class AcceptedTextTest : public ExpressionFormatterTest,
                         public ::testing::WithParamInterface<ParseCase> {};

TEST_P(AcceptedTextTest, YieldsTheEvaluatedNumber)
{
    // No row expects -1, so a call that reports success without storing a value is noticed.
    double value = -1.0;
    QString error = QStringLiteral("untouched");
    ASSERT_TRUE(formatter().getObjectValueForStringRangeError(QString::fromLatin1(GetParam().text),
                                                              &value, &error));
    EXPECT_DOUBLE_EQ(value, GetParam().value);
    // Success must leave the error text alone, so a caller cannot judge the outcome by that text
    // being empty.
    EXPECT_EQ(error, QStringLiteral("untouched"));
}

// Empty text is accepted and means 0, and a result of exactly 0 passes the default minimum.
INSTANTIATE_TEST_SUITE_P(
    Texts, AcceptedTextTest,
    ::testing::Values(ParseCase{"Empty", "", 0.0}, ParseCase{"Sum", "101.3*2", 202.6},
                      ParseCase{"Power", "2^10", 1024.0},
                      // The value is the evaluated number, not the one on display.
                      ParseCase{"ThirdIsNotRounded", "1/3", 1.0 / 3.0},
                      ParseCase{"ZeroAfterSubtraction", "2-2", 0.0},
                      ParseCase{"NegativeZero", "-0", 0.0}),
    caseName);

TEST_F(ExpressionFormatterTest, ValueIsIndependentOfThePrecision)
{
    formatter().updateFormat(1);
    double value = 0.0;
    ASSERT_TRUE(formatter().getObjectValueForStringRangeError(QStringLiteral("1/3"), &value, nullptr));
    EXPECT_DOUBLE_EQ(value, 1.0 / 3.0);
    // The precision shapes the display alone: the same value that shows as 0.3 is still one third
    // in the variable.
    EXPECT_EQ(formatter().stringForObjectValue(value), QStringLiteral("0.3"));
}

struct RefusalCase {
    const char* name;
    const char* text;
    const char* error;  // nullptr: no message
};

class RefusedTextTest : public ExpressionFormatterTest,
                        public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedTextTest, LeavesTheValueAndGivesOnlyItsOwnMessages)
{
    // Both outputs start with marks that must survive, since a refusal leaves the caller's number
    // as it was.
    double value = 7.0;
    QString error = QStringLiteral("untouched");
    EXPECT_FALSE(formatter().getObjectValueForStringRangeError(QString::fromLatin1(GetParam().text),
                                                               &value, &error));
    EXPECT_EQ(value, 7.0);
    EXPECT_EQ(error, GetParam().error ? QString::fromLatin1(GetParam().error)
                                      : QStringLiteral("untouched"));
}

// Only the rows below the minimum bring a message. When the evaluator itself refuses the text, by
// a parse error, a division by zero or an overflow, the formatter returns false and writes
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedTextTest,
    ::testing::Values(RefusalCase{"Letters", "abc", nullptr},
                      RefusalCase{"OpenParenthesis", "(1", nullptr},
                      RefusalCase{"DivisionByZero", "1/0", nullptr},
                      RefusalCase{"Overflow", "10^200", nullptr},
                      RefusalCase{"Negative", "-5", "The value is below the minimum 0."},
                      RefusalCase{"NegativeDifference", "2-5", "The value is below the minimum 0."},
                      RefusalCase{"PointWithoutDigits", ".", nullptr}),
    caseName);

TEST_F(ExpressionFormatterTest, TheCommaFormatShowsAndReadsTheCommaAndGroupsNoThousands)
{
    int posts = 0;
    auto& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(this, QString::fromLatin1(QXExpressionFormatterUpdatedNotificationName),
                       [&](const platform::Notification&) {
                           ++posts;
                           // The observer must already find the comma in place, so that a field
                           // redrawn on this notification shows the new mark.
                           EXPECT_EQ(formatter().numberFormat(), QXNumberFormat::comma());
                       });
    formatter().setNumberFormat(QXNumberFormat::comma());
    center.removeObserver(this);
    EXPECT_EQ(posts, 1) << "fields show the new mark";
    formatter().updateFormat(2);
    // 1234567.125 is exact in binary, so this is a true half and goes up to ,13. The integer part
    // stays without separators.
    EXPECT_EQ(formatter().stringForObjectValue(1234567.125), QStringLiteral("1234567,13"));
    EXPECT_EQ(formatter().stringForObjectValue(-0.008632), QStringLiteral("-8,63e-03"));
    EXPECT_EQ(formatter().stringForObjectValue(1.2044e30), QStringLiteral("1,20e+30"));
    EXPECT_EQ(formatter().stringForObjectValue(-infinity), QStringLiteral("-∞"));

    double value = 0.0;
    ASSERT_TRUE(formatter().getObjectValueForStringRangeError(QStringLiteral("1,5*2"), &value, nullptr));
    EXPECT_EQ(value, 3.0);
    // The point is still read as a decimal mark here, but not in every text: "1.000" is refused
    // below, and value must then keep the 1.5 stored by this call.
    ASSERT_TRUE(formatter().getObjectValueForStringRangeError(QStringLiteral("1.5"), &value, nullptr));
    EXPECT_EQ(value, 1.5);
    QString error;
    EXPECT_FALSE(formatter().getObjectValueForStringRangeError(QStringLiteral("1.000"), &value, &error));
    EXPECT_EQ(value, 1.5);
    EXPECT_TRUE(error.isEmpty()) << "the evaluator's own refusal";
}

TEST_F(ExpressionFormatterTest, AcceptsNullOutputArguments)
{
    EXPECT_TRUE(formatter().getObjectValueForStringRangeError(QStringLiteral("1"), nullptr, nullptr));
    // This refusal has a message to give but nowhere to put it, so the null pointers are tried on
    // the failing path as well as on the successful one.
    EXPECT_FALSE(formatter().getObjectValueForStringRangeError(QStringLiteral("-1"), nullptr, nullptr));
}

}  // namespace
