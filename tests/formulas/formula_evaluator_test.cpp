// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The formula passes: the worked forms, every way a formula fails, the expression text and the
// molar mass that the evaluator computes from it, and the composition read off the formula.
#include "formulas/formula_evaluation.h"
#include "formulas/formula_evaluator.h"
#include "formulas/molar_mass_calculation.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QStringList>

#include <thread>
#include <vector>

namespace {

using namespace QXFormulaEvaluation;

// Table rows are named by their own name field.
struct RowName {
    // GoogleTest builds each test's full name from this result, so a name field may hold only
    // letters, digits and underscores and must be unique within its suite. The template lets one
    // functor serve every row type here that has a name member.
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& row) const
    {
        return row.param.name;
    }
};

// A small table with easy numbers, so expected values can be worked out by hand.
const QXAtomicMassTable& table()
{
    // Built once, on the first call, and shared by reference afterwards. The masses are strings,
    // so their decimal digits reach the arithmetic unrounded. A symbol outside these ten, such as
    // Ca, is unknown to any test that passes this table.
    static const QXAtomicMassTable masses = {
        {QStringLiteral("H"), QStringLiteral("1.008")},   {QStringLiteral("O"), QStringLiteral("15.999")},
        {QStringLiteral("C"), QStringLiteral("12.011")},  {QStringLiteral("N"), QStringLiteral("14.007")},
        {QStringLiteral("S"), QStringLiteral("32.06")},   {QStringLiteral("Fe"), QStringLiteral("55.845")},
        {QStringLiteral("Na"), QStringLiteral("22.98976928")}, {QStringLiteral("Cl"), QStringLiteral("35.45")},
        {QStringLiteral("Cu"), QStringLiteral("63.546")}, {QStringLiteral("Co"), QStringLiteral("58.933194")},
    };
    return masses;
}

// Runs the parsing pass and the operator pass only. No mass table is involved, so symbols stay
// symbols and a row may use elements that table() lacks, as CaSO4·2H2O·3NH3 does.
QString operatorForm(const QString& formula)
{
    return arrayByInsertingOperators(arrayByParsingFormula(formula)).join(QLatin1Char(' '));
}

// One formula and the token list expected from it, written with one space between tokens.
struct Form {
    const char* name;
    const char* formula;
    const char* tokens;
};

class WorkedForms : public ::testing::TestWithParam<Form> {};

TEST_P(WorkedForms, TokensAfterInsertingOperators)
{
    // Both strings are decoded as UTF-8 because some formulas contain '·' or '⋅', which take more
    // than one byte; a Latin-1 conversion would split them into several characters.
    EXPECT_EQ(operatorForm(QString::fromUtf8(GetParam().formula)), QString::fromUtf8(GetParam().tokens));
}

// A leading number becomes a factor on a group around all the rest, hydrate parts included. A
// hydrate part becomes a square-bracket group with its count moved behind it: CuSO4·5H2O gives Cu
// + S + O * 4 + [ H * 2 + O ] * 5. A multiplier too large for a 32-bit int is held at 2147483647.
// Bracket kinds are not matched in these passes, so '(H2O]' still yields tokens;
// MolarMassCalculation.EvaluatorRejectionsCarryItsMessage shows where it fails.
INSTANTIATE_TEST_SUITE_P(
    Formulas, WorkedForms,
    ::testing::Values(
        Form{"Water", "H2O", "H * 2 + O"}, Form{"SaltTwoLetterSymbols", "NaCl", "Na + Cl"},
        Form{"GroupWithCount", "Fe2(SO4)3", "Fe * 2 + ( S + O * 4 ) * 3"},
        Form{"GroupFirst", "(NH4)2SO4", "( N + H * 4 ) * 2 + S + O * 4"},
        Form{"LeadingMultiplier", "2H2O", "2 * ( H * 2 + O )"},
        Form{"SquareBrackets", "CuSO4[H2O]5", "Cu + S + O * 4 + [ H * 2 + O ] * 5"},
        Form{"SingleSymbol", "H", "H"},
        Form{"GroupsSideBySideAdd", "(CH3)(CH2)", "( C + H * 3 ) + ( C + H * 2 )"},
        Form{"SquareAfterRound", "(OH)[OH]", "( O + H ) + [ O + H ]"},
        Form{"MultiDigitCount", "C12H22O11", "C * 12 + H * 22 + O * 11"},
        Form{"LeadingMultiplierWithPlusSign", "+3O2", "3 * ( O * 2 )"},
        Form{"LeadingSpaceBeforeMultiplier", " 2H", "2 * ( H )"},
        Form{"HugeMultiplierClamped", "99999999999H", "2147483647 * ( H )"},
        Form{"MismatchedKindsPassHere", "(H2O]", "( H * 2 + O ]"},
        Form{"HydrateDot", "CuSO4·5H2O", "Cu + S + O * 4 + [ H * 2 + O ] * 5"},
        Form{"HydrateStar", "CuSO4*5H2O", "Cu + S + O * 4 + [ H * 2 + O ] * 5"},
        Form{"HydrateDotOperator", "CuSO4⋅" "5H2O", "Cu + S + O * 4 + [ H * 2 + O ] * 5"},
        Form{"HydrateWithoutCount", "CuSO4·H2O", "Cu + S + O * 4 + [ H * 2 + O ]"},
        Form{"HydrateTwoParts", "CaSO4·" "2H2O·" "3NH3", "Ca + S + O * 4 + [ H * 2 + O ] * 2 + [ N + H * 3 ] * 3"},
        Form{"HydrateUnderLeadingMultiplier", "2CuSO4·5H2O", "2 * ( Cu + S + O * 4 + [ H * 2 + O ] * 5 )"},
        Form{"HydrateOfAGroup", "Fe2(SO4)3·9H2O", "Fe * 2 + ( S + O * 4 ) * 3 + [ H * 2 + O ] * 9"}),
    RowName());

// The failure text is compared in full, so a changed word or position in a message has to be
// changed here too.
struct Refusal {
    const char* name;
    const char* formula;
    const char* failure;
};

class RefusedFormulas : public ::testing::TestWithParam<Refusal> {};

// Every one yields no expression, and the reason names the first fault.
TEST_P(RefusedFormulas, YieldNoExpression)
{
    QString failure;
    // The mass table is needed even for refusals, because an unknown symbol such as Xq can only be
    // recognised against it.
    const std::optional<QString> expression =
        QXFormulaEvaluator(QString::fromUtf8(GetParam().formula)).evaluate(table(), &failure);
    // If an expression does come back, value_or puts it in the test output; for the expected empty
    // optional it yields an empty string.
    EXPECT_FALSE(expression.has_value()) << expression.value_or(QString()).toStdString();
    EXPECT_EQ(failure, QString::fromUtf8(GetParam().failure));
}

// Positions count characters from 1, so the dot in 'CuSO4·' is at 6. A symbol takes at most one
// lowercase letter, which makes the 'c' of 'Abc' the fault at 3. The emoji is two UTF-16 units in
// a QString but must be reported as one whole character. A full stop is no hydrate dot in these
// passes: 'H2.5' is refused with a hint at '·' and '*'.
INSTANTIATE_TEST_SUITE_P(
    Formulas, RefusedFormulas,
    ::testing::Values(
        Refusal{"LowercaseStart", "h2o", "lowercase 'h' at position 1: an element symbol starts with a capital letter"},
        Refusal{"InnerSpace", "H2 O", "space at position 3"},
        Refusal{"LeadingSpaceWithoutNumber", " H2O", "space at position 1"},
        Refusal{"CountAfterBracket", "H(2)", "a count cannot follow '(' at position 2"},
        Refusal{"BracketEndsText", "H2O(", "'(' at position 4 ends the formula"},
        Refusal{"UnbalancedClosing", "H2O)", "unbalanced brackets"},
        Refusal{"UnknownSymbol", "Xq", "unknown element symbol 'Xq'"},
        Refusal{"ThirdLetter", "Abc", "lowercase 'c' at position 3: an element symbol starts with a capital letter"},
        Refusal{"OnlyANumber", "12", "the formula names no element"},
        Refusal{"OnlyANumberAndSpace", "12  ", "the formula names no element"},
        Refusal{"NegativeMultiplier", "-2H2O", "a negative multiplier (-2)"},
        Refusal{"Operator", "H2+O", "unexpected '+' at position 3"},
        Refusal{"DecimalPoint", "H2.5", "unexpected '.' at position 3 (a hydrate is written with '·' or '*': CuSO4·5H2O)"},
        Refusal{"HydrateDotFirst", "·H2O", "nothing before the hydrate dot '·' at position 1"},
        Refusal{"HydrateStarAfterMultiplier", "2*H2O", "nothing before the hydrate dot '*' at position 2"},
        Refusal{"HydrateDotLast", "CuSO4·", "nothing after the hydrate dot '·' at position 6"},
        Refusal{"HydrateOnlyCount", "CuSO4*5", "nothing after the hydrate dot '*' at position 6"},
        Refusal{"HydrateTwoDots", "CuSO4**H2O", "nothing after the hydrate dot '*' at position 6"},
        Refusal{"HydrateDotInBrackets", "(CuSO4·5H2O)2", "the hydrate dot '·' at position 7 stands inside brackets"},
        Refusal{"NonLatinCapital", "\xc3\x84", "unknown element symbol '\xc3\x84'"},
        Refusal{"Emoji", "H\xf0\x9f\x92\xa7", "unexpected '\xf0\x9f\x92\xa7' at position 2"},
        Refusal{"Empty", "", "the formula names no element"}),
    RowName());

// Each kind of refusal reaches the user as one whole sentence asked of the translators, the
// formula's own characters filled in afterwards.
struct TranslatedRefusal {
    const char* name;
    const char* formula;
    const char* sentence;
    // Null means that the sentence has no such placeholder. A row that sets second must set first
    // as well, since both are then filled in together.
    const char* first = nullptr;
    const char* second = nullptr;
};

class TranslatedRefusals : public ::testing::TestWithParam<TranslatedRefusal> {};

TEST_P(TranslatedRefusals, AreWholeTranslatedSentences)
{
    const TranslatedRefusal& c = GetParam();
    // Has to exist before calculate runs, so that the sentences are requested while the
    // pseudo-translation is in place; it lasts to the end of the test.
    const test_support::PseudoTranslation translation;
    // The sentence is marked while it still holds %1 and %2. A message glued together from
    // translated pieces, or filled in before translation, would therefore not equal the expected
    // text.
    QString expected = test_support::PseudoTranslation::marked(QString::fromUtf8(c.sentence));
    // The two-argument arg() replaces both placeholders in one pass, so text inserted for %1 is
    // not searched again for %2.
    if (c.second)
        expected = expected.arg(QString::fromUtf8(c.first), QString::fromUtf8(c.second));
    else if (c.first)
        expected = expected.arg(QString::fromUtf8(c.first));
    EXPECT_EQ(QXMolarMassCalculation::calculate(QString::fromUtf8(c.formula), table()).failure, expected);
}

// The last row differs from the Empty row of RefusedFormulas: calculate answers an empty text with
// 'empty formula', while the evaluator itself says that the formula names no element.
INSTANTIATE_TEST_SUITE_P(
    Formulas, TranslatedRefusals,
    ::testing::Values(
        TranslatedRefusal{"Lowercase", "h2o", "lowercase '%1' at position %2: an element symbol starts with a capital letter", "h", "1"},
        TranslatedRefusal{"Space", "H2 O", "space at position %1", "3"},
        TranslatedRefusal{"CountAfterBracket", "H(2)", "a count cannot follow '%1' at position %2", "(", "2"},
        TranslatedRefusal{"BracketEndsText", "H2O[", "'%1' at position %2 ends the formula", "[", "4"},
        TranslatedRefusal{"Unexpected", "H2+O", "unexpected '%1' at position %2", "+", "3"},
        TranslatedRefusal{"DecimalPoint", "H2.5", "unexpected '.' at position %1 (a hydrate is written with '·' or '*': CuSO4·5H2O)", "3"},
        TranslatedRefusal{"NothingBeforeDot", "·H2O", "nothing before the hydrate dot '%1' at position %2", "·", "1"},
        TranslatedRefusal{"NothingAfterDot", "CuSO4*", "nothing after the hydrate dot '%1' at position %2", "*", "6"},
        TranslatedRefusal{"DotInBrackets", "(CuSO4·5H2O)", "the hydrate dot '%1' at position %2 stands inside brackets", "·", "7"},
        TranslatedRefusal{"Unbalanced", "H2O)", "unbalanced brackets"},
        TranslatedRefusal{"UnknownSymbol", "Xq", "unknown element symbol '%1'", "Xq"},
        TranslatedRefusal{"NegativeMultiplier", "-2H2O", "a negative multiplier (%1)", "-2"},
        TranslatedRefusal{"NoElement", "12", "the formula names no element"},
        TranslatedRefusal{"Empty", "", "empty formula"}),
    RowName());

// A default-constructed evaluator has no formula at all, which is told apart from an empty one:
// the message is 'no formula', not 'the formula names no element'.
TEST(FormulaEvaluator, NoFormulaIsATranslatedRefusal)
{
    const test_support::PseudoTranslation translation;
    QString failure;
    EXPECT_FALSE(QXFormulaEvaluator().evaluate(table(), &failure).has_value());
    EXPECT_EQ(failure, test_support::PseudoTranslation::marked(QStringLiteral("no formula")));
}

TEST(FormulaEvaluator, ExpressionJoinsMassesWithSingleSpaces)
{
    // The optional is compared directly with a string, so a refusal fails here too: an empty
    // optional equals no string. Each symbol has been replaced by its mass exactly as the table
    // spells it.
    EXPECT_EQ(QXFormulaEvaluator(QStringLiteral("H2O")).evaluate(table()), QStringLiteral("1.008 * 2 + 15.999"));
    EXPECT_EQ(QXFormulaEvaluator(QStringLiteral("2NaCl")).evaluate(table()),
              QStringLiteral("2 * ( 22.98976928 + 35.45 )"));
}

TEST(FormulaEvaluator, HoldsACopyAndStartsWithout)
{
    QXFormulaEvaluator evaluator;
    EXPECT_EQ(evaluator.formula(), QString());
    // The failure argument may be left out when the reason does not matter.
    EXPECT_FALSE(evaluator.evaluate(table()).has_value());
    QString text = QStringLiteral("H2");
    evaluator.setFormula(text);
    // Turns the local text into 'O2'. The evaluator must still answer 'H2', which shows that a
    // caller's later edits do not reach it.
    text[0] = u'O';
    EXPECT_EQ(evaluator.formula(), QStringLiteral("H2"));
}

// Three threads replace the formula while this one evaluates it. Each formula written, and the
// initial one, can be evaluated with table(), so a missing result means that evaluate saw
// something nobody had set.
TEST(FormulaEvaluator, ConcurrentReplacementsNeverTearTheFormula)
{
    QXFormulaEvaluator evaluator(QStringLiteral("H2O"));
    std::vector<std::thread> writers;
    for (const char* formula : {"NaCl", "Fe2(SO4)3", "CuSO4[H2O]5"}) {
        // The formula pointer is captured by value because the loop variable changes with each
        // round. The evaluator is captured by reference, so the threads must be joined before it
        // goes out of scope.
        writers.emplace_back([&evaluator, formula] {
            for (int i = 0; i < 2000; ++i)
                evaluator.setFormula(QString::fromLatin1(formula));
        });
    }
    for (int i = 0; i < 2000; ++i) {
        // EXPECT rather than ASSERT matters here: ASSERT would return from the test with threads
        // still joinable, and destroying those calls std::terminate.
        EXPECT_TRUE(evaluator.evaluate(table()).has_value());
    }
    for (std::thread& writer : writers)
        writer.join();
}

// Goes through text, so the expected value is exact; a double literal such as 18.015 would bring
// in binary rounding.
QXDecimalNumber decimal(const char* text)
{
    return QXDecimalNumber::decimalNumberWithString(QString::fromLatin1(text));
}

// The expected mass is the decimal text that description() gives, which has no trailing zeros:
// twice 18.015 is written 36.03.
struct Mass {
    const char* name;
    const char* formula;
    const char* molarMass;
};

class MolarMasses : public ::testing::TestWithParam<Mass> {};

TEST_P(MolarMasses, EvaluatorComputesTheSum)
{
    const QXMolarMassCalculation result =
        QXMolarMassCalculation::calculate(QString::fromUtf8(GetParam().formula), table());
    // Stops at a refusal and prints its reason, since a mass is worth comparing only after
    // success.
    ASSERT_TRUE(result.succeeded()) << result.failure.toStdString();
    EXPECT_EQ(result.molarMass.description(), QString::fromLatin1(GetParam().molarMass));
}

// The three spellings of hydrated copper sulfate must agree: 63.546 + 32.06 + 4 × 15.999 + 5 ×
// 18.015 = 249.677. 'H0' is accepted here and has mass 0, which the tests for the reciprocal and
// the shares rely on.
INSTANTIATE_TEST_SUITE_P(
    Formulas, MolarMasses,
    ::testing::Values(Mass{"SingleSymbol", "H", "1.008"}, Mass{"Water", "H2O", "18.015"},
                      Mass{"TwiceWater", "2H2O", "36.03"}, Mass{"SquareBracketsLikeRound", "[H2O]", "18.015"},
                      // 2 × 55.845 + 3 × (32.06 + 4 × 15.999)
                      Mass{"IronSulfate", "Fe2(SO4)3", "399.858"},
                      Mass{"HydratedCopperSulfate", "CuSO4[H2O]5", "249.677"},
                      Mass{"HydrateDot", "CuSO4·5H2O", "249.677"},
                      Mass{"HydrateStar", "CuSO4*5H2O", "249.677"},
                      Mass{"GroupsSideBySide", "(CH3)(CH2)", "29.062"}, Mass{"ZeroCount", "H0", "0"}),
    RowName());

TEST(MolarMassCalculation, ReciprocalIsThe38DigitQuotient)
{
    const QXMolarMassCalculation water = QXMolarMassCalculation::calculate(QStringLiteral("H2O"), table());
    ASSERT_TRUE(water.molarSubstance.has_value());
    EXPECT_EQ(*water.molarSubstance, QXDecimalNumber::one().dividingBy(decimal("18.015")));
    // A mass of zero has no reciprocal, so the optional stays empty although the formula itself
    // was accepted.
    EXPECT_FALSE(QXMolarMassCalculation::calculate(QStringLiteral("H0"), table()).molarSubstance.has_value());
}

// Formulas that pass the three passes but not the evaluator.
TEST(MolarMassCalculation, EvaluatorRejectionsCarryItsMessage)
{
    // The brackets balance in number, so an expression is built, and only its evaluation notices
    // that '(' was closed by ']'. The message quotes the token before the fault, which is the mass
    // of O and not its symbol.
    EXPECT_EQ(QXMolarMassCalculation::calculate(QStringLiteral("(H2O]"), table()).failure,
              QStringLiteral("parse error missing ) after '15.999'"));
    EXPECT_FALSE(QXMolarMassCalculation::calculate(QStringLiteral("H()"), table()).succeeded());
    EXPECT_FALSE(QXMolarMassCalculation::calculate(QStringLiteral("[H)"), table()).succeeded());
    EXPECT_EQ(QXMolarMassCalculation::calculate(QString(), table()).failure, QStringLiteral("empty formula"));
}

// The leading 2 reaches into the group: Fe is 2 × 2 = 4, S is 2 × 3 = 6 and O is 2 × 3 × 4 = 24.
// Shares are listed in the order in which the symbols first appear.
TEST(MolarMassCalculation, CompositionCountsEveryAtomOnce)
{
    const QXMolarMassCalculation result =
        QXMolarMassCalculation::calculate(QStringLiteral("2Fe2(SO4)3"), table());
    ASSERT_TRUE(result.succeeded());
    // Must be an ASSERT, because the loop below indexes three entries.
    ASSERT_EQ(result.composition.size(), 3);
    const QStringList symbols = {QStringLiteral("Fe"), QStringLiteral("S"), QStringLiteral("O")};
    const QStringList counts = {QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("24")};
    double percent = 0.0;
    for (qsizetype i = 0; i < 3; ++i) {
        EXPECT_EQ(result.composition[i].symbol, symbols[i]);
        EXPECT_EQ(result.composition[i].count.description(), counts[i]);
        // A missing percentage counts as 0, so it shows up as a total below 100.
        percent += result.composition[i].percent.value_or(0.0);
    }
    EXPECT_EQ(result.composition[0].mass.description(), QStringLiteral("223.38"));
    EXPECT_NEAR(percent, 100.0, 1e-9);
    // 223.38 is 4 × 55.845, and 799.716 is twice the 399.858 of Fe2(SO4)3. Percentages are
    // doubles, hence the tolerance, whereas counts and masses are compared as exact decimal text.
    EXPECT_NEAR(result.composition[0].percent.value_or(0.0), 223.38 / 799.716 * 100.0, 1e-9);
}

TEST(MolarMassCalculation, CompositionMergesRepeatedSymbolsAndTellsCoFromCO)
{
    // elementCounts takes no mass table, so Ca can be counted although table() does not know it. A
    // refused formula gives no pairs and thus an empty string, as the last case expects.
    const auto symbolsAndCounts = [](const char* formula) {
        QStringList out;
        for (const auto& [symbol, count] : elementCounts(QString::fromLatin1(formula)))
            out << symbol + QLatin1Char(':') + count.description();
        return out.join(QLatin1Char(' '));
    };
    EXPECT_EQ(symbolsAndCounts("CH3COOH"), QStringLiteral("C:2 H:4 O:2"));
    EXPECT_EQ(symbolsAndCounts("Co"), QStringLiteral("Co:1"));
    EXPECT_EQ(symbolsAndCounts("CO"), QStringLiteral("C:1 O:1"));
    EXPECT_EQ(symbolsAndCounts("Ca(OH)2"), QStringLiteral("Ca:1 O:2 H:2"));
    EXPECT_EQ(symbolsAndCounts("H2O)"), QString());
}

// The composition and the molar mass come from one reading of the formula, also where a ")"
// closes the group of the leading multiplier early: '2H)(H' is 2 × H + H.
TEST(MolarMassCalculation, CompositionAgreesWithTheMassWhereABracketClosesTheMultipliersGroup)
{
    // The multiplier opens a group that is closed at the end of the text. The formula's own ')'
    // closes that group, and its '(' opens the one closed at the end, so the count is 2 + 1 = 3
    // and the mass 3 × 1.008 = 3.024.
    const QXMolarMassCalculation result = QXMolarMassCalculation::calculate(QStringLiteral("2H)(H"), table());
    ASSERT_TRUE(result.succeeded()) << result.failure.toStdString();
    EXPECT_EQ(result.molarMass.description(), QStringLiteral("3.024"));
    ASSERT_EQ(result.composition.size(), 1);
    EXPECT_EQ(result.composition[0].count.description(), QStringLiteral("3"));
    EXPECT_NEAR(result.composition[0].percent.value_or(0.0), 100.0, 1e-9);
}

// Random formulas over a small alphabet: wherever one is read, its percentages add up to 100 and
// its counts times the atomic weights give its molar mass.
TEST(MolarMassCalculation, CompositionReproducesTheMassOfRandomFormulas)
{
    // The letters are all symbols from table(), so an unknown element arises only if pieces meet
    // in an unlucky way; most of the variety lies in counts, brackets and hydrate dots.
    const QStringList pieces = {"H", "O", "C", "Na", "Cl", "Fe", "S", "2", "3", "12", "(", ")",
                                "[", "]", "·", "*", "0"};
    // The fixed seed yields the same formulas on each run, so a failure can be repeated.
    QRandomGenerator random(19);
    int read = 0;
    for (int i = 0; i < 20000; ++i) {
        // About one formula in four starts with a multiplier from 1 to 4; the upper bound of
        // bounded() is exclusive, which also makes the length below 1 to 11 pieces.
        QString formula = random.bounded(4) == 0 ? QString::number(random.bounded(1, 5)) : QString();
        const int length = int(random.bounded(1, 12));
        for (int j = 0; j < length; ++j)
            formula += pieces[qsizetype(random.bounded(pieces.size()))];
        const QXMolarMassCalculation result = QXMolarMassCalculation::calculate(formula, table());
        // Refused formulas are expected and skipped. A zero mass, as from 'H0', is skipped because
        // it has no percentages to add up.
        if (!result.succeeded() || result.molarMass.isZero())
            continue;
        SCOPED_TRACE(formula.toStdString());
        ++read;
        QXDecimalNumber sum = QXDecimalNumber::zero();
        double percent = 0.0;
        for (const QXElementShare& share : result.composition) {
            sum = sum.adding(share.count.multiplyingBy(share.atomicWeight));
            percent += share.percent.value_or(0.0);
        }
        // Exact equality is intended: both sides are decimal numbers, and only the percentages
        // need a tolerance.
        ASSERT_EQ(sum, result.molarMass);
        ASSERT_NEAR(percent, 100.0, 1e-9);
    }
    // Guards the test itself: if nearly everything were refused, the loop would check almost
    // nothing and still pass.
    EXPECT_GT(read, 1000);
}

TEST(MolarMassCalculation, ZeroMassHasNoShares)
{
    const QXMolarMassCalculation result = QXMolarMassCalculation::calculate(QStringLiteral("H0"), table());
    // The element stays listed with its count of zero; only the percentage is left out, since it
    // would be 0 divided by 0.
    ASSERT_EQ(result.composition.size(), 1);
    EXPECT_FALSE(result.composition[0].percent.has_value());
}

}  // namespace
