#include "tools/conversion_formulas.h"

namespace conversion_formulas {

double sameQuantity(double base)
{
    return base;
}

double amountFromMass(double mass, double molarMass)
{
    return mass / molarMass;
}

double massFromAmount(double molarMass, double amount)
{
    return molarMass * amount;
}

}  // namespace conversion_formulas
