// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The molar mass window driven as a user would: results and their reciprocal, the parser error
// sheet, the recent formulae (order, trimming, persistence), Copy, and a hundred calculations
// at once, every one of them reaching the widgets on the main thread only.
#include "form_blocks/expression_text_field.h"
#include "form_blocks/form_block_widgets.h"
#include "formulas/widgets/molar_mass_window_controller.h"
#include "numbers/expression_formatter.h"
#include "platform/bundle.h"
#include "platform/maximum_recent_items_controller.h"
#include "platform/notification_center.h"
#include "shell/preferences.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

class MolarMassWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        platform::Bundle::setMainBundle(platform::Bundle(test_support::shippedBundleDirectory()));
        registerFormBlockWidgets();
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
        m_controller->formulaComboBox->lineEdit()->clear();
        type(formula);
        press(Qt::Key_Return);
        waitForCalculations();
    }
    void waitForCalculations()
    {
        ASSERT_TRUE(test_support::processEventsUntil([this] { return !m_controller->isCalculating(); }));
        QCoreApplication::processEvents();
    }
    // Types into the formula field as the keyboard does: while the list of recent formulae is
    // open below the field, keys go to the list, which passes them on to the field.
    void type(const QString& text)
    {
        for (const QChar character : text)
            QTest::keyClicks(keyTarget(), QString(character));
    }
    void press(Qt::Key key) { QTest::keyClick(keyTarget(), key); }
    QWidget* keyTarget() const
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup;
        return m_controller->formulaComboBox->lineEdit();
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

    // The order of these members matters: the defaults need the directory's path when they are
    // built, and destruction runs backwards, so the controller goes first and the directory last.
    QTemporaryDir m_dir;
    platform::UserDefaults m_defaults{m_dir.filePath(QStringLiteral("defaults.ini"))};
    std::unique_ptr<QXMolarMassWindowController> m_controller;
};

TEST_F(MolarMassWindowTest, WaterShowsItsMassReciprocalAndComposition)
{
    calculate(QStringLiteral("H2O"));
    // The field keeps the unrounded value beside its rounded text, so both are checked.
    EXPECT_DOUBLE_EQ(m_controller->molarMassField->doubleValue(), 18.015);
    EXPECT_EQ(m_controller->molarMassField->text(), QStringLiteral("18.0150"));
    EXPECT_DOUBLE_EQ(m_controller->molarSubstanceField->doubleValue(), 1.0 / 18.015);
    // 1 / 18.015 = 0.0555093, shown in exponent form with four decimals.
    EXPECT_EQ(m_controller->molarSubstanceField->text(), QStringLiteral("5.5509e-02"));
    ASSERT_EQ(m_controller->compositionTable->rowCount(), 2);
    EXPECT_EQ(m_controller->compositionTable->item(0, 0)->text(), QStringLiteral("H"));
    EXPECT_EQ(m_controller->compositionTable->item(0, 1)->text(), QStringLiteral("2"));
    // The last column is the share of the mass: 15.999 / 18.015 = 88.8093 %.
    EXPECT_EQ(m_controller->compositionTable->item(1, 3)->text(), QStringLiteral("88.8093 %"));
    EXPECT_EQ(recentFormulae(), QStringList{QStringLiteral("H2O")});
    EXPECT_EQ(m_controller->formulaComboBox->currentText(), QStringLiteral("H2O")) << "the typed text stays";
}

// A precision change redisplays every number of the window, and leaves its message alone.
TEST_F(MolarMassWindowTest, PrecisionChangesReachFieldsAndShares)
{
    calculate(QStringLiteral("H2O"));
    const QString message = m_controller->statusField->text();
    // No new calculation is started, so the changed texts below must come from values the window
    // already holds.
    QXExpressionFormatter::sharedInstance().updateFormat(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_controller->molarMassField->text(), QStringLiteral("18.02"));
    EXPECT_EQ(m_controller->compositionTable->item(1, 3)->text(), QStringLiteral("88.81 %"));
    EXPECT_EQ(m_controller->statusField->text(), message);
    // SetUp does not set the precision, so the later tests depend on this line.
    QXExpressionFormatter::sharedInstance().updateFormat(4);
}

TEST_F(MolarMassWindowTest, UnreadableFormulaPutsUpTheParserErrorSheet)
{
    // Fills the fields first, so that the checks below can tell a cleared field from one that was
    // never set.
    calculate(QStringLiteral("NaCl"));
    // The two formulas fail at different stages: "h2o" is refused for its lowercase start, while
    // "H()" passes the formula passes and is rejected by the expression evaluator. Both must end
    // in the same sheet.
    for (const char* formula : {"h2o", "H()"}) {
        SCOPED_TRACE(formula);
        calculate(QString::fromLatin1(formula));
        QMessageBox* alert = m_controller->alert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->text(), QStringLiteral("Parser Error"));
        EXPECT_TRUE(alert->informativeText().startsWith(
            QStringLiteral("There was a problem parsing the formula.  Please check your input and try again.")));
        // Drops the status line's lead-in up to the first ": " and looks for the rest in the
        // sheet. The section runs to the end of the text, so a reason that contains ": " itself,
        // as the one for "h2o" does, is compared whole.
        EXPECT_TRUE(alert->informativeText().contains(m_controller->statusField->text().section(QStringLiteral(": "), 1)))
            << "the specific reason stays in sight: " << alert->informativeText().toStdString();
        EXPECT_EQ(alert->icon(), QMessageBox::Information);
        EXPECT_EQ(alert->buttons().size(), 1);
        EXPECT_EQ(alert->defaultButton(), alert->button(QMessageBox::Ok));
        EXPECT_EQ(alert->parentWidget(), m_controller->window());
        // Closes the sheet so that the next round meets one of its own.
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
// Under the decimal comma the composition, the reading and the copy write it too.
TEST_F(MolarMassWindowTest, UnderTheCommaTheCompositionReadingAndCopyWriteIt)
{
    QXExpressionFormatter& formatter = QXExpressionFormatter::sharedInstance();
    formatter.setNumberFormat(QXNumberFormat::comma());
    const auto restore = qScopeGuard([&] { formatter.setNumberFormat(QXNumberFormat::point()); });
    calculate(QStringLiteral("H2O"));
    ASSERT_EQ(m_controller->compositionTable->rowCount(), 2);
    const struct {
        int row, column;
        const char* shown;
    } cells[] = {{0, 2, "1,008"}, {1, 2, "15,999"}, {1, 3, "88,8093 %"}};
    for (const auto& c : cells)
        EXPECT_EQ(m_controller->compositionTable->item(c.row, c.column)->text(), QString::fromUtf8(c.shown)) << c.shown;
    QTest::mouseClick(m_controller->copyButton, Qt::LeftButton);
    const QStringList first = QApplication::clipboard()->text().section(QLatin1Char('\n'), 1, 1).split(u'\t');
    ASSERT_EQ(first.size(), 7);
    EXPECT_EQ(first.at(1), QStringLiteral("18,015"));
    EXPECT_EQ(first.mid(3), QStringList({"H", "2", "1,008", "11,1907"}));
}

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
    const QStringList headings = QApplication::clipboard()->text().section(QLatin1Char('\n'), 0, 0).split(u'\t');
    ASSERT_EQ(headings.size(), 7);
    for (const QString& heading : headings)
        EXPECT_TRUE(heading.startsWith(QStringLiteral("[[")) && heading.endsWith(QStringLiteral("]]"))) << heading.toStdString();
}

TEST_F(MolarMassWindowTest, SpacesAroundAFormulaAreNotPartOfIt)
{
    // The evaluator refuses " H2O" with "space at position 1", so the spaces must be gone before
    // it sees the text. The recent list gets the trimmed text as well.
    calculate(QStringLiteral(" H2O  "));
    EXPECT_FALSE(m_controller->alert());
    EXPECT_DOUBLE_EQ(m_controller->molarMassField->doubleValue(), 18.015);
    EXPECT_EQ(recentFormulae(), QStringList{QStringLiteral("H2O")});
}

// The text background takes the window's colour, so a result does not look like a field to type
// in.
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
    // Index 0 is the oldest entry and the first to go when the list is shortened, which makes it
    // the case where the shown text could be lost.
    m_controller->formulaComboBox->setCurrentIndex(0);
    ASSERT_EQ(m_controller->formulaComboBox->currentText(), QStringLiteral("NaCl"));
    // The new limit is in place before the notification goes out, so a window that responds to it
    // reads the new value.
    QXMaximumRecentItemsController::sharedInstance().setMaxNumberOfRecentItems(1);
    platform::NotificationCenter::defaultCenter().postNotificationNameObject(
        QString::fromLatin1(QXPrefsRecentsUpdatedNotificationName), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(recentFormulae(), QStringList{QStringLiteral("CO2")});
    // The entry has left the list, but its text must stay in the edit field.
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
    // Return on an empty field starts nothing and puts up no sheet, although calculating an empty
    // formula directly reports "empty formula".
    calculate(QString());
    EXPECT_FALSE(m_controller->alert());
    EXPECT_TRUE(recentFormulae().isEmpty());
}

TEST_F(MolarMassWindowTest, RecentFormulaeKeepNewestLastAndOnce)
{
    for (const char* formula : {"NaCl", "H2O", "NaCl"})
        calculate(QString::fromLatin1(formula));
    // The second NaCl moves the existing entry to the end instead of adding another.
    EXPECT_EQ(recentFormulae(), (QStringList{QStringLiteral("H2O"), QStringLiteral("NaCl")}));

    // No notification is posted this time: the lower limit applies when the next formula is added,
    // and the older entries are dropped.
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
    // Starts one calculation without the keyboard, on the text still in the field, to learn how
    // many changes a single fill reports.
    m_controller->launchMolarMassCalculationThread(nullptr);
    waitForCalculations();
    const qsizetype once = fills.count();
    // With a count of zero the comparison at the end would hold whatever happened.
    ASSERT_GT(once, 0);
    // The spy keeps counting across calls, so the second measurement has to start from zero.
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
        // Each spelling is an entry of its own, although both give the same mass.
        EXPECT_EQ(recentFormulae().last(), formula);
    }
}

TEST_F(MolarMassWindowTest, RecentFormulaeSurviveARestartAndCanBePicked)
{
    calculate(QStringLiteral("NaCl"));
    calculate(QStringLiteral("H2O"));
    // The first controller is destroyed before the second is built on the same defaults, so the
    // list below can only have come from what was stored there.
    m_controller.reset();
    m_controller = std::make_unique<QXMolarMassWindowController>(m_defaults, platform::Bundle::mainBundle());
    m_controller->showWindow(nullptr);
    EXPECT_EQ(recentFormulae(), (QStringList{QStringLiteral("NaCl"), QStringLiteral("H2O")}));
    ASSERT_EQ(m_controller->formulaComboBox->count(), 2);

    // Picking an entry from the list calculates it.
    m_controller->formulaComboBox->setCurrentIndex(0);
    // QComboBox emits activated for a choice made by the user, not for setCurrentIndex, so the
    // signal is sent by hand.
    Q_EMIT m_controller->formulaComboBox->activated(0);
    waitForCalculations();
    EXPECT_DOUBLE_EQ(m_controller->molarMassField->doubleValue(), 58.43976928);
}

// Copy gives one tab-separated table with a heading row, ready for a spreadsheet: the formula,
// its molar mass and reciprocal with all their digits, and each element's share.
TEST_F(MolarMassWindowTest, CopyPutsFormulaMassReciprocalAndCompositionOnTheClipboard)
{
    EXPECT_FALSE(m_controller->copyButton->isEnabled());
    calculate(QStringLiteral("NaCl"));
    ASSERT_TRUE(m_controller->copyButton->isEnabled());
    QTest::mouseClick(m_controller->copyButton, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("Formula\tMolar mass (g/mol)\tAmount per gram (mol/g)\tElement\tAtoms\tAtomic weight\tMass %\n"
                             "NaCl\t58.43976928\t0.017111634975982574584182205039670546762\tNa\t1\t22.98976928\t39.3393\n"
                             "\t\t\tCl\t1\t35.45\t60.6607\n"));

    // An ion's charge has a column of its own.
    calculate(QStringLiteral("SO4^2-"));
    QTest::mouseClick(m_controller->copyButton, Qt::LeftButton);
    const QStringList lines = QApplication::clipboard()->text().split(u'\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0].section(u'\t', 3, 4), QStringLiteral("Charge\tElement"));
    EXPECT_EQ(lines[1].section(u'\t', 3, 4), QStringLiteral("2-\tS"));
    EXPECT_EQ(lines[2].section(u'\t', 0, 4), QStringLiteral("\t\t\t\tO"));
}

// Watches the window whenever the event loop delivers queued work or paints: the formula named in
// the status line, both result fields and the composition table always belong to one and the
// same calculation. (Events sent while a change is being made are not looked at.)
class ConsistencyWatch : public QObject {
public:
    struct Answer {
        const char* formula;
        double molarMass;  // 0: the formula cannot be read
        int elements;
        const char* firstElement;
    };
    ConsistencyWatch(const QXMolarMassWindowController& controller, std::vector<Answer> answers)
        : m_controller(controller), m_answers(std::move(answers))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~ConsistencyWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    ConsistencyWatch(const ConsistencyWatch&) = delete;
    ConsistencyWatch& operator=(const ConsistencyWatch&) = delete;

    // The formula the status line names ("" before the first answer).
    QString shownFormula() const
    {
        const QString status = m_controller.statusField->text();
        for (const QString& joint : {QStringLiteral(" read as: "), QStringLiteral(" could not be read: ")})
            if (status.contains(joint))
                return status.section(joint, 0, 0);
        return status;
    }
    // The first inconsistency seen, if any.
    QString fault() const { return m_fault; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const bool queued = event->type() >= QEvent::User || event->type() == QEvent::MetaCall
                            || event->type() == QEvent::UpdateRequest;
        if (queued && m_fault.isEmpty())
            m_fault = check();
        return false;
    }

private:
    QString check() const
    {
        const QString formula = shownFormula();
        if (formula.isEmpty())
            return {};
        const auto answer = std::find_if(m_answers.begin(), m_answers.end(),
                                         [&](const Answer& each) { return formula == QLatin1String(each.formula); });
        if (answer == m_answers.end())
            return QStringLiteral("unexpected status: ") + m_controller.statusField->text();
        QXExpressionTextField& mass = *m_controller.molarMassField;
        QXExpressionTextField& reciprocal = *m_controller.molarSubstanceField;
        const QTableWidget& composition = *m_controller.compositionTable;
        const bool readable = answer->molarMass > 0;
        const bool consistent =
            readable ? mass.hasValue() && std::abs(mass.doubleValue() - answer->molarMass) < 1e-9
                           && reciprocal.hasValue() && std::abs(reciprocal.doubleValue() * answer->molarMass - 1) < 1e-12
                           && composition.rowCount() == answer->elements && composition.item(0, 0)
                           && composition.item(0, 0)->text() == QLatin1String(answer->firstElement)
                     : !mass.hasValue() && !reciprocal.hasValue() && composition.rowCount() == 0;
        if (consistent)
            return {};
        return QStringLiteral("%1 shown beside mass %2, reciprocal %3 and %4 composition rows")
            .arg(formula, mass.text(), reciprocal.text())
            .arg(composition.rowCount());
    }

    const QXMolarMassWindowController& m_controller;
    std::vector<Answer> m_answers;
    QString m_fault;
};

// Formulae typed and sent faster than they are worked out: whatever is on screen at any moment
// is one formula's whole answer, and the last answer shown is the last formula typed.
TEST_F(MolarMassWindowTest, HundredConcurrentCalculationsRunClean)
{
    const std::vector<ConsistencyWatch::Answer> answers = {{"H2O", 18.015, 2, "H"},
                                                           {"Fe2(SO4)3", 399.858, 3, "Fe"},
                                                           {"Xq", 0, 0, ""},
                                                           {"CuSO4[H2O]5", 249.677, 4, "Cu"},
                                                           {"NaCl", 58.43976928, 2, "Na"}};
    const ConsistencyWatch watch(*m_controller, answers);
    for (int i = 0; i < 100; ++i) {
        m_controller->formulaComboBox->lineEdit()->clear();
        type(QString::fromLatin1(answers[static_cast<std::size_t>(i) % answers.size()].formula));
        press(Qt::Key_Return);
        // Now and then the event loop gets a turn, and an answer may land between requests.
        if (i % 7 == 0)
            QCoreApplication::processEvents();
    }
    waitForCalculations();
    dismissAlert();
    EXPECT_EQ(watch.fault(), QString());
    EXPECT_EQ(watch.shownFormula(), QStringLiteral("NaCl")) << "the last formula typed";
    EXPECT_DOUBLE_EQ(m_controller->molarMassField->doubleValue(), 58.43976928);
    EXPECT_EQ(recentFormulae().last(), QStringLiteral("NaCl"));
    EXPECT_FALSE(recentFormulae().contains(QStringLiteral("Xq")));
}

// Closing the program in the middle of a calculation: the window goes at once, without serving
// the event loop meanwhile, and the answer that comes too late finds nobody.
TEST_F(MolarMassWindowTest, DestroyingTheWindowMidCalculationNeitherWaitsForItNorCrashes)
{
    for (const char* formula : {"Xq", "Fe2(SO4)3"}) {
        SCOPED_TRACE(formula);
        m_controller->formulaComboBox->setEditText(QString::fromLatin1(formula));
        m_controller->launchMolarMassCalculationThread(nullptr);
        bool eventLoopRan = false;
        QTimer::singleShot(0, [&eventLoopRan] { eventLoopRan = true; });
        m_controller.reset();
        EXPECT_FALSE(eventLoopRan) << "the destructor served the event loop";
        QCoreApplication::processEvents();
        m_controller = std::make_unique<QXMolarMassWindowController>(m_defaults, platform::Bundle::mainBundle());
        m_controller->showWindow(nullptr);
    }
}

// What was typed is what is calculated: the recent formulae are offered in a list below the
// field, matched case by case, and Return takes an entry only when the user chose one.
struct TypedFormula {
    const char* name;
    const char* recent;
    const char* typed;
    int entriesDown;  // Down presses in the list of recent formulae before Return
    const char* calculated;
    double molarMass;  // 0: the Parser Error sheet
};

class MolarMassTypingTest : public MolarMassWindowTest, public ::testing::WithParamInterface<TypedFormula> {};

TEST_P(MolarMassTypingTest, ReturnCalculatesTheTypedTextUnlessAnEntryWasChosen)
{
    const TypedFormula& row = GetParam();
    calculate(QString::fromUtf8(row.recent));
    m_controller->formulaComboBox->lineEdit()->clear();
    type(QString::fromUtf8(row.typed));
    EXPECT_EQ(m_controller->formulaComboBox->currentText(), QString::fromUtf8(row.typed)) << "nothing inserted";
    for (int down = 0; down < row.entriesDown; ++down)
        press(Qt::Key_Down);
    press(Qt::Key_Return);
    waitForCalculations();
    const bool failed = m_controller->alert() != nullptr;
    dismissAlert();
    // Whatever focus does after the sheet (the field gets it back, then loses it) changes nothing.
    m_controller->molarMassField->setFocus();
    QCoreApplication::processEvents();
    waitForCalculations();

    EXPECT_EQ(m_controller->formulaComboBox->currentText(), QString::fromUtf8(row.calculated));
    EXPECT_EQ(failed, row.molarMass == 0);
    if (row.molarMass == 0) {
        EXPECT_FALSE(m_controller->molarMassField->hasValue());
        EXPECT_EQ(recentFormulae(), QStringList{QString::fromUtf8(row.recent)});
    } else {
        EXPECT_NEAR(m_controller->molarMassField->doubleValue(), row.molarMass, 1e-9);
        EXPECT_EQ(recentFormulae().last(), QString::fromUtf8(row.calculated));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MolarMassTypingTest,
    ::testing::Values(TypedFormula{"PrefixOfARecentFormula", "Fe2(SO4)3", "Fe", 0, "Fe", 55.845},
                      TypedFormula{"HydrateWithoutItsWater", "CuSO4·5H2O", "CuSO4", 0, "CuSO4", 159.602},
                      TypedFormula{"OtherCaseOfARecentFormula", "H2O", "h2o", 0, "h2o", 0},
                      TypedFormula{"EntryChosenFromTheList", "Fe2(SO4)3", "Fe", 1, "Fe2(SO4)3", 399.858}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The sheet comes up with its button focused, so Return closes it; an emptied field takes the
// sheet's reason out of the status line.
TEST_F(MolarMassWindowTest, ReturnClosesTheParserErrorSheetAndClearingTheFormulaClearsItsReason)
{
    calculate(QStringLiteral("Xq"));
    QMessageBox* alert = m_controller->alert();
    ASSERT_TRUE(alert);
    ASSERT_TRUE(QTest::qWaitForWindowActive(alert));
    EXPECT_EQ(QApplication::focusWidget(), alert->button(QMessageBox::Ok));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(test_support::processEventsUntil([this] { return !m_controller->alert(); }));
    ASSERT_FALSE(m_controller->statusField->text().isEmpty());

    QLineEdit* edit = m_controller->formulaComboBox->lineEdit();
    edit->setFocus();
    edit->selectAll();
    press(Qt::Key_Backspace);
    EXPECT_EQ(m_controller->statusField->text(), QString());
}

}  // namespace
