// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A molar-mass field: a formula is read as one and stays on display, other text is arithmetic,
// text that is neither is refused with the reason that fits it.
#include "form_blocks/expression_text_field.h"

#include "numbers/expression_formatter.h"
#include "platform/bundle.h"
#include "support/qstring_printer.h"
#include "support/test_support.h"

#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

struct MolarMassCase {
    const char* name;
    const char* typed;
    const char* shown;  // the text on display after Return
    double value;       // g/mol; 0 for a refusal
    const char* reason; // a part of the refusal, or "" when accepted
};

class MolarMassField : public ::testing::TestWithParam<MolarMassCase> {
protected:
    static void SetUpTestSuite()
    {
        platform::Bundle::setMainBundle(platform::Bundle(test_support::shippedBundleDirectory()));
    }
    void SetUp() override
    {
        QXExpressionFormatter::sharedInstance().updateFormat(3);
        field.setReadsFormulas(true);
        field.setDoubleValue(5.0);
    }
    void TearDown() override { QXExpressionFormatter::sharedInstance().updateFormat(1); }

    QXExpressionTextField field;
};

TEST_P(MolarMassField, ReadsAFormulaOrArithmetic)
{
    const MolarMassCase& c = GetParam();
    field.selectAll();
    QTest::keyClicks(&field, QString::fromUtf8(c.typed));
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(field.text(), QString::fromUtf8(c.shown));
    if (*c.reason) {
        EXPECT_TRUE(field.isRefused());
        EXPECT_TRUE(field.refusalReason().contains(QString::fromUtf8(c.reason))) << field.refusalReason().toStdString();
        EXPECT_EQ(field.doubleValue(), 5.0);  // the previous value stays
    } else {
        EXPECT_FALSE(field.isRefused()) << field.refusalReason().toStdString();
        EXPECT_NEAR(field.doubleValue(), c.value, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MolarMassField,
    ::testing::Values(
        MolarMassCase{"Water", "H2O", "H2O", 18.015, ""},
        MolarMassCase{"Pentahydrate", "CuSO4·5H2O", "CuSO4·5H2O", 249.677, ""},
        MolarMassCase{"FluorineNotFaraday", "F", "F", 18.998403162, ""},
        MolarMassCase{"CarbonNotLight", "C", "C", 12.011, ""},
        MolarMassCase{"Number", "58.44", "58.440", 58.44, ""},
        MolarMassCase{"Arithmetic", "2*18.015", "36.030", 36.03, ""},
        MolarMassCase{"UnknownElement", "Xy", "Xy", 0, "unknown element symbol 'Xy'"},
        MolarMassCase{"CountOfZero", "H0", "H0", 0, "0"},
        // No capital letter: the arithmetic's reason, not the formula reader's.
        MolarMassCase{"BrokenArithmetic", "2+", "2+", 0, "missing arguments"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(MolarMassField, TheTooltipGivesTheMassAndTheReading)
{
    QXExpressionFormatter& formatter = QXExpressionFormatter::sharedInstance();
    // The point's last: the field stays in it.
    const std::pair<QXNumberFormat, const char*> readings[] = {
        {QXNumberFormat::comma(), "18,015 g/mol, read as the formula H2O: H 2 × 1,008 + O 15,999"},
        {QXNumberFormat::point(), "18.015 g/mol, read as the formula H2O: H 2 × 1.008 + O 15.999"},
    };
    for (const auto& [format, reading] : readings) {
        formatter.setNumberFormat(format);
        field.selectAll();
        QTest::keyClicks(&field, QStringLiteral("H2O"));
        QTest::keyClick(&field, Qt::Key_Return);
        field.show();
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), field.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&field, &help);
        EXPECT_TRUE(QToolTip::text().contains(QString::fromUtf8(reading))) << QToolTip::text().toStdString();
    }
    // A value set from elsewhere is a number again.
    field.setDoubleValue(20);
    EXPECT_TRUE(field.formula().isEmpty());
    EXPECT_EQ(field.text(), QStringLiteral("20.000"));
}

}  // namespace
