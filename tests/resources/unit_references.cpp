// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unit_references.h"

#include <QString>

namespace unit_references {

namespace {

double number(const char* decimal)
{
    return QString::fromLatin1(decimal).toDouble();
}

}  // namespace

const std::vector<UnitReference>& all()
{
    // Sources: "SI brochure" = The International System of Units, 9th edition (2019), prefixes
    // and the non-SI units accepted for use with the SI; "NIST SP 811 B.8/B.9" = NIST Special
    // Publication 811 (2008), Appendix B.8 and B.9, exact factors; "CODATA 2022" = the 2022
    // recommended values of the fundamental constants.
    static const std::vector<UnitReference> references = {
        // Heat, base joule.
        {"Heat", "joules", "1", "1", "0"},
        {"Heat", "kilojoules", "1000", "1", "0"},                       // SI brochure
        {"Heat", "megajoules", "1000000", "1", "0"},                    // SI brochure
        {"Heat", "watt-hours", "3600", "1", "0"},                       // SI brochure: 1 h = 3600 s
        {"Heat", "kilowatt-hours", "3600000", "1", "0"},                // SI brochure
        {"Heat", "electronvolts", "0.0000000000000000001602176634", "1", "0"},  // SI brochure
        {"Heat", "calories", "4.184", "1", "0"},                        // NIST SP 811 B.8, thermochemical
        {"Heat", "kilocalories", "4184", "1", "0"},                     // NIST SP 811 B.8, thermochemical
        {"Heat", "British thermal units", "1055.05585262", "1", "0"},   // NIST SP 811 B.8, IT
        {"Heat", "ergs", "0.0000001", "1", "0"},                        // NIST SP 811 B.8

        // Mass, base gram.
        {"Mass", "grams", "1", "1", "0"},
        {"Mass", "micrograms", "0.000001", "1", "0"},                   // SI brochure
        {"Mass", "milligrams", "0.001", "1", "0"},                      // SI brochure
        {"Mass", "kilograms", "1000", "1", "0"},                        // SI brochure
        {"Mass", "tonnes", "1000000", "1", "0"},                        // SI brochure
        {"Mass", "daltons", "0.00000000000000000000000166053906892", "1", "0"},  // CODATA 2022
        {"Mass", "grains", "0.06479891", "1", "0"},                     // NIST SP 811 B.8
        {"Mass", "ounces", "28.349523125", "1", "0"},                   // NIST SP 811 B.8, avoirdupois
        {"Mass", "pounds", "453.59237", "1", "0"},                      // NIST SP 811 B.8, avoirdupois
        {"Mass", "troy ounces", "31.1034768", "1", "0"},                // NIST SP 811 B.8
        {"Mass", "short tons", "907184.74", "1", "0"},                  // NIST SP 811 B.8: 2000 lb
        {"Mass", "long tons", "1016046.9088", "1", "0"},                // NIST SP 811 B.8: 2240 lb

        // Amount of substance, base mole.
        {"Moles", "moles", "1", "1", "0"},
        {"Moles", "nanomoles", "0.000000001", "1", "0"},                // SI brochure
        {"Moles", "micromoles", "0.000001", "1", "0"},                  // SI brochure
        {"Moles", "millimoles", "0.001", "1", "0"},                     // SI brochure
        {"Moles", "kilomoles", "1000", "1", "0"},                       // SI brochure
        {"Moles", "pound-moles", "453.59237", "1", "0"},                // NIST SP 811 B.8: lb / g per mol
        {"Moles", "molecules", "1", "602214076000000000000000", "0"},   // SI brochure: Avogadro constant

        // Amounts and masses; the masses come out in grams, the unit of molar masses.
        {"Mass-Moles", "moles", "1", "1", "0"},
        {"Mass-Moles", "micromoles", "0.000001", "1", "0"},             // SI brochure
        {"Mass-Moles", "millimoles", "0.001", "1", "0"},                // SI brochure
        {"Mass-Moles", "kilomoles", "1000", "1", "0"},                  // SI brochure
        {"Mass-Moles", "micrograms", "0.000001", "1", "0"},             // SI brochure
        {"Mass-Moles", "milligrams", "0.001", "1", "0"},                // SI brochure
        {"Mass-Moles", "grams", "1", "1", "0"},
        {"Mass-Moles", "kilograms", "1000", "1", "0"},                  // SI brochure
        {"Mass-Moles", "ounces", "28.349523125", "1", "0"},             // NIST SP 811 B.8, avoirdupois
        {"Mass-Moles", "pounds", "453.59237", "1", "0"},                // NIST SP 811 B.8, avoirdupois

        // Pressure, base kilopascal.
        {"Pressure", "kilopascals", "1", "1", "0"},
        {"Pressure", "pascals", "0.001", "1", "0"},                     // SI brochure
        {"Pressure", "hectopascals", "0.1", "1", "0"},                  // SI brochure
        {"Pressure", "megapascals", "1000", "1", "0"},                  // SI brochure
        {"Pressure", "bars", "100", "1", "0"},                          // NIST SP 811 B.8
        {"Pressure", "millibars", "0.1", "1", "0"},                     // NIST SP 811 B.8
        {"Pressure", "atmospheres", "101.325", "1", "0"},               // NIST SP 811 B.8, standard
        {"Pressure", "torr", "101.325", "760", "0"},                    // NIST SP 811 B.8: atm / 760
        {"Pressure", "millimetres of mercury", "0.133322387415", "1", "0"},  // NIST SP 811 B.8, conventional
        {"Pressure", "inches of mercury", "3.386388640341", "1", "0"},  // NIST SP 811 B.8, conventional
        {"Pressure", "pounds per square inch", "4.4482216152605", "0.64516", "0"},  // NIST SP 811 B.8: lbf / in²

        // Specific heat, base J/(g·K).
        {"Specific Heat", "joules per gram kelvin", "1", "1", "0"},
        {"Specific Heat", "joules per kilogram kelvin", "1", "1000", "0"},             // SI brochure: 1 kg = 1000 g
        {"Specific Heat", "kilojoules per kilogram kelvin", "1000", "1000", "0"},      // SI brochure
        {"Specific Heat", "calories per gram degree Celsius", "4.184", "1", "0"},      // NIST SP 811 B.8, thermochemical; 1 °C interval = 1 K
        {"Specific Heat", "kilocalories per kilogram degree Celsius", "4184", "1000", "0"},  // NIST SP 811 B.8
        // NIST SP 811 B.8: Btu (International Table) = 1055.05585262 J, lb = 0.45359237 kg; °F interval = 5/9 K.
        {"Specific Heat", "British thermal units per pound degree Fahrenheit", "9495.50267358", "2267.96185", "0"},

        // Temperature, base kelvin.
        {"Temperature", "kelvin", "1", "1", "0"},
        {"Temperature", "degrees Celsius", "1", "1", "273.15"},         // SI brochure
        {"Temperature", "degrees Fahrenheit", "5", "9", "459.67"},      // NIST SP 811 B.9
        {"Temperature", "degrees Rankine", "5", "9", "0"},              // NIST SP 811 B.9

        // Temperature change, base kelvin: the degrees as intervals, without offsets.
        {"Temperature Change", "kelvin", "1", "1", "0"},
        {"Temperature Change", "degrees Celsius", "1", "1", "0"},     // SI brochure
        {"Temperature Change", "degrees Fahrenheit", "5", "9", "0"},  // NIST SP 811 B.9
        {"Temperature Change", "degrees Rankine", "5", "9", "0"},     // NIST SP 811 B.9

        // Volume, base litre.
        {"Volume", "litres", "1", "1", "0"},
        {"Volume", "microlitres", "0.000001", "1", "0"},                // SI brochure
        {"Volume", "millilitres", "0.001", "1", "0"},                   // SI brochure
        {"Volume", "cubic centimetres", "0.001", "1", "0"},             // SI brochure: 1 L = 1 dm³
        {"Volume", "cubic decimetres", "1", "1", "0"},                  // SI brochure
        {"Volume", "cubic metres", "1000", "1", "0"},                   // SI brochure
        {"Volume", "cubic inches", "0.016387064", "1", "0"},            // NIST SP 811 B.8
        {"Volume", "cubic feet", "28.316846592", "1", "0"},             // NIST SP 811 B.8
        {"Volume", "US fluid ounces", "0.0295735295625", "1", "0"},     // NIST SP 811 B.8
        {"Volume", "US pints", "0.473176473", "1", "0"},                // NIST SP 811 B.8, liquid
        {"Volume", "US quarts", "0.946352946", "1", "0"},               // NIST SP 811 B.8, liquid
        {"Volume", "US gallons", "3.785411784", "1", "0"},              // NIST SP 811 B.8
        {"Volume", "imperial fluid ounces", "0.0284130625", "1", "0"},  // NIST SP 811 B.8
        {"Volume", "imperial pints", "0.56826125", "1", "0"},           // NIST SP 811 B.8
        {"Volume", "imperial gallons", "4.54609", "1", "0"},            // NIST SP 811 B.8
    };
    return references;
}

void PrintTo(const UnitReference& unit, std::ostream* out)
{
    *out << unit.category << "/" << unit.scale;
}

double toBase(const UnitReference& unit, double value)
{
    return (value + number(unit.offset)) * number(unit.numerator) / number(unit.denominator);
}

double fromBase(const UnitReference& unit, double base)
{
    return base * number(unit.denominator) / number(unit.numerator) - number(unit.offset);
}

double baseOffset(const UnitReference& unit)
{
    return number(unit.offset) * number(unit.numerator) / number(unit.denominator);
}

}  // namespace unit_references
