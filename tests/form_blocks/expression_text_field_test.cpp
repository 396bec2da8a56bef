// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_blocks/expression_text_field.h"

#include "numbers/expression_formatter.h"
#include "platform/widgets/alert.h"
#include "support/test_support.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QToolTip>

#include <atomic>
#include <memory>
#include <thread>

namespace {

// Names parameterised cases after their row.
constexpr auto caseName = [](const auto& row) { return std::string(row.param.name); };

// Precision and decimal mark live in this one shared object, so a test that changes them without a
// fixture has to put them back itself.
QXExpressionFormatter& formatter()
{
    return QXExpressionFormatter::sharedInstance();
}

// Replaces the field's text by typing, as a user does.
void typeInto(QXExpressionTextField& field, const QString& text)
{
    field.selectAll();
    // keyClicks sends no key for an empty string, which would leave the selected text in place, so
    // Backspace deletes it.
    if (text.isEmpty())
        QTest::keyClick(&field, Qt::Key_Backspace);
    else
        QTest::keyClicks(&field, text);
}

// The tooltip the shown field gives where the pointer rests on it.
QString toolTipOf(QXExpressionTextField& field)
{
    field.show();
    // Sent straight to the field, so that no pointer has to move and no hover delay has to pass.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), field.mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(&field, &help);
    // QToolTip holds one text for the whole application, so it is copied before the tip is
    // dismissed.
    const QString text = QToolTip::text();
    QToolTip::hideText();
    return text;
}

// Looks through the top-level widgets because a message box is a window of its own; one that
// exists but is hidden does not count.
bool anyMessageBoxShown()
{
    const auto widgets = QApplication::topLevelWidgets();
    return std::any_of(widgets.begin(), widgets.end(), [](QWidget* widget) {
        return widget->isVisible() && qobject_cast<QMessageBox*>(widget);
    });
}

// Gives each test a fresh field at four decimals and sets the formatter back to one afterwards.
// The field is constructed before SetUp runs, so it shows 0.0000 only because it follows the
// precision change.
class ExpressionTextFieldTest : public ::testing::Test {
protected:
    void SetUp() override { formatter().updateFormat(4); }
    void TearDown() override { formatter().updateFormat(1); }

    QXExpressionTextField field;
};

TEST_F(ExpressionTextFieldTest, StartsAtZeroAndFollowsPrecisionChangesWithoutEditing)
{
    EXPECT_EQ(field.text(), QStringLiteral("0.0000"));
    EXPECT_EQ(field.doubleValue(), 0.0);

    formatter().updateFormat(2);
    // No events are processed in between, so the new text has to be there when updateFormat
    // returns.
    EXPECT_EQ(field.text(), QStringLiteral("0.00"));
    // A redisplay is not an edit; a field marked as modified here would look as if the user had
    // typed.
    EXPECT_FALSE(field.isModified());
}

// An optional field shows nothing for "not given", takes an emptied text as that, and is not
// refused for it by a minimum that excludes 0.
TEST_F(ExpressionTextFieldTest, AnOptionalFieldLeftEmptyIsNotGiven)
{
    field.setMinimum(QXValueMinimum::positive());
    field.setOptional(true);
    EXPECT_EQ(field.text(), QString());
    EXPECT_FALSE(field.isRefused());

    typeInto(field, QStringLiteral("2"));
    ASSERT_TRUE(field.commitEditing());
    EXPECT_EQ(field.text(), QStringLiteral("2.0000"));

    typeInto(field, QString());
    EXPECT_TRUE(field.commitEditing());
    // An empty optional field still reads as 0, so the number alone does not say that nothing was
    // given.
    EXPECT_EQ(field.doubleValue(), 0.0);
    EXPECT_EQ(field.text(), QString());
    // Starting an edit must not write a 0 into the empty field.
    field.startEditingFromFullValue();
    EXPECT_EQ(field.text(), QString());
}

// One row: the name of the case, the keys typed, the text shown after Return at four decimals, and
// the value held. The last two differ where the display rounds: 1/3 shows 0.3333 but keeps its
// full quotient.
struct TypedCase {
    const char* name;
    const char* typed;
    const char* shown;
    double value;
};

class TypedEntryTest : public ExpressionTextFieldTest,
                       public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedEntryTest, ReturnCommitsTheEvaluatedNumber)
{
    // Starting from 5 lets the Empty row prove that Return on an emptied field commits 0 and does
    // not keep the previous value.
    field.setDoubleValue(5.0);
    typeInto(field, QString::fromLatin1(GetParam().typed));
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(field.text(), QString::fromLatin1(GetParam().shown));
    EXPECT_DOUBLE_EQ(field.doubleValue(), GetParam().value);
    EXPECT_FALSE(field.isRefused());
}

// The first member of each row becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Texts, TypedEntryTest,
                         ::testing::Values(TypedCase{"Third", "1/3", "0.3333", 1.0 / 3.0},
                                           TypedCase{"Power", "2^10", "1024.0000", 1024.0},
                                           TypedCase{"Product", "101.3*2", "202.6000", 202.6},
                                           TypedCase{"Empty", "", "0.0000", 0.0}),
                         caseName);

TEST_F(ExpressionTextFieldTest, ValueKeepsTheDigitsTheDisplayRoundsAway)
{
    formatter().updateFormat(1);
    typeInto(field, QStringLiteral("1/3"));
    // Key_Enter is the keypad's key and has to commit just as Return does.
    QTest::keyClick(&field, Qt::Key_Enter);
    EXPECT_EQ(field.text(), QStringLiteral("0.3"));
    EXPECT_DOUBLE_EQ(field.doubleValue(), 1.0 / 3.0);
    // stringValue gives the rounded form, unlike doubleValue, which keeps the full quotient.
    EXPECT_EQ(field.stringValue(), QStringLiteral("0.3"));
}

class RefusedEntryTest : public ExpressionTextFieldTest,
                         public ::testing::WithParamInterface<const char*> {};

TEST_P(RefusedEntryTest, BeepsKeepsTheTextAndThePreviousValue)
{
    const QString typed = QString::fromLatin1(GetParam());
    // A committed 2.5 differs from the field's initial 0, so keeping the previous value can be
    // told from falling back to the start.
    typeInto(field, QStringLiteral("2.5"));
    QTest::keyClick(&field, Qt::Key_Return);
    test_support::LogCapture log;
    const int beeps = platform::beepCount();

    typeInto(field, typed);
    QTest::keyClick(&field, Qt::Key_Return);

    EXPECT_EQ(platform::beepCount(), beeps + 1);
    EXPECT_EQ(field.text(), typed);
    EXPECT_TRUE(field.isRefused());
    EXPECT_EQ(field.doubleValue(), 2.5);
    EXPECT_EQ(platform::beepCount(), beeps + 1) << "reading the value refuses nothing again";
    EXPECT_FALSE(anyMessageBoxShown());
    // A refusal is ordinary user input, so it must leave no message in the log.
    EXPECT_TRUE(log.messages().isEmpty());

    // Escape brings back the previous value in the current format.
    QTest::keyClick(&field, Qt::Key_Escape);
    EXPECT_EQ(field.text(), QStringLiteral("2.5000"));
    EXPECT_FALSE(field.isRefused());
}

// The rows fail in different ways: abc is an unknown name, (1 lacks its closing bracket, -5 and
// 2-5 evaluate to -5 and -3, both below the default minimum 0, and 1/0 is a division by zero.
INSTANTIATE_TEST_SUITE_P(Texts, RefusedEntryTest,
                         ::testing::Values("abc", "(1", "-5", "2-5", "1/0"),
                         [](const auto& row) { return test_support::rowName(QString::fromLatin1(row.param)); });

TEST_F(ExpressionTextFieldTest, RefusedTextStaysThroughPrecisionChangesUntilCorrected)
{
    typeInto(field, QStringLiteral("abc"));
    QTest::keyClick(&field, Qt::Key_Return);
    // Redisplaying the value now would wipe out the text the user still has to correct.
    formatter().updateFormat(2);
    EXPECT_EQ(field.text(), QStringLiteral("abc"));

    typeInto(field, QStringLiteral("3"));
    // Typing alone ends the refused state; the new text is not judged until it is committed.
    EXPECT_FALSE(field.isRefused());
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(field.text(), QStringLiteral("3.00"));
}

TEST_F(ExpressionTextFieldTest, TextBeingTypedIsLeftAloneByPrecisionChanges)
{
    // An unfinished expression: the precision change may neither evaluate nor replace it, so that
    // the 1 typed next completes 1+1 and Return gives 2.
    typeInto(field, QStringLiteral("1+"));
    formatter().updateFormat(2);
    EXPECT_EQ(field.text(), QStringLiteral("1+"));
    QTest::keyClicks(&field, QStringLiteral("1"));
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(field.text(), QStringLiteral("2.00"));
}

TEST_F(ExpressionTextFieldTest, EscapeWithoutAnEditLeavesTheEventToTheWindow)
{
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Marked as accepted first, so that a false afterwards comes from the handling of the key. An
    // ignored Escape can go on to the window, which may use it to close.
    escape.setAccepted(true);
    QApplication::sendEvent(&field, &escape);
    EXPECT_FALSE(escape.isAccepted());
}

// A menu of the menu bar takes the focus only while it is open: the typing stays uncommitted,
// so Edit > Undo can still undo it, and Return commits it afterwards.
TEST_F(ExpressionTextFieldTest, AMenuOpenedWhileTypingLeavesTheTextAndItsUndo)
{
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    // Keyboard focus goes to a widget in the active window, so the window is activated first, and
    // the typing waits until the focus has arrived.
    QApplication::setActiveWindow(&field);
    field.setFocus();
    ASSERT_TRUE(test_support::processEventsUntil([&] { return field.hasFocus(); }));
    typeInto(field, QStringLiteral("2*3"));

    QMenu menu;
    menu.addAction(QStringLiteral("Undo"));
    // popup returns at once, where exec would block the test until the menu closed.
    menu.popup(field.mapToGlobal(QPoint(0, field.height())));
    ASSERT_TRUE(test_support::processEventsUntil([&] { return menu.isVisible(); }));
    menu.close();
    // Lets the events of closing the menu reach the field before its text is checked.
    QCoreApplication::processEvents();

    EXPECT_EQ(field.text(), QStringLiteral("2*3"));
    EXPECT_TRUE(field.isUndoAvailable());
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(field.text(), QStringLiteral("6.0000"));
}

// The committed expression stays in the field's own edit history, as in a calculator field:
// Undo brings it back for correction, and Return commits it again.
TEST_F(ExpressionTextFieldTest, UndoAfterReturnBringsBackTheTypedExpression)
{
    typeInto(field, QStringLiteral("2*3"));
    QTest::keyClick(&field, Qt::Key_Return);
    ASSERT_EQ(field.text(), QStringLiteral("6.0000"));

    // Undo steps back across the commit, in which 6.0000 took the place of 2*3.
    QTest::keySequence(&field, QKeySequence::Undo);
    EXPECT_EQ(field.text(), QStringLiteral("2*3"));
    // Moves the cursor behind the restored text, so that +1 extends it to 2*3+1, which is 7.
    QTest::keyClick(&field, Qt::Key_End);
    QTest::keyClicks(&field, QStringLiteral("+1"));
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(field.text(), QStringLiteral("7.0000"));
    EXPECT_EQ(field.doubleValue(), 7.0);

    // The second commit can be undone and redone as one step, just like the first.
    field.undo();
    EXPECT_EQ(field.text(), QStringLiteral("2*3+1"));
    field.redo();
    EXPECT_EQ(field.text(), QStringLiteral("7.0000"));
    // Redo ends on a committed text, so the field has no pending edit.
    EXPECT_FALSE(field.isModified());
}

TEST_F(ExpressionTextFieldTest, LosingFocusCommits)
{
    typeInto(field, QStringLiteral("3*3"));
    // Tab means that the user really leaves the field, unlike the menu case above, where the focus
    // returns and nothing may be committed.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&field, &focusOut);
    EXPECT_EQ(field.text(), QStringLiteral("9.0000"));
    EXPECT_EQ(field.doubleValue(), 9.0);
}

// A field that takes the focus shows the value it holds where the display rounds it, so an
// edit starts from it; left unedited it shows the rounded value again and still holds the full
// one.
TEST_F(ExpressionTextFieldTest, EditingStartsFromTheFullValue)
{
    formatter().updateFormat(1);
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    field.setDoubleValue(0.95);
    ASSERT_EQ(field.text(), QStringLiteral("1.0"));
    QApplication::sendEvent(&field, &focusIn);
    EXPECT_EQ(field.text(), QStringLiteral("0.95"));
    // Swapping the rounded text for the full one is not an edit by the user.
    EXPECT_FALSE(field.isModified());
    QTest::keyClick(&field, Qt::Key_Return);
    // Had Return committed the rounded 1.0, the value would have changed without any typing.
    EXPECT_EQ(field.doubleValue(), 0.95);
    QApplication::sendEvent(&field, &focusOut);
    EXPECT_EQ(field.text(), QStringLiteral("1.0"));
    EXPECT_EQ(field.doubleValue(), 0.95);

    // A display that is the value, and an answer field, stay as they are.
    field.setDoubleValue(2.5);
    QApplication::sendEvent(&field, &focusIn);
    EXPECT_EQ(field.text(), QStringLiteral("2.5"));
    field.setReadOnly(true);
    field.setDoubleValue(0.95);
    QApplication::sendEvent(&field, &focusIn);
    EXPECT_EQ(field.text(), QStringLiteral("1.0"));
}

TEST_F(ExpressionTextFieldTest, ReadingTheValueLeavesPendingTextUntilCommitted)
{
    field.setDoubleValue(2.0);
    typeInto(field, QStringLiteral("[1+2]*3"));
    // The typed text is still pending, so both getters answer with the committed 2. Only
    // commitEditing evaluates it, and square brackets group as round ones do: (1+2)*3 is 9.
    EXPECT_EQ(field.doubleValue(), 2.0);
    EXPECT_EQ(field.stringValue(), QStringLiteral("2.0000"));
    EXPECT_TRUE(field.isModified());
    EXPECT_TRUE(field.commitEditing());
    EXPECT_EQ(field.doubleValue(), 9.0);
    EXPECT_EQ(field.text(), QStringLiteral("9.0000"));
}

TEST_F(ExpressionTextFieldTest, ActionOnReturnReadsTheNewValueAndARefusalBeepsOnce)
{
    // Forms connect a field's action to returnPressed, which comes before editingFinished; the
    // action commits what was typed, and the field does not commit (or beep) a second time.
    double seen = -1.0;
    QObject::connect(&field, &QLineEdit::returnPressed, [&] {
        if (field.commitEditing())
            seen = field.doubleValue();
    });
    typeInto(field, QStringLiteral("7"));
    QTest::keyClick(&field, Qt::Key_Return);
    // The handler has replaced the initial -1, so the commit it made itself gave it the new value
    // at once.
    EXPECT_EQ(seen, 7.0);

    const int beeps = platform::beepCount();
    typeInto(field, QStringLiteral("7+"));
    QTest::keyClick(&field, Qt::Key_Return);
    // 7+ is incomplete, so commitEditing returns false in the handler and the 7 seen before stays.
    EXPECT_EQ(seen, 7.0);
    EXPECT_EQ(platform::beepCount(), beeps + 1);
}

TEST_F(ExpressionTextFieldTest, ValuesWrittenByToolsShowTheirSign)
{
    // A value set by code is not held to the default minimum 0, which refuses a typed -5.
    field.setDoubleValue(-12.5);
    EXPECT_EQ(field.text(), QStringLiteral("-12.5000"));
    EXPECT_EQ(field.doubleValue(), -12.5);
    EXPECT_EQ(field.stringValue(), QStringLiteral("-12.5000"));
}

TEST_F(ExpressionTextFieldTest, SettingTheValueReplacesARefusedEntry)
{
    typeInto(field, QStringLiteral("abc"));
    QTest::keyClick(&field, Qt::Key_Return);
    field.setDoubleValue(1.0);
    EXPECT_FALSE(field.isRefused());
    EXPECT_EQ(field.text(), QStringLiteral("1.0000"));
}

TEST_F(ExpressionTextFieldTest, TextPropertyCannotReplaceTheValue)
{
    // Goes by property name, past the field's own setters; taking it would show 42 while the value
    // is still 0.
    field.setProperty("text", QStringLiteral("42"));
    EXPECT_EQ(field.text(), QStringLiteral("0.0000"));
    EXPECT_EQ(field.doubleValue(), 0.0);
}

TEST(ExpressionTextFieldLifetime, OnlyLiveFieldsAreRedisplayed)
{
    auto early = std::make_unique<QXExpressionTextField>();
    formatter().updateFormat(3);
    // Destroyed between two precision changes, so the second one must no longer reach it.
    early.reset();
    // Created at three decimals, so the five expected below can come only from the change that
    // follows.
    QXExpressionTextField late;
    formatter().updateFormat(5);
    EXPECT_EQ(late.text(), QStringLiteral("0.00000"));
    formatter().updateFormat(1);
}

// Fields come and go on the main thread while another thread keeps changing the precision:
// a field must never be reached once destroyed, and live ones end up showing the last format.
TEST(ExpressionTextFieldLifetime, FieldsDestroyedWhileAnotherThreadPosts)
{
    std::atomic<bool> stop{false};
    // Changes the precision without pause, cycling through 1 to 6 decimals, so that changes
    // overlap with fields being built and destroyed at arbitrary moments.
    std::thread poster([&] {
        for (int round = 0; !stop; ++round)
            formatter().updateFormat(1 + round % 6);
    });
    for (int round = 0; round < 300; ++round) {
        auto field = std::make_unique<QXExpressionTextField>();
        // Handles what has been queued for the main thread while the field is alive; a change that
        // comes after this call must not reach the field once it is reset.
        QCoreApplication::processEvents();
        field.reset();
    }
    stop = true;
    // Joined before the last change, so that the other thread cannot replace the two decimals set
    // next.
    poster.join();
    formatter().updateFormat(2);
    QXExpressionTextField survivor;
    // Runs whatever is still queued from the other thread: the survivor must end on the last
    // format and not on an older one.
    QCoreApplication::processEvents();
    EXPECT_EQ(survivor.text(), QStringLiteral("0.00"));
    formatter().updateFormat(1);
}

TEST(ExpressionTextFieldLifetime, RedisplayOffTheMainThreadFailsLoudly)
{
    // In this style the death check starts the test program afresh instead of only forking it,
    // which is the dependable way once threads are involved.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QXExpressionTextField field;
    // The process has to end with "main thread" in its error output. The join keeps the statement
    // from finishing before the second thread has made its call.
    EXPECT_DEATH(std::thread([&] { field.updateFormattedValue({}); }).join(), "main thread");
}

// No value is cut off at any precision, in either notation, and the tooltip tells the value
// with all its digits.
TEST_F(ExpressionTextFieldTest, WideEnoughForEveryValueWithTheFullValueInItsTooltip)
{
    for (int places : {1, 4, 6}) {
        formatter().updateFormat(places);
        QCoreApplication::processEvents();
        // These cover a long run of digits with a sign, large and small powers of ten, and an
        // everyday number.
        for (double value : {-999999999999999.9, 1.2044e30, -1.602176634e-19, 123.456}) {
            field.setDoubleValue(value);
            // Measured on the text really shown, in the field's own font, so it holds for
            // whichever notation the formatter chose.
            EXPECT_GE(field.minimumSizeHint().width(), field.fontMetrics().horizontalAdvance(field.text()) + 4)
                << field.text().toStdString();
        }
    }
    field.setDoubleValue(1.602176634e-19);
    EXPECT_EQ(toolTipOf(field), QStringLiteral("Full value: 1.602176634e-19"));
}

// A German locale's fields: the decimal comma shown and read, "." read where it cannot group
// thousands, and no thousands separator shown.
class GermanFieldTest : public ExpressionTextFieldTest {
protected:
    void SetUp() override
    {
        ExpressionTextFieldTest::SetUp();
        formatter().setNumberFormat(QXNumberFormat::forLocale(QLocale(QLocale::German, QLocale::Germany)));
    }
    void TearDown() override
    {
        // The base class resets only the precision, so the decimal mark is put back here.
        formatter().setNumberFormat(QXNumberFormat::point());
        ExpressionTextFieldTest::TearDown();
    }
};

TEST_F(GermanFieldTest, TypedTextIsReadWithTheDecimalComma)
{
    EXPECT_EQ(field.text(), QStringLiteral("0,0000")) << "shown again in the new format";
    // Each row gives the keys, the text shown and the value. In 1.5 a single digit follows the
    // point, which cannot be a thousands group, so it reads as 1,5. (1,5+2)*3 is 3,5 times 3, or
    // 10,5. 0,008632 is shown in scientific notation although it was typed without an exponent.
    const struct {
        const char* typed;
        const char* shown;
        double value;
    } cases[] = {{"1,5", "1,5000", 1.5},           {"1.5", "1,5000", 1.5},
                 {"2,5e3", "2500,0000", 2500.0},   {"(1,5+2)*3", "10,5000", 10.5},
                 {"1234567,5", "1234567,5000", 1234567.5}, {"0,008632", "8,6320e-03", 0.008632}};
    for (const auto& c : cases) {
        typeInto(field, QString::fromLatin1(c.typed));
        QTest::keyClick(&field, Qt::Key_Return);
        EXPECT_EQ(field.text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(field.doubleValue(), c.value) << c.typed;
    }

    // Three digits after the point could be a thousands group or decimals, so the text may mean
    // 1000 or 1; the field refuses it and names both unambiguous spellings.
    typeInto(field, QStringLiteral("1.000"));
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_TRUE(field.isRefused());
    EXPECT_EQ(field.refusalReason(), QStringLiteral("parse error: 1.000 is ambiguous (write 1000 or 1,000)"));
    // Still the value of the last row above, since a refusal leaves the committed value alone.
    EXPECT_EQ(field.doubleValue(), 0.008632);
}

TEST_F(GermanFieldTest, TheFullValueIsWrittenWithTheComma)
{
    formatter().updateFormat(1);
    field.setDoubleValue(0.95);
    ASSERT_EQ(field.text(), QStringLiteral("1,0"));
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&field, &focusIn);
    EXPECT_EQ(field.text(), QStringLiteral("0,95"));
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(field.doubleValue(), 0.95);

    field.setDoubleValue(1.602176634e-19);
    // The tooltip uses the comma as well, and the exponent is written as with the point.
    EXPECT_EQ(toolTipOf(field), QStringLiteral("Full value: 1,602176634e-19"));
}

// The reason of a refusal and the tooltip that shows it come in the user's language, whether
// the evaluator or the minimum refused the entry.
TEST_F(ExpressionTextFieldTest, ARefusalSaysWhyInTheUsersLanguage)
{
    using test_support::PseudoTranslation;
    // Kept alive for the whole test, so that the texts asked for below are the translated ones; a
    // text that skipped translation would lack the marks and not match.
    const PseudoTranslation translation;
    typeInto(field, QStringLiteral("-5"));
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(field.refusalReason(), PseudoTranslation::marked(QStringLiteral("The value is below the minimum 0.")));

    typeInto(field, QStringLiteral("x"));
    QTest::keyClick(&field, Qt::Key_Return);
    // The name is filled in after the translation, because x is what the user typed and not a text
    // to translate.
    const QString reason = PseudoTranslation::marked(QStringLiteral("unknown name '%1'")).arg(QStringLiteral("x"));
    EXPECT_EQ(field.refusalReason(), reason);
    // The reason, already translated, goes into a frame that is translated on its own, so both
    // carry marks.
    EXPECT_EQ(toolTipOf(field), PseudoTranslation::marked(QStringLiteral("Refused: %1")).arg(reason));
}

}  // namespace
