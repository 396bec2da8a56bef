// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/calc_command.h"
#include "cli/calc_io.h"
#include "numbers/conversion_tables.h"
#include "platform/bundle.h"

#include "support/child_process.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <string>

namespace {

// What a command leaves behind, whether it ran inside the test through runCalc() or as a program
// of its own, so both kinds of test compare the same three things.
struct Outcome {
    // Stays -1 until a run fills it in, which is none of the statuses the tests expect: 0 for
    // success, 1 for a failed calculation, lookup or stream, 2 for wrong usage.
    int status = -1;
    QString out;
    QString err;
};

// Hands out its bytes one at a time, as a slow pipe may.
class TrickleInput : public CalcInput {
public:
    explicit TrickleInput(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    // Returns the number of bytes stored, with 0 for the end of the input. The size offered is
    // ignored, so the caller must have room for at least one byte. A character of several bytes,
    // such as the minus sign U+2212, arrives in pieces.
    qsizetype readSome(char* buffer, qsizetype) override
    {
        if (m_position == m_bytes.size())
            return 0;
        *buffer = m_bytes[m_position++];
        return 1;
    }

private:
    QByteArray m_bytes;
    qsizetype m_position = 0;
};

// The in-process way to run a command: the caller chooses the input, and both outputs are
// collected in memory and decoded as UTF-8.
Outcome runWith(const QStringList& arguments, CalcInput& in)
{
    // The tables are read once per process, so the fixture is the main bundle before any test
    // runs a command.
    static const bool fixtureBound = [] {
        // A static local is initialised on the first call and never again, so the bundle is set
        // once however many tests run. The value itself means nothing; it exists to give the
        // initialiser something to return.
        platform::Bundle::setMainBundle(platform::Bundle(
            test_support::fixturePath(QStringLiteral("numbers/bundle")), {QStringLiteral("en")}));
        return true;
    }();
    Q_UNUSED(fixtureBound);
    CalcBytesOutput out;
    CalcBytesOutput err;
    // The input is the caller's object, so what the command consumes stays consumed after the
    // call.
    CalcStreams streams{in, out, err};
    Outcome outcome;
    outcome.status = runCalc(arguments, streams);
    outcome.out = QString::fromUtf8(out.bytes());
    outcome.err = QString::fromUtf8(err.bytes());
    return outcome;
}

// Gives the whole input at once from memory. Without a second argument the input is empty, which
// suits commands that take their operands from the arguments.
Outcome run(const QStringList& arguments, const QString& input = {})
{
    CalcBytesInput in(input.toUtf8());
    return runWith(arguments, in);
}

// Some error messages name the table they searched by its full path, so the expected texts are
// built with the path of the fixture on this machine.
QString fixtureFile(const char* name)
{
    return test_support::fixturePath(QStringLiteral("numbers/bundle/") + QLatin1StringView(name));
}

// One row of the tables below. CalcCommandTest runs it twice, once with the input in one piece and
// once byte by byte.
struct CalcCase {
    const char* name;
    QStringList arguments;
    QString input;
    int status;
    QString out;
    // Null and empty differ here: "" demands that nothing was written to standard error, while
    // kAny leaves the text open.
    QString err;  // checked when not null
};

// GoogleTest finds this function by the type of its argument and shows the command line in place
// of the raw bytes of the row.
void PrintTo(const CalcCase& c, std::ostream* stream)
{
    *stream << c.arguments.join(u' ').toStdString();
}

// Carries no state; the three groups of rows below (Eval, Convert, ListsAndUsage) share its two
// tests.
class CalcCommandTest : public ::testing::TestWithParam<CalcCase> {};

TEST_P(CalcCommandTest, Runs)
{
    const CalcCase& c = GetParam();
    const Outcome outcome = run(c.arguments, c.input);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.out, c.out);
    // The test is isNull(), not isEmpty(): an expected "" has to be compared, or unexpected
    // messages would go unseen.
    if (!c.err.isNull()) {
        EXPECT_EQ(outcome.err, c.err);
    }
    // Whatever fails says who is speaking.
    if (!outcome.err.isEmpty()) {
        // Applies to rows with an open text too. Failures of single input lines are not covered,
        // as they go to standard output with "error: " in front and leave standard error empty.
        EXPECT_TRUE(outcome.err.startsWith(QStringLiteral("quellivar-calc: "))) << outcome.err.toStdString();
    }
}

// Input split across many reads gives the same lines.
TEST_P(CalcCommandTest, RunsOnInputArrivingByteByByte)
{
    // The same rows with a read per byte: line breaks, "\r\n" pairs and multi-byte characters are
    // now split between reads. Standard error is left to the test above.
    const CalcCase& c = GetParam();
    TrickleInput in(c.input.toUtf8());
    const Outcome outcome = runWith(c.arguments, in);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.out, c.out);
}

// Must stay null; giving it a text, even an empty one, would turn the open rows into exact
// comparisons.
const QString kAny;  // a null text: any standard error is fine

// "1+1" after spaces, with its line break, `length` bytes in all.
QString lineOfLength(int length)
{
    // The expression and its line break take 4 bytes, so a length of 62 means 58 spaces before
    // them. The length must be at least 4. The value is 2 whatever the length.
    return QString(length - 4, u' ') + QStringLiteral("1+1\n");
}

// The name becomes the end of the test name, as in "Eval/CalcCommandTest.Runs/Value", so it must
// be unique within its group.
std::string rowName(const ::testing::TestParamInfo<CalcCase>& info)
{
    return info.param.name;
}

// A failing line does not stop the rest: "1+1", "2x", an empty line, "1/4" and "." give 2, an
// error, 0, 0.25 and an error, with status 1 at the end. A failing argument goes to standard error
// instead. The long rows follow kCalcBlock: the sum of kCalcBlock / 2 + 101 ones is longer than a
// block, and 8-byte lines repeated kCalcBlock / 8 times place the last line "5" right after the
// block. In the last long row, 129 less its line break leaves 128 bytes.
INSTANTIATE_TEST_SUITE_P(
    Eval, CalcCommandTest,
    ::testing::Values(
        CalcCase{"Value", {"eval", "101.3*2"}, {}, 0, "202.6\n", ""},
        CalcCase{"NegativeIsAnOperand", {"eval", "-5"}, {}, 0, "-5\n", ""},
        CalcCase{"DoubleDash", {"eval", "--", "-5*2"}, {}, 0, "-10\n", ""},
        CalcCase{"PointWithoutDigits", {"eval", "."}, {}, 1, "", "quellivar-calc: parse error at '.' is not a valid number\n"},
        CalcCase{"PointWithoutDigitsInSum", {"eval", "1+."}, {}, 1, "",
                 "quellivar-calc: parse error at '.' is not a valid number\n"},
        CalcCase{"Failure", {"eval", "2$"}, {}, 1, "", "quellivar-calc: parse error after 2\n"},
        CalcCase{"ChemistsNotation", {"eval", QStringLiteral("\u2212log(1.8e-5)\u00d710^-4.25")}, {}, 0,
                 "0.00026681563471472921182042170398996265811\n", ""},
        CalcCase{"DecimalCommaRefused", {"eval", "1,5"}, {}, 1, "",
                 "quellivar-calc: parse error: 1,5 is not a number (the decimal point is \".\")\n"},
        CalcCase{"ArithmeticFailure", {"eval", "1/0"}, {}, 1, "", "quellivar-calc: Division by zero\n"},
        CalcCase{"Lines", {"eval"}, "1+1\n2x\n\n1/4\n.", 1,
                 "2\nerror: unknown name 'x'\n0\n0.25\nerror: parse error at '.' is not a valid number\n", ""},
        CalcCase{"LinesWithTypographicSigns", {"eval"}, QStringLiteral("\u221240+2\n2\u00b73\n"), 0, "-38\n6\n", ""},
        CalcCase{"LinesFromDash", {"eval", "-"}, "3*3\r\n2^10\n", 0, "9\n1024\n", ""},
        CalcCase{"LeftoverTokensOnALine", {"eval", "-"}, "2 3\n", 1, "error: parse error: unexpected 3 after 2\n", ""},
        CalcCase{"NoLines", {"eval"}, "", 0, "", ""},
        CalcCase{"OneEmptyLine", {"eval", "-"}, "\n", 0, "0\n", ""},
        CalcCase{"UnicodeSpace", {"eval", "-"}, QStringLiteral("\u00a012\u3000\n"), 0, "12\n", ""},
        CalcCase{"UnicodeSpaceBesideArithmeticFailure", {"eval", "-"}, QStringLiteral("1/0\u00a0\n"), 1,
                 "error: Division by zero\n", ""},
        CalcCase{"StrayCharacterBeyondAscii", {"eval", "-"}, QStringLiteral("2\u20ac\n"), 1,
                 "error: parse error after 2\n", ""},
        CalcCase{"LineLongerThanABlock", {"eval", "-"},
                 QString::fromLatin1("1+").repeated(kCalcBlock / 2 + 100) + "1\n2\n", 0,
                 QString::number(kCalcBlock / 2 + 101) + "\n2\n", ""},
        CalcCase{"LastLineAfterAFullBlockOfDigits", {"eval", "-"},
                 QString::fromLatin1("1234567\n").repeated(kCalcBlock / 8) + "5", 0,
                 QString::fromLatin1("1234567\n").repeated(kCalcBlock / 8) + "5\n", ""},
        // Line breaks are looked for 64 bytes at a time: lines just shorter and longer than that,
        // and a last line without its line break, of those lengths too.
        CalcCase{"LinesAroundTheLineBreakWindow", {"eval", "-"},
                 lineOfLength(62) + lineOfLength(63) + lineOfLength(64) + lineOfLength(65) + lineOfLength(127)
                     + lineOfLength(128) + lineOfLength(129).chopped(1),
                 0, QString::fromLatin1("2\n").repeated(7), ""},
        CalcCase{"TwoExpressions", {"eval", "1", "2"}, {}, 2, "", kAny}),
    rowName);

// Status 1 stands for a value or name that cannot be used, status 2 for a command line that is put
// together wrongly, such as a missing molar mass. Names are looked up first, so "ounces" to moles
// gives 1 although the molar mass is missing too. Worked figures: 2 cal times 4.184 is 8.368 J; 36
// g at 18 g/mol is 2 mol; 2 mol at 250*2 g/mol is 1000 g, or 1 kg. Minus 40 is the same
// temperature in Celsius and Fahrenheit, so both rows give 233.15 K.
INSTANTIATE_TEST_SUITE_P(
    Convert, CalcCommandTest,
    ::testing::Values(
        CalcCase{"ThroughBase", {"convert", "Heat", "2", "calories", "joules"}, {}, 0, "8.368\n", ""},
        CalcCase{"ValueIsAnExpression", {"convert", "Heat", "(1+1)", "calories", "joules"}, {}, 0, "8.368\n", ""},
        CalcCase{"NegativeValue", {"convert", "Temperature", "-40", "Celsius", "Kelvin"}, {}, 0, "233.15\n", ""},
        CalcCase{"DoubleDashNegative", {"convert", "--", "Temperature", "-40", "Fahrenheit", "Kelvin"}, {}, 0,
                 "233.15\n", ""},
        CalcCase{"AbsoluteZeroItself", {"convert", "Temperature", "-273.15", "Celsius", "Kelvin"}, {}, 0, "0\n", ""},
        CalcCase{"BelowAbsoluteZero", {"convert", "Temperature", "-300", "Celsius", "Kelvin"}, {}, 1, "",
                 QStringLiteral("quellivar-calc: -300 is below absolute zero, \u2212273.15 degrees Celsius\n")},
        CalcCase{"BelowZeroKelvin", {"convert", "Temperature", "-1", "Kelvin", "Celsius"}, {}, 1, "", kAny},
        CalcCase{"NegativeMass", {"convert", "Mass-Moles", "-2", "grams", "grams"}, {}, 1, "",
                 "quellivar-calc: -2 is below the minimum 0\n"},
        CalcCase{"NegativeHeatIsAHeatGivenOff", {"convert", "Heat", "-2", "calories", "joules"}, {}, 0, "-8.368\n", ""},
        CalcCase{"PointWithoutDigitsRefused", {"convert", "Heat", ".", "calories", "joules"}, {}, 1, "",
                 "quellivar-calc: parse error at '.' is not a valid number\n"},
        CalcCase{"ScaleBySymbol", {"convert", "Temperature", "212", "°F", "Celsius"}, {}, 0, "100\n", ""},
        // Symbols come from ScaleSymbols.plist, not from the titles of a string table.
        CalcCase{"ScaleBySymbolWithoutTitle", {"convert", "Temperature", "100", "°C", "°F"}, {}, 0, "212\n", ""},
        CalcCase{"SymbolIsCaseSensitive", {"convert", "Temperature", "212", "°f", "Celsius"}, {}, 1, "",
                 "quellivar-calc: unknown scale \"°f\" in category \"Temperature\"\n"},
        CalcCase{"AmbiguousSymbol", {"convert", "Mass-Moles", "1", "mmol", "moles"}, {}, 1, "",
                 "quellivar-calc: the symbol \"mmol\" is ambiguous in category \"Mass-Moles\": millimoles, kiloMoles\n"},
        CalcCase{"MassToMolesNeedsMolarMass", {"convert", "Mass-Moles", "18", "grams", "moles"}, {}, 2, "",
                 kAny},
        CalcCase{"MassToMoles", {"convert", "Mass-Moles", "36", "grams", "mol", "--molar-mass", "18"}, {}, 0,
                 "2\n", ""},
        CalcCase{"MolarMassIsAnExpression", {"convert", "--molar-mass=2*9", "Mass-Moles", "36", "grams", "moles"},
                 {}, 0, "2\n", ""},
        CalcCase{"OptionBetweenOperands", {"convert", "Mass-Moles", "36", "--molar-mass", "18", "grams", "moles"}, {},
                 0, "2\n", ""},
        CalcCase{"OptionAfterDoubleDashIsAnOperand", {"convert", "Mass-Moles", "36", "grams", "--", "--molar-mass=18"},
                 {}, 1, "", "quellivar-calc: unknown scale \"--molar-mass=18\" in category \"Mass-Moles\"\n"},
        CalcCase{"UnknownOption", {"convert", "Heat", "2", "calories", "joules", "--frobnicate"}, {}, 2, "", kAny},
        CalcCase{"OptionOfAnotherCommand", {"convert", "Heat", "2", "calories", "joules", "--composition"}, {}, 2,
                 "", kAny},
        CalcCase{"MolarMassGivenTwice", {"convert", "--molar-mass=2", "Mass-Moles", "1", "grams", "moles", "--molar-mass=3"},
                 {}, 2, "", kAny},
        CalcCase{"MolesToKilograms", {"convert", "Mass-Moles", "2", "moles", "kg", "--molar-mass=250*2"}, {}, 0,
                 "1\n", ""},
        CalcCase{"MillimolesToGrams", {"convert", "Mass-Moles", "1000", "millimoles", "grams", "--molar-mass", "18"},
                 {}, 0, "18\n", ""},
        CalcCase{"MolarMassMustBePositive", {"convert", "Mass-Moles", "1", "grams", "moles", "--molar-mass", "0"},
                 {}, 1, "", "quellivar-calc: the molar mass must be a positive number, not 0\n"},
        CalcCase{"MolarMassMustEvaluate", {"convert", "Mass-Moles", "1", "grams", "moles", "--molar-mass", "1,5"},
                 {}, 1, "", "quellivar-calc: parse error: 1,5 is not a number (the decimal point is \".\")\n"},
        CalcCase{"MolarMassOnlyBetweenMassAndAmount",
                 {"convert", "Mass-Moles", "1", "grams", "kilograms", "--molar-mass", "18"}, {}, 2, "", kAny},
        CalcCase{"MolarMassWithoutValue", {"convert", "Mass-Moles", "1", "grams", "moles", "--molar-mass"}, {}, 2,
                 "", kAny},
        CalcCase{"UnknownScaleBeforeMissingMolarMass", {"convert", "Mass-Moles", "1", "ounces", "moles"}, {}, 1, "",
                 "quellivar-calc: unknown scale \"ounces\" in category \"Mass-Moles\"\n"},
        CalcCase{"UnknownCategory", {"convert", "Volume", "1", "liters", "cups"}, {}, 1, "",
                 "quellivar-calc: unknown category \"Volume\" (scale \"liters\") in " + fixtureFile("Conversions.plist")
                     + "\n"},
        CalcCase{"UnknownScale", {"convert", "Temperature", "1", "Kelvin", "Rankine"}, {}, 1, "",
                 "quellivar-calc: unknown scale \"Rankine\" in category \"Temperature\"\n"},
        CalcCase{"BadValue", {"convert", "Heat", "1+", "calories", "joules"}, {}, 1, "",
                 "quellivar-calc: parse error at '+' missing arguments\n"},
        CalcCase{"MissingOperand", {"convert", "Heat", "1", "calories"}, {}, 2, "", kAny}),
    rowName);

// A line of scales holds the name, a tab and the title, and a lone "-" marks a separator. Being
// listed does not make a scale convertible: the fixture lists Rankine here, while the row
// UnknownScale above sees convert refuse it. The message about an unknown category names
// Scales.plist here and Conversions.plist for convert, after the table each command searched.
INSTANTIATE_TEST_SUITE_P(
    ListsAndUsage, CalcCommandTest,
    ::testing::Values(
        CalcCase{"Scales", {"scales", "Temperature"}, {}, 0,
                 "Kelvin\tKelvin\nCelsius\tdegrees Celsius\n-\nFahrenheit\tdegrees Fahrenheit (°F)\nRankine\tRankine\n",
                 ""},
        CalcCase{"ScalesOfUnknownCategory", {"scales", "Dummy"}, {}, 1, "",
                 "quellivar-calc: unknown category \"Dummy\" in " + fixtureFile("Scales.plist") + "\n"},
        CalcCase{"ScalesWithoutCategory", {"scales"}, {}, 2, "", kAny},
        CalcCase{"Categories", {"categories"}, {}, 0, "Heat\nMass-Moles\nTemperature\n", ""},
        CalcCase{"CategoriesWithOperand", {"categories", "Heat"}, {}, 2, "", kAny},
        CalcCase{"NoCommand", {}, {}, 2, "", kAny},
        CalcCase{"UnknownCommand", {"frobnicate"}, {}, 2, "", kAny},
        CalcCase{"UnknownOptionWithoutCommand", {"--frobnicate"}, {}, 2, "", kAny}),
    rowName);

// --help and --version are understood by every command wherever they stand; the usage text is in
// the form help2man reads: "Usage:" and "or:" lines, and each option on a line of its own.
TEST(CalcUsageTest, HelpGoesToStandardOutputAndUsageErrorsToStandardError)
{
    // This text is the reference for the requests for help further down, which must print exactly
    // the same.
    const Outcome help = run({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: quellivar-calc eval [EXPR | -]\n")));
    EXPECT_TRUE(help.out.contains(QStringLiteral("\n  or:  quellivar-calc convert [--molar-mass=M] CATEGORY VALUE FROM TO\n")));
    EXPECT_TRUE(help.out.contains(QStringLiteral("\n  or:  quellivar-calc molar-mass [--composition] [FORMULA | -]\n")));
    EXPECT_TRUE(help.out.contains(QStringLiteral("\n  or:  quellivar-calc --help | --version\n")));
    EXPECT_TRUE(help.out.contains(QStringLiteral("\n  categories  list the categories")));
    EXPECT_TRUE(help.out.contains(QStringLiteral("\nOptions:\n      --molar-mass=M   convert: ")));
    EXPECT_TRUE(help.out.contains(QStringLiteral("\n  -h, --help           show this help and exit\n")));
    EXPECT_TRUE(help.err.isEmpty());
    // Keeps the usage text within a terminal of 80 columns; QString counts UTF-16 units, not
    // bytes.
    for (const QString& line : help.out.split(u'\n'))
        EXPECT_LE(line.size(), 80) << line.toStdString();
    // A request for help wins over the rest of the command line: "convert Heat --help" lacks
    // operands and would otherwise end with status 2.
    for (const QStringList& asking : {QStringList{"-h"}, QStringList{"convert", "Heat", "--help"},
                                      QStringList{"molar-mass", "H2O", "-h"}}) {
        const Outcome again = run(asking);
        EXPECT_EQ(again.status, 0);
        EXPECT_EQ(again.out, help.out) << asking.join(u' ').toStdString();
    }

    // The expression is not evaluated: the output begins with the program's name, not with 2, and
    // equals that of --version alone.
    const Outcome version = run({QStringLiteral("eval"), QStringLiteral("1+1"), QStringLiteral("--version")});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.startsWith(QStringLiteral("quellivar-calc (Quellivar) ")));
    EXPECT_TRUE(version.out.contains(QStringLiteral("GPL-3.0-or-later")));
    EXPECT_EQ(run({QStringLiteral("--version")}).out, version.out);

    // The message comes first and the usage text after it, so the reason is not lost below the
    // help.
    const Outcome unknown = run({QStringLiteral("frobnicate")});
    EXPECT_TRUE(unknown.err.startsWith(QStringLiteral("quellivar-calc: unknown command \"frobnicate\"\nUsage:")));
    // The option is named without its value: "--frobnicate=2" is reported as "--frobnicate".
    EXPECT_TRUE(run({"convert", "Heat", "1", "calories", "joules", "--frobnicate=2"})
                    .err.startsWith(QStringLiteral("quellivar-calc: unknown option \"--frobnicate\" for convert\n")));
    EXPECT_TRUE(run({"molar-mass", "--composition=yes", "H2O"})
                    .err.startsWith(QStringLiteral("quellivar-calc: --composition takes no value\n")));
    // Compared in full, since this message has to tell the user what to add and in which unit. The
    // table row for the same command checks the status and leaves the text open.
    const Outcome noMolarMass = run({"convert", "Mass-Moles", "18", "grams", "moles"});
    EXPECT_EQ(noMolarMass.err, QStringLiteral("quellivar-calc: converting grams (a mass) to moles (an amount of "
                                              "substance) needs the molar mass: add --molar-mass M (in g/mol)\n"));
}

// A failure to read or write is said, not taken for an empty input or a finished output.
TEST(CalcStreamsTest, ReadAndWriteFailuresAreReported)
{
    class BrokenInput : public CalcInput {
    public:
        // A negative count is a failure, unlike 0, which is the end of the input; errorString()
        // then supplies the reason shown after the colon.
        qsizetype readSome(char*, qsizetype) override { return -1; }
        QString errorString() const override { return QStringLiteral("Is a directory"); }
    } brokenInput;
    // Stands for a full disk: whatever is written is refused.
    class FullOutput : public CalcOutput {
    protected:
        bool writeAll(const char*, qsizetype) override { return false; }
    } fullOutput;

    // Used by the second run alone; the first reads from brokenInput, so this line is still unread
    // when its turn comes.
    CalcBytesInput input("1+1\n");
    CalcBytesOutput out;
    CalcBytesOutput err;
    CalcStreams unreadable{brokenInput, out, err};
    EXPECT_EQ(runCalc({QStringLiteral("eval"), QStringLiteral("-")}, unreadable), 1);
    EXPECT_EQ(err.bytes(), QByteArray("quellivar-calc: cannot read standard input: Is a directory\n"));

    // A buffer of its own, so the exact comparison below does not also meet the message of the
    // first run.
    CalcBytesOutput fullErr;
    CalcStreams unwritable{input, fullOutput, fullErr};
    // The calculation itself succeeds, and the status is 1 purely because its result could not be
    // delivered.
    EXPECT_EQ(runCalc({QStringLiteral("eval"), QStringLiteral("-")}, unwritable), 1);
    EXPECT_EQ(fullErr.bytes(), QByteArray("quellivar-calc: cannot write to standard output\n"));
}

// The built program, run against the bundle the build puts beside it.
class CalcProgram {
public:
    // The program starts with the object, so input can be written at once and the test may do
    // something else before finish(). The macro must expand to a string literal, as QStringLiteral
    // accepts nothing else.
    explicit CalcProgram(const QStringList& arguments)
        : m_process(QStringLiteral(QUELLIVAR_CALC_EXECUTABLE), arguments)
    {
        EXPECT_TRUE(m_process.started());
    }

    void write(const QByteArray& input) { EXPECT_TRUE(m_process.write(input)); }

    // Waits up to 30 seconds and reads the exit code afterwards, as there is none before the
    // process has ended. The values fill Outcome in the order of its members. A timeout is
    // recorded as a failure, but the outcome is still returned.
    Outcome finish()
    {
        EXPECT_TRUE(m_process.waitForFinished(30000));
        return {m_process.exitCode(), QString::fromUtf8(m_process.out()), QString::fromUtf8(m_process.err())};
    }

private:
    test_support::ChildProcess m_process;
};

// For runs whose input is known beforehand. A test that needs a pause between writing and
// finishing uses CalcProgram directly.
Outcome runProgram(const QStringList& arguments, const QByteArray& input = {})
{
    CalcProgram program(arguments);
    program.write(input);
    return program.finish();
}

TEST(CalcProgramTest, EvaluatesArgumentsAndStandardInput)
{
    // A leading minus followed by a digit is an operand, not an option, in the built program as
    // well.
    const Outcome value = runProgram({QStringLiteral("eval"), QStringLiteral("-6*7")});
    EXPECT_EQ(value.status, 0);
    EXPECT_EQ(value.out, QStringLiteral("-42\n"));

    // One failed line makes the status 1, though the line before it gave its result.
    const Outcome lines = runProgram({QStringLiteral("eval")}, "1/4\n1/0\n");
    EXPECT_EQ(lines.status, 1);
    EXPECT_EQ(lines.out, QStringLiteral("0.25\nerror: Division by zero\n"));

    EXPECT_EQ(runProgram({}).status, 2);
}

// An input that pauses before it ends still gives one line per line read.
TEST(CalcProgramTest, PauseBeforeTheEndAddsNoLine)
{
    CalcProgram program({QStringLiteral("eval"), QStringLiteral("-")});
    program.write("1\n");
    // Gives the program time to take the first line and wait for more. Were that wait taken for an
    // empty line, an extra "0" would follow, since an empty line evaluates to 0.
    QThread::msleep(300);
    const Outcome outcome = program.finish();
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, QStringLiteral("1\n"));
}

// Between molecules and moles no molar mass takes part: only Mass-Moles converts through one.
// Symbols with parentheses and a middle dot resolve ("*" stands for "·").
TEST(CalcProgramTest, ConvertsAmountsAndCompoundSymbolsOfTheShippedTables)
{
    // The first two rows are one conversion in both directions: 2 mol times 6.02214076e23 is
    // 1.204428152e24, entered in full on the way back. The Specific Heat rows do the same with
    // 4.184 J to the calorie, the second time with "*" in the symbols.
    const struct {
        QStringList arguments;
        const char* out;
    } cases[] = {
        {{"convert", "Moles", "2", "moles", "molecules"}, "1.204428152e+24\n"},
        {{"convert", "Moles", "1204428152000000000000000", "molecules", "mol"}, "2\n"},
        {{"convert", "Specific Heat", "4.184", "J/(g·K)", "cal/(g·°C)"}, "1\n"},
        {{"convert", "Specific Heat", "1", "cal/(g*°C)", "J/(g*K)"}, "4.184\n"},
        {{"convert", "Mass-Moles", "36", "grams", "moles", "--molar-mass", "18"}, "2\n"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = runProgram(c.arguments);
        EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
        EXPECT_EQ(outcome.out, QString::fromUtf8(c.out)) << c.arguments.join(u' ').toStdString();
    }
    // The same conversion as the first row, with a molar mass added. It is refused with the status
    // for wrong usage rather than carried out with the option ignored.
    const Outcome withMolarMass = runProgram({"convert", "Moles", "2", "moles", "molecules", "--molar-mass=18"});
    EXPECT_EQ(withMolarMass.status, 2) << "a molar mass has no part between two amounts";
    EXPECT_TRUE(withMolarMass.err.startsWith(
        QStringLiteral("quellivar-calc: --molar-mass applies only between a mass scale and a mole scale of Mass-Moles\n")));
}

// A program whose data folder is missing says so, naming the folder, instead of failing on the
// first table it finds empty.
TEST(CalcProgramTest, AMissingDataFolderIsNamed)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // The copy goes into "bin" because the program looks for its data in "share/quellivar" beside
    // that folder, which is never created here.
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("bin")));
    const QString copy = root.filePath(QStringLiteral("bin/quellivar-calc"));
    // QFile::copy() takes the permissions along, so the copy can be started.
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUELLIVAR_CALC_EXECUTABLE), copy));
    // Brought to its plain form, without "." or "..", because the message is compared with it
    // character by character.
    const QString folder = QDir::cleanPath(root.filePath(QStringLiteral("share/quellivar")));
    // Two commands that need different tables must both name the folder, not the table they would
    // have opened.
    for (const QStringList& arguments : {QStringList{"molar-mass", "H2O"}, QStringList{"categories"}}) {
        test_support::ChildProcess process(copy, arguments);
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 1);
        EXPECT_TRUE(QString::fromUtf8(process.err())
                        .startsWith(QStringLiteral("quellivar-calc: the data folder %1 is missing").arg(folder)));
    }
    // Arithmetic must keep working without the folder, so the check for it must not be made before
    // the command is known.
    test_support::ChildProcess eval(copy, {QStringLiteral("eval"), QStringLiteral("1+2")});
    ASSERT_TRUE(eval.waitForFinished(30000));
    EXPECT_EQ(eval.out(), QByteArray("3\n")) << "eval needs no data";
}

// The command line reads and writes the point whatever the locale, so scripts work everywhere.
TEST(CalcProgramTest, KeepsThePointUnderAGermanLocale)
{
    // Starts from the test's own environment, so the program still finds what it needs to run.
    // LC_ALL outranks LANG and the other LC_ variables, so the machine's own settings cannot undo
    // the choice.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    // In German "1.000" is a thousand and "1,5" is one and a half. Here the first must give 1 and
    // the second must be refused. The pressure row is 1.5 times 101.325, which is 151.9875.
    const struct {
        QStringList arguments;
        int status;
        const char* out;
        const char* err;
    } cases[] = {
        {{"eval", "1.5"}, 0, "1.5\n", ""},
        {{"eval", "1.000"}, 0, "1\n", ""},
        {{"eval", "1,5"}, 1, "", "quellivar-calc: parse error: 1,5 is not a number (the decimal point is \".\")\n"},
        {{"convert", "Pressure", "1.5", "atm", "kPa"}, 0, "151.9875\n", ""},
    };
    for (const auto& c : cases) {
        test_support::ChildProcess process(QStringLiteral(QUELLIVAR_CALC_EXECUTABLE), c.arguments,
                                           environment.toStringList());
        // Without an ended process there is no exit code or complete output to compare, so a
        // timeout ends the test.
        ASSERT_TRUE(process.waitForFinished(30000));
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        EXPECT_EQ(process.exitCode(), c.status);
        EXPECT_EQ(QString::fromUtf8(process.out()), QString::fromUtf8(c.out));
        EXPECT_EQ(QString::fromUtf8(process.err()), QString::fromUtf8(c.err));
    }
    // The data sheet, the pH and the empirical formula's notes write their figures with the point
    // too, although the same code writes the comma for the German interface.
    const struct {
        QStringList arguments;
        const char* shown;
    } figures[] = {
        {{"element", "Fe"}, "mass: 55.845\n"},
        {{"element", "He", "--scale=°C"}, "melting point: -272.2 °C at 2.5 MPa"},
        {{"elements", "--property=electronegativity"}, "3\tLi\tLithium\t0.98\n"},
        {{"ph", "--acid=0.1", "--ka=1.8e-5"}, "2.88\npOH 11.12\n"},
        {{"ph", "--acid=0.1", "--ka=1.8e-5"}, "gives pH 2.87;"},
        {{"empirical", "C=40.0", "H=6.7", "O=50"}, "add up to 96.70 %"},
    };
    for (const auto& f : figures) {
        test_support::ChildProcess process(QStringLiteral(QUELLIVAR_CALC_EXECUTABLE), f.arguments,
                                           environment.toStringList());
        ASSERT_TRUE(process.waitForFinished(30000));
        SCOPED_TRACE(f.arguments.join(u' ').toStdString());
        // Both streams are searched together, so a row need not say whether its text is a result
        // or a note.
        EXPECT_TRUE(QString::fromUtf8(process.out() + process.err()).contains(QString::fromUtf8(f.shown)))
            << process.out().toStdString() << process.err().toStdString();
    }
}

TEST(CalcProgramTest, ListsTheShippedCategories)
{
    // A bundle made for this test; the main bundle may be the fixture that runWith() sets, whose
    // categories differ.
    const platform::Bundle shipped(test_support::shippedBundleDirectory(), {QStringLiteral("en")});
    // The expected list is read from the shipped tables, so a category added there needs no change
    // here. What is checked is that the program finds the same tables and keeps their order.
    const QStringList categories = QXConversionTables::fromBundle(shipped).categories();
    // With no categories the comparison would come down to a lone line break and say little.
    ASSERT_FALSE(categories.isEmpty());
    const Outcome outcome = runProgram({QStringLiteral("categories")});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, categories.join(u'\n') + u'\n');
    // One conversion shows that the listed tables also hold usable factors: 1 atm is 101.325 kPa.
    EXPECT_EQ(runProgram({"convert", "Pressure", "1", "atm", "kPa"}).out, QStringLiteral("101.325\n"));
}

}  // namespace
