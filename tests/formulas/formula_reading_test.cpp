// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading formulas: the worked forms with their element counts and charges, every way a formula
// fails, the molar masses of textbook cases, and the composition read off the formula.
#include "formulas/formula_reading.h"
#include "formulas/molar_mass_calculation.h"
#include "formulas/molar_mass_text.h"
#include "platform/bundle.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QStringList>

#include <thread>
#include <vector>

namespace {

// Table rows are named by their own name field.
struct RowName {
    // The result becomes part of the GoogleTest test name, so name fields must be unique within a
    // suite and use only letters, digits and underscores.
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& row) const
    {
        return row.param.name;
    }
};

// A small table with easy numbers, so expected values can be worked out by hand.
const QXAtomicMassTable& table()
{
    // Initialisation of a local static is thread-safe, which ReadsOnSeveralThreadsAtOnce needs:
    // its threads may be the first callers. Afterwards the table is only read.
    static const QXAtomicMassTable masses = {
        {QStringLiteral("H"), QStringLiteral("1.008")},   {QStringLiteral("O"), QStringLiteral("15.999")},
        {QStringLiteral("C"), QStringLiteral("12.011")},  {QStringLiteral("N"), QStringLiteral("14.007")},
        {QStringLiteral("S"), QStringLiteral("32.06")},   {QStringLiteral("Fe"), QStringLiteral("55.845")},
        {QStringLiteral("Na"), QStringLiteral("22.98976928")}, {QStringLiteral("Cl"), QStringLiteral("35.45")},
        {QStringLiteral("Cu"), QStringLiteral("63.546")}, {QStringLiteral("Co"), QStringLiteral("58.933194")},
        {QStringLiteral("B"), QStringLiteral("10.81")},   {QStringLiteral("F"), QStringLiteral("18.998403162")},
        {QStringLiteral("K"), QStringLiteral("39.0983")}, {QStringLiteral("Al"), QStringLiteral("26.9815384")},
        {QStringLiteral("Ca"), QStringLiteral("40.078")}, {QStringLiteral("Mn"), QStringLiteral("54.938043")},
    };
    return masses;
}

// "Fe:2 S:3 O:12", with " charge:2-" for an ion.
QString countsOf(const QXFormulaReading& reading)
{
    QStringList parts;
    // Elements appear in the order of the reading, so the expected strings fix the order as well
    // as the counts.
    for (const QXElementCount& element : reading.elements)
        parts << element.symbol + QLatin1Char(':') + element.count.description();
    // A neutral formula gets no charge part, so a row without one also asserts that the charge is
    // zero. Electrons alone give just the charge part, because they add no element.
    if (!reading.charge.isZero())
        parts << QStringLiteral("charge:") + molar_mass_text::chargeText(reading.charge);
    return parts.join(QLatin1Char(' '));
}

// The expected text is in the format of countsOf: symbol:count pairs, then the total charge if
// there is one.
struct Form {
    const char* name;
    const char* formula;
    const char* counts;
};

class WorkedForms : public ::testing::TestWithParam<Form> {};

TEST_P(WorkedForms, CountEveryAtomAndTheCharge)
{
    const QXFormulaReading reading = QXFormulaReading::read(QString::fromUtf8(GetParam().formula), table());
    // Checked first so that a refusal is reported with its reason rather than as a puzzling
    // mismatch of counts.
    ASSERT_TRUE(reading.succeeded()) << reading.failure.toStdString();
    EXPECT_EQ(countsOf(reading), QString::fromUtf8(GetParam().counts));
}

// A full stop after a formula is a hydrate dot, and one inside a coefficient is a decimal point:
// 'CaSO4.0.5H2O' is CaSO4 with 0.5 H2O, so O is 4 + 0.5 = 4.5. A leading multiplier covers hydrate
// parts and the charge: '2SO4^2-' has charge 4-. A charge without a number is 1, and the sign may
// stand on either side of the number. Braces hold a charge if they contain a sign, as in 'Fe{3+}',
// and otherwise group like other brackets.
INSTANTIATE_TEST_SUITE_P(
    Formulas, WorkedForms,
    ::testing::Values(
        Form{"Water", "H2O", "H:2 O:1"}, Form{"SaltTwoLetterSymbols", "NaCl", "Na:1 Cl:1"},
        Form{"GroupWithCount", "Fe2(SO4)3", "Fe:2 S:3 O:12"},
        Form{"GroupFirst", "(NH4)2SO4", "N:2 H:8 S:1 O:4"},
        Form{"LeadingMultiplier", "2H2O", "H:4 O:2"},
        Form{"SquareBrackets", "CuSO4[H2O]5", "Cu:1 S:1 O:9 H:10"},
        Form{"Braces", "K3{Fe(CN)6}", "K:3 Fe:1 C:6 N:6"},
        Form{"SingleSymbol", "H", "H:1"},
        Form{"GroupsSideBySideAdd", "(CH3)(CH2)", "C:2 H:5"},
        Form{"SquareAfterRound", "(OH)[OH]", "O:2 H:2"},
        Form{"MultiDigitCount", "C12H22O11", "C:12 H:22 O:11"},
        Form{"LeadingMultiplierWithPlusSign", "+3O2", "O:6"},
        Form{"LeadingSpaceBeforeMultiplier", " 2H", "H:2"},
        Form{"HugeMultiplierClamped", "99999999999H", "H:2147483647"},
        Form{"HydrateDot", "CuSO4·5H2O", "Cu:1 S:1 O:9 H:10"},
        Form{"HydrateStar", "CuSO4*5H2O", "Cu:1 S:1 O:9 H:10"},
        Form{"HydrateFullStop", "CuSO4.5H2O", "Cu:1 S:1 O:9 H:10"},
        Form{"HydrateDotOperator", "CuSO4⋅" "5H2O", "Cu:1 S:1 O:9 H:10"},
        Form{"SpacesAroundTheDot", "CuSO4 · 5 H2O", "Cu:1 S:1 O:9 H:10"},
        Form{"SpacesAroundTheFullStop", "CuSO4 . 5H2O", "Cu:1 S:1 O:9 H:10"},
        Form{"HydrateWithoutCount", "CuSO4·H2O", "Cu:1 S:1 O:5 H:2"},
        Form{"AdductWithFullStop", "NH3.BF3", "N:1 H:3 B:1 F:3"},
        Form{"SaltWithFullStop", "C6H5NH2.HCl", "C:6 H:8 N:1 Cl:1"},
        Form{"DecimalCoefficient", "CaSO4·0.5H2O", "Ca:1 S:1 O:4.5 H:1"},
        Form{"DecimalCoefficientAfterFullStop", "CaSO4.0.5H2O", "Ca:1 S:1 O:4.5 H:1"},
        Form{"DecimalCoefficientOfAPeroxide", "Na2CO3·1.5H2O2", "Na:2 C:1 O:6 H:3"},
        Form{"HydrateTwoParts", "CaSO4·" "2H2O·" "3NH3", "Ca:1 S:1 O:6 H:13 N:3"},
        Form{"Alum", "K2SO4·Al2(SO4)3·24H2O", "K:2 S:4 O:40 Al:2 H:48"},
        Form{"HydrateUnderLeadingMultiplier", "2CuSO4·5H2O", "Cu:2 S:2 O:18 H:20"},
        Form{"HydrateOfAGroup", "Fe2(SO4)3·9H2O", "Fe:2 S:3 O:21 H:18"},
        Form{"ChargeAfterCaret", "SO4^2-", "S:1 O:4 charge:2-"},
        Form{"PositiveChargeAfterCaret", "Fe^3+", "Fe:1 charge:3+"},
        Form{"ChargeInBraces", "Fe{3+}", "Fe:1 charge:3+"},
        Form{"SignAloneInBraces", "Cl{-}", "Cl:1 charge:1-"},
        Form{"SignBeforeMagnitude", "SO4^-2", "S:1 O:4 charge:2-"},
        Form{"TypographicMinus", "MnO4^−", "Mn:1 O:4 charge:1-"},
        Form{"ChargeOfABracketedComplex", "[Fe(CN)6]^4-", "Fe:1 C:6 N:6 charge:4-"},
        Form{"ChargeUnderLeadingMultiplier", "2SO4^2-", "S:2 O:8 charge:4-"},
        Form{"Electron", "e^-", "charge:1-"},
        Form{"ElectronInBraces", "e{-}", "charge:1-"},
        Form{"Electrons", "2e^-", "charge:2-"}),
    RowName());

// Compared in full against the reading's failure text, positions included.
struct Refusal {
    const char* name;
    const char* formula;
    const char* failure;
};

class RefusedFormulas : public ::testing::TestWithParam<Refusal> {};

// Every one reads as nothing, and the reason names the first fault.
TEST_P(RefusedFormulas, ReadAsNothing)
{
    const QXFormulaReading reading = QXFormulaReading::read(QString::fromUtf8(GetParam().formula), table());
    // If the formula is read after all, the counts found are printed to show how it was
    // understood.
    EXPECT_FALSE(reading.succeeded()) << countsOf(reading).toStdString();
    EXPECT_EQ(reading.failure, QString::fromUtf8(GetParam().failure));
    // A refused reading must not leave behind the elements collected before the fault.
    EXPECT_TRUE(reading.elements.isEmpty());
}

// Some rows fix which of two faults is told: 'Xq)' reports the brackets and '-2Xq' the multiplier,
// both ahead of the unknown symbol. Positions count from 1 and include spaces, so the second count
// in 'CuSO4·22 222H2O' is at 10. A zero is refused wherever a count can stand, even as '00' or
// '0.0'. 'H2.5' is taken as H2, a hydrate dot and a count with no formula after it, hence the
// advice on where a hydrate's count belongs.
INSTANTIATE_TEST_SUITE_P(
    Formulas, RefusedFormulas,
    ::testing::Values(
        Refusal{"LowercaseStart", "h2o", "lowercase 'h' at position 1: an element symbol starts with a capital letter"},
        Refusal{"InnerSpace", "H2 O", "space at position 3"},
        Refusal{"LeadingSpaceWithoutNumber", " H2O", "space at position 1"},
        Refusal{"CountAfterBracket", "H(2)", "a count cannot follow '(' at position 2"},
        Refusal{"CountAfterBrace", "H{2}", "a count cannot follow '{' at position 2"},
        Refusal{"BracketEndsText", "H2O(", "'(' at position 4 ends the formula"},
        Refusal{"UnbalancedClosing", "H2O)", "unbalanced brackets"},
        Refusal{"UnbalancedBeforeUnknownSymbol", "Xq)", "unbalanced brackets"},
        Refusal{"UnknownSymbol", "Xq", "unknown element symbol 'Xq'"},
        Refusal{"ThirdLetter", "Abc", "lowercase 'c' at position 3: an element symbol starts with a capital letter"},
        Refusal{"OnlyANumber", "12", "the formula names no element"},
        Refusal{"OnlyANumberAndSpace", "12  ", "the formula names no element"},
        Refusal{"NegativeMultiplier", "-2H2O", "a negative multiplier (-2)"},
        Refusal{"NegativeMultiplierBeforeUnknownSymbol", "-2Xq", "a negative multiplier (-2)"},
        Refusal{"Operator", "H2+O", "unexpected '+' at position 3"},
        Refusal{"ZeroCount", "H0", "a count of zero ('0') at position 2"},
        Refusal{"ZeroCountOfAGroup", "(H2O)0", "a count of zero ('0') at position 6"},
        Refusal{"ZeroCountWithTwoDigits", "H2O00", "a count of zero ('00') at position 4"},
        Refusal{"ZeroCoefficient", "CuSO4·0H2O", "a count of zero ('0') at position 7"},
        Refusal{"ZeroDecimalCoefficient", "CuSO4·0.0H2O", "a count of zero ('0.0') at position 7"},
        Refusal{"ZeroMultiplier", "0H2O", "a count of zero ('0') at position 1"},
        Refusal{"NonAsciiDigit", "H٢", "'٢' at position 2: counts are written with the digits 0 to 9"},
        Refusal{"HydrateDotFirst", "·H2O", "nothing before the hydrate dot '·' at position 1"},
        Refusal{"FullStopFirst", ".H2O", "nothing before the hydrate dot '.' at position 1"},
        Refusal{"HydrateStarAfterMultiplier", "2*H2O", "nothing before the hydrate dot '*' at position 2"},
        Refusal{"HydrateDotLast", "CuSO4·", "nothing after the hydrate dot '·' at position 6"},
        Refusal{"FullStopLast", "CuSO4.", "nothing after the hydrate dot '.' at position 6"},
        Refusal{"FullStopAndSpaceLast", "CuSO4 . ", "nothing after the hydrate dot '.' at position 7"},
        Refusal{"HydrateOnlyCount", "CuSO4*5", "a hydrate's count stands before its formula: CuSO4*5H2O"},
        Refusal{"HydrateCountAfterItsFormula", "H2O*5", "a hydrate's count stands before its formula: CuSO4*5H2O"},
        Refusal{"DecimalCountOfAnElement", "H2.5", "a hydrate's count stands before its formula: CuSO4*5H2O"},
        Refusal{"TwoCoefficients", "CuSO4·22 222H2O",
                "a second count '222' at position 10: a hydrate's count is one number, as in CuSO4·5H2O"},
        Refusal{"HydrateTwoDots", "CuSO4**H2O", "nothing after the hydrate dot '*' at position 6"},
        Refusal{"TwoFullStops", "CuSO4..5H2O", "nothing after the hydrate dot '.' at position 6"},
        Refusal{"HydrateDotInBrackets", "(CuSO4·5H2O)2", "the hydrate dot '·' at position 7 stands inside brackets"},
        Refusal{"ChargeNotLast", "SO4^2-O", "the charge '^2-' at position 4 does not end the formula"},
        Refusal{"ChargeOfNothing", "^2-", "nothing before the charge '^2-' at position 1"},
        Refusal{"ChargeOfNothingAfterMultiplier", "2{2+}", "nothing before the charge '{2+}' at position 2"},
        Refusal{"CaretWithoutCharge", "Fe^3", "'^' at position 3 is not followed by a charge, as in SO4^2- or Fe^3+"},
        Refusal{"CaretLast", "Fe^", "'^' at position 3 is not followed by a charge, as in SO4^2- or Fe^3+"},
        Refusal{"ZeroCharge", "Fe^0+", "a charge of zero ('^0+') at position 3"},
        Refusal{"PositiveElectron", "e^+", "an electron's charge is 1-, as in e^- (at position 1)"},
        Refusal{"ElectronAlone", "e", "lowercase 'e' at position 1: an element symbol starts with a capital letter"},
        Refusal{"ElectronAfterAnElement", "He^-e^-", "the charge '^-' at position 3 does not end the formula"},
        Refusal{"NonLatinCapital", "\xc3\x84", "unknown element symbol '\xc3\x84'"},
        Refusal{"Emoji", "H\xf0\x9f\x92\xa7", "unexpected '\xf0\x9f\x92\xa7' at position 2"},
        Refusal{"Empty", "", "the formula names no element"}),
    RowName());

// Each kind of refusal reaches the user as one whole sentence asked of the translators, the
// formula's own characters filled in afterwards.
struct TranslatedRefusal {
    const char* name;
    const char* formula;
    // The untranslated sentence with its placeholders, spelled exactly as the reader asks for it.
    const char* sentence;
    // Null stands for an absent placeholder; second is used only together with first.
    const char* first = nullptr;
    const char* second = nullptr;
};

class TranslatedRefusals : public ::testing::TestWithParam<TranslatedRefusal> {};

TEST_P(TranslatedRefusals, AreWholeTranslatedSentences)
{
    const TranslatedRefusal& c = GetParam();
    // Declared before calculate is called and kept until the test ends, so that the refusal is
    // worded while the pseudo-translation is in force.
    const test_support::PseudoTranslation translation;
    // Marking comes before the arguments are filled in. Only a message translated as one template
    // and completed afterwards can equal this.
    QString expected = test_support::PseudoTranslation::marked(QString::fromUtf8(c.sentence));
    // Filling both placeholders in a single call keeps characters taken from the formula from
    // being treated as a placeholder themselves.
    if (c.second)
        expected = expected.arg(QString::fromUtf8(c.first), QString::fromUtf8(c.second));
    else if (c.first)
        expected = expected.arg(QString::fromUtf8(c.first));
    // Goes through calculate rather than read, so the test also covers that the reason is handed
    // on unchanged.
    EXPECT_EQ(QXMolarMassCalculation::calculate(QString::fromUtf8(c.formula), table()).failure, expected);
}

// The Empty row expects 'empty formula', the answer of calculate; read on its own refuses the same
// text because it names no element, as the last row of RefusedFormulas shows.
INSTANTIATE_TEST_SUITE_P(
    Formulas, TranslatedRefusals,
    ::testing::Values(
        TranslatedRefusal{"Lowercase", "h2o", "lowercase '%1' at position %2: an element symbol starts with a capital letter", "h", "1"},
        TranslatedRefusal{"Space", "H2 O", "space at position %1", "3"},
        TranslatedRefusal{"CountAfterBracket", "H(2)", "a count cannot follow '%1' at position %2", "(", "2"},
        TranslatedRefusal{"BracketEndsText", "H2O[", "'%1' at position %2 ends the formula", "[", "4"},
        TranslatedRefusal{"Unexpected", "H2+O", "unexpected '%1' at position %2", "+", "3"},
        TranslatedRefusal{"ZeroCount", "H0", "a count of zero ('%1') at position %2", "0", "2"},
        TranslatedRefusal{"NonAsciiDigit", "H٢", "'%1' at position %2: counts are written with the digits 0 to 9", "٢", "2"},
        TranslatedRefusal{"NothingBeforeDot", "·H2O", "nothing before the hydrate dot '%1' at position %2", "·", "1"},
        TranslatedRefusal{"NothingAfterDot", "CuSO4*", "nothing after the hydrate dot '%1' at position %2", "*", "6"},
        TranslatedRefusal{"CountAfterItsFormula", "H2O*5", "a hydrate's count stands before its formula: CuSO4*5H2O"},
        TranslatedRefusal{"DotInBrackets", "(CuSO4·5H2O)", "the hydrate dot '%1' at position %2 stands inside brackets", "·", "7"},
        TranslatedRefusal{"ChargeNotLast", "Fe^3+O", "the charge '%1' at position %2 does not end the formula", "^3+", "3"},
        TranslatedRefusal{"ChargeOfNothing", "{3+}", "nothing before the charge '%1' at position %2", "{3+}", "1"},
        TranslatedRefusal{"NoCharge", "Fe^", "'^' at position %1 is not followed by a charge, as in SO4^2- or Fe^3+", "3"},
        TranslatedRefusal{"ZeroCharge", "Fe^0-", "a charge of zero ('%1') at position %2", "^0-", "3"},
        TranslatedRefusal{"PositiveElectron", "e{+}", "an electron's charge is 1-, as in e^- (at position %1)", "1"},
        TranslatedRefusal{"Unbalanced", "H2O)", "unbalanced brackets"},
        TranslatedRefusal{"UnknownSymbol", "Xq", "unknown element symbol '%1'", "Xq"},
        TranslatedRefusal{"NegativeMultiplier", "-2H2O", "a negative multiplier (%1)", "-2"},
        TranslatedRefusal{"NoElement", "12", "the formula names no element"},
        TranslatedRefusal{"Empty", "", "empty formula"}),
    RowName());

// A formula of a million atoms is read; a longer text is refused before it is looked at.
TEST(FormulaReading, TextsBeyondTheLimitAreRefusedUnread)
{
    // Exactly at the limit, so this text must still be accepted. Its 1048576 separate H symbols
    // merge into one element entry.
    const QString longest(QXFormulaReading::maximumLength, u'H');
    const QXFormulaReading reading = QXFormulaReading::read(longest, table());
    ASSERT_TRUE(reading.succeeded()) << reading.failure.toStdString();
    EXPECT_EQ(countsOf(reading), QStringLiteral("H:1048576"));
    // The added character is a lowercase letter, itself a fault. Getting the message about length
    // instead shows that the length is checked before the characters.
    EXPECT_EQ(QXFormulaReading::read(longest + u'h', table()).failure,
              QStringLiteral("the formula is longer than 1048576 characters"));
}

// Formulas read on several threads at once share the table and nothing else.
TEST(FormulaReading, ReadsOnSeveralThreadsAtOnce)
{
    std::vector<std::thread> readers;
    // Sized before any thread starts and never resized, so each thread can write its own slot
    // without a lock and the references stay valid.
    std::vector<QString> masses(4);
    for (std::size_t i = 0; i < masses.size(); ++i) {
        // The index is captured by value because the loop goes on changing it while the threads
        // run.
        readers.emplace_back([&masses, i] {
            for (int n = 0; n < 500; ++n)
                masses[i] = QXFormulaReading::read(u"Fe2(SO4)3·9H2O", table()).molarMass.description();
        });
    }
    // All threads are joined before the results are read; without that, the comparison below would
    // race with the writers.
    for (std::thread& reader : readers)
        reader.join();
    // 399.858 for Fe2(SO4)3 plus 9 × 18.015 = 162.135 for the water makes 561.993. Only the last
    // of each thread's 500 results is compared.
    for (const QString& mass : masses)
        EXPECT_EQ(mass, QStringLiteral("561.993")) << mass.toStdString();
}

// Parses decimal text, so that no expected value passes through binary floating point.
QXDecimalNumber decimal(const char* text)
{
    return QXDecimalNumber::decimalNumberWithString(QString::fromLatin1(text));
}

// Used by two suites, one with the small table above and one with the shipped weights. The mass is
// the exact decimal text, without trailing zeros.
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
    ASSERT_TRUE(result.succeeded()) << result.failure.toStdString();
    EXPECT_EQ(result.molarMass.description(), QString::fromLatin1(GetParam().molarMass));
}

// A charge changes the mass by the mass of the electrons gained or lost. For SO4^2- the atoms give
// 96.056, and two electrons add 0.0010971598180882. An electron on its own is read as a formula
// with just that mass.
INSTANTIATE_TEST_SUITE_P(
    Formulas, MolarMasses,
    ::testing::Values(Mass{"SingleSymbol", "H", "1.008"}, Mass{"Water", "H2O", "18.015"},
                      Mass{"TwiceWater", "2H2O", "36.03"}, Mass{"SquareBracketsLikeRound", "[H2O]", "18.015"},
                      // 2 × 55.845 + 3 × (32.06 + 4 × 15.999)
                      Mass{"IronSulfate", "Fe2(SO4)3", "399.858"},
                      Mass{"HydratedCopperSulfate", "CuSO4[H2O]5", "249.677"},
                      Mass{"HydrateDot", "CuSO4·5H2O", "249.677"},
                      Mass{"HydrateStar", "CuSO4*5H2O", "249.677"},
                      Mass{"GroupsSideBySide", "(CH3)(CH2)", "29.062"},
                      // 136.134 + 0.5 × 18.015
                      Mass{"HalfWater", "CaSO4·0.5H2O", "145.1415"},
                      // 32.06 + 4 × 15.999 + 2 × 0.0005485799090441
                      Mass{"AnionGainsElectrons", "SO4^2-", "96.0570971598180882"},
                      Mass{"ElectronAlone", "e^-", "0.0005485799090441"}),
    RowName());

// Textbook cases with the shipped atomic weights (CIAAW 2021 standard atomic weights, with the
// 2024 revisions; the atomic-weights test checks the table against them) and the electron's
// relative atomic mass Ar(e) = 5.485799090441e-4 (CODATA 2022). Each expected value is the sum
// worked by hand; the comments give it rounded to two decimals.
class TextbookMolarMasses : public ::testing::TestWithParam<Mass> {};

TEST_P(TextbookMolarMasses, FollowFromTheStandardAtomicWeights)
{
    // Loaded once, by the first row that runs, and shared by the rest. A missing file gives an
    // empty table instead of an error, so in that case the rows would fail with unknown element
    // symbols.
    static const QXAtomicMassTable shipped = atomic_masses::tableFromFile(
        platform::Bundle(test_support::shippedBundleDirectory())
            .pathForResourceOfType(QStringLiteral("FormulaData"), QStringLiteral("plist")));
    const QXFormulaReading reading = QXFormulaReading::read(QString::fromUtf8(GetParam().formula), shipped);
    ASSERT_TRUE(reading.succeeded()) << reading.failure.toStdString();
    EXPECT_EQ(reading.molarMass.description(), QString::fromLatin1(GetParam().molarMass));
}

// Positive ions lose electron mass: Fe^3+ is 55.845 − 3 × 0.0005485799090441 =
// 55.8433542602728677. All digits are compared, so a revised weight in the shipped table means
// working out the affected rows again. The different spellings of one substance, with '·', a full
// stop or spaces, must give the same text.
INSTANTIATE_TEST_SUITE_P(
    Formulas, TextbookMolarMasses,
    ::testing::Values(
        // Copper(II) sulfate pentahydrate, 249.68 g/mol, in each way people type the dot.
        Mass{"BlueVitriol", "CuSO4·5H2O", "249.677"}, Mass{"BlueVitriolFullStop", "CuSO4.5H2O", "249.677"},
        Mass{"BlueVitriolSpaced", "CuSO4 · 5 H2O", "249.677"},
        // Plaster of Paris, calcium sulfate hemihydrate, 145.14 g/mol.
        Mass{"PlasterOfParis", "CaSO4·0.5H2O", "145.1415"},
        // Sodium percarbonate, 2 Na2CO3 · 3 H2O2 per formula unit of Na2CO3: 157.01 g/mol.
        Mass{"SodiumPercarbonate", "Na2CO3·1.5H2O2", "157.00853856"},
        // The adduct of ammonia and boron trifluoride, 84.84 g/mol.
        Mass{"AmmoniaBoronTrifluoride", "NH3.BF3", "84.836209486"},
        // Aniline hydrochloride, 129.59 g/mol.
        Mass{"AnilineHydrochloride", "C6H5NH2.HCl", "129.587"},
        // Potassium alum, 474.39 g/mol as KAl(SO4)2·12H2O, twice that written this way.
        Mass{"PotassiumAlum", "K2SO4·Al2(SO4)3·24H2O", "948.7436768"},
        // Potassium ferricyanide, 329.25 g/mol, with the complex in braces.
        Mass{"PotassiumFerricyanide", "K3{Fe(CN)6}", "329.2479"},
        // Ions: the sulfate, iron(III) and ammonium ions, 96.06, 55.84 and 18.04 g/mol.
        Mass{"Sulfate", "SO4^2-", "96.0570971598180882"},
        Mass{"IronThree", "Fe^3+", "55.8433542602728677"}, Mass{"IronThreeBraced", "Fe{3+}", "55.8433542602728677"},
        Mass{"Ammonium", "NH4^+", "18.0384514200909559"}),
    RowName());

TEST(MolarMassCalculation, ReciprocalIsThe38DigitQuotient)
{
    const QXMolarMassCalculation water = QXMolarMassCalculation::calculate(QStringLiteral("H2O"), table());
    ASSERT_TRUE(water.molarSubstance.has_value());
    // The quotient is compared as a decimal number, not with a tolerance, so the reciprocal must
    // come from the same division with the same rounding.
    EXPECT_EQ(*water.molarSubstance, QXDecimalNumber::one().dividingBy(decimal("18.015")));
    // A damaged table may give an element no mass at all.
    const QXAtomicMassTable weightless = {{QStringLiteral("H"), QStringLiteral("0")}};
    // A count of zero is refused by this reader, so 'H0' cannot produce a zero mass; a table with
    // a weight of 0 can. There is then no reciprocal to give.
    EXPECT_FALSE(QXMolarMassCalculation::calculate(QStringLiteral("H2"), weightless).molarSubstance.has_value());
}

// Brackets that balance but do not pair, and what the decimal arithmetic refuses, are told as the
// expression evaluator tells them: the token before the fault is the mass or count there.
TEST(MolarMassCalculation, ArithmeticRejectionsCarryTheEvaluatorsMessage)
{
    const auto failureOf = [](const QString& formula) {
        return QXMolarMassCalculation::calculate(formula, table()).failure;
    };
    // The kinds of bracket are matched only once the brackets balance in number. The closing
    // bracket named as missing belongs to the one that was opened, and the quoted token is the
    // mass of O.
    EXPECT_EQ(failureOf(QStringLiteral("(H2O]")), QStringLiteral("parse error missing ) after '15.999'"));
    EXPECT_EQ(failureOf(QStringLiteral("{H2O)")), QStringLiteral("parse error missing } after '15.999'"));
    // Here the last token before the fault is the count, so '2' is quoted and not the mass of H.
    EXPECT_EQ(failureOf(QStringLiteral("[H2)")), QStringLiteral("parse error missing ] after '2'"));
    // An empty group is noticed at its closing bracket, where a number was due.
    EXPECT_EQ(failureOf(QStringLiteral("H()")), QStringLiteral("parse error at ')' is not a valid number"));
    EXPECT_EQ(failureOf(QStringLiteral("H{}")), QStringLiteral("parse error at '}' is not a valid number"));
    // There are as many closing as opening brackets, but the first one closes nothing. With a
    // leading multiplier the same text is valid, because the multiplier's group is there to be
    // closed; see the test of '2H)(H' below.
    EXPECT_EQ(failureOf(QStringLiteral("H)(H")), QStringLiteral("parse error: unexpected ) after 1.008"));
    // One level beyond the limit named in the message. The 998 levels below must still be read, so
    // deep but permitted nesting is not refused too early.
    EXPECT_EQ(failureOf(QStringLiteral("H") + QString(1001, u'(') + u'H' + QString(1001, u')')),
              QStringLiteral("parse error: brackets nested deeper than 1000 levels"));
    EXPECT_TRUE(QXMolarMassCalculation::calculate(QStringLiteral("H") + QString(998, u'(') + u'H' + QString(998, u')'),
                                                  table()).succeeded());
    // A count after a symbol is not clamped as the leading multiplier is: 170 nines go beyond what
    // the decimal type can hold, and the overflow is reported as a failure.
    EXPECT_EQ(failureOf(QStringLiteral("H") + QString(170, u'9')), QStringLiteral("Arithmetic overflow"));
    EXPECT_EQ(failureOf(QString()), QStringLiteral("empty formula"));
}

// Each count is the product of the factors around the symbol: Fe 2 × 2 = 4, S 2 × 3 = 6, O 2 × 3 ×
// 4 = 24.
TEST(MolarMassCalculation, CompositionCountsEveryAtomOnce)
{
    const QXMolarMassCalculation result =
        QXMolarMassCalculation::calculate(QStringLiteral("2Fe2(SO4)3"), table());
    ASSERT_TRUE(result.succeeded());
    // Ends the test on a wrong size, because the entries are indexed below.
    ASSERT_EQ(result.composition.size(), 3);
    const QStringList symbols = {QStringLiteral("Fe"), QStringLiteral("S"), QStringLiteral("O")};
    const QStringList counts = {QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("24")};
    double percent = 0.0;
    for (qsizetype i = 0; i < 3; ++i) {
        EXPECT_EQ(result.composition[i].symbol, symbols[i]);
        EXPECT_EQ(result.composition[i].count.description(), counts[i]);
        // An absent percentage adds nothing, so it makes the total fall short of 100.
        percent += result.composition[i].percent.value_or(0.0);
    }
    EXPECT_EQ(result.composition[0].mass.description(), QStringLiteral("223.38"));
    EXPECT_NEAR(percent, 100.0, 1e-9);
    // The share of iron is 4 × 55.845 = 223.38 out of 2 × 399.858 = 799.716.
    EXPECT_NEAR(result.composition[0].percent.value_or(0.0), 223.38 / 799.716 * 100.0, 1e-9);
}

TEST(MolarMassCalculation, CompositionMergesRepeatedSymbolsAndTellsCoFromCO)
{
    const auto symbolsAndCounts = [](const char* formula) {
        QStringList out;
        // The reading is made without a mass table, since counting needs no weights. A refused
        // text such as 'H2O)' has no elements and gives an empty string.
        for (const QXElementCount& element : QXFormulaReading::read(QString::fromLatin1(formula)).elements)
            out << element.symbol + QLatin1Char(':') + element.count.description();
        return out.join(QLatin1Char(' '));
    };
    EXPECT_EQ(symbolsAndCounts("CH3COOH"), QStringLiteral("C:2 H:4 O:2"));
    EXPECT_EQ(symbolsAndCounts("Co"), QStringLiteral("Co:1"));
    // The case of the second letter decides: a lowercase letter extends the symbol, a capital
    // starts a new one.
    EXPECT_EQ(symbolsAndCounts("CO"), QStringLiteral("C:1 O:1"));
    EXPECT_EQ(symbolsAndCounts("Ca(OH)2"), QStringLiteral("Ca:1 O:2 H:2"));
    EXPECT_EQ(symbolsAndCounts("H2O)"), QString());
}

// The composition and the molar mass come from one reading of the formula, also where a ")"
// closes the group of the leading multiplier early: '2H)(H' is 2 × H + H.
TEST(MolarMassCalculation, CompositionAgreesWithTheMassWhereABracketClosesTheMultipliersGroup)
{
    // The ')' ends the multiplier's group after the first H, so the second H counts once: 2 + 1 =
    // 3 atoms, or 3 × 1.008 = 3.024.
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
    // There is no '^', '+' or '-' among the pieces, so no formula here carries a charge. The sum
    // over the atoms can therefore equal the molar mass without any electron mass.
    const QStringList pieces = {"H", "O", "C", "Na", "Cl", "Fe", "S", "2", "3", "12", "(", ")",
                                "[", "]", "·", "*", "0", ".", "{", "}"};
    // A fixed seed, so that a failing formula turns up again on the next run.
    QRandomGenerator random(19);
    int read = 0;
    for (int i = 0; i < 20000; ++i) {
        // Roughly a quarter of the formulas get a leading multiplier of 1 to 4, followed by 1 to
        // 11 pieces; bounded() excludes its upper limit.
        QString formula = random.bounded(4) == 0 ? QString::number(random.bounded(1, 5)) : QString();
        const int length = int(random.bounded(1, 12));
        for (int j = 0; j < length; ++j)
            formula += pieces[qsizetype(random.bounded(pieces.size()))];
        const QXMolarMassCalculation result = QXMolarMassCalculation::calculate(formula, table());
        // Many random texts are refused, among them any with a count of zero, and say nothing
        // about the composition.
        if (!result.succeeded() || result.molarMass.isZero())
            continue;
        // Names the formula in the output of any check that fails in this round.
        SCOPED_TRACE(formula.toStdString());
        ++read;
        QXDecimalNumber sum = QXDecimalNumber::zero();
        double percent = 0.0;
        for (const QXElementShare& share : result.composition) {
            sum = sum.adding(share.count.multiplyingBy(share.atomicWeight));
            percent += share.percent.value_or(0.0);
        }
        // Decimal arithmetic allows an exact comparison; the percentages are doubles and get a
        // tolerance.
        ASSERT_EQ(sum, result.molarMass);
        ASSERT_NEAR(percent, 100.0, 1e-9);
    }
    // Without a minimum number of accepted formulas, a reader that refused everything would pass
    // this test.
    EXPECT_GT(read, 1000);
}

// Electrons alone weigh something but hold no atoms: no shares, and the window says what it read.
TEST(MolarMassCalculation, ElectronsHaveNoShares)
{
    const QXMolarMassCalculation result = QXMolarMassCalculation::calculate(QStringLiteral("2e^-"), table());
    ASSERT_TRUE(result.succeeded()) << result.failure.toStdString();
    EXPECT_TRUE(result.composition.isEmpty());
    // Two electrons at 0.0005485799090441 each. The leading multiplier scales the mass and the
    // charge alike.
    EXPECT_EQ(result.molarMass.description(), QStringLiteral("0.0010971598180882"));
    EXPECT_EQ(molar_mass_text::readAs(result), QStringLiteral("e×2, charge 2-"));
}

// An ion's shares are of its atoms' mass, so they add up to 100 % as a neutral formula's do.
TEST(MolarMassCalculation, IonSharesAreOfTheAtoms)
{
    const QXMolarMassCalculation result = QXMolarMassCalculation::calculate(QStringLiteral("SO4^2-"), table());
    // Guards the indexed accesses below and shows that the extra electrons get no entry of their
    // own.
    ASSERT_EQ(result.composition.size(), 2);
    // The divisor is 96.056, the mass of the atoms, and not the ion's molar mass of
    // 96.0570971598180882. With the latter, the shares would add up to slightly less than 100.
    EXPECT_NEAR(result.composition[0].percent.value_or(0.0), 32.06 / 96.056 * 100.0, 1e-9);
    // A count of 1 is written out, and the charge follows the atoms as a separate part.
    EXPECT_EQ(molar_mass_text::readAs(result), QStringLiteral("S×1 + O×4, charge 2-"));
}

}  // namespace
