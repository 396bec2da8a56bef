// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/equation_balancer.h"

#include "tools/rational_matrix.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace equation_balancer {

namespace {

using rational_matrix::Matrix;
using rational_matrix::Vector;

// Named explicitly, as the functions here have no class to take a context from.
QString tr(const char* text)
{
    return QCoreApplication::translate("QXEquationBalancerTool", text);
}

// Splits one side at its plus signs, leaving the signs of charges (^2+, {3+}) in their species.
QStringList speciesTexts(const QString& side)
{
    // Starts with one empty text, so back() is valid from the first character and an empty side
    // yields one empty text, which balance() reports as a missing side.
    QStringList texts{QString()};
    int braces = 0;
    for (qsizetype i = 0; i < side.size(); ++i) {
        const QChar c = side[i];
        if (c == u'{')
            ++braces;
        else if (c == u'}')
            braces = std::max(0, braces - 1);
        // Takes in the charge at once, so that its sign cannot separate species: in "H^+ + OH^-"
        // the first plus stays with H and the second splits. A single sign is taken, so "H^++OH^-"
        // splits correctly too.
        if (c == u'^') {
            // The charge: digits and one sign.
            texts.back() += c;
            while (i + 1 < side.size() && side[i + 1].isDigit())
                texts.back() += side[++i];
            if (i + 1 < side.size() && QStringView(u"+-−").contains(side[i + 1]))
                texts.back() += side[++i];
            // The charge is already copied; falling through would add the caret a second time.
            continue;
        }
        // Blanks around the plus stay in the texts; whoever reads a species has to allow for them.
        if (c == u'+' && braces == 0)
            texts.append(QString());
        else
            texts.back() += c;
    }
    return texts;
}

// A species taking part in the balance: typed on a side (sign +1 for reactants, -1 for
// products), or added by the solution's completion, on whichever side its coefficient's sign
// says (sign +1, side chosen afterwards).
struct Column {
    QXReactionParticipant species;
    int sign = 1;
    bool added = false;
};

// The linear system of an equation: a vector of coefficients balances it when every row of the
// matrix times that vector is 0. The names and the matrix are derived from the columns, so build()
// has to run again after a column is added.
struct Problem {
    std::vector<Column> columns;
    QStringList rowNames;  // element symbols, then the charge
    Matrix matrix;         // rows × columns, entries signed by side

    // For H2 + O2 -> H2O the rows are H: 2, 0, -2; O: 0, 2, -1; and the charge: 0, 0, 0. The
    // vector 2, 1, 2 makes each of them 0.
    void build()
    {
        // Cleared first, so that a copied problem with a further column can be built anew.
        rowNames.clear();
        for (const Column& column : columns)
            for (const auto& [symbol, count] : column.species.counts)
                if (!rowNames.contains(symbol))
                    rowNames.append(symbol);
        // Taken before the charge's name is appended, so it is also the index of the charge row.
        const qsizetype elements = rowNames.size();
        rowNames.append(tr("the charge"));
        matrix.assign(rowNames.size(), Vector(columns.size(), 0));
        for (std::size_t j = 0; j < columns.size(); ++j) {
            const Column& column = columns[j];
            for (const auto& [symbol, count] : column.species.counts)
                matrix[rowNames.indexOf(symbol)][j] += count * column.sign;
            matrix[elements][j] = column.species.charge * column.sign;
        }
    }
};

// The equation a coefficient vector (over the problem's columns) describes; zero terms left out.
Equation equationOf(const Problem& problem, const std::vector<mpz_class>& coefficients)
{
    Equation equation;
    std::vector<Term> addedReactants, addedProducts;
    for (std::size_t j = 0; j < problem.columns.size(); ++j) {
        const Column& column = problem.columns[j];
        const mpz_class& c = coefficients[j];
        if (c == 0)
            continue;
        // A typed product has sign -1, so a positive coefficient keeps it among the products. An
        // added species has sign +1, and a negative coefficient puts it there.
        const bool reactant = (c > 0) == (column.sign > 0);
        Term term{abs(c), column.species};
        if (column.added)
            (reactant ? addedReactants : addedProducts).push_back(std::move(term));
        else
            (reactant ? equation.reactants : equation.products).push_back(std::move(term));
    }
    // Added species are collected separately so that they follow the typed ones on each side,
    // which keep the order in which they were written.
    equation.reactants.insert(equation.reactants.end(), addedReactants.begin(), addedReactants.end());
    equation.products.insert(equation.products.end(), addedProducts.begin(), addedProducts.end());
    return equation;
}

// Why no coefficients fit: an element (or the charge) found on one side only, else the first
// condition without which the others could be met.
QString unmatchedReason(const Problem& problem)
{
    for (std::size_t i = 0; i < problem.matrix.size(); ++i) {
        const Vector& row = problem.matrix[i];
        bool positive = false, negative = false;
        for (std::size_t j = 0; j < row.size(); ++j) {
            // An added species may end up on either side, so the sign of its entry says nothing
            // about where the element was typed.
            if (problem.columns[j].added)
                continue;
            positive = positive || row[j] > 0;
            negative = negative || row[j] < 0;
        }
        // A row with no entries at all, such as the charge among neutral species, has neither sign
        // and is passed over.
        if (positive != negative)
            return tr("This equation cannot be balanced: %1 appears on one side only.").arg(problem.rowNames[i]);
    }
    for (std::size_t i = 0; i < problem.matrix.size(); ++i) {
        Matrix others = problem.matrix;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
        // Leaving out one row at a time shows whether the remaining conditions have a solution;
        // the first row for which they do is named, the charge being tried last.
        if (!rational_matrix::nullSpace(others, problem.columns.size()).empty())
            return tr("This equation cannot be balanced: %1 cannot be matched.").arg(problem.rowNames[i]);
    }
    return tr("This equation cannot be balanced.");
}

// The one balance of a one-dimensional null space, turned so that most typed species stand
// where they were typed; a typed species left with 0 or a wrong sign is named.
Outcome uniqueBalance(const Problem& problem, const Vector& direction)
{
    // A null space fixes a direction but neither its length nor its sign: the length is settled
    // here, the sign just below.
    std::vector<mpz_class> v = rational_matrix::smallestWholeMultiple(direction);
    int balance = 0;  // typed species with a positive coefficient, less those with a negative one
    int firstSign = 0;
    for (std::size_t j = 0; j < v.size(); ++j) {
        if (problem.columns[j].added)
            continue;
        const int sign = sgn(v[j]);
        balance += sign;
        if (firstSign == 0)
            firstSign = sign;
    }
    // On a tie the first typed species with a coefficient other than 0 is made positive, so the
    // outcome does not depend on the sign the null space came with.
    if (balance < 0 || (balance == 0 && firstSign < 0))
        for (auto& c : v)
            c = -c;
    QStringList unused, wrongSide;
    for (std::size_t j = 0; j < v.size(); ++j) {
        if (problem.columns[j].added)
            continue;
        // H2O + H2 -> O2 gives 2, -2, 1: two of the three stand where they were typed, so no turn
        // is made and H2 is named as belonging on the other side. Added species are skipped, since
        // a negative coefficient is allowed for them.
        if (v[j] == 0)
            unused << problem.columns[j].species.text;
        else if (v[j] < 0)
            wrongSide << problem.columns[j].species.text;
    }
    Outcome outcome;
    // Species that take no part are reported first; those on the wrong side are named when there
    // are none of these.
    if (!unused.isEmpty())
        outcome.failure = tr("This equation cannot be balanced with positive coefficients: %1 would need "
                             "a coefficient of 0 (it takes no part).").arg(unused.join(u", "));
    else if (!wrongSide.isEmpty())
        outcome.failure = tr("This equation cannot be balanced with positive coefficients: %1 would need "
                             "a negative coefficient (it belongs on the other side).").arg(wrongSide.join(u", "));
    else
        outcome.equation = equationOf(problem, v);
    return outcome;
}

// A balance in several independent directions. The reactions with the fewest species whose
// coefficients all stand on the sides written (added species on either side) generate every
// positive balance; they show how the equation splits, or which typed species none can use.
Outcome severalBalances(const Problem& problem, std::size_t dimension)
{
    // Split columns: typed species once, added species once per side.
    struct SplitColumn {
        std::size_t column;
        int side;  // +1 as the column stands, -1 reversed
    };
    // Each added species gets two neighbouring entries, one per side, so that the search below can
    // ask for positive coefficients throughout. Three typed and two added species make 3 + 4 = 7
    // entries.
    std::vector<SplitColumn> split;
    for (std::size_t j = 0; j < problem.columns.size(); ++j) {
        split.push_back({j, 1});
        if (problem.columns[j].added)
            split.push_back({j, -1});
    }
    Outcome outcome;
    constexpr std::size_t kMostColumns = 18;
    // The search goes through subsets, up to 2^18 = 262144 at this size, with a null space for
    // each. Beyond that the outcome states the number of reactions without listing them.
    if (split.size() > kMostColumns) {
        outcome.failure = tr("The balance is not unique: the equation splits into %1 independent reactions.")
                              .arg(dimension);
        return outcome;
    }
    // Columns less the dimension of the null space. Any rank + 2 columns have at least two
    // independent balances, so a reaction that cannot be split has at most rank + 1 species, which
    // bounds the subset size.
    const std::size_t rank = problem.columns.size() - dimension;
    std::vector<std::vector<mpz_class>> reactions;  // over the problem's columns
    std::vector<bool> covered(problem.columns.size(), false);
    // Subsets by increasing size, as bit masks in increasing order within each size.
    for (std::size_t size = 2; size <= std::min(rank + 1, split.size()); ++size) {
        std::vector<bool> pick(split.size(), false);
        // The picks start at the front, the last arrangement in lexical order, so prev_permutation
        // visits each subset of this size once before it returns false.
        std::fill(pick.begin(), pick.begin() + static_cast<std::ptrdiff_t>(size), true);
        do {
            std::vector<std::size_t> chosen;
            for (std::size_t k = 0; k < split.size(); ++k)
                if (pick[k])
                    chosen.push_back(k);
            bool bothSides = false;
            // The two entries of an added species stand side by side in split, and chosen is
            // ascending, so comparing neighbours is enough. Such a pair would just cancel itself.
            // The continue below goes on to the loop's condition, which moves to the next subset.
            for (std::size_t a = 1; a < chosen.size(); ++a)
                bothSides = bothSides || split[chosen[a]].column == split[chosen[a - 1]].column;
            if (bothSides)
                continue;
            Matrix sub(problem.matrix.size(), Vector(chosen.size(), 0));
            for (std::size_t i = 0; i < sub.size(); ++i)
                for (std::size_t k = 0; k < chosen.size(); ++k)
                    sub[i][k] = problem.matrix[i][split[chosen[k]].column] * split[chosen[k]].side;
            const std::vector<Vector> space = rational_matrix::nullSpace(sub, chosen.size());
            // No solution means no reaction; more than one means that the subset contains a
            // reaction with fewer species, which is found at a smaller size.
            if (space.size() != 1)
                continue;
            std::vector<mpz_class> w = rational_matrix::smallestWholeMultiple(space.front());
            // The comparison is strict: a coefficient of 0 means the same reaction exists without
            // that species and has been met already. The vector's sign is arbitrary, so all
            // negative serves as well as all positive.
            const bool allPositive = std::all_of(w.begin(), w.end(), [](const mpz_class& c) { return c > 0; });
            const bool allNegative = std::all_of(w.begin(), w.end(), [](const mpz_class& c) { return c < 0; });
            if (!allPositive && !allNegative)
                continue;
            std::vector<mpz_class> reaction(problem.columns.size(), 0);
            for (std::size_t k = 0; k < chosen.size(); ++k) {
                // Translates back to the problem's columns: typed species become positive, and an
                // added one takes the sign of the side it was used on, as equationOf() expects.
                reaction[split[chosen[k]].column] = abs(w[k]) * split[chosen[k]].side;
                covered[split[chosen[k]].column] = true;
            }
            reactions.push_back(std::move(reaction));
        } while (std::prev_permutation(pick.begin(), pick.end()));
    }
    // A typed species covered by no reaction cannot get a positive coefficient in any combination
    // of them either, so this is reported before the splitting.
    QStringList unusable;
    for (std::size_t j = 0; j < problem.columns.size(); ++j)
        if (!covered[j] && !problem.columns[j].added)
            unusable << problem.columns[j].species.text;
    if (!unusable.isEmpty()) {
        outcome.failure = tr("This equation cannot be balanced with positive coefficients: no balance "
                             "gives %1 a positive coefficient.").arg(unusable.join(u", "));
        return outcome;
    }
    std::vector<Vector> independent;
    QStringList texts;
    for (const auto& reaction : reactions) {
        // There cannot be more independent reactions than the dimension, so the rest need no test.
        if (independent.size() == dimension)
            break;
        independent.emplace_back(reaction.begin(), reaction.end());
        // A rank below the number of reactions means the new one is a combination of those already
        // kept, so it is dropped. C + O2 -> CO + CO2 has dimension 2 and keeps 2 C + O2 → 2 CO and
        // C + O2 → CO2.
        if (rational_matrix::rank(independent) < independent.size()) {
            independent.pop_back();
            continue;
        }
        outcome.independentReactions.push_back(equationOf(problem, reaction));
        texts << outcome.independentReactions.back().text();
    }
    outcome.failure = tr("The balance is not unique: the equation splits into %1 independent reactions, "
                         "which may run in any proportion: %2.").arg(dimension).arg(texts.join(u"; "));
    return outcome;
}

// The dimension of the null space decides: 0 means no balance, 1 a single balance up to scale, and
// more a mixture of reactions. The problem must have been built.
Outcome solve(const Problem& problem)
{
    const std::vector<Vector> space = rational_matrix::nullSpace(problem.matrix, problem.columns.size());
    if (space.empty())
        return {std::nullopt, unmatchedReason(problem), {}};
    if (space.size() == 1)
        return uniqueBalance(problem, space.front());
    return severalBalances(problem, space.size());
}

// Compares the elements' counts and the charge but not the text, so a species typed in another
// notation can still be recognised.
bool holds(const Problem& problem, const QXReactionParticipant& species)
{
    return std::any_of(problem.columns.begin(), problem.columns.end(), [&](const Column& column) {
        return column.species.counts == species.counts && column.species.charge == species.charge;
    });
}

// A species already typed keeps the side it was typed on and gets no second column, which would be
// identical up to sign and make the balance ambiguous.
void addUnlessTyped(Problem& problem, const QString& text)
{
    const std::optional<QXReactionParticipant> species = QXReactionParticipant::read(text);
    if (species && !holds(problem, *species))
        problem.columns.push_back({*species, 1, true});
}

}  // namespace

// A coefficient of 1 is left out, as in "2 H2 + O2 → 2 H2O".
QString Equation::text() const
{
    auto sideText = [](const std::vector<Term>& terms) {
        QStringList parts;
        for (const Term& term : terms)
            parts << (term.coefficient == 1 ? term.species.text
                                            : QString::fromStdString(term.coefficient.get_str()) + u' ' + term.species.text);
        return parts.join(u" + ");
    };
    return sideText(reactants) + QStringLiteral(" → ") + sideText(products);
}

Outcome balance(const QString& text, Medium medium)
{
    auto failed = [](const QString& why) { return Outcome{std::nullopt, why, {}}; };
    // The double arrows are listed whole; otherwise <=> would be cut at its = and leave stray
    // brackets in the species.
    static const QRegularExpression arrow(QStringLiteral("<=>|<->|⇌|->|→|⟶|="));
    QStringList sides;
    qsizetype from = 0;
    for (auto it = arrow.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        sides << text.mid(from, match.capturedStart() - from);
        from = match.capturedEnd();
    }
    // The text after the last arrow completes the list, so there is one side more than there are
    // arrows.
    sides << text.mid(from);
    if (sides.size() == 1)
        return failed(tr("No arrow: write the reactants, an arrow (->, →, =, <=> or ⇌) and the products."));
    if (sides.size() > 2)
        return failed(tr("More than one arrow: write one equation at a time."));

    Problem problem;
    for (int side = 0; side < 2; ++side) {
        const QStringList texts = speciesTexts(sides[side]);
        for (qsizetype k = 0; k < texts.size(); ++k) {
            const QString& speciesText = texts[k];
            // An empty text comes from a missing species; its position among the texts tells
            // whether the side is empty or which plus sign has nothing beside it.
            if (speciesText.trimmed().isEmpty()) {
                if (texts.size() == 1)
                    return failed(side == 0 ? tr("The reactants are missing.") : tr("The products are missing."));
                return failed(k == 0                 ? tr("A species is missing before a plus sign.")
                              : k == texts.size() - 1 ? tr("A species is missing after a plus sign.")
                                                      : tr("A species is missing between two plus signs."));
            }
            QString why;
            const std::optional<QXReactionParticipant> species = QXReactionParticipant::read(speciesText, &why);
            if (!species)
                return failed(why);
            problem.columns.push_back({*species, side == 0 ? 1 : -1, false});
        }
    }
    // In a medium, water and its ion may be needed to balance O, H and the charge. They are added
    // after the typed species have been read, so that those already written are recognised.
    if (medium != Medium::AsWritten) {
        addUnlessTyped(problem, QStringLiteral("H2O"));
        addUnlessTyped(problem, medium == Medium::Acidic ? QStringLiteral("H^+") : QStringLiteral("OH^-"));
    }
    problem.build();
    Outcome outcome = solve(problem);
    // A half-reaction also needs electrons.
    if (medium != Medium::AsWritten && !outcome.succeeded() && outcome.independentReactions.empty()) {
        // Works on a copy, so the first outcome remains available. For MnO4^- -> Mn^2+ in acid,
        // water and H^+ balance the atoms but leave the charge open; with electrons the result is
        // MnO4^- + 8 H^+ + 5 e^- → Mn^2+ + 4 H2O.
        Problem withElectrons = problem;
        addUnlessTyped(withElectrons, QStringLiteral("e^-"));
        withElectrons.build();
        // When no electron column was added, because electrons were typed already, solving again
        // would give the same outcome.
        if (withElectrons.columns.size() > problem.columns.size()) {
            Outcome second = solve(withElectrons);
            // Just a success replaces the first outcome; otherwise the failure reported is the one
            // for the equation without added electrons.
            if (second.succeeded())
                return second;
        }
    }
    return outcome;
}

}  // namespace equation_balancer
