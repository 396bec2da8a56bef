// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The shipped periodic table data: names and symbols against the IUPAC table, every element with a
// term in every table, every term with a colour and a name, a layout that places each element
// once, and colours that keep the cell text readable and neighbouring legend rows apart.
#include "periodic/color_maps.h"
#include "periodic/color_science.h"
#include "periodic/family_labels.h"
#include "periodic/grid_layout.h"
#include "periodic/periodic_geometry.h"
#include "periodic/periodic_resources.h"
#include "periodic/property_maps.h"
#include "periodic/widgets/periodic_table_button_cell.h"
#include "periodic_fixture_bundle.h"
#include "platform/string_table.h"

#include <QSet>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// IUPAC Periodic Table of the Elements (4 May 2022), typed here apart from Elements.plist.
const char* const kIupacSymbols =
    "H He Li Be B C N O F Ne Na Mg Al Si P S Cl Ar K Ca Sc Ti V Cr Mn Fe Co Ni Cu Zn Ga Ge As Se Br Kr "
    "Rb Sr Y Zr Nb Mo Tc Ru Rh Pd Ag Cd In Sn Sb Te I Xe Cs Ba La Ce Pr Nd Pm Sm Eu Gd Tb Dy Ho Er Tm Yb "
    "Lu Hf Ta W Re Os Ir Pt Au Hg Tl Pb Bi Po At Rn Fr Ra Ac Th Pa U Np Pu Am Cm Bk Cf Es Fm Md No Lr "
    "Rf Db Sg Bh Hs Mt Ds Rg Cn Nh Fl Mc Lv Ts Og";
// Lower-case names in the order of atomic number, parallel to the symbols above. The string is
// split at single spaces, so each piece except the last must end with one; a missing or doubled
// space changes the number of names and stops the test that uses them.
const char* const kIupacNames =
    "hydrogen helium lithium beryllium boron carbon nitrogen oxygen fluorine neon sodium magnesium "
    "aluminium silicon phosphorus sulfur chlorine argon potassium calcium scandium titanium vanadium "
    "chromium manganese iron cobalt nickel copper zinc gallium germanium arsenic selenium bromine krypton "
    "rubidium strontium yttrium zirconium niobium molybdenum technetium ruthenium rhodium palladium silver "
    "cadmium indium tin antimony tellurium iodine xenon caesium barium lanthanum cerium praseodymium "
    "neodymium promethium samarium europium gadolinium terbium dysprosium holmium erbium thulium ytterbium "
    "lutetium hafnium tantalum tungsten rhenium osmium iridium platinum gold mercury thallium lead bismuth "
    "polonium astatine radon francium radium actinium thorium protactinium uranium neptunium plutonium "
    "americium curium berkelium californium einsteinium fermium mendelevium nobelium lawrencium "
    "rutherfordium dubnium seaborgium bohrium hassium meitnerium darmstadtium roentgenium copernicium "
    "nihonium flerovium moscovium livermorium tennessine oganesson";

// Loads the shipped tables afresh for each test. The members are initialised when the fixture
// object is constructed, which is after SetUpTestSuite() but before SetUp(). The bundle therefore
// has to be chosen in SetUpTestSuite(); in SetUp() it would come too late for these reads.
class PeriodicDataTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { useShippedBundle(); }
    const QVariantList elements = periodic_resources::readArray("Elements");
    // The keys stay in file order, because one of the tests compares their sequence and not just
    // their presence.
    const QStringList tables = [] {
        QStringList keys;
        for (const QVariant& key : periodic_resources::readArray("PeriodicTables"))
            keys.append(key.toString());
        return keys;
    }();
    const QVariantMap legends = periodic_resources::readDictionary("Legends");
    const QVariantMap colors = periodic_resources::readDictionary("PeriodicTableColors");
};

TEST_F(PeriodicDataTest, NamesAndSymbolsAreIupacs)
{
    const QStringList symbols = QString::fromLatin1(kIupacSymbols).split(' ');
    const QStringList names = QString::fromLatin1(kIupacNames).split(' ');
    // These three sizes are asserted, not merely expected, because the loop below indexes all
    // three lists up to 117.
    ASSERT_EQ(symbols.size(), 118);
    ASSERT_EQ(names.size(), 118);
    ASSERT_EQ(elements.size(), 118);
    for (int i = 0; i < 118; ++i) {
        const QVariantMap record = elements[i].toMap();
        EXPECT_EQ(record.value("elementNumber").toInt(), i + 1);
        EXPECT_EQ(record.value("elementSymbol").toString(), symbols[i]);
        // The reference names are in lower case, so the comparison ignores capitals and the next
        // check asks for the initial capital separately.
        EXPECT_EQ(record.value("elementName").toString().toLower(), names[i]);
        EXPECT_TRUE(record.value("elementName").toString().at(0).isUpper()) << i + 1;
    }
}

// One source for the masses: the formula evaluator's CIAAW table.
TEST_F(PeriodicDataTest, MassesAreTheFormulaDataAtomicWeights)
{
    const QVariantMap weights = periodic_resources::readDictionary("FormulaData");
    ASSERT_EQ(weights.size(), 118);
    for (const QVariant& element : elements) {
        const QVariantMap record = element.toMap();
        const QString symbol = record.value("elementSymbol").toString();
        ASSERT_TRUE(weights.contains(symbol)) << symbol.toStdString();
        ASSERT_EQ(record.value("mass").typeId(), QMetaType::Double) << symbol.toStdString();
        bool numeric = false;
        // Exact equality is intended: the same decimal figure converts to the same double, so any
        // difference means that the two tables disagree. The flag tells a weight that is no number
        // from a real value, since a failed conversion gives 0.
        EXPECT_EQ(record.value("mass").toDouble(), weights.value(symbol).toString().toDouble(&numeric))
            << symbol.toStdString();
        EXPECT_TRUE(numeric);
    }
    // A fixed figure catches the case where both tables hold the same wrong value. Element 26 is
    // at index 25.
    EXPECT_EQ(elements[25].toMap().value("mass").toDouble(), 55.845);  // iron
}

TEST_F(PeriodicDataTest, EveryElementHasANamedColouredTermInEveryTable)
{
    const QStringList required{"ORVBasicPeriodicTable", "ORVCrystalStructuresPeriodicTable",
                               "ORVElectronBlocksPeriodicTable", "ORVRadioactivityPeriodicTable",
                               "ORVStatesOfMatterPeriodicTable"};
    // The term tables first, then the property maps, each with its name and description.
    EXPECT_EQ(tables.mid(0, required.size()), required);
    const platform::Bundle bundle = platform::Bundle::mainBundle();
    QStringList maps;
    for (const QXPropertyMap& map : elementPropertyMaps())
        maps.append(QString::fromLatin1(map.key));
    // What follows the term tables must be the property maps, in the same order and with nothing
    // added or left out. A new property map therefore needs its entry in PeriodicTables as well.
    EXPECT_EQ(tables.mid(required.size()), maps);
    for (const QString& map : maps) {
        // The check relies on a lookup without a translation giving back the key, so a result that
        // differs from the key means that a text exists.
        EXPECT_NE(bundle.localizedStringForKeyValueTable(map, {}, "PeriodicTablesPlist"), map);
        EXPECT_NE(bundle.localizedStringForKeyValueTable(map + "Description", {}, "PeriodicTablesPlist"),
                  map + "Description");
    }
    // The term names are looked up in the string table itself, so a term whose translation happens
    // to equal its key still counts as present.
    const platform::StringTable legendNames =
        platform::StringTable::read(bundle.pathForResourceOfType("LegendsPlist", "strings"));
    for (const QString& table : required) {
        SCOPED_TRACE(table.toStdString());
        EXPECT_NE(bundle.localizedStringForKeyValueTable(table, {}, "PeriodicTablesPlist"), table);
        const QStringList legend = legends.value(table).toStringList();
        const QVariantMap scheme = colors.value(table).toMap();
        // The legend is ordered and the scheme is keyed by term, so they are compared as sets.
        // This finds both a term without a colour and a colour without a legend row.
        EXPECT_EQ(QSet<QString>(legend.begin(), legend.end()), QSet<QString>(scheme.keyBegin(), scheme.keyEnd()));
        QSet<QString> used;
        for (const QVariant& element : elements) {
            const QString term = element.toMap().value(table).toString();
            EXPECT_TRUE(legend.contains(term)) << element.toMap().value("elementSymbol").toString().toStdString();
            used.insert(term);
        }
        // The terms used are counted once each, while the legend counts its rows. Since every term
        // was checked against the legend, equal counts mean that each row is used and that none is
        // listed twice.
        EXPECT_EQ(used.size(), legend.size()) << "a legend row that no element uses";
        for (const QString& term : legend)
            EXPECT_TRUE(legendNames.contains(term)) << term.toStdString();
    }
    // The value of this entry is itself a table key, not a text for display, so it must name a
    // table and must not be translated.
    EXPECT_EQ(bundle.localizedStringForKeyValueTable("ORVDefaultPeriodicTable", {}, "PeriodicTablesPlist"),
              QStringLiteral("ORVBasicPeriodicTable"));
}

TEST_F(PeriodicDataTest, SpotChecksAgainstTheReferences)
{
    // Takes an atomic number and turns it into the list index, which is one lower.
    const auto term = [this](int number, const char* table) {
        return elements[number - 1].toMap().value(table).toString();
    };
    // Mercury and bromine are the two elements that are liquid at standard temperature and
    // pressure.
    EXPECT_EQ(term(80, "ORVStatesOfMatterPeriodicTable"), "liquid");
    EXPECT_EQ(term(35, "ORVStatesOfMatterPeriodicTable"), "liquid");
    EXPECT_EQ(term(55, "ORVStatesOfMatterPeriodicTable"), "solid");  // melts at 28.5 degrees
    EXPECT_EQ(term(86, "ORVStatesOfMatterPeriodicTable"), "gas");
    // Technetium and promethium have no stable isotope although heavier elements do, so a simple
    // limit by atomic number would fail here. Lead and bismuth, 82 and 83, mark the place where
    // the stable elements end.
    EXPECT_EQ(term(43, "ORVRadioactivityPeriodicTable"), "radioactive");
    EXPECT_EQ(term(61, "ORVRadioactivityPeriodicTable"), "radioactive");
    EXPECT_EQ(term(82, "ORVRadioactivityPeriodicTable"), "stable");
    EXPECT_EQ(term(83, "ORVRadioactivityPeriodicTable"), "radioactive");
    EXPECT_EQ(term(2, "ORVElectronBlocksPeriodicTable"), "sBlock");
    // Lutetium is counted in the d-block here, so data that ends the f-block with it would fail.
    EXPECT_EQ(term(71, "ORVElectronBlocksPeriodicTable"), "dBlock");
    EXPECT_EQ(term(26, "ORVCrystalStructuresPeriodicTable"), "bodyCentredCubic");
    EXPECT_EQ(term(29, "ORVCrystalStructuresPeriodicTable"), "faceCentredCubic");
    EXPECT_EQ(term(50, "ORVCrystalStructuresPeriodicTable"), "tetragonal");
}

TEST_F(PeriodicDataTest, TheLayoutPlacesEveryElementOnceAndLeavesTheLabelsRoom)
{
    const QVariantList symbols = periodic_resources::readArray("ExperimentalSymbols");
    const QVariantList groups = periodic_resources::readArray("ExperimentalGroups");
    const QVariantList periods = periodic_resources::readArray("ExperimentalPeriods");
    // Complete files keep the running cursor aligned with the files' own rows and columns. One
    // short row would shift every later element, and the position checks below would no longer
    // refer to the same cells.
    ASSERT_EQ(symbols.size(), QXPeriodicTableRowCount);
    for (const QVariantList* file : {&symbols, &groups, &periods})
        for (const QVariant& row : *file)
            EXPECT_EQ(row.toList().size(), QXPeriodicTableColumnCount);
    const QList<int> grid = gridAssignmentFromLayout(symbols, groups, periods);
    // A count of 0 means that the element is missing, and 2 or more that it was placed twice.
    for (int number = 1; number <= 118; ++number)
        EXPECT_EQ(grid.count(number), 1) << number;
    // The first column of rows 1 to 7 must be an empty position, so that no element occupies it.
    for (int period = 1; period <= 7; ++period)
        EXPECT_EQ(grid[period * QXPeriodicTableColumnCount], 0);
    // Family labels are drawn over the grid, so the cell each one names must hold no element.
    for (const QXFamilyLabel& label : familyLabelsFromEntries(periodic_resources::readArray("FamilyLabels")))
        EXPECT_EQ(grid[label.row * QXPeriodicTableColumnCount + label.column], 0) << label.text.toStdString();
    // Each element sits in its own group and period.
    EXPECT_EQ(grid.indexOf(26), 4 * QXPeriodicTableColumnCount + 8);
    EXPECT_EQ(groups[4].toList()[8].toInt(), 8);
    EXPECT_EQ(periods[4].toList()[8].toInt(), 4);
}

// A term's colour as a cell shows it: the tint at the cells' opacity over the ground.
QXRgbColor shownOn(const QXRgbColor& ground, const QXRgbColor& tint)
{
    return compositedColor(ground, tint, QXPTElementCellAlpha);
}

const QXRgbColor kWhite{1.0, 1.0, 1.0, 1.0};
// A dark grey, 30 of 255 in each channel, or about 0.118. Both grounds are opaque, as the colour
// beneath the tint.
const QXRgbColor kDarkBase{0x1e / 255.0, 0x1e / 255.0, 0x1e / 255.0, 1.0};

TEST_F(PeriodicDataTest, CellTextIsReadableOnEveryTint)
{
    // The title takes the wished colour where it reads, else black or white: 4.5:1 at least.
    const QXElementColorMap map = elementColorMapFromColorsDict(colors);
    for (const QXColorScheme& scheme : map) {
        for (auto term = scheme.colors.cbegin(); term != scheme.colors.cend(); ++term) {
            // The tint is not fully opaque, so the ground shows through and one stored colour
            // becomes two different ones on screen. Each has to pass by itself.
            for (const QXRgbColor& ground : {kWhite, kDarkBase}) {
                const QXRgbColor shown = shownOn(ground, term.value());
                // Black and white are the extremes. The grey of one third in each channel can be
                // too close to a middling tint, which brings the fallback into play.
                for (const QXRgbColor& wish : {QXRgbColor{0, 0, 0, 1}, QXRgbColor{1, 1, 1, 1}, QXRgbColor{1.0 / 3, 1.0 / 3, 1.0 / 3, 1}})
                    EXPECT_GE(contrastRatio(readableTextColor(shown, wish), shown), QXMinimumTextContrast)
                        << term.key().toStdString();
            }
        }
    }
}

TEST_F(PeriodicDataTest, EveryPairOfATablesColoursTellsApart)
{
    // CIEDE2000 of 10 or more between any two colours of a table, as the cells show them on a
    // light and on a dark palette; the palette stays Paul Tol's colour-blind-safe muted scheme.
    const QXElementColorMap map = elementColorMapFromColorsDict(colors);
    for (const QXColorScheme& scheme : map) {
        const QList<QString> terms = scheme.colors.keys();
        // Starting j after i takes each pair once and leaves out a colour against itself: four
        // terms give six pairs.
        for (qsizetype i = 0; i < terms.size(); ++i) {
            for (qsizetype j = i + 1; j < terms.size(); ++j) {
                for (const QXRgbColor& ground : {kWhite, kDarkBase}) {
                    // Both colours are laid over the ground before they are compared, because
                    // mixing with the same ground draws them closer together. A pair that passes
                    // as stored could fail as shown.
                    EXPECT_GE(deltaE2000(shownOn(ground, scheme.colors.value(terms[i])),
                                         shownOn(ground, scheme.colors.value(terms[j]))),
                              10.0)
                        << scheme.name.toStdString() << ": " << terms[i].toStdString() << " / " << terms[j].toStdString();
                }
            }
        }
    }
}

TEST_F(PeriodicDataTest, NeighbouringLegendTermsDifferInLightnessNotOnlyInHue)
{
    const QXElementColorMap map = elementColorMapFromColorsDict(colors);
    for (const QString& table : tables) {
        const QStringList legend = legends.value(table).toStringList();
        // Starts at the second row, which has a predecessor to compare with. A table that has no
        // legend gives an empty list and no comparisons.
        for (qsizetype i = 1; i < legend.size(); ++i) {
            // Only the lightness of the Lab colour is used, on a scale from 0 to 100, so two hues
            // of equal lightness do not pass however different they look.
            const double before = labColor(shownOn(kWhite, map.value(table).colors.value(legend[i - 1]))).l;
            const double after = labColor(shownOn(kWhite, map.value(table).colors.value(legend[i]))).l;
            // Lightnesses of 60 and 64 would fail, 60 and 65 pass. Only adjacent rows are held to
            // this, so reordering a legend can break it without any change of colour.
            EXPECT_GE(std::abs(before - after), 5.0) << table.toStdString() << ": " << legend[i].toStdString();
        }
    }
}

}  // namespace
