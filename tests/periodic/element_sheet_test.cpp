// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "periodic/axis_ticks.h"
#include "periodic/element_sheet.h"
#include "periodic/periodic_resources.h"
#include "periodic/property_maps.h"
#include "periodic_fixture_bundle.h"

#include <QJsonArray>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Records of the shipped "Elements" with the fixture copy of the repository's file.
class ElementSheetTest : public ::testing::Test {
protected:
    // Runs once before the first test of this suite, so its tests share one main bundle and must
    // not replace it.
    static void SetUpTestSuite() { useShippedBundle(); }

    // Joins the program's own record with the repository's figures for the same element. The
    // constant true says that the repository was read, which holds even for an element it lacks.
    // value() instead of at() turns a number outside the list into an empty record.
    static QXElementSheet sheet(int number, const QString& scale = QStringLiteral("kelvin"),
                                QXNumberFormat format = QXNumberFormat::point())
    {
        const QVariantMap record = periodic_resources::readArray("Elements").value(number - 1).toMap();
        return elementSheet(record, fixtureElementProperties().propertiesOfElement(number), true, platform::Bundle::mainBundle(),
                            QXTemperatureScale::named(scale), format);
    }
    // The marker for an absent row differs from a dash and from an empty value, so a failed check
    // tells a missing row from a missing figure. The result is a string of its own, so callers may
    // pass a temporary sheet.
    static QString value(const QXElementSheet& sheet, const char* key)
    {
        const QXElementSheetRow* row = sheet.row(QLatin1String(key));
        return row ? row->value : QStringLiteral("<no row>");
    }
};

TEST_F(ElementSheetTest, ShowsEveryPropertyWithItsUnitAfterTheTermsAndNamesTheSources)
{
    // Comparing the whole text fixes the order of the rows, the blank lines between the groups and
    // the newline at the end. A new or moved row has to be entered here too.
    EXPECT_EQ(sheet(1).text(),
              QStringLiteral("name: Hydrogen\nsymbol: H\nnumber: 1\n\nmass: 1.008\n"
                             "crystal structure: liquid or gas at room temperature\nelectron block: s-block\nradioactivity: stable\n"
                             "state of matter (at STP): gas\n\n"
                             "electron configuration: 1s¹\nelectronegativity (Pauling): 2.2\n"
                             "first ionisation energy: 13.5984 eV\nelectron affinity: 0.75420375 eV\n"
                             "covalent radius: 0.37 Å\nvan der Waals radius: 1.2 Å\n"
                             "melting point: 14.01 K\nboiling point: 20.28 K\n"
                             "discovered: 1766\ndiscovered by: C. Cavendish\ndiscovered in: United Kingdom\n"
                             "name origin: Greek 'hydro' and 'gennao' for 'forms water'\n\n"
                             "sources: atomic weights: IUPAC/CIAAW 2021 with the 2024 revisions; element properties: "
                             "Blue Obelisk Data Repository (bodr, MIT licence)\n"));
}

TEST_F(ElementSheetTest, MissingFiguresShowADashMassNumbersBracketsAndEstimatesAnApproximateSign)
{
    const QXElementSheet helium = sheet(2);
    EXPECT_EQ(value(helium, "electronegativity"), "—");
    EXPECT_EQ(value(helium, "vanDerWaalsRadius"), "—");
    // Zero is a figure like any other and must not be taken for a missing one: helium shows "0 eV"
    // here but a dash in the two rows above.
    EXPECT_EQ(value(helium, "electronAffinity"), "0 eV");
    EXPECT_EQ(value(helium, "discoveryCountries"), "Sweden, United Kingdom");
    EXPECT_EQ(value(helium, "meltingPoint"), "0.95 K at 2.5 MPa; does not solidify at standard pressure");
    // Technetium has no standard atomic weight, so its mass number stands in brackets.
    EXPECT_EQ(value(sheet(43), "mass"), "[98]");
    EXPECT_EQ(value(sheet(52), "mass"), "127.60") << "the table's digits, trailing zero included";
    // The weight has to travel as text: written from a double, 121.760 would come out as 121.76.
    EXPECT_EQ(value(sheet(51), "mass"), "121.760");
    EXPECT_EQ(value(sheet(80), "discoveryYear"), "known since antiquity");
    EXPECT_EQ(value(sheet(80), "electronConfiguration"), "[Xe] 4f¹⁴ 5d¹⁰ 6s²");
    const QXElementSheet fermium = sheet(100);
    // The approximate sign and the dash belong to single figures, not to the element. Fermium has
    // two estimates, a missing boiling point and a bracketed mass on one sheet.
    EXPECT_EQ(value(fermium, "meltingPoint"), "≈ 1800 K");
    EXPECT_EQ(value(fermium, "electronegativity"), "≈ 1.3");
    EXPECT_EQ(value(fermium, "boilingPoint"), "—");
    EXPECT_EQ(value(fermium, "mass"), "[257]");
    // An element the repository lacks still shows the program's own data.
    const QXElementSheet lithium = sheet(3);
    EXPECT_EQ(value(lithium, "name"), "Lithium");
    EXPECT_EQ(value(lithium, "mass"), "6.94");
    // The row stays and shows a dash. Were it left out, the helper would return its marker
    // instead.
    EXPECT_EQ(value(lithium, "meltingPoint"), "—");
}

TEST_F(ElementSheetTest, NeverShowsTheRepositorysMass)
{
    // The fixture gives beryllium the repository's 9.012182; the program's weight is CIAAW's.
    const QXElementSheet beryllium = sheet(4);
    EXPECT_EQ(value(beryllium, "mass"), "9.0121831");
    // The newline here and the "<" below pin the end of the value. The program's weight reads
    // 9.012183 up to that digit, so it cannot be mistaken for the repository's 9.012182.
    EXPECT_FALSE(beryllium.text().contains("9.012182\n"));
    EXPECT_FALSE(beryllium.html().contains("9.012182<"));
    EXPECT_EQ(beryllium.json().value("mass").toObject().value("number").toDouble(), 9.0121831);
}

TEST_F(ElementSheetTest, TemperaturesFollowTheChosenScale)
{
    // The stored figure is 302.92 K, and 302.92 - 273.15 = 29.77.
    EXPECT_EQ(value(sheet(31, "degrees Celsius"), "meltingPoint"), "29.77 °C");
    EXPECT_EQ(value(sheet(80, "degrees Fahrenheit"), "meltingPoint"), "-37.91 °F");
    // 629.88 K times 1.8 is 1133.784, shown with two decimals.
    EXPECT_EQ(value(sheet(80, "degrees Rankine"), "boilingPoint"), "1133.78 °R");
    // An unknown scale name falls back to kelvin instead of leaving the row empty.
    EXPECT_EQ(value(sheet(80, "no such scale"), "boilingPoint"), "629.88 K");
    // The JSON form keeps the figure in kelvin beside the text shown.
    const QJsonObject melting = sheet(31, "degrees Celsius").json().value("meltingPoint").toObject();
    // A reader of the JSON has to pair "number" with "unit": 302.92 belongs to K, while "value" is
    // only the text on show and follows the chosen scale.
    EXPECT_EQ(melting.value("number").toDouble(), 302.92);
    EXPECT_EQ(melting.value("unit").toString(), "K");
    EXPECT_EQ(melting.value("value").toString(), "29.77 °C");
}

TEST_F(ElementSheetTest, WritesEveryFigureInTheCommasFormatKeepingItsDigits)
{
    const QXNumberFormat comma = QXNumberFormat::comma();
    // "127,60" keeps its trailing zero when the sign changes. The helium row has two figures
    // inside a sentence, and both change while the words stay. "[98]" and "1766" have no decimal
    // sign and come out as they are, the year without a thousands separator.
    const struct {
        int number;
        const char* key;
        const char* shown;
    } cases[] = {
        {1, "mass", "1,008"},
        {52, "mass", "127,60"},
        {43, "mass", "[98]"},
        {1, "ionizationEnergy", "13,5984 eV"},
        {1, "meltingPoint", "14,01 K"},
        {2, "meltingPoint", "0,95 K at 2,5 MPa; does not solidify at standard pressure"},
        {100, "electronegativity", "≈ 1,3"},
        {1, "discoveryYear", "1766"},
    };
    for (const auto& c : cases) {
        // All rows fail on the same source line, so the trace names the row that did.
        SCOPED_TRACE(c.key);
        EXPECT_EQ(value(sheet(c.number, QStringLiteral("kelvin"), comma), c.key), QString::fromUtf8(c.shown));
    }
    // The scale is applied first and the format last: 302.92 K becomes 29.77, which is then
    // written with a comma.
    EXPECT_EQ(value(sheet(31, QStringLiteral("degrees Celsius"), comma), "meltingPoint"), "29,77 °C");
    // The JSON form of the same sheet still carries the figure itself.
    EXPECT_EQ(sheet(1, QStringLiteral("kelvin"), comma).json().value("mass").toObject().value("number").toDouble(), 1.008);
}

// The figures of cells, legends and plot axes.
TEST(PeriodicFigures, AreWrittenInTheFormatGiven)
{
    const QXPropertyMap* electronegativity = propertyMapForCommandName(QStringLiteral("electronegativity"));
    const QXPropertyMap* melting = propertyMapForCommandName(QStringLiteral("melting-point"));
    // The writers below dereference both pointers, so a command name that finds no map has to end
    // the test here.
    ASSERT_TRUE(electronegativity && melting);
    const QXTemperatureScale kelvin = QXTemperatureScale::kelvin();
    QXAxisTicks ticks;
    // A tick's text takes its digits from decimals, here one, so 2.5 is written in full.
    ticks.step = 0.5;
    ticks.decimals = 1;
    // The writers capture the locals above by reference and run only in the loop, once per format.
    // Cell and legend figures are shortened, 2.5544 to 2.554 and 1811.4 to 1811, whereas the
    // scale's own text keeps all of 302.9146. The approximate sign stands without a space here,
    // unlike on the sheet.
    const struct {
        std::function<QString(QXNumberFormat)> write;
        const char* point;
        const char* comma;
    } cases[] = {
        {[&](QXNumberFormat f) { return propertyValueText(*electronegativity, 2.5544, false, kelvin, false, f); }, "2.554", "2,554"},
        {[&](QXNumberFormat f) { return propertyValueText(*melting, 0.95, true, kelvin, true, f); }, "≈0.95 K", "≈0,95 K"},
        {[&](QXNumberFormat f) { return propertyValueText(*melting, 1811.4, false, kelvin, true, f); }, "1811 K", "1811 K"},
        {[&](QXNumberFormat f) { return ticks.text(2.5, f); }, "2.5", "2,5"},
        {[&](QXNumberFormat f) { return kelvin.text(302.9146, f); }, "302.9146 K", "302,9146 K"},
        {[&](QXNumberFormat f) { return atomicWeightText(QVariant(QStringLiteral("55.845")), f); }, "55.845", "55,845"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point);
        EXPECT_EQ(c.write(QXNumberFormat::point()), QString::fromUtf8(c.point));
        EXPECT_EQ(c.write(QXNumberFormat::comma()), QString::fromUtf8(c.comma));
    }
}

TEST_F(ElementSheetTest, WithoutTheRepositoryTheSourcesLineSaysSo)
{
    const QVariantMap record = periodic_resources::readArray("Elements").value(0).toMap();
    // A null pointer alone would only mean that the element has no figures. The false beside it
    // says that the repository as a whole was not read, and that changes the sources line.
    const QXElementSheet alone =
        elementSheet(record, nullptr, false, platform::Bundle::mainBundle(), QXTemperatureScale::kelvin());
    EXPECT_EQ(value(alone, "meltingPoint"), "—");
    EXPECT_TRUE(value(alone, "sources").contains("could not be read"));
}

// With a translator installed, the sheet's labels, its own words and the sources line come from
// it whole; the keys, the figures and the bundle's terms stay as they are.
TEST_F(ElementSheetTest, LabelsWordsAndTheSourcesLineComeFromTheTranslator)
{
    // It needs a name: an unnamed temporary would be destroyed at the end of this statement,
    // before the first sheet is built.
    const test_support::PseudoTranslation translation;
    const auto marked = &test_support::PseudoTranslation::marked;
    struct Case {
        int element;
        const char* key;
        QString label;
        QString value;
    };
    // The expected marks show who supplies each text. Terms such as "gas" come from the bundle and
    // stay unmarked, "known since antiquity" is the program's own, and countries are translated
    // one by one and then joined with a plain comma.
    const Case cases[] = {
        {1, "crystalStructure", marked("crystal structure"), "liquid or gas at room temperature"},
        {1, "stateOfMatter", marked("state of matter (at STP)"), "gas"},
        {1, "ionizationEnergy", marked("first ionisation energy"), "13.5984 eV"},
        {80, "discoveryYear", marked("discovered"), marked("known since antiquity")},
        {2, "discoveryCountries", marked("discovered in"), marked("Sweden") + ", " + marked("United Kingdom")},
        {1, "sources", marked("sources"),
         marked("atomic weights: IUPAC/CIAAW 2021 with the 2024 revisions; element properties: "
                "Blue Obelisk Data Repository (bodr, MIT licence)")},
    };
    for (const Case& c : cases) {
        // The sheet is kept in a variable so that it outlives the row pointer taken from it.
        const QXElementSheet shown = sheet(c.element);
        const QXElementSheetRow* row = shown.row(QLatin1String(c.key));
        ASSERT_TRUE(row) << c.key;
        EXPECT_EQ(row->label, c.label) << c.key;
        EXPECT_EQ(row->value, c.value) << c.key;
    }
    const QVariantMap record = periodic_resources::readArray("Elements").value(0).toMap();
    // The line for an unread repository is one message with one mark around the whole. Building it
    // from translated pieces would put marks in the middle and fail here.
    EXPECT_EQ(value(elementSheet(record, nullptr, false, platform::Bundle::mainBundle(), QXTemperatureScale::kelvin()),
                    "sources"),
              marked("atomic weights: IUPAC/CIAAW 2021 with the 2024 revisions; element properties: not available "
                     "(the Blue Obelisk Data Repository, package bodr, could not be read)"));
    // The pattern is translated before the name and symbol are filled in, so a language can
    // reorder them, and the two values themselves carry no mark.
    EXPECT_EQ(sheet(1).title, marked("%1 (%2)").arg("Hydrogen", "H"));
    // Each line of the text is the translated "label: value".
    EXPECT_TRUE(sheet(1).text().startsWith(marked("%1: %2").arg(marked("name"), "Hydrogen") + '\n'));
}

}  // namespace
