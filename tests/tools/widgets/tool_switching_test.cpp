// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window over the shipped catalogue: every tool reached from the Tools menu, from every
// other tool and from itself, shows its form and takes typing.

#include "form_blocks/chem_tool.h"
#include "form_blocks/expression_text_field.h"
#include "form_blocks/vk_table_view.h"
#include "platform/bundle.h"
#include "shell/widgets/app_delegate.h"
#include "support/test_support.h"
#include "tool_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolBox>
#include <QTreeView>

#include <map>
#include <string>

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <optional>
#include <tuple>

namespace {

const auto* const shippedBundle = ::testing::AddGlobalTestEnvironment(new tool_driver::ShippedBundle);

// The Tools menu's tool items, in menu order, with their category submenus.
struct MenuTool {
    QMenu* category;
    QAction* item;
};

class ToolSwitchingTest : public ::testing::Test {
protected:
    void SetUp() override { start(); }

    // Starts the program's window afresh, as a new run does.
    void start()
    {
        tools.clear();
        delegate = std::make_unique<Quellivar_AppDelegate>(platform::Bundle::mainBundle());
        // Without the animation's event loop every switch is like one between forms of one size.
        delegate->setResizeAnimationMilliseconds(0);
        int categories = 0;
        QObject::connect(delegate.get(), &Quellivar_AppDelegate::toolsMenuCategoryAdded, delegate.get(),
                         [&categories] { ++categories; });
        ASSERT_TRUE(delegate->loadMainInterface());
        delegate->window->show();
        delegate->window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(delegate->window));
        ASSERT_TRUE(test_support::processEventsUntil([&] { return categories == 6; }));
        for (QAction* categoryItem : delegate->toolsMenu->actions()) {
            if (QMenu* submenu = categoryItem->menu())
                for (QAction* item : submenu->actions())
                    tools.push_back({submenu, item});
        }
    }

    void TearDown() override { delegate.reset(); }

    // Chooses the tool from its submenu.
    void choose(const MenuTool& tool)
    {
        tool.item->trigger();
        QApplication::processEvents();
    }

    // The tool's form fills the window's content area, is on screen and takes typing.
    ::testing::AssertionResult showsItsForm(const MenuTool& tool)
    {
        auto* chemTool = qobject_cast<QXChemTool*>(tool.item->data().value<QObject*>());
        QWidget* view = chemTool ? chemTool->toolView() : nullptr;
        const QString name = tool.item->text();
        if (!view)
            return ::testing::AssertionFailure() << name.toStdString() << " has no view";
        if (delegate->window->centralWidget() != view)
            return ::testing::AssertionFailure() << name.toStdString() << " is not the window's content";
        if (!view->isVisible())
            return ::testing::AssertionFailure() << name.toStdString() << " is hidden";
        for (QWidget* topLevel : QApplication::topLevelWidgets())
            if (topLevel->isVisible() && topLevel != delegate->window)
                return ::testing::AssertionFailure()
                       << name.toStdString() << ": a window opened on its own: "
                       << topLevel->metaObject()->className() << " “" << topLevel->windowTitle().toStdString() << "”";
        if (view->size().isEmpty() || view->mapTo(delegate->window, QPoint(0, 0)).y() < 0)
            return ::testing::AssertionFailure() << name.toStdString() << " has no room on screen";
        const auto fields = view->findChildren<QXExpressionTextField*>();
        QXExpressionTextField* input = nullptr;
        for (QXExpressionTextField* field : fields)
            if (!field->isReadOnly() && field->isEnabled() && field->isVisible()) {
                input = field;
                break;
            }
        if (!input)
            return ::testing::AssertionSuccess();  // a table tool: its tables take the typing
        if (!input->isVisibleTo(delegate->window))
            return ::testing::AssertionFailure() << name.toStdString() << "'s fields are hidden";
        input->setFocus();
        QApplication::processEvents();
        if (QApplication::focusWidget() != input)
            return ::testing::AssertionFailure() << name.toStdString() << "'s fields take no focus";
        return ::testing::AssertionSuccess();
    }

    std::unique_ptr<Quellivar_AppDelegate> delegate;
    std::vector<MenuTool> tools;
};

TEST_F(ToolSwitchingTest, EveryToolFollowsEveryOtherAndItself)
{
    ASSERT_EQ(tools.size(), 27u);  // the shipped catalogue
    for (const MenuTool& from : tools) {
        for (const MenuTool& to : tools) {
            choose(from);
            choose(to);
            EXPECT_TRUE(showsItsForm(to)) << "after " << from.item->text().toStdString();
        }
    }
}

}  // namespace

// ---- The window on a laptop screen

namespace {

// The laptop check runs in English and in German, whose words are longer.
class ToolsOnALaptopScreen : public ToolSwitchingTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        if (QLatin1String(GetParam()) != QLatin1String("en"))
            translation.emplace(QString::fromLatin1(GetParam()));
        start();
    }
    void TearDown() override
    {
        ToolSwitchingTest::TearDown();
        translation.reset();
    }

    std::optional<test_support::ShippedTranslation> translation;
};

TEST_P(ToolsOnALaptopScreen, EveryToolFitsWithTheDrawerOpenAndEveryTextHasItsRoom)
{
    ASSERT_TRUE(delegate->descriptionDrawer);
    for (const MenuTool& tool : tools) {
        choose(tool);
        if (!delegate->descriptionDrawer->isVisible())
            delegate->toggleDescriptionDrawer(nullptr);
        // On the laptop the window has no more than the screen's room, whatever size the form
        // asks for.
        delegate->window->resize(
            delegate->window->size().boundedTo({test_support::screenRoomWidth, test_support::screenRoomHeight}));
        QApplication::processEvents();
        const QSize needed = delegate->window->minimumSizeHint().expandedTo(delegate->window->minimumSize());
        EXPECT_LE(needed.width(), test_support::screenRoomWidth) << tool.item->text().toStdString();
        EXPECT_LE(needed.height(), test_support::screenRoomHeight) << tool.item->text().toStdString();
        EXPECT_EQ(test_support::clippedTexts(*delegate->window), QStringList()) << tool.item->text().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ToolsOnALaptopScreen, ::testing::Values("en", "de"),
                         [](const auto& row) { return std::string(row.param); });

// Panels stacked one above the other line their fields up: the second column of every panel of one
// width in a column of the form starts at the same place, whatever the length of its labels.
TEST_F(ToolSwitchingTest, StackedPanelsLineTheirFieldsUp)
{
    for (const MenuTool& tool : tools) {
        choose(tool);
        QWidget* view = qobject_cast<QXChemTool*>(tool.item->data().value<QObject*>())->toolView();
        ASSERT_TRUE(view);
        std::map<std::tuple<QWidget*, int, int>, std::vector<std::pair<QString, int>>> stacks;  // parent, left, width
        for (QGroupBox* panel : view->findChildren<QGroupBox*>()) {
            auto* grid = qobject_cast<QGridLayout*>(panel->layout());
            if (!grid || !panel->isVisible())
                continue;
            int fieldsLeft = INT_MAX;
            for (int i = 0; i < grid->count(); ++i) {
                int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
                grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
                if (QWidget* widget = grid->itemAt(i)->widget(); widget && column == 1 && widget->isVisible())
                    fieldsLeft = std::min(fieldsLeft, widget->mapTo(view, QPoint(0, 0)).x());
            }
            if (fieldsLeft != INT_MAX)
                stacks[{panel->parentWidget(), panel->x(), panel->width()}].push_back({panel->objectName(), fieldsLeft});
        }
        for (const auto& [place, panels] : stacks)
            for (const auto& [name, left] : panels)
                EXPECT_EQ(left, panels.front().second)
                    << tool.item->text().toStdString() << ": " << name.toStdString() << " against "
                    << panels.front().first.toStdString();
    }
}

// Every field that shows an answer looks like one, a formula or an equation as much as a number:
// the window's background, and the tab key passes it.
TEST_F(ToolSwitchingTest, EveryAnswerFieldLooksLikeOne)
{
    for (const MenuTool& tool : tools) {
        choose(tool);
        QWidget* view = qobject_cast<QXChemTool*>(tool.item->data().value<QObject*>())->toolView();
        ASSERT_TRUE(view);
        for (QLineEdit* field : view->findChildren<QLineEdit*>()) {
            if (!field->isReadOnly() || qobject_cast<QComboBox*>(field->parentWidget()))
                continue;
            const std::string name = tool.item->text().toStdString() + ": " + field->objectName().toStdString();
            EXPECT_EQ(field->palette().color(QPalette::Base), field->palette().color(QPalette::Window)) << name;
            EXPECT_FALSE(field->focusPolicy() & Qt::TabFocus) << name;
        }
    }
}

// The Edit menu's Copy, Paste and Select All act on the focused entry table.
TEST_F(ToolSwitchingTest, TheEditMenuActsOnAFocusedEntryTable)
{
    const auto found = std::find_if(tools.cbegin(), tools.cend(), [](const MenuTool& tool) {
        auto* chemTool = qobject_cast<QXChemTool*>(tool.item->data().value<QObject*>());
        return chemTool && chemTool->toolView() && chemTool->toolView()->findChild<VKTableView*>();
    });
    ASSERT_NE(found, tools.cend());
    choose(*found);
    auto* table = qobject_cast<QXChemTool*>(found->item->data().value<QObject*>())->toolView()->findChild<VKTableView*>();
    table->setFocus();
    QApplication::processEvents();
    const auto editAction = [this](const char* name) {
        for (QAction* action : delegate->window->findChildren<QAction*>())
            if (action->property("action").toString() == QLatin1String(name))
                return action;
        return static_cast<QAction*>(nullptr);
    };
    QAction* copy = editAction("copy:");
    QAction* paste = editAction("paste:");
    QAction* selectAll = editAction("selectAll:");
    ASSERT_TRUE(copy && paste && selectAll);

    auto* rows = new QMimeData;
    rows->setText(QStringLiteral("A\t1\nB\t2\n"));
    QApplication::clipboard()->setMimeData(rows);
    QApplication::processEvents();
    ASSERT_TRUE(paste->isEnabled());
    paste->trigger();
    ASSERT_EQ(table->model()->rowCount(), 2);

    table->clearSelection();
    ASSERT_TRUE(selectAll->isEnabled());
    selectAll->trigger();
    EXPECT_EQ(table->selectionModel()->selectedRows().size(), 2);
    ASSERT_TRUE(copy->isEnabled());
    QApplication::clipboard()->clear();
    copy->trigger();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("A\t1")))
        << QApplication::clipboard()->text().toStdString();
}

// The window remembers across runs the tool it showed, its place and size, and its drawer.
TEST_F(ToolSwitchingTest, RemembersTheLastToolThePlaceAndTheDrawer)
{
    const MenuTool& boyle = tools.front();
    ASSERT_EQ(boyle.item->text(), "Boyle's Law");
    choose(boyle);
    delegate->window->move(40, 30);
    delegate->window->resize(delegate->window->width() + 60, delegate->window->height() + 20);
    delegate->toggleDescriptionDrawer(nullptr);
    ASSERT_FALSE(delegate->descriptionDrawer->isVisible());
    const QRect placed = delegate->window->geometry();
    const QString title = delegate->window->windowTitle();

    start();
    EXPECT_EQ(delegate->window->windowTitle(), title);
    EXPECT_EQ(delegate->window->centralWidget(),
              qobject_cast<QXChemTool*>(tools.front().item->data().value<QObject*>())->toolView());
    EXPECT_FALSE(delegate->descriptionDrawer->isVisible());
    EXPECT_EQ(delegate->window->geometry(), placed);

    // The catalogue shown last opens as the catalogue, its first category in sight.
    delegate->showMainView(nullptr);
    start();
    EXPECT_TRUE(delegate->isMainInterfaceLoaded());
    EXPECT_EQ(delegate->toolsOutlineView->verticalScrollBar()->value(), 0);
}

// What the user sees of a form, widget by widget: texts, chosen items, checked buttons, which are
// enabled, and every cell of the tables.
std::map<std::string, std::string> whatTheFormShows(const QWidget& view)
{
    std::map<std::string, std::string> shown;
    for (const QWidget* widget : view.findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty())
            continue;
        std::string seen = widget->isEnabled() ? "enabled " : "disabled ";
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
            seen += edit->text().toStdString() + (edit->isModified() ? " (typed)" : "");
        else if (const auto* menu = qobject_cast<const QComboBox*>(widget))
            seen += menu->currentText().toStdString();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            seen += button->isChecked() ? "checked" : "unchecked";
        else if (const auto* label = qobject_cast<const QLabel*>(widget))
            seen += label->text().toStdString();
        else if (const auto* toolBox = qobject_cast<const QToolBox*>(widget))
            seen += "page " + std::to_string(toolBox->currentIndex());
        else if (const auto* table = qobject_cast<const QAbstractItemView*>(widget))
            for (int row = 0; row < table->model()->rowCount(); ++row)
                for (int column = 0; column < table->model()->columnCount(); ++column)
                    seen += table->model()->index(row, column).data().toString().toStdString() + "|";
        shown[widget->objectName().toStdString()] = seen;
    }
    return shown;
}

// A tool that leaves the screen gives back its form and builds it again when it comes back, with
// every value typed, entry refused, unit chosen, button checked, page open, table row and answer
// shown.
TEST_F(ToolSwitchingTest, EveryToolComesBackAsTheUserLeftIt)
{
    for (const MenuTool& entry : tools) {
        const std::string name = entry.item->text().toStdString();
        choose(entry);
        auto* tool = qobject_cast<QXChemTool*>(entry.item->data().value<QObject*>());
        ASSERT_TRUE(tool && tool->toolView()) << name;
        QWidget* view = tool->toolView();
        // Rows in the tables, other units, the other quantity of each choice, values typed.
        for (QAbstractButton* button : view->findChildren<QAbstractButton*>())
            if (button->property("action").toString() == QLatin1String("addRow:"))
                button->click();
        // A new row opens its name for editing; the focus moving on commits it.
        view->setFocus();
        for (QComboBox* menu : view->findChildren<QComboBox*>())
            if (menu->isEnabled() && menu->count() > 1)
                menu->setCurrentIndex(menu->count() - 1);
        for (QRadioButton* radio : view->findChildren<QRadioButton*>())
            if (!radio->isChecked())
                radio->click();
        for (QToolBox* toolBox : view->findChildren<QToolBox*>())
            toolBox->setCurrentIndex(toolBox->count() - 1);
        QXExpressionTextField* last = nullptr;
        for (QXExpressionTextField* field : view->findChildren<QXExpressionTextField*>())
            if (field->isEnabled() && !field->isReadOnly()) {
                tool_driver::type(*field, QStringLiteral("2.5"));
                field->commitEditing();
                last = field;
            }
        // Answers on display, and one entry refused as the focus leaves it.
        for (QPushButton* button : view->findChildren<QPushButton*>()) {
            const QString action = button->property("action").toString();
            if (!action.isEmpty() && action != QLatin1String("addRow:") && action != QLatin1String("removeRows:"))
                button->click();
        }
        if (last) {
            tool_driver::type(*last, QStringLiteral("7*"));
            last->clearFocus();
        }
        const auto before = whatTheFormShows(*view);

        const QPointer<QWidget> givenBack = view;
        delegate->showMainView(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(givenBack.isNull()) << name << " kept its form off screen";
        choose(entry);
        ASSERT_TRUE(tool->toolView()) << name;
        EXPECT_EQ(whatTheFormShows(*tool->toolView()), before) << name;
    }
}

// An answer shown before the form was given back follows its unit afterwards, as it did before.
TEST_F(ToolSwitchingTest, AnAnswerBroughtBackConvertsToAnotherUnit)
{
    const MenuTool& boyle = tools.front();
    choose(boyle);
    auto* tool = qobject_cast<QXChemTool*>(boyle.item->data().value<QObject*>());
    ASSERT_TRUE(tool_driver::fillIn(*tool, {{"pressureP1", "100", "kilopascals"},
                                            {"pressureV1", "2", "litres"},
                                            {"pressureV2", "4", "litres"},
                                            {"pressureP2", "", "kilopascals"}}));
    ASSERT_TRUE(tool_driver::press(*tool, QStringLiteral("pressureButton")));
    delegate->showMainView(nullptr);
    choose(boyle);
    auto* answer = tool_driver::control<QXExpressionTextField>(*tool, QStringLiteral("pressureP2Field"));
    auto* unit = tool_driver::control<QComboBox>(*tool, QStringLiteral("pressureP2Menu"));
    ASSERT_TRUE(answer && unit);
    EXPECT_TRUE(tool_driver::sameValue(50, answer->doubleValue()));
    ASSERT_TRUE(tool_driver::pick(*unit, QStringLiteral("pascals")));
    EXPECT_TRUE(tool_driver::sameValue(50000, answer->doubleValue()));
}

// A refused entry or a calculation that cannot run is named in the main window's status line
// for as long as the tool is shown.
TEST_F(ToolSwitchingTest, TheStatusLineSaysWhyAnAnswerIsMissing)
{
    const MenuTool& boyle = tools.front();
    choose(boyle);
    auto* tool = qobject_cast<QXChemTool*>(boyle.item->data().value<QObject*>());
    auto* p1 = tool->toolView()->findChild<QXExpressionTextField*>("pressureP1Field");
    ASSERT_TRUE(p1);
    p1->setFocus();
    p1->selectAll();
    QTest::keyClicks(p1, "5*(");
    QTest::keyClick(p1, Qt::Key_Return);
    ASSERT_TRUE(p1->isRefused());
    EXPECT_EQ(delegate->statusLine(), "Initial pressure P1: " + p1->refusalReason());
    delegate->showMainView(nullptr);
    EXPECT_TRUE(delegate->statusLine().isEmpty());
    // The form comes back built anew, the refused entry in it.
    choose(boyle);
    p1 = tool->toolView()->findChild<QXExpressionTextField*>("pressureP1Field");
    ASSERT_TRUE(p1);
    EXPECT_TRUE(p1->isRefused());
    EXPECT_EQ(p1->text(), "5*(");
    EXPECT_EQ(delegate->statusLine(), "Initial pressure P1: " + p1->refusalReason());
}

}  // namespace

// ---- One tool handing its answer to another

namespace {

MenuTool toolTitled(const std::vector<MenuTool>& tools, const QString& title)
{
    for (const MenuTool& tool : tools)
        if (tool.item->text() == title)
            return tool;
    return {nullptr, nullptr};
}

// A balanced equation with two reactants goes into the limiting reagents tool: its coefficients
// and molar masses fill the form, and the window shows that tool.
TEST_F(ToolSwitchingTest, TheBalancerHandsItsEquationToLimitingReagents)
{
    const MenuTool balancer = toolTitled(tools, QStringLiteral("Equation Balancer"));
    const MenuTool limiting = toolTitled(tools, QStringLiteral("Limiting Reagents"));
    ASSERT_TRUE(balancer.item && limiting.item);
    choose(balancer);
    auto* balancerTool = qobject_cast<QXChemTool*>(balancer.item->data().value<QObject*>());
    ASSERT_TRUE(balancerTool);
    auto* equation = balancerTool->toolView()->findChild<QLineEdit*>(QStringLiteral("equationField"));
    ASSERT_TRUE(equation);
    QTest::keyClicks(equation, QStringLiteral("Fe2O3 + CO -> Fe + CO2"));
    QTest::keyClick(equation, Qt::Key_Return);
    auto* products = balancerTool->toolView()->findChild<QComboBox*>(QStringLiteral("productPopUp"));
    ASSERT_TRUE(products && products->count() == 2);
    products->setCurrentIndex(1);  // CO2
    auto* use = balancerTool->toolView()->findChild<QPushButton*>(QStringLiteral("useInLimitingReagentsButton"));
    ASSERT_TRUE(use && use->isEnabled());
    QTest::mouseClick(use, Qt::LeftButton);
    QApplication::processEvents();

    ASSERT_TRUE(showsItsForm(limiting));
    QWidget* form = delegate->window->centralWidget();
    const auto valueOf = [form](const char* name) {
        auto* field = form->findChild<QXExpressionTextField*>(QString::fromLatin1(name));
        return field ? field->doubleValue() : std::nan("");
    };
    EXPECT_EQ(valueOf("reactant1CoefficientTextField"), 1);
    EXPECT_EQ(valueOf("reactant2CoefficientTextField"), 3);
    EXPECT_EQ(valueOf("productCoefficientTextField"), 3);
    // Fe2O3, CO and CO2 from the atomic weights, read from the formulas the fields show.
    EXPECT_EQ(form->findChild<QXExpressionTextField*>(QStringLiteral("reactant1MolarMassTextField"))->text(),
              QStringLiteral("Fe2O3"));
    EXPECT_NEAR(valueOf("reactant1MolarMassTextField"), 159.687, 1e-9);
    EXPECT_NEAR(valueOf("reactant2MolarMassTextField"), 28.010, 1e-9);
    EXPECT_NEAR(valueOf("productMolarMassTextField"), 44.009, 1e-9);

    // The verdict names the reactants by their formulas: 1 mol of CO against 1 mol of Fe2O3.
    for (const char* amount : {"reactant1MolesTextField", "reactant2MolesTextField"}) {
        auto* field = form->findChild<QXExpressionTextField*>(QString::fromLatin1(amount));
        ASSERT_TRUE(field);
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("1"));
        QTest::keyClick(field, Qt::Key_Tab);
    }
    auto* calculate = form->findChild<QPushButton*>(QStringLiteral("calculateButton"));
    ASSERT_TRUE(calculate);
    QTest::mouseClick(calculate, Qt::LeftButton);
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("limitingReagentFormulaTextField"))->text(), QStringLiteral("CO"));
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("excessReagentFormulaTextField"))->text(), QStringLiteral("Fe2O3"));
}

// The headings name the species whose formulas the molar-mass fields hold, handed over or typed,
// and go back to the reactant's number when a field holds a plain figure.
TEST_F(ToolSwitchingTest, LimitingReagentsHeadsItsColumnsWithTheFormulas)
{
    const MenuTool limiting = toolTitled(tools, QStringLiteral("Limiting Reagents"));
    ASSERT_TRUE(limiting.item);
    choose(limiting);
    auto* tool = qobject_cast<QXChemTool*>(limiting.item->data().value<QObject*>());
    ASSERT_TRUE(tool && tool->takeValues({{QStringLiteral("reactant1MolarMassTextField"), QStringLiteral("Fe2O3")},
                                          {QStringLiteral("reactant2MolarMassTextField"), QStringLiteral("CO")},
                                          {QStringLiteral("productMolarMassTextField"), QStringLiteral("CO2")}}));
    QWidget* form = tool->toolView();
    const auto shown = [form] {
        QStringList texts;
        for (const char* name : {"reactionReactant1Label", "reactionReactant2Label", "reactionProductLabel"})
            texts << form->findChild<QLabel*>(QString::fromLatin1(name))->text();
        for (const char* name : {"reactant1QuantityRadioButtons", "reactant2QuantityRadioButtons"})
            texts << form->findChild<QGroupBox*>(QString::fromLatin1(name))->title();
        return texts;
    };
    EXPECT_EQ(shown(), (QStringList{"Fe2O3", "CO", "CO2", "Fe2O3 given", "CO given"}));

    auto* molarMass = form->findChild<QXExpressionTextField*>(QStringLiteral("reactant1MolarMassTextField"));
    tool_driver::type(*molarMass, QStringLiteral("160"));
    QTest::keyClick(molarMass, Qt::Key_Return);
    EXPECT_EQ(shown(), (QStringList{"Reactant 1", "CO", "CO2", "Reactant 1 given", "CO given"}));
}

}  // namespace
