// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixture_tool.h"
#include "form_blocks/tool_registry.h"
#include "platform/bundle.h"
#include "platform/widgets/alert.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

namespace {

// Exercises creating tools by class name and what they then load from a bundle. Before each test
// the fixture points the main bundle at the catalogue folder and registers two tool classes, so
// that tests can ask QXToolRegistry for them by string. Creation runs the tool's own init(); the
// form follows when toolView() is first called, which also fills valueLabel and connects the press
// action. Title and description come from the bundle too, and further tests cover fallbacks,
// failed forms, refusals and thread ownership.
class ChemToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set afresh for each test because the main bundle is process-wide and one test below
        // leaves it pointing at another folder.
        platform::Bundle::setMainBundle(platform::Bundle(test_support::fixturePath(QStringLiteral("shell/catalogue")), {QStringLiteral("en")}));
        QXToolRegistry::registerToolClass<QXFixtureTool>(QStringLiteral("QXFixtureTool"));
        QXToolRegistry::registerToolClass<QXFailingFixtureTool>(QStringLiteral("QXFailingFixtureTool"));
    }

    static std::unique_ptr<QXFixtureTool> create(const std::optional<QString>& nibName)
    {
        std::unique_ptr<QXChemTool> tool = QXToolRegistry::createTool(QStringLiteral("QXFixtureTool"), nibName, platform::Bundle::mainBundle());
        // The downcast holds only because the name above was registered for QXFixtureTool.
        // Ownership moves out through release(), and a null tool stays null, which is why callers
        // assert the result.
        return std::unique_ptr<QXFixtureTool>(static_cast<QXFixtureTool*>(tool.release()));
    }
};

TEST_F(ChemToolTest, LoadsItsFormOutletsActionsTitleAndDescription)
{
    auto tool = create(QStringLiteral("FixtureTool"));
    ASSERT_TRUE(tool);
    // The form is built when its view is first asked for, and only then.
    EXPECT_FALSE(tool->valueLabel);
    QWidget* const view = tool->toolView();
    ASSERT_TRUE(view);
    EXPECT_EQ(tool->toolView(), view);
    EXPECT_EQ(tool->toolView()->objectName(), QStringLiteral("toolView"));
    EXPECT_EQ(tool->toolView()->size(), QSize(300, 120));
    ASSERT_TRUE(tool->valueLabel);
    EXPECT_EQ(tool->title(), QStringLiteral("Fixture Default"));
    EXPECT_EQ(tool->summary()->toPlainText().trimmed(), QStringLiteral("Fixture description."));

    auto* button = tool->toolView()->findChild<QPushButton*>(QStringLiteral("pressButton"));
    ASSERT_TRUE(button);
    // The click reaches press() through the "press:" action that declareBindings() registers, so
    // presses goes from 0 to 1 only if the form's button was wired to this tool.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(tool->presses, 1);
}

TEST_F(ChemToolTest, ReadsItsTitleAndFormFromTheBundleItIsGiven)
{
    // Taken before the main bundle is switched; a tool that looked in the main bundle instead of
    // the one passed in would search platform/toolbar.
    const platform::Bundle catalogue = platform::Bundle::mainBundle();
    platform::Bundle::setMainBundle(platform::Bundle(test_support::fixturePath(QStringLiteral("platform/toolbar")), {QStringLiteral("en")}));
    std::unique_ptr<QXChemTool> tool =
        QXToolRegistry::createTool(QStringLiteral("QXFixtureTool"), QStringLiteral("FixtureTool"), catalogue);
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->title(), QStringLiteral("Fixture Default"));
    EXPECT_TRUE(tool->toolView());
}

TEST_F(ChemToolTest, WithoutNibNameFallsBackToToolViewForFormAndDescription)
{
    // Has to exist before create(), since the fallback message is expected as soon as creation
    // returns, before the form is asked for.
    test_support::LogCapture log;
    auto tool = create(std::nullopt);
    ASSERT_TRUE(tool);
    EXPECT_TRUE(log.contains(QStringLiteral("No main nib file specified for Quellivar tool.  Attempting ToolView.nib instead...")));
    ASSERT_TRUE(tool->toolView());
    ASSERT_TRUE(tool->valueLabel);
    EXPECT_EQ(tool->valueLabel->text(), QStringLiteral("fallback form"));
    EXPECT_EQ(tool->title(), QStringLiteral("ToolView"));  // the table lacks the key
    EXPECT_EQ(tool->summary()->toPlainText().trimmed(), QStringLiteral("ToolView description."));
}

// A form that is missing or broken is logged with the default title and then with its file and
// the reason, beeps, and leaves a tool without a view but with a title and an (empty) description.
class FailedFormTest : public ChemToolTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FailedFormTest, IsLoggedWithTheDefaultTitle)
{
    const QString nib = QString::fromLatin1(GetParam());
    test_support::LogCapture log;
    const int beeps = platform::beepCount();
    auto tool = create(nib);
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->toolView(), nullptr);
    // The prescribed line, then the file and the reason.
    const QStringList messages = log.messages();
    const qsizetype failed = messages.indexOf(QStringLiteral("Failed to load %1.nib for Quellivar tool \"%1.\"").arg(nib));
    ASSERT_GE(failed, 0) << messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_LT(failed + 1, messages.size());
    const QString where = messages[failed + 1];
    EXPECT_TRUE(where.startsWith(test_support::fixturePath(QStringLiteral("shell/catalogue/%1.ui").arg(nib)) + QStringLiteral(": ")))
        << where.toStdString();
    EXPECT_TRUE(where.endsWith(QStringLiteral("; the tool shows no form."))) << where.toStdString();
    // Only the missing file has a fixed reason; for BrokenForm the path and the ending are checked
    // and the reason between them is left open.
    if (nib == QLatin1String("NoSuchForm")) {
        EXPECT_TRUE(where.contains(QStringLiteral("the file is missing"))) << where.toStdString();
    }
    // Waits with events running because the beep need not have been counted yet when toolView()
    // returns.
    EXPECT_TRUE(test_support::processEventsUntil([&] { return platform::beepCount() == beeps + 1; }));
    EXPECT_EQ(tool->title(), nib);
    ASSERT_TRUE(tool->summary());
    EXPECT_TRUE(tool->summary()->isEmpty());
}

INSTANTIATE_TEST_SUITE_P(MissingAndBroken, FailedFormTest, ::testing::Values("NoSuchForm", "BrokenForm"),
                         [](const auto& row) { return std::string(row.param); });

TEST_F(ChemToolTest, DescriptionPrefersRtfOverRtfdFolder)
{
    EXPECT_EQ(create(QStringLiteral("Both"))->summary()->toPlainText().trimmed(), QStringLiteral("From the rtf file."));
    EXPECT_EQ(create(QStringLiteral("OnlyFolder"))->summary()->toPlainText().trimmed(), QStringLiteral("Only in a folder."));
}

TEST_F(ChemToolTest, RegistryRefusesUnknownClassesAndFailedSetUp)
{
    EXPECT_FALSE(QXToolRegistry::hasToolClass(QStringLiteral("QXNoSuchTool")));
    EXPECT_EQ(QXToolRegistry::createTool(QStringLiteral("QXNoSuchTool"), QStringLiteral("FixtureTool"), platform::Bundle::mainBundle()), nullptr);
    // The constructor of QXFailingFixtureTool clears initSucceeds, so init() returns false after
    // making its child, and the registry must hand back null rather than a half-made tool.
    EXPECT_EQ(QXToolRegistry::createTool(QStringLiteral("QXFailingFixtureTool"), QStringLiteral("FixtureTool"), platform::Bundle::mainBundle()), nullptr);
}

// The catalogue creates tools on its own thread: the tool's set-up runs there and may give the
// tool children, then tool, children, form and description all live on the main thread.
TEST_F(ChemToolTest, ToolCreatedOnAWorkerThreadLivesOnTheMainThread)
{
    test_support::LogCapture log;
    std::unique_ptr<QXFixtureTool> tool;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        tool = create(QStringLiteral("FixtureTool"));
        done = true;
    });
    // Events must keep running here: a plain join() would block the main thread, and any part of
    // the creation that waits for that thread would never finish.
    EXPECT_TRUE(test_support::processEventsUntil([&] { return done.load(); }));
    worker.join();
    ASSERT_TRUE(tool && tool->toolView());
    QThread* mainThread = QCoreApplication::instance()->thread();
    EXPECT_EQ(tool->thread(), mainThread);
    EXPECT_EQ(tool->toolView()->thread(), mainThread);
    EXPECT_EQ(tool->summary()->thread(), mainThread);
    ASSERT_TRUE(tool->initChild);
    // Qt requires a child to live in its parent's thread, so initChild, made on the worker, must
    // have moved together with the tool.
    EXPECT_EQ(tool->initChild->parent(), tool.get());
    EXPECT_EQ(tool->initChild->thread(), mainThread);
    EXPECT_TRUE(log.messages().isEmpty()) << log.messages().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ChemToolTest, DestroyingAToolOffTheMainThreadFailsLoudly)
{
    // The threadsafe style starts the test program anew and runs this test in the child process up
    // to the death statement, instead of only forking.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto tool = create(QStringLiteral("FixtureTool"));
    // reset() runs only in the child process; in the parent the tool stays alive and is destroyed
    // on the main thread when the test ends.
    EXPECT_DEATH(std::thread([&] { tool.reset(); }).join(), "~QXChemTool.* ran off the main thread");
}

}  // namespace
