// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/composition.h"
#include "form_blocks/tool_registry.h"
#include "periodic/widgets/periodic_table_matrix.h"
#include "platform/bundle.h"
#include "platform/property_list.h"
#include "shell/tool_catalogue.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

// The form loader reports every outlet an owner declares but its form lacks (or has with another
// type), and every action a form names that its owner lacks.
QStringList bindingProblems(const test_support::LogCapture& log)
{
    // Messages are matched by how they start, so other log lines pass unnoticed. The result keeps
    // the wording and order of the log, and the tests compare it with an empty list so that a
    // failure prints the offending messages themselves.
    QStringList problems;
    for (const QString& message : log.messages())
        if (message.startsWith(QLatin1String("Outlet ")) || message.startsWith(QLatin1String("Form ")) ||
            message.startsWith(QLatin1String("Failed to load")))
            problems << message;
    return problems;
}

// Marked is the run in which a PseudoTranslation is in force; its tests appear under the name
// "Translated".
enum class Language { English, Marked, German };

// A shown window fits the screen and every text in it has its room.
::testing::AssertionResult fitsTheScreenLegibly(QWidget& window)
{
    // The window is shown and its pending events are run first, because Qt settles layouts and
    // sizes only then; measuring earlier would judge a window not yet laid out.
    window.show();
    QApplication::processEvents();
    // The larger of the two minimums counts in each direction: a hint of 300x200 with a set
    // minimum of 400x100 needs 400x200.
    const QSize needed = window.minimumSizeHint().expandedTo(window.minimumSize());
    if (needed.width() > test_support::screenRoomWidth || needed.height() > test_support::screenRoomHeight)
        return ::testing::AssertionFailure() << window.objectName().toStdString() << " needs " << needed.width()
                                             << "x" << needed.height();
    // Reached only by a window that fits the screen, so a failure names either the size or the
    // clipped texts, not both.
    if (const QStringList clipped = test_support::clippedTexts(window); !clipped.isEmpty())
        return ::testing::AssertionFailure() << clipped.join(QStringLiteral("; ")).toStdString();
    return ::testing::AssertionSuccess();
}

// Each form is loaded in English, with every text marked as translated, and in German: a
// translation reaches the forms' texts only, never the names that wire them to their owners, and
// the longer German words still fit.
class ShippedFormsTest : public ::testing::TestWithParam<Language> {
protected:
    // Runs once before the tests of the suite, not once per language. The bundle set here is the
    // one the tests fetch again through mainBundle(), and the registered classes are what
    // createTool() finds by name.
    static void SetUpTestSuite()
    {
        platform::Bundle::setMainBundle(platform::Bundle(test_support::shippedBundleDirectory(), {QStringLiteral("en")}));
        QuellivarComposition::registerClasses();
    }
    void SetUp() override
    {
        // The translation is in place before the test body loads a form. GoogleTest makes a new
        // fixture for each test, so the translation goes away with it and the next test starts
        // from English; for English both members stay empty.
        if (GetParam() == Language::Marked)
            marked.emplace();
        if (GetParam() == Language::German)
            german.emplace(QStringLiteral("de"));
    }
    // False for the marked run, where the window tests check the bindings and leave out the check
    // of room on the screen.
    bool legible() const { return GetParam() != Language::Marked; }

    std::optional<test_support::PseudoTranslation> marked;
    std::optional<test_support::ShippedTranslation> german;
};

TEST_P(ShippedFormsTest, EveryCatalogueToolLoadsItsFormWithAllOutletsAndActions)
{
    const platform::Bundle bundle = platform::Bundle::mainBundle();
    const QList<QXCategoryEntry> catalogue = parseToolCatalogue(platform::readPropertyList(
        bundle.pathForResourceOfType(QStringLiteral("Tools"), QStringLiteral("plist"))));
    // An empty catalogue would let the loops below pass without having looked at a single tool.
    ASSERT_FALSE(catalogue.isEmpty());

    // The windows' forms are checked by the tests below.
    QSet<QString> formsUsed{QStringLiteral("MainWindow"), QStringLiteral("PeriodicTableMain"),
                            QStringLiteral("PeriodicTableInformation"), QStringLiteral("MolarMass"),
                            QStringLiteral("Preferences"), QStringLiteral("Handbook")};
    // The assertions on the class and the form name come before their use: nibName is an optional
    // that is dereferenced further down, and a missing one ends the test there.
    for (const QXCategoryEntry& category : catalogue) {
        for (const QXToolEntry& entry : category.tools) {
            SCOPED_TRACE(entry.className.toStdString());
            ASSERT_TRUE(QXToolRegistry::hasToolClass(entry.className));
            ASSERT_TRUE(entry.nibName.has_value());
            // A new capture for each tool, made before the tool is, ties a problem to the class
            // named in the trace. toolView() is called before the log is read, so messages it
            // causes count as well.
            test_support::LogCapture log;
            std::unique_ptr<QXChemTool> tool = QXToolRegistry::createTool(entry.className, entry.nibName, platform::Bundle::mainBundle());
            ASSERT_TRUE(tool);
            EXPECT_TRUE(tool->toolView());
            EXPECT_EQ(bindingProblems(log), QStringList());
            EXPECT_FALSE(tool->summary()->isEmpty()) << "no description text";
            formsUsed.insert(*entry.nibName);
        }
    }

    // Every shipped form has an owner that is checked here.
    for (const QString& file : QDir(bundle.directory()).entryList({QStringLiteral("*.ui")}, QDir::Files))
        EXPECT_TRUE(formsUsed.contains(QFileInfo(file).completeBaseName())) << file.toStdString();
}

// Fields a tool may do without start empty rather than at 0.
TEST_P(ShippedFormsTest, OptionalFieldsStartEmpty)
{
    // The second name is the field's object name in the form, which is what findChild() searches
    // for.
    const struct {
        const char* tool;
        const char* field;
    } optional[] = {{"AcidBaseTool", "solutionConstant2Field"},
                    {"AcidBaseTool", "solutionConstant3Field"},
                    {"EquilibriumTool", "equilibriumConstantField"},
                    {"EmpiricalFormulaTool", "molarMassField"}};
    for (const auto& row : optional) {
        SCOPED_TRACE(row.field);
        // The form's name also yields the class name: "AcidBaseTool" is the form of
        // "QXAcidBaseTool".
        const QString form = QString::fromLatin1(row.tool);
        std::unique_ptr<QXChemTool> tool =
            QXToolRegistry::createTool(QStringLiteral("QX") + form, form, platform::Bundle::mainBundle());
        ASSERT_TRUE(tool);
        // The result is null when the form has no line edit of this name, hence the assertion
        // before the text is read.
        const auto* field = tool->toolView()->findChild<QLineEdit*>(QString::fromLatin1(row.field));
        ASSERT_TRUE(field);
        EXPECT_EQ(field->text(), QString());
    }
}

TEST_P(ShippedFormsTest, MainWindowFormHasEveryOutletAndAction)
{
    // Declared outside the block so that it outlives the program; messages logged while the
    // program is torn down are still caught.
    test_support::LogCapture log;
    {
        // Declared before the defaults that use a file in it, so the folder is removed after they
        // are gone.
        const QTemporaryDir settings;  // a file of its own: runs side by side never share one
        platform::UserDefaults defaults(settings.filePath(QStringLiteral("forms.ini")));
        QuellivarComposition program(platform::Bundle::mainBundle(), defaults);
        Quellivar_AppDelegate& delegate = program.delegate;
        ASSERT_TRUE(delegate.loadMainInterface());
        delegate.startLoadingCatalogue();  // the window is not shown
        EXPECT_TRUE(delegate.window && delegate.mainView && delegate.toolsMenu && delegate.descriptionDrawer &&
                    delegate.toolsOutlineView && delegate.descriptionTextView);
        // Rows arrive through the event loop, so events are run until the first one is there.
        // Checking the model right after the start could find it still empty.
        ASSERT_TRUE(test_support::processEventsUntil(
            [&] { return delegate.toolsOutlineView->model()->rowCount() > 0; }));
        EXPECT_FALSE(delegate.currentDescription()->isEmpty()) << "no welcome text";
    }
    EXPECT_EQ(bindingProblems(log), QStringList());
}

TEST_P(ShippedFormsTest, PeriodicTableFormsHaveEveryOutletAndAction)
{
    test_support::LogCapture log;
    {
        QXPeriodicTableWindowController controller(platform::Bundle::mainBundle());
        controller.showWindow(nullptr);
        // The outlets are dereferenced below, which makes sense only once the form is loaded.
        ASSERT_TRUE(controller.isWindowLoaded());
        EXPECT_TRUE(controller.window && controller.searchField && controller.tableMenu &&
                    controller.periodicTableMatrix && controller.legendDrawer && controller.legendTableView &&
                    controller.legendDescriptionTextView);
        // One cell for each of the 118 known elements.
        EXPECT_EQ(controller.periodicTableMatrix->elementCells().size(), 118);
        // The second window belongs to the first controller and is opened through it, so its form
        // adds to the same log.
        controller.showInformationWindow(nullptr);
        EXPECT_TRUE(controller.informationWindowController().isWindowLoaded());
        EXPECT_TRUE(controller.informationWindowController().elementTextView);
        if (legible()) {
            EXPECT_TRUE(fitsTheScreenLegibly(*controller.window));
            EXPECT_TRUE(fitsTheScreenLegibly(*controller.informationWindowController().window));
        }
    }
    EXPECT_EQ(bindingProblems(log), QStringList());
}

TEST_P(ShippedFormsTest, MolarMassPreferencesAndHandbookFormsHaveEveryOutlet)
{
    // One capture covers the three controllers; the messages themselves have to tell which form is
    // at fault.
    test_support::LogCapture log;
    const QTemporaryDir settings;  // a file of its own: runs side by side never share one
    platform::UserDefaults defaults(settings.filePath(QStringLiteral("forms.ini")));
    QXPreferencesWindowController preferences(defaults, platform::Bundle::mainBundle());
    preferences.showWindow(nullptr);
    EXPECT_TRUE(preferences.window() && preferences.precisionTextField && preferences.recentsTextField &&
                preferences.precisionControl && preferences.recentsControl);
    QXMolarMassWindowController molarMass(defaults, platform::Bundle::mainBundle());
    molarMass.showWindow(nullptr);
    EXPECT_TRUE(molarMass.window() && molarMass.formulaComboBox && molarMass.molarMassField &&
                molarMass.molarSubstanceField && molarMass.compositionTable && molarMass.copyButton);
    QXHandbookWindowController handbook(platform::Bundle::mainBundle(), {});
    handbook.showWindow(nullptr);
    EXPECT_TRUE(handbook.window() && handbook.searchField && handbook.pageOutlineView && handbook.pageTextView);
    EXPECT_EQ(bindingProblems(log), QStringList());
    // The fit is judged last, after the bindings are compared, so a window that is too large does
    // not hide a missing outlet.
    if (legible()) {
        for (QWidget* window : {preferences.window(), molarMass.window(), handbook.window()})
            EXPECT_TRUE(fitsTheScreenLegibly(*window));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedFormsTest,
                         ::testing::Values(Language::English, Language::Marked, Language::German),
                         [](const ::testing::TestParamInfo<Language>& row) {
                             // These names end the test names, as in
                             // "Languages/ShippedFormsTest.OptionalFieldsStartEmpty/German";
                             // GoogleTest wants them unique and made of letters and digits.
                             return row.param == Language::English ? "English"
                                    : row.param == Language::Marked ? "Translated"
                                                                     : "German";
                         });

}  // namespace
