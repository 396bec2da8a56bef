// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tool_driver.h"

#include "form_blocks/expression_text_field.h"
#include "form_blocks/scale_pop_up_button.h"
#include "platform/property_list.h"
#include "platform/widgets/alert.h"
#include "support/test_support.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using tool_driver::control;

namespace {

// The shipped bundle, copied, with the formats of kilopascals and millimoles taken out of its
// Conversions table (the Scales table still offers both), and a pressure form that lacks an outlet.
class BundleLackingFormats : public ::testing::Environment {
public:
    // GoogleTest runs this once before the tests, and a fatal failure here keeps them from running
    // at all. The process is set up last because it is handed the directory path, by which time
    // both edited files must be complete on disk.
    void SetUp() override
    {
        ASSERT_TRUE(m_directory.isValid());
        const QDir shipped(test_support::shippedBundleDirectory());
        QDirIterator files(shipped.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString relative = shipped.relativeFilePath(files.next());
            const QString copy = m_directory.filePath(relative);
            // QFile::copy does not create directories, so the parent path has to exist first.
            // mkpath also succeeds when the directory is already there, which happens from the
            // second file of a directory on.
            ASSERT_TRUE(QDir().mkpath(QFileInfo(copy).path()));
            ASSERT_TRUE(QFile::copy(files.filePath(), copy)) << relative.toStdString();
        }

        const QString conversionsPath = m_directory.filePath("Conversions.plist");
        QVariantMap conversions = platform::readPropertyList(conversionsPath).toMap();
        // The removal must find its entry. If the shipped table dropped or renamed one of these
        // scales, setup would stop here, not leave the tests to fail for another reason.
        ASSERT_TRUE(removeFormat(conversions, "Pressure", "kilopascals"));
        ASSERT_TRUE(removeFormat(conversions, "Moles", "millimoles"));
        QFile file(conversionsPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(platform::writeXmlPropertyList(conversions));
        // QFile buffers its writes, so closing puts the shortened table on disk before the process
        // is pointed at the directory.
        file.close();

        // A pressure form whose scale title lost its outlet name.
        QFile form(m_directory.filePath("PressureTool.ui"));
        ASSERT_TRUE(form.open(QIODevice::ReadOnly));
        QByteArray broken = form.readAll();
        // QByteArray::replace does nothing when the text is absent, so this check makes sure the
        // copy really loses its outlet.
        ASSERT_TRUE(broken.contains("name=\"scaleField\""));
        broken.replace("name=\"scaleField\"", "name=\"unitLabel\"");
        // The changed form gets its own file name. PressureTool.ui stays intact for the first
        // test, which needs scaleField.
        QFile brokenForm(m_directory.filePath("UnnamedScaleTitle.ui"));
        ASSERT_TRUE(brokenForm.open(QIODevice::WriteOnly));
        brokenForm.write(broken);
        brokenForm.close();

        tool_driver::setUpProcess(m_directory.path());
    }

private:
    // Returns false when the scale is not in the category, because QMap::remove reports how many
    // entries it took out. The inner map is a copy, so it must be inserted again for the removal
    // to reach the caller's table.
    static bool removeFormat(QVariantMap& conversions, const QString& category, const QString& scale)
    {
        QVariantMap formats = conversions.value(category).toMap();
        if (formats.remove(scale) != 1)
            return false;
        conversions.insert(category, formats);
        return true;
    }

    // Deletes the copied bundle when destroyed. As a member of the environment, it outlasts the
    // tests that load forms from it.
    QTemporaryDir m_directory;
};
// Initialising this variable registers the environment before main starts the tests. GoogleTest
// takes ownership of the object, so nothing here deletes it.
const auto* const bundle = ::testing::AddGlobalTestEnvironment(new BundleLackingFormats);

bool loggedInvalidArgument(const test_support::LogCapture& log)
{
    for (const QString& message : log.messages()) {
        // The prefix is 28 characters long, so a longer message is one that also gives a reason
        // after the colon.
        if (message.startsWith("NSInvalidArgumentException: ") && message.size() > 28)
            return true;
    }
    return false;
}

TEST(ConversionFailure, ClearsTheResultAndItsScaleTitleAndSaysWhy)
{
    const auto tool = tool_driver::createShownTool("QXPressureTool", "PressureTool");
    ASSERT_TRUE(tool);
    auto* fromField = control<QXExpressionTextField>(*tool, "fromField");
    auto* toField = control<QXExpressionTextField>(*tool, "toField");
    auto* toMenu = control<QXScalePopUpButton>(*tool, "toMenu");
    auto* scaleField = control<QLabel>(*tool, "scaleField");
    ASSERT_TRUE(fromField && toField && toMenu && scaleField);

    // The first conversion succeeds on purpose, so that there is an answer and a scale title to
    // clear later. The from menu keeps its initial atmospheres, and 1 atmosphere is 1.01325 bars.
    tool_driver::type(*fromField, "1");
    ASSERT_TRUE(tool_driver::pick(*toMenu, "bars"));
    ASSERT_TRUE(tool_driver::press(*tool, "convertButton"));
    ASSERT_DOUBLE_EQ(toField->doubleValue(), 1.01325);
    EXPECT_FALSE(scaleField->text().isEmpty());

    // The value converts into the base scale; the way out of it into kilopascals has no format.
    test_support::LogCapture log;
    // The count is compared with this starting value, so the failed press must add exactly one
    // beep.
    const int beeps = platform::beepCount();
    tool_driver::type(*fromField, "2");
    ASSERT_TRUE(tool_driver::pick(*toMenu, "kilopascals"));
    ASSERT_TRUE(tool_driver::press(*tool, "convertButton"));

    EXPECT_FALSE(toField->hasValue()) << "no answer from earlier inputs stays";
    EXPECT_EQ(toField->text(), "\u2014");
    EXPECT_TRUE(scaleField->text().isEmpty());
    EXPECT_TRUE(tool->statusText().contains("unknown scale")) << tool->statusText().toStdString();
    EXPECT_TRUE(loggedInvalidArgument(log)) << log.messages().join('\n').toStdString();
    EXPECT_EQ(platform::beepCount(), beeps + 1);

    // The tool carries on.
    ASSERT_TRUE(tool_driver::pick(*toMenu, "pascals"));
    // The 2 is not typed again, so the result of 202650 also shows that the failure left the input
    // as it was.
    ASSERT_TRUE(tool_driver::press(*tool, "convertButton"));
    EXPECT_DOUBLE_EQ(toField->doubleValue(), 2 * 101325.0);
}

// An infinite amount is not passed off as a result when its scale cannot be converted into.
TEST(ConversionFailure, InfiniteAmountStillNeedsTheScalesFormat)
{
    const auto tool = tool_driver::createShownTool("QXMolesTool", "MolesTool");
    ASSERT_TRUE(tool);
    auto* sample = control<QXExpressionTextField>(*tool, "molesSampleField");
    auto* molar = control<QXExpressionTextField>(*tool, "molesMolarField");
    auto* quantity = control<QXExpressionTextField>(*tool, "molesQuantityField");
    auto* quantityMenu = control<QXScalePopUpButton>(*tool, "molesQuantityMenu");
    ASSERT_TRUE(sample && molar && quantity && quantityMenu);

    // 5 grams over a molar mass of 0 divides to infinity. The log is checked as well as the empty
    // result, because the complete bundle gives no amount for these inputs either; only the logged
    // exception shows that the missing format was reached.
    test_support::LogCapture log;
    tool_driver::type(*sample, "5");
    tool_driver::type(*molar, "0");
    ASSERT_TRUE(tool_driver::pick(*quantityMenu, "millimoles"));
    ASSERT_TRUE(tool_driver::press(*tool, "calculateAmountButton"));

    EXPECT_FALSE(quantity->hasValue());
    EXPECT_TRUE(loggedInvalidArgument(log));
}

// A form that lacks an outlet was reported when it loaded; its action then only sounds the alert.
TEST(ConversionFailure, MissingOutletRefusesTheAction)
{
    // Declared outside the block so that the tool outlives the log capture, which covers only the
    // loading of the form.
    std::unique_ptr<QXChemTool> tool;
    {
        test_support::LogCapture log;
        tool = tool_driver::createShownTool("QXPressureTool", "UnnamedScaleTitle");
        ASSERT_TRUE(tool);
        EXPECT_TRUE(log.messages().join('\n').contains("scaleField")) << log.messages().join('\n').toStdString();
    }
    auto* fromField = control<QXExpressionTextField>(*tool, "fromField");
    auto* toField = control<QXExpressionTextField>(*tool, "toField");
    ASSERT_TRUE(fromField && toField);

    const int beeps = platform::beepCount();
    tool_driver::type(*fromField, "1");
    ASSERT_TRUE(tool_driver::press(*tool, "convertButton"));
    // Had the conversion run, 1 atmosphere would have left a nonzero answer here.
    EXPECT_EQ(toField->doubleValue(), 0.0);
    EXPECT_EQ(platform::beepCount(), beeps + 1);
}

}  // namespace
