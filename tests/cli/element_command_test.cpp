// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// quellivar-calc element and elements: lookup by symbol, number or name, the sheet as text and
// JSON, the property table, the failures; and the sheet is the information panel's, element by
// element.
#include "cli/calc_command.h"
#include "periodic/widgets/periodic_table_matrix.h"
#include "periodic/widgets/periodic_table_window_controller.h"
#include "periodic/widgets/periodic_widgets.h"
#include "platform/bundle.h"
#include "support/test_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// The members have no defaults because run() returns all three at once, in this order.
struct Outcome {
    int status;
    QString out;
    QString err;
};

// Runs a command in this process against the shipped bundle, so the expected values below are
// those of the shipped data and change with it.
Outcome run(const QStringList& arguments)
{
    // Binds the main bundle on the first call and leaves it alone afterwards. Any test that needs
    // the bundle without a command must therefore call run() first, as the last test does.
    static const bool bundled = [] {
        platform::Bundle::setMainBundle(platform::Bundle(test_support::shippedBundleDirectory()));
        return true;
    }();
    Q_UNUSED(bundled);
    // The braces matter: with QByteArray() in their place the line would declare a function and
    // not an object.
    CalcBytesInput in(QByteArray{});
    CalcBytesOutput out;
    CalcBytesOutput err;
    CalcStreams streams{in, out, err};
    const int status = runCalc(arguments, streams);
    return {status, QString::fromUtf8(out.bytes()), QString::fromUtf8(err.bytes())};
}

TEST(ElementCommand, FindsAnElementBySymbolNumberOrAnyOfItsNames)
{
    // The whole sheet found by symbol is kept as the reference, so the other ways of naming iron
    // must give the same text to the last character.
    const QString iron = run({"element", "Fe"}).out;
    EXPECT_TRUE(iron.startsWith("name: Iron\nsymbol: Fe\nnumber: 26\n\nmass: 55.845\n"));
    EXPECT_TRUE(iron.contains("melting point: 1808 K\n"));
    EXPECT_TRUE(iron.contains("\nsources: "));
    for (const char* name : {"26", "iron", "IRON", "fe"})
        EXPECT_EQ(run({"element", name}).out, iron) << name;
    // The other spelling is accepted for the lookup, but the sheet answers with its own name for
    // the element.
    EXPECT_TRUE(run({"element", "aluminum"}).out.startsWith("name: Aluminium\n"));
    EXPECT_TRUE(run({"element", "Tc"}).out.contains("mass: [98]\n"));
    // A symbol in the wrong case still names its element.
    EXPECT_TRUE(run({"element", "co"}).out.startsWith("name: Cobalt\n"));
    // Gallium covers both ways to name a scale, by symbol and by title, and both ways to pass the
    // option. The figures agree: 29.77 * 1.8 + 32 = 85.586, shown as 85.59.
    EXPECT_TRUE(run({"element", "Ga", "--scale=°C"}).out.contains("melting point: 29.77 °C\n"));
    EXPECT_TRUE(run({"element", "Ga", "--scale", "degrees Fahrenheit"}).out.contains("melting point: 85.59 °F\n"));
}

TEST(ElementCommand, RefusesWhatNamesNoElementAndUnknownOptions)
{
    const Outcome unknown = run({"element", "Xq"});
    EXPECT_EQ(unknown.status, 1);
    EXPECT_TRUE(unknown.out.isEmpty());
    EXPECT_EQ(unknown.err, "quellivar-calc: no element \"Xq\": give a symbol (Fe), an atomic number (26) or a name (iron)\n");
    // 0 and 119 lie just outside the range 1 to 118. They are well-formed operands that name
    // nothing, so the status is 1, while a missing or a second operand gives 2.
    EXPECT_EQ(run({"element", "0"}).status, 1);
    EXPECT_EQ(run({"element", "119"}).status, 1);
    EXPECT_EQ(run({"element"}).status, 2);
    EXPECT_EQ(run({"element", "H", "He"}).status, 2);
    // Unlike an unknown element, an unknown scale counts as a wrong command line, and the message
    // lists the scales to choose from.
    const Outcome scale = run({"element", "H", "--scale", "furlongs"});
    EXPECT_EQ(scale.status, 2);
    EXPECT_TRUE(scale.err.contains("unknown temperature scale \"furlongs\"; the scales are \"kelvin\" (K)"));
}

TEST(ElementCommand, JsonGivesEachRowsTextFigureAndUnit)
{
    const Outcome result = run({"element", "Hg", "--json"});
    ASSERT_EQ(result.status, 0);
    QJsonParseError error;
    const QJsonObject sheet = QJsonDocument::fromJson(result.out.toUtf8(), &error).object();
    // Checked before any value is read, because a failed parse leaves an empty object and the
    // later failures would hide the cause.
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(sheet.value("title").toString(), "Mercury (Hg)");
    const QJsonObject melting = sheet.value("meltingPoint").toObject();
    // Exact comparison is sound here, since the JSON number and the literal are the same decimal
    // and give the same double.
    EXPECT_EQ(melting.value("number").toDouble(), 234.31);
    EXPECT_EQ(melting.value("unit").toString(), "K");
    EXPECT_EQ(melting.value("value").toString(), "234.31 K");
    EXPECT_EQ(sheet.value("mass").toObject().value("value").toString(), "200.592");
    EXPECT_TRUE(sheet.value("electronAffinity").toObject().value("number").isDouble());
    const QJsonObject og = QJsonDocument::fromJson(run({"element", "Og", "--json"}).out.toUtf8()).object();
    // isNull() holds for a JSON null but not for a missing key, so the row must be present even
    // when there is no figure. Its text is then a dash.
    EXPECT_TRUE(og.value("meltingPoint").toObject().value("number").isNull());
    EXPECT_EQ(og.value("meltingPoint").toObject().value("value").toString(), "—");
}

TEST(ElementsCommand, PrintsOnePropertyOfEveryElement)
{
    const Outcome result = run({"elements", "--property", "electronegativity"});
    ASSERT_EQ(result.status, 0);
    // The last line ends with a newline, which would give an empty part and a count of 119;
    // skipping empty parts leaves 118. Lines follow the atomic number, so element n is at index n
    // - 1.
    const QStringList lines = result.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 118);
    EXPECT_EQ(lines[0], "1\tH\tHydrogen\t2.2");
    EXPECT_EQ(lines[1], "2\tHe\tHelium\t—");
    EXPECT_EQ(lines[8], "9\tF\tFluorine\t3.98");
    EXPECT_EQ(lines[99], "100\tFm\tFermium\t≈1.3");
    // The table gives 30 °C for gallium where the sheet gives 29.77 °C, so the two commands do not
    // share their figures' precision.
    EXPECT_EQ(run({"elements", "--property=melting-point", "--scale", "°C"}).out.split('\n')[30],
              "31\tGa\tGallium\t30 °C");
    // Without a property the command prints the mass, here in brackets as on the sheet of
    // technetium.
    EXPECT_EQ(run({"elements"}).out.split('\n')[42], "43\tTc\tTechnetium\t[98]");
    const QJsonArray rows = QJsonDocument::fromJson(run({"elements", "--property", "boiling-point", "--json"}).out.toUtf8()).array();
    ASSERT_EQ(rows.size(), 118);
    // Index 79 is mercury, number 80. The key is "figure" in these rows, whereas the sheet of a
    // single element calls it "number".
    EXPECT_EQ(rows[79].toObject().value("figure").toDouble(), 629.88);
    EXPECT_TRUE(rows[117].toObject().value("figure").isNull());
    const Outcome unknown = run({"elements", "--property", "colour"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.err.contains("the properties are electronegativity, ionization-energy"));
    EXPECT_EQ(run({"elements", "Fe"}).status, 2);
}

TEST(ElementCommand, AgreesWithTheInformationPanelForEveryElement)
{
    // Called for its side effect alone: the controller below takes the main bundle, which run()
    // sets.
    run({"categories"});  // the shipped bundle
    registerPeriodicWidgets();
    QXPeriodicTableWindowController controller(platform::Bundle::mainBundle());
    controller.showWindow(nullptr);
    ASSERT_TRUE(controller.isWindowLoaded());
    QXPeriodicTableMatrix* matrix = controller.periodicTableMatrix;
    for (int number = 1; number <= 118; ++number) {
        int row = 0, column = 0;
        // The cells carry the atomic number as their tag, so the position is looked up and the
        // test does not depend on the layout of the table.
        ASSERT_TRUE(matrix->getRowColumnOfCellWithTag(number, &row, &column));
        // The selection has to come before the call that reloads the panel, or the panel would
        // describe the element of the previous round.
        matrix->selectCellAtRowColumn(row, column);
        controller.showInformationWindowAndReloadData(matrix);
        // The texts are compared in full, so a change to the wording, order or rounding of one
        // side must be made on the other too.
        EXPECT_EQ(run({"element", QString::number(number)}).out, controller.informationWindowController().elementDescription())
            << number;
    }
}

}  // namespace
