#include "tools/conversion_formulas.h"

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
