// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "quellivar-calc balance", "empirical" and "ph": the equation balancer, the empirical formula
// and the pH of acids, bases and buffers.
#include "cli/calc_commands.h"
#include "cli/molar_mass_option.h"

#include "numbers/expression_evaluator.h"
#include "numbers/qx_exception.h"
#include "tools/acid_base.h"
#include "tools/empirical_formula.h"
#include "tools/equation_balancer.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// Evaluates the text as an expression, so an option or operand may be a calculation such as 0.1/2
// as well as a plain number. Text that cannot be evaluated raises a QXException; empirical() and
// ph() therefore call this inside their try blocks, which turn the exception into a failure
// message and status.
double numberOf(const QString& text)
{
    return QXExpressionEvaluator::evaluateExpression(text).doubleValue();
}

// An absent option gives nullopt rather than 0, so the caller can tell "not given" from a given
// zero and pick its own default, as ph() does for --pkw.
std::optional<double> optionalNumber(const CalcArguments& arguments, const char* option)
{
    const std::optional<QString> text = arguments.value(option);
    return text ? std::optional<double>(numberOf(*text)) : std::nullopt;
}

// Separate from optionalNumber() because --molar-mass is read by molarMassOption(), which takes a
// formula as well as an expression.
std::optional<double> molarMassOf(const CalcArguments& arguments)
{
    const std::optional<QString> text = arguments.value("--molar-mass");
    return text ? std::optional<double>(molarMassOption(*text)) : std::nullopt;
}

int balance(const CalcArguments& arguments, CalcStreams& streams)
{
    // The shell splits an unquoted equation at its spaces, so it arrives as several operands and
    // is refused here with the hint to quote it.
    if (arguments.operands.size() != 1)
        return calcUsageError(streams, QStringLiteral("balance takes one EQUATION (quote it)"));
    if (arguments.has("--acidic") && arguments.has("--basic"))
        return calcUsageError(streams, QStringLiteral("--acidic and --basic exclude each other"));
    // With both flags already refused, the order of these tests does not matter; with neither,
    // nothing is added to complete the equation.
    const auto medium = arguments.has("--acidic")  ? equation_balancer::Medium::Acidic
                        : arguments.has("--basic") ? equation_balancer::Medium::Basic
                                                   : equation_balancer::Medium::AsWritten;
    // Failure comes back in the outcome, not as an exception handled here, and the equation is
    // dereferenced only once succeeded() has been checked.
    const equation_balancer::Outcome outcome = equation_balancer::balance(arguments.operands.first(), medium);
    if (!outcome.succeeded())
        return calcFailure(streams, outcome.failure);
    streams.out.write(outcome.equation->text() + u'\n');
    return kCalcSuccess;
}

// Turns every operand into an entry before calculating anything, so one malformed operand ends the
// command with a usage error and no output.
int empirical(const CalcArguments& arguments, CalcStreams& streams)
{
    if (arguments.operands.isEmpty())
        return calcUsageError(streams, QStringLiteral("empirical takes ELEMENT=VALUE operands"));
    // An element symbol, then optionally "=" and at least one character. "C=40.0" captures "C" and
    // "40.0"; "O" captures only the symbol; "C=" and "c=40" do not match. What follows "=" is
    // checked later, by numberOf().
    static const QRegularExpression entry(QStringLiteral(R"(^([A-Z][a-z]?)(?:=(.+))?$)"));
    try {
        QList<empirical_formula::Entry> entries;
        for (const QString& operand : arguments.operands) {
            const QRegularExpressionMatch match = entry.match(operand);
            if (!match.hasMatch())
                return calcUsageError(streams, QStringLiteral("\"%1\" is not ELEMENT=VALUE or ELEMENT").arg(operand));
            // A missing second capture marks the element to be found by difference: its value 0 is
            // a placeholder and the true flag is what counts.
            if (match.hasCaptured(2))
                entries.append({match.captured(1), numberOf(match.captured(2))});
            else
                entries.append({match.captured(1), 0, true});
        }
        const empirical_formula::Result result = empirical_formula::empiricalFormula(
            entries, arguments.has("--masses") ? empirical_formula::Basis::Masses : empirical_formula::Basis::Percentages,
            molarMassOf(arguments), optionalNumber(arguments, "--sample-mass"));
        // Warnings go to standard error, so standard output holds nothing but formulas for a
        // script to read.
        if (!result.warning.isEmpty())
            streams.err.write(QStringLiteral("quellivar-calc: warning: ") + result.warning + u'\n');
        // A failure can still carry an empirical formula. It is printed before the reason is
        // reported, so output on standard output does not imply success; the exit status does.
        if (!result.succeeded()) {
            if (!result.empirical.isEmpty())
                streams.out.write(result.empirical + u'\n');
            return calcFailure(streams, result.failure);
        }
        streams.out.write(result.empirical + u'\n');
        if (result.n)
            streams.out.write(result.molecular + u'\n');
        return kCalcSuccess;
    } catch (const QXException& failure) {
        return calcFailure(streams, failure.reason());
    }
}

// The one constant option given, with its values (several only for --ka).
std::pair<acid_base::ConstantForm, std::vector<double>> givenConstants(const CalcArguments& arguments)
{
    using acid_base::ConstantForm;
    // The first option present wins. ph() calls this only when exactly one constant option was
    // given, so the order of the pairs has no effect there.
    for (const auto& [option, form] : {std::pair{"--ka", ConstantForm::Ka}, std::pair{"--pka", ConstantForm::PKa},
                                       std::pair{"--kb", ConstantForm::Kb}, std::pair{"--pkb", ConstantForm::PKb}}) {
        if (const std::optional<QString> text = arguments.value(option)) {
            std::vector<double> values;
            // Split before evaluating, so each part is an expression of its own: "7.1e-3,6.3e-8"
            // gives two values, in the order typed.
            for (const QString& part : text->split(u','))
                values.push_back(numberOf(part));
            return {form, values};
        }
    }
    return {ConstantForm::Ka, {}};
}

// Checks the combination of options first, then calculates one answer by the buffer, strong or
// weak route, and prints it in the same layout for all three.
int ph(const CalcArguments& arguments, CalcStreams& streams)
{
    if (!arguments.operands.isEmpty())
        return calcUsageError(streams, QStringLiteral("ph takes options only"));
    // Each has() adds 0 or 1, so this counts the different constant options: --ka with --pka gives
    // 2, while --ka=K1,K2 still gives 1.
    const int constants = arguments.has("--ka") + arguments.has("--pka") + arguments.has("--kb") + arguments.has("--pkb");
    const bool isBuffer = arguments.has("--buffer");
    const bool strong = arguments.has("--strong");
    try {
        // Read before the routes part because all of them need it; a --pkw that cannot be
        // evaluated is thus reported ahead of a wrong combination of options.
        const double pKw = optionalNumber(arguments, "--pkw").value_or(acid_base::kDefaultPKw);
        acid_base::Answer answer;
        if (isBuffer) {
            // A buffer needs both concentrations and --pka as its sole constant. These checks also
            // guarantee that the three values dereferenced below were given.
            if (!arguments.has("--pka") || constants != 1 || !arguments.has("--acid") || !arguments.has("--base") || strong)
                return calcUsageError(streams, QStringLiteral("--buffer takes --pka=P --acid=CA --base=CB"));
            answer = acid_base::buffer({numberOf(*arguments.value("--pka")), numberOf(*arguments.value("--acid")),
                                        numberOf(*arguments.value("--base")), 1.0, 0, 0}, pKw);
        } else {
            // Equal means both or neither was given; past this line exactly one is present, which
            // the dereference for the concentration relies on.
            if (arguments.has("--acid") == arguments.has("--base"))
                return calcUsageError(streams, QStringLiteral("ph takes --acid=C or --base=C (or --buffer)"));
            // Exactly one of --strong and a constant must be given. Neither compares false with
            // false and both compares true with true, so either case is refused; the second test
            // refuses two or more constants.
            if (strong == (constants > 0) || constants > 1)
                return calcUsageError(streams, QStringLiteral("ph needs --strong or one of --ka, --pka, --kb, --pkb"));
            const bool acid = arguments.has("--acid");
            const double c = numberOf(*arguments.value(acid ? "--acid" : "--base"));
            if (strong)
                answer = acid ? acid_base::strongAcid(c, pKw) : acid_base::strongBase(c, pKw);
            else {
                const auto [form, values] = givenConstants(arguments);
                // The constant may be given in any of the four forms, and for the acid or its
                // conjugate base; it is converted here, using pKw, to what the weak acid or base
                // calculation takes.
                const std::vector<double> weakConstants = acid_base::constantsFor(acid, form, values, pKw);
                answer = acid ? acid_base::weakAcid(c, weakConstants, pKw) : acid_base::weakBase(c, weakConstants.front(), pKw);
            }
        }
        const acid_base::Scale& s = answer.scale;
        // The pH stands alone on the first line so that a script can take just that line. It has
        // two decimals, while the concentrations below have four significant digits, as in
        // 1.754e-05.
        streams.out.write(QString::number(s.pH, 'f', 2) + u'\n');
        streams.out.write(QStringLiteral("pOH %1\n[H3O+] %2 M\n[OH-] %3 M\n")
                              .arg(QString::number(s.pOH, 'f', 2), QString::number(s.hydronium, 'g', 4),
                                   QString::number(s.hydroxide, 'g', 4)));
        // The order matters: past the capacity no shortcut is mentioned at all, and the finite
        // check keeps a NaN or infinite pH out of the last message.
        if (answer.pastCapacity)
            streams.out.write(QStringLiteral("past the buffer's capacity: the excess strong species sets the pH\n"));
        else if (!std::isfinite(answer.approximatePH))
            streams.out.write(QStringLiteral("the textbook shortcut does not apply here\n"));
        else
            streams.out.write(QStringLiteral("the textbook shortcut gives pH %1; its 5 % test %2\n")
                                  .arg(QString::number(answer.approximatePH, 'f', 2),
                                       answer.approximationHolds ? QStringLiteral("holds") : QStringLiteral("fails")));
        return kCalcSuccess;
    } catch (const QXException& failure) {
        return calcFailure(streams, failure.reason());
    }
}

}  // namespace

CalcSubcommand calcBalanceCommand()
{
    // The two flags have no value name, which makes them plain flags. No usage text is given, so
    // the default line puts each option in brackets before the synopsis.
    return {"balance",
            "EQUATION",
            "balance EQUATION, such as \"Fe2O3 + CO -> Fe + CO2\" (arrows ->, →,\n"
            "=, <=>, ⇌; charges as SO4^2-, Fe^3+ or Fe{3+}; the electron e^-);\n"
            "fails when it cannot be balanced or not in one way only",
            true,
            balance,
            {{"--acidic", nullptr, "complete it with H^+ and H2O (and e^-)"},
             {"--basic", nullptr, "complete it with OH^- and H2O (and e^-)"}}};
}

CalcSubcommand calcEmpiricalCommand()
{
    // The usage is written out because the options depend on the basis: --sample-mass belongs with
    // --masses. The synopsis stays empty, as the usage lines name the operands themselves.
    return {"empirical",
            "",
            "print the empirical formula from mass percentages (C=40.0 H=6.7\n"
            "O=53.3), and the molecular formula on a second line; an ELEMENT\n"
            "without a value is found by difference",
            true,
            empirical,
            {{"--masses", nullptr, "the values are masses in grams"},
             {"--molar-mass", "M", "the molar mass in g/mol (or a formula), for\nthe molecular formula"},
             {"--sample-mass", "G", "the sample's mass in grams, for an element by\ndifference among masses"}},
            "[--molar-mass=M] ELEMENT=PERCENT... [ELEMENT]\n"
            "--masses [--sample-mass=G] ELEMENT=GRAMS..."};
}

CalcSubcommand calcPHCommand()
{
    // The false means that main() creates no application object for this command. An option that
    // reads the data folder, such as a molar mass given as a formula, would need it to be true.
    // The usage lines spell out the combinations that ph() accepts, so change both together.
    return {"ph",
            "",
            "print the pH of an acid or base (--acid=C or --base=C, in mol/L,\n"
            "with --strong or a constant) or of a buffer, then pOH, [H3O+],\n"
            "[OH-] and whether the textbook's 5 % shortcut holds",
            false,
            ph,
            {{"--acid", "C", "the acid's concentration in mol/L"},
             {"--base", "C", "the base's concentration in mol/L (in a buffer,\nof the acid's conjugate base)"},
             {"--strong", nullptr, "a strong acid or base"},
             {"--ka", "K", "the acid's Ka (K1,K2,K3 for a polyprotic acid);\nwith --base, of the base's conjugate acid"},
             {"--pka", "P", "the acid's pKa (with --base, of its conjugate\nacid)"},
             {"--kb", "K", "the base's Kb (with --acid, of its conjugate\nbase)"},
             {"--pkb", "P", "the base's pKb"},
             {"--buffer", nullptr, "a buffer of --acid and --base with --pka"},
             {"--pkw", "P", "pKw (14.00 at 25 °C)"}},
            "--acid=C|--base=C --strong [--pkw=P]\n"
            "--acid=C|--base=C --ka=K[,K2[,K3]]|--pka=P [--pkw=P]\n"
            "--base=C --kb=K|--pkb=P [--pkw=P]\n"
            "--buffer --pka=P --acid=CA --base=CB [--pkw=P]"};
}
