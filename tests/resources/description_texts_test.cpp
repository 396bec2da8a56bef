// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The shipped welcome and tool description texts read cleanly with the program's RTF reader.
#include "platform/bundle.h"
#include "platform/widgets/rich_text.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>
#include <ostream>
#include <string>

namespace {

// One row of the table below. The resource name also becomes the test's name, so it must be unique
// and hold only characters that googletest accepts there, hence letters without spaces or hyphens.
struct Description {
    const char* resource;
    // Compared with the whole first paragraph, so a changed heading in the RTF file needs the same
    // change here.
    const char* title;
};

// googletest finds this through the namespace of the type and prints the resource name in failures
// instead of the raw bytes of the struct.
void PrintTo(const Description& description, std::ostream* out)
{
    *out << description.resource;
}

class DescriptionText : public ::testing::TestWithParam<Description> {};

// The first line is the bold title, the body follows in plain type, and no RTF syntax leaks
// into the text.
TEST_P(DescriptionText, ReadsAsTitledPlainProse)
{
    const platform::Bundle bundle(test_support::shippedBundleDirectory());
    const QString path = bundle.pathForResourceOfType(QString::fromUtf8(GetParam().resource), QStringLiteral("rtf"));
    // Stops here, as do the null check below and its dereferences, because nothing later can be
    // judged without a file and a document.
    ASSERT_FALSE(path.isEmpty());
    const std::unique_ptr<QTextDocument> document = platform::readRichText(path);
    ASSERT_NE(document, nullptr);

    const QTextBlock first = document->firstBlock();
    EXPECT_EQ(first.text(), QString::fromUtf8(GetParam().title));
    QTextCursor cursor(first);
    // charFormat() describes the character before the cursor, so one step to the right makes it
    // report on the title's first letter.
    cursor.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
    // Looks at the last character of the document: bold type that was never switched off after the
    // title would still be in force there.
    cursor.movePosition(QTextCursor::End);
    EXPECT_NE(cursor.charFormat().fontWeight(), QFont::Bold) << "a bold group is left open";

    const QString text = document->toPlainText();
    // A lower bound on the length catches a reader that stops after the title or loses most of the
    // body.
    EXPECT_GT(text.size(), 400);
    // The question mark is the usual fallback character after an RTF Unicode escape and shows up
    // if the reader fails to skip it. The texts therefore cannot contain a real question mark
    // either.
    for (const QChar syntax : {QLatin1Char('\\'), QLatin1Char('{'), QLatin1Char('}'), QLatin1Char('?')})
        EXPECT_FALSE(text.contains(syntax)) << "stray '" << syntax.toLatin1() << "'";
}

INSTANTIATE_TEST_SUITE_P(Shipped, DescriptionText,
                         ::testing::Values(Description{"Welcome", "Welcome to Quellivar"},
                                           Description{"HeatTool", "Heat"},
                                           Description{"MassTool", "Mass"},
                                           Description{"MolesTool", "Moles and Mass"},
                                           Description{"PressureTool", "Pressure"},
                                           Description{"TemperatureTool", "Temperature"},
                                           Description{"VolumeTool", "Volume"},
                                           Description{"ConcentrationTool", "Concentration"},
                                           Description{"DilutionTool", "Dilution"},
                                           Description{"MolalityTool", "Molality"},
                                           Description{"MolarityTool", "Molarity"},
                                           Description{"NormalityTool", "Normality"},
                                           Description{"SolubilityTool", "Gas Solubility"},
                                           Description{"TitrationTool", "Titration"},
                                           Description{"GayLussacsLawTool", "Gay-Lussac's Law"},
                                           Description{"CombinedGasLawTool", "Combined Gas Law"},
                                           Description{"LimitingReagentsTool", "Limiting Reagents"},
                                           Description{"EquilibriumTool", "Equilibrium Expression"}),
                         [](const ::testing::TestParamInfo<Description>& row) { return std::string(row.param.resource); });

// A text that cannot be read gives an empty string. The check for a required phrase then fails,
// while the check for an unwanted phrase would pass on its own.
QString plainTextOf(const char* resource)
{
    const platform::Bundle bundle(test_support::shippedBundleDirectory());
    const std::unique_ptr<QTextDocument> document =
        platform::readRichText(bundle.pathForResourceOfType(QString::fromUtf8(resource), QStringLiteral("rtf")));
    return document ? document->toPlainText() : QString();
}

// What the texts teach is right: gas laws take absolute pressures, STP is 0 °C and 100 kPa
// (IUPAC since 1982), coefficients are written as in the equation, and the category scheme
// does not pass customary names off as IUPAC's.
TEST(DescriptionFacts, SayWhatAChemistWouldCheck)
{
    // Phrases are matched exactly, case included, so rewording a text means updating its row. The
    // first row, for example, wants the gauge reading of 30.0 psi raised by 14.7 to the absolute
    // 44.7 psi before the law is applied.
    const struct {
        const char* resource;
        const char* says;
        const char* saysNot;
    } cases[] = {
        {"GayLussacsLawTool", "P1 = 30.0 + 14.7 = 44.7 psi", "= 33.1 psi"},
        {"CombinedGasLawTool", "0 \u00b0C and 100 kPa", "760 torr, 0"},
        {"LimitingReagentsTool", "1/2 or 0.5 for \u00bd O\u2082", "whole numbers"},
        {"EquilibriumTool", "Q < K, it proceeds toward the products", "whole-number"},
        // The concentration fields are in grams, and the mole fractions' shares go with any change.
        {"ConcentrationTool", "the masses are in grams", "unit of your choice"},
        {"MoleFractionsTool", "removing a row clears them", "results stay"},
    };
    for (const auto& c : cases) {
        // Read as UTF-8 on both sides of the comparison's table, since the phrases hold characters
        // such as the degree sign and the subscript two.
        const QString text = plainTextOf(c.resource);
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.says))) << c.resource;
        EXPECT_FALSE(text.contains(QString::fromUtf8(c.saysNot))) << c.resource;
    }

    // English is asked for by name because the sentences compared below are English.
    const platform::Bundle bundle(test_support::shippedBundleDirectory(), {QStringLiteral("en")});
    // Looks a key up in the periodic tables' string table, with no fallback text given. The bundle
    // is captured by reference and must outlive the lambda.
    const auto line = [&bundle](const char* key) {
        return bundle.localizedStringForKeyValueTable(QString::fromLatin1(key), QString(),
                                                      QStringLiteral("PeriodicTablesPlist"));
    };
    // The states of matter are described at the same 0 °C and 100 kPa that the combined gas law
    // text has to name, so the two cannot drift apart.
    EXPECT_TRUE(line("ORVStatesOfMatterPeriodicTableDescription").contains(QStringLiteral("0 \u00b0C and 100 kPa")));
    const QString categories = line("ORVBasicPeriodicTableDescription");
    EXPECT_TRUE(categories.contains(QStringLiteral("metalloids and reactive nonmetals have no IUPAC definition")));
    EXPECT_FALSE(categories.contains(QStringLiteral("after the collective names")));
}

}  // namespace
