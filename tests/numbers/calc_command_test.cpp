/*
 * Checks the command-line calculator in two ways. Most cases call runCalc in the test process with
 * text streams laid over strings, against a small fixture bundle; the last tests start the built
 * program and talk to it through pipes. Both ways yield the same three things to compare: exit
 * status, standard output and standard error. The status is 0 for success, 1 when an expression or
 * a name cannot be resolved, and 2 for a command line that is wrong in itself.
 */
#include "cli/calc_command.h"
#include "numbers/scale_lists.h"
#include "platform/bundle.h"

#include "support/test_support.h"

#include <QFileInfo>
#include <QProcess>

#include "numbers_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The initial -1 is none of the statuses the tests expect, so an outcome that was never filled in
// cannot pass for a result.
struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// The input is copied because a QTextStream needs a string it may modify. The output streams write
// into the outcome's own strings, so they are closed by the inner block before it is returned.
Outcome run(const QStringList& arguments, const QString& input = {})
{
    QString inputText = input;
    QTextStream in(&inputText, QIODevice::ReadOnly);
    Outcome outcome;
    {
        QTextStream out(&outcome.out);
        QTextStream err(&outcome.err);
        outcome.status = runCalc(arguments, in, out, err);
    }
    return outcome;
}

// For err, null and empty differ: "" demands that nothing was written to standard error, while a
// null text skips the check.
struct CalcCase {
    const char* name;
    QStringList arguments;
    QString input;
    int status;
    QString out;
    QString err;  // checked when not null
};

class CalcCommandTest : public ::testing::TestWithParam<CalcCase> {
protected:
    static void SetUpTestSuite()
    {
        // The conversions and scales in the rows below come from this fixture, and the language is
        // fixed so that the results do not depend on the machine's settings.
        platform::Bundle::setMainBundle(platform::Bundle(
            test_support::fixturePath(QStringLiteral("numbers/bundle")), {QStringLiteral("en")}));
    }
};

TEST_P(CalcCommandTest, Runs)
{
    const CalcCase& c = GetParam();
    const Outcome outcome = run(c.arguments, c.input);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.out, c.out);
    if (!c.err.isNull()) {
        EXPECT_EQ(outcome.err, c.err);
    }
}

const QString kAny;  // a null text: any standard error is fine

// A leading minus is read as part of the expression, with or without "--". Without an expression,
// or with "-", each input line is evaluated: a bad line puts its error on standard output in its
// own place, an empty line gives 0, and the lines after it still run. So "1+1", "2x", "" and "1/4"
// give four output lines, and the one failure makes the status 1. Input without any line is a
// success with no output.
INSTANTIATE_TEST_SUITE_P(
    Eval, CalcCommandTest,
    ::testing::Values(
        CalcCase{"Value", {"eval", "101.3*2"}, {}, 0, "202.6\n", ""},
        CalcCase{"NegativeIsAnOperand", {"eval", "-5"}, {}, 0, "-5\n", ""},
        CalcCase{"DoubleDash", {"eval", "--", "-5*2"}, {}, 0, "-10\n", ""},
        CalcCase{"Failure", {"eval", "2x"}, {}, 1, "", "parse error after 2\n"},
        CalcCase{"ArithmeticFailure", {"eval", "1/0"}, {}, 1, "", "Division by zero\n"},
        CalcCase{"Lines", {"eval"}, "1+1\n2x\n\n1/4", 1, "2\nerror: parse error after 2\n0\n0.25\n", ""},
        CalcCase{"LinesFromDash", {"eval", "-"}, "3*3\r\n2^10\n", 0, "9\n1024\n", ""},
        CalcCase{"NoLines", {"eval"}, "", 0, "", ""},
        CalcCase{"TwoExpressions", {"eval", "1", "2"}, {}, 2, "", kAny}),
    [](const auto& p) { return std::string(p.param.name); });

// 2 calories × 4.184 = 8.368 joules. Both temperature rows expect 233.15 because -40 is the same
// temperature in Celsius and Fahrenheit. Rankine is refused here although the scales command lists
// it for the same category, so being listed does not make a scale convertible.
INSTANTIATE_TEST_SUITE_P(
    Convert, CalcCommandTest,
    ::testing::Values(
        CalcCase{"ThroughBase", {"convert", "Heat", "2", "calories", "joules"}, {}, 0, "8.368\n", ""},
        CalcCase{"ValueIsAnExpression", {"convert", "Heat", "(1+1)", "calories", "joules"}, {}, 0, "8.368\n", ""},
        CalcCase{"NegativeValue", {"convert", "Temperature", "-40", "Celsius", "Kelvin"}, {}, 0, "233.15\n", ""},
        CalcCase{"DoubleDashNegative", {"convert", "--", "Temperature", "-40", "Fahrenheit", "Kelvin"}, {}, 0,
                 "233.15\n", ""},
        CalcCase{"UnknownCategory", {"convert", "Volume", "1", "liters", "cups"}, {}, 1, "",
                 "unknown category \"Volume\" (scale \"liters\") in "
                     + test_support::fixturePath(QStringLiteral("numbers/bundle/Conversions.plist")) + "\n"},
        CalcCase{"UnknownScale", {"convert", "Temperature", "1", "Kelvin", "Rankine"}, {}, 1, "",
                 "unknown scale \"Rankine\" in category \"Temperature\"\n"},
        CalcCase{"BadValue", {"convert", "Heat", "1+", "calories", "joules"}, {}, 1, "",
                 "parse error at '+' missing arguments\n"},
        CalcCase{"MissingOperand", {"convert", "Heat", "1", "calories"}, {}, 2, "", kAny}),
    [](const auto& p) { return std::string(p.param.name); });

// Each line holds a scale's name, a tab and its display text; a separator in the list is printed
// as a lone "-". An unknown category is a failure with status 1, a missing one a usage error with
// status 2.
INSTANTIATE_TEST_SUITE_P(
    ScalesAndUsage, CalcCommandTest,
    ::testing::Values(
        CalcCase{"Scales", {"scales", "Temperature"}, {}, 0,
                 "Kelvin\tKelvin\nCelsius\tdegrees Celsius\n-\nFahrenheit\tFahrenheit\nRankine\tRankine\n", ""},
        CalcCase{"UnknownCategory", {"scales", "Dummy"}, {}, 1, "", "unknown category \"Dummy\"\n"},
        CalcCase{"ScalesWithoutCategory", {"scales"}, {}, 2, "", kAny},
        CalcCase{"NoCommand", {}, {}, 2, "", kAny},
        CalcCase{"UnknownCommand", {"frobnicate"}, {}, 2, "", kAny}),
    [](const auto& p) { return std::string(p.param.name); });

// Help that was asked for is a success and leaves standard error empty. The same usage text after
// a mistake goes to standard error, behind a line that names the mistake.
TEST(CalcUsageTest, HelpGoesToStandardOutputAndUsageErrorsToStandardError)
{
    const Outcome help = run({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: quellivar-calc eval")));
    EXPECT_TRUE(help.err.isEmpty());

    const Outcome unknown = run({QStringLiteral("frobnicate")});
    EXPECT_TRUE(unknown.err.startsWith(QStringLiteral("quellivar-calc: unknown command \"frobnicate\"\nUsage:")));
}

// The built program, run against the bundle the build puts beside it.
Outcome runProgram(const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.start(QStringLiteral(QUELLIVAR_CALC_EXECUTABLE), arguments);
    EXPECT_TRUE(process.waitForStarted());
    process.write(input);
    // Signals the end of the input. Without it a program reading standard input would keep waiting
    // for more, and the wait below would run into its 30-second limit.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(30000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

TEST(CalcProgramTest, EvaluatesArgumentsAndStandardInput)
{
    const Outcome value = runProgram({QStringLiteral("eval"), QStringLiteral("-6*7")});
    EXPECT_EQ(value.status, 0);
    EXPECT_EQ(value.out, QStringLiteral("-42\n"));

    const Outcome lines = runProgram({QStringLiteral("eval")}, "1/4\n1/0\n");
    // The bad line sets the status to 1 without stopping the output, as in the in-process cases.
    EXPECT_EQ(lines.status, 1);
    EXPECT_EQ(lines.out, QStringLiteral("0.25\nerror: Division by zero\n"));

    EXPECT_EQ(runProgram({}).status, 2);
}

TEST(CalcProgramTest, ListsTheShippedScales)
{
    const platform::Bundle shipped(test_support::shippedBundleDirectory(), {QStringLiteral("en")});
    const QHash<QString, QStringList> lists = readScaleLists(shipped);
    // Without a table there is no category to ask for, and the first element of an empty hash must
    // not be read.
    if (lists.isEmpty())
        GTEST_SKIP() << "no Scales table in the shipped bundle";
    // QHash has no fixed order, so this may be any category; the check below holds for whichever
    // comes first. The hash is not changed in between, so both calls of cbegin() see the same
    // entry.
    const QString category = lists.cbegin().key();
    const Outcome outcome = runProgram({QStringLiteral("scales"), category});
    EXPECT_EQ(outcome.status, 0);
    // One line is printed per list entry, separators included, so the line breaks must equal the
    // size of the list.
    EXPECT_EQ(outcome.out.count(u'\n'), lists.cbegin()->size());
}

}  // namespace
