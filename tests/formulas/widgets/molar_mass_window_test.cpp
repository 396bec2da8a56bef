// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The molar mass window driven as a user would: results and their reciprocal, the parser error
// sheet, the recent formulae (order, trimming, persistence), Copy, and a hundred calculations
// at once, every one of them reaching the widgets on the main thread only.
#include "formulas/widgets/molar_mass_window_controller.h"
#include "numbers/expression_formatter.h"
#include "form_blocks/expression_text_field.h"
#include "form_blocks/number_widgets.h"
#include "platform/bundle.h"
#include "platform/notification_center.h"
#include "platform/maximum_recent_items_controller.h"
#include "shell/preferences.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

namespace {

class MolarMassWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        platform::Bundle::setMainBundle(platform::Bundle(test_support::shippedBundleDirectory()));
        registerNumberWidgets();
        QXExpressionFormatter::sharedInstance().updateFormat(4);
    }
    void SetUp() override
    {
        QXMaximumRecentItemsController::sharedInstance().setMaxNumberOfRecentItems(8);
        m_controller = std::make_unique<QXMolarMassWindowController>(m_defaults, platform::Bundle::mainBundle());
        m_controller->showWindow(nullptr);
        ASSERT_TRUE(m_controller->window());
    }

    // Types the formula and presses Return, then waits until the calculation has landed.
    void calculate(const QString& formula)
    {
        QLineEdit* edit = m_controller->formulaComboBox->lineEdit();
        edit->clear();
        QTest::keyClicks(edit, formula);
        QTest::keyClick(edit, Qt::Key_Return);
        waitForCalculations();
    }
    void waitForCalculations()
    {
        ASSERT_TRUE(test_support::processEventsUntil([this] { return m_controller->runningCalculations() == 0; }));
        QCoreApplication::processEvents();
    }
    QStringList recentFormulae() const
    {
        QStringList list;
        for (const QVariant& item : m_controller->recentFormulaeArrayController->arrangedObjects())
            list << item.toString();
        return list;
    }
    void dismissAlert()
    {
        if (QMessageBox* alert = m_controller->alert())
            alert->button(QMessageBox::Ok)->click();
        QCoreApplication::processEvents();
    }

    QTemporaryDir m_dir;
    platform::UserDefaults m_defaults{m_dir.filePath(QStringLiteral("defaults.ini"))};
    std::unique_ptr<QXMolarMassWindowController> m_controller;
};

TEST_F(MolarMassWindowTest, WaterShowsItsMassReciprocalAndComposition)
{
    calculate(QStringLiteral("H2O"));
    EXPECT_DOUBLE_EQ(m_controller->molarMassField->doubleValue(), 18.015);
    EXPECT_EQ(m_controller->molarMassField->text(), QStringLiteral("18.0150"));
    EXPECT_DOUBLE_EQ(m_controller->molarSubstanceField->doubleValue(), 1.0 / 18.015);
    EXPECT_EQ(m_controller->molarSubstanceField->text(), QStringLiteral("5.5509e-02"));
    ASSERT_EQ(m_controller->compositionTable->rowCount(), 2);
    EXPECT_EQ(m_controller->compositionTable->item(0, 0)->text(), QStringLiteral("H"));
    EXPECT_EQ(m_controller->compositionTable->item(0, 1)->text(), QStringLiteral("2"));
    EXPECT_EQ(m_controller->compositionTable->item(1, 3)->text(), QStringLiteral("88.8093 %"));
    EXPECT_EQ(recentFormulae(), QStringList{QStringLiteral("H2O")});
    EXPECT_EQ(m_controller->formulaComboBox->currentText(), QStringLiteral("H2O")) << "the typed text stays";
}

// A precision change redisplays every number of the window, and leaves its message alone.
TEST_F(MolarMassWindowTest, PrecisionChangesReachFieldsAndShares)
{
    calculate(QStringLiteral("H2O"));
    const QString message = m_controller->statusField->text();
    QXExpressionFormatter::sharedInstance().updateFormat(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_controller->molarMassField->text(), QStringLiteral("18.02"));
    EXPECT_EQ(m_controller->compositionTable->item(1, 3)->text(), QStringLiteral("88.81 %"));
    EXPECT_EQ(m_controller->statusField->text(), message);
    QXExpressionFormatter::sharedInstance().updateFormat(4);
}

TEST_F(MolarMassWindowTest, UnreadableFormulaPutsUpTheParserErrorSheet)
{
    calculate(QStringLiteral("NaCl"));
    for (const char* formula : {"h2o", "H()"}) {
        SCOPED_TRACE(formula);
        calculate(QString::fromLatin1(formula));
        QMessageBox* alert = m_controller->alert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->text(), QStringLiteral("Parser Error"));
        EXPECT_TRUE(alert->informativeText().startsWith(
            QStringLiteral("There was a problem parsing the formula.  Please check your input and try again.")));
        EXPECT_TRUE(alert->informativeText().contains(m_controller->statusField->text().section(QStringLiteral(": "), 1)))
            << "the specific reason stays in sight: " << alert->informativeText().toStdString();
        EXPECT_EQ(alert->icon(), QMessageBox::Information);
        EXPECT_EQ(alert->buttons().size(), 1);
        EXPECT_EQ(alert->defaultButton(), alert->button(QMessageBox::Ok));
        EXPECT_EQ(alert->parentWidget(), m_controller->window());
        dismissAlert();
        EXPECT_FALSE(m_controller->molarMassField->hasValue()) << "no mass of the previous formula";
        EXPECT_FALSE(m_controller->molarSubstanceField->hasValue());
        EXPECT_EQ(m_controller->compositionTable->rowCount(), 0);
        EXPECT_FALSE(m_controller->copyButton->isEnabled());
    }
    EXPECT_EQ(recentFormulae(), QStringList{QStringLiteral("NaCl")}) << "formulae that failed are not offered again";
}

// Under a translation the reason a formula fails reaches the status line and the sheet in the
// user's language, and so does the heading of the copied result.
TEST_F(MolarMassWindowTest, ReasonsAndTheCopiedHeadingAreTranslated)
{
    using test_support::PseudoTranslation;
    const PseudoTranslation translation;
    calculate(QStringLiteral("Xq"));
    const QString reason = PseudoTranslation::marked(QStringLiteral("unknown element symbol '%1'")).arg(QStringLiteral("Xq"));
    EXPECT_EQ(m_controller->statusField->text(),
              PseudoTranslation::marked(QStringLiteral("%1 could not be read: %2")).arg(QStringLiteral("Xq"), reason));
    ASSERT_TRUE(m_controller->alert());
    EXPECT_TRUE(m_controller->alert()->informativeText().endsWith(
        PseudoTranslation::marked(QStringLiteral("%1: %2")).arg(QStringLiteral("Xq"), reason)))
        << m_controller->alert()->informativeText().toStdString();
    dismissAlert();

    calculate(QStringLiteral("NaCl"));
    QTest::mouseClick(m_controller->copyButton, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text().section(QLatin1Char('\n'), 1, 1),
              PseudoTranslation::marked(QStringLiteral("Molar mass: %1 g/mol")).arg(QStringLiteral("58.43976928")));
}

TEST_F(MolarMassWindowTest, SpacesAroundAFormulaAreNotPartOfIt)
{
    calculate(QStringLiteral(" H2O  "));
    EXPECT_FALSE(m_controller->alert());
    EXPECT_DOUBLE_EQ(m_controller->molarMassField->doubleValue(), 18.015);
    EXPECT_EQ(recentFormulae(), QStringList{QStringLiteral("H2O")});
}

TEST_F(MolarMassWindowTest, ResultFieldsLookReadOnly)
{
    for (QXExpressionTextField* field : {m_controller->molarMassField, m_controller->molarSubstanceField}) {
        EXPECT_TRUE(field->isReadOnly());
        EXPECT_EQ(field->palette().color(QPalette::Base), field->palette().color(QPalette::Window));
        EXPECT_FALSE(field->hasValue()) << "nothing worked out yet";
    }
}

TEST_F(MolarMassWindowTest, ShorteningTheRecentListKeepsTheFormulaShown)
{
    for (const char* formula : {"NaCl", "H2O", "CO2"})
        calculate(QString::fromLatin1(formula));
    m_controller->formulaComboBox->setCurrentIndex(0);
    ASSERT_EQ(m_controller->formulaComboBox->currentText(), QStringLiteral("NaCl"));
    QXMaximumRecentItemsController::sharedInstance().setMaxNumberOfRecentItems(1);
    platform::NotificationCenter::defaultCenter().postNotificationNameObject(
        QString::fromLatin1(QXPrefsRecentsUpdatedNotificationName), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(recentFormulae(), QStringList{QStringLiteral("CO2")});
    EXPECT_EQ(m_controller->formulaComboBox->currentText(), QStringLiteral("NaCl"));
}

// An ion's mass counts its electrons, and the status line gives its charge.
TEST_F(MolarMassWindowTest, IonShowsItsCharge)
{
    calculate(QStringLiteral("SO4^2-"));
    EXPECT_FALSE(m_controller->alert());
    EXPECT_DOUBLE_EQ(m_controller->molarMassField->doubleValue(), 96.0570971598180882);
    EXPECT_EQ(m_controller->statusField->text(), QStringLiteral("SO4^2- read as: S×1 + O×4, charge 2-"));
    EXPECT_EQ(m_controller->compositionTable->rowCount(), 2);
}

TEST_F(MolarMassWindowTest, EmptyTextDoesNothing)
{
    calculate(QString());
    EXPECT_FALSE(m_controller->alert());
    EXPECT_TRUE(recentFormulae().isEmpty());
}

TEST_F(MolarMassWindowTest, RecentFormulaeKeepNewestLastAndOnce)
{
    for (const char* formula : {"NaCl", "H2O", "NaCl"})
        calculate(QString::fromLatin1(formula));
    EXPECT_EQ(recentFormulae(), (QStringList{QStringLiteral("H2O"), QStringLiteral("NaCl")}));

    QXMaximumRecentItemsController::sharedInstance().setMaxNumberOfRecentItems(1);
    calculate(QStringLiteral("CO2"));
    EXPECT_EQ(recentFormulae(), QStringList{QStringLiteral("CO2")});
}

// Return on a text the recent list holds is reported by the line edit and by the combo box; only
// one calculation starts, so the composition table is filled as often as by one started directly.
TEST_F(MolarMassWindowTest, ReturnOnARecentFormulaStartsOneCalculation)
{
    calculate(QStringLiteral("H2O"));
    ASSERT_EQ(recentFormulae(), QStringList{QStringLiteral("H2O")});
    QSignalSpy fills(m_controller->compositionTable->model(), &QAbstractItemModel::dataChanged);
    m_controller->launchMolarMassCalculationThread(nullptr);
    waitForCalculations();
    const qsizetype once = fills.count();
    ASSERT_GT(once, 0);
    fills.clear();
    calculate(QStringLiteral("H2O"));
    EXPECT_EQ(fills.count(), once);
}

// A hydrate typed with its dot reads as its bracketed form; the recent list keeps what was typed.
TEST_F(MolarMassWindowTest, HydrateDotReadsAsTheBracketedFormAndIsKeptAsTyped)
{
    for (const QString& formula : {QStringLiteral("CuSO4·5H2O"), QStringLiteral("CuSO4*5H2O")}) {
        SCOPED_TRACE(formula.toStdString());
        calculate(formula);
        EXPECT_FALSE(m_controller->alert());
        EXPECT_DOUBLE_EQ(m_controller->molarMassField->doubleValue(), 249.677);
        EXPECT_EQ(recentFormulae().last(), formula);
    }
}

TEST_F(MolarMassWindowTest, RecentFormulaeSurviveARestartAndCanBePicked)
{
    calculate(QStringLiteral("NaCl"));
    calculate(QStringLiteral("H2O"));
    m_controller.reset();
    m_controller = std::make_unique<QXMolarMassWindowController>(m_defaults, platform::Bundle::mainBundle());
    m_controller->showWindow(nullptr);
    EXPECT_EQ(recentFormulae(), (QStringList{QStringLiteral("NaCl"), QStringLiteral("H2O")}));
    ASSERT_EQ(m_controller->formulaComboBox->count(), 2);

    // Picking an entry from the list calculates it.
    m_controller->formulaComboBox->setCurrentIndex(0);
    Q_EMIT m_controller->formulaComboBox->activated(0);
    waitForCalculations();
    EXPECT_DOUBLE_EQ(m_controller->molarMassField->doubleValue(), 58.43976928);
}

TEST_F(MolarMassWindowTest, CopyPutsFormulaMassAndCompositionOnTheClipboard)
{
    EXPECT_FALSE(m_controller->copyButton->isEnabled());
    calculate(QStringLiteral("NaCl"));
    ASSERT_TRUE(m_controller->copyButton->isEnabled());
    QTest::mouseClick(m_controller->copyButton, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("NaCl\nMolar mass: 58.43976928 g/mol\n"
                             "Na\t1\t22.98976928\t39.3393 %\nCl\t1\t35.45\t60.6607 %\n"));
}

// Many calculations at once: each one's widgets change on the main thread only (the
// controller aborts otherwise), and the window ends up with one of the results and a trimmed
// list.
TEST_F(MolarMassWindowTest, HundredConcurrentCalculationsRunClean)
{
    const QStringList formulae = {QStringLiteral("H2O"), QStringLiteral("Fe2(SO4)3"), QStringLiteral("NaCl"),
                                  QStringLiteral("CuSO4[H2O]5"), QStringLiteral("Xq")};
    for (int i = 0; i < 100; ++i) {
        m_controller->formulaComboBox->setEditText(formulae[i % formulae.size()]);
        m_controller->launchMolarMassCalculationThread(nullptr);
    }
    waitForCalculations();
    dismissAlert();
    // The last to land was a mass, or the failure that cleared it.
    const double shown = m_controller->molarMassField->doubleValue();
    EXPECT_TRUE(!m_controller->molarMassField->hasValue() || shown == 18.015 || std::abs(shown - 399.858) < 1e-9
                || shown == 58.43976928 || std::abs(shown - 249.677) < 1e-9)
        << shown;
    EXPECT_EQ(recentFormulae().size(), formulae.size() - 1) << "all but the one that fails";
}

}  // namespace
