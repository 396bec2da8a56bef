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

struct Description {
    const char* resource;
    const char* title;
};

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
    ASSERT_FALSE(path.isEmpty());
    const std::unique_ptr<QTextDocument> document = platform::readRichText(path);
    ASSERT_NE(document, nullptr);

    const QTextBlock first = document->firstBlock();
    EXPECT_EQ(first.text(), QString::fromUtf8(GetParam().title));
    QTextCursor cursor(first);
    cursor.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
    cursor.movePosition(QTextCursor::End);
    EXPECT_NE(cursor.charFormat().fontWeight(), QFont::Bold) << "a bold group is left open";

    const QString text = document->toPlainText();
    EXPECT_GT(text.size(), 400);
    for (const QChar syntax : {QLatin1Char('\\'), QLatin1Char('{'), QLatin1Char('}'), QLatin1Char('?')})
        EXPECT_FALSE(text.contains(syntax)) << "stray '" << syntax.toLatin1() << "'";
}

INSTANTIATE_TEST_SUITE_P(Shipped, DescriptionText,
                         ::testing::Values(Description{"Welcome", "Welcome to Quellivar"},
                                           Description{"HeatTool", "Heat"},
                                           Description{"MassTool", "Mass"},
                                           Description{"MolesTool", "Moles"},
                                           Description{"PressureTool", "Pressure"},
                                           Description{"TemperatureTool", "Temperature"},
                                           Description{"VolumeTool", "Volume"},
                                           Description{"ConcentrationTool", "Concentration"},
                                           Description{"DilutionTool", "Dilution"},
                                           Description{"MolalityTool", "Molality"},
                                           Description{"MolarityTool", "Molarity"},
                                           Description{"NormalityTool", "Normality"},
                                           Description{"SolubilityTool", "Gas Solubility"},
                                           Description{"TitrationTool", "Titration"}),
                         [](const ::testing::TestParamInfo<Description>& row) { return std::string(row.param.resource); });

}  // namespace
