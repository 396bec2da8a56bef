#include "tools/table_tool_formulas.h"

#include <cmath>

double daltonsLawTotal(const std::vector<double>& partialPressures)
{
    double total = 0.0;
    for (double pressure : partialPressures)
        total += pressure;
    return total;
}

namespace {

double concentrationTerm(const QXReactionSide& side)
{
    double term = 1.0;
    for (const auto& [concentration, coefficient] : side)
        term *= std::pow(concentration, static_cast<double>(coefficient));
    return term;
}

}  // namespace

double equilibriumQuotient(const QXReactionSide& reactants, const QXReactionSide& products)
{
    return concentrationTerm(products) / concentrationTerm(reactants);
}

QString equilibriumVerdictKey(double quotient)
{
    if (quotient == 1.0)
        return QString::fromLatin1(QXEquilibriumVerdictAtEquilibrium);
    if (quotient < 1.0)
        return QString::fromLatin1(QXEquilibriumVerdictReactantsFavored);
    if (quotient > 1.0)
        return QString::fromLatin1(QXEquilibriumVerdictProductsFavored);
    return QString::fromLatin1(QXEquilibriumVerdictUndefined);
}

std::vector<double> moleFractionShares(const std::vector<double>& amounts)
{
    double total = 0.0;
    for (double amount : amounts)
        total += amount;
    std::vector<double> shares;
    shares.reserve(amounts.size());
    for (double amount : amounts)
        shares.push_back(amount / total * 100.0);
    return shares;
}
