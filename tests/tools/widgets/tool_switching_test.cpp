// The main window over the shipped catalogue: every tool reached from the Tools menu, from every
// other tool and from itself, shows its form and takes typing.

#include "numbers/widgets/expression_text_field.h"
#include "platform/bundle.h"
#include "shell/widgets/app_delegate.h"
#include "shell/widgets/chem_tool.h"
#include "support/test_support.h"
#include "tool_driver.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const auto* const shippedBundle = ::testing::AddGlobalTestEnvironment(new tool_driver::ShippedBundle);

// The Tools menu's tool items, in menu order, with their category submenus.
struct MenuTool {
    QMenu* category;
    QAction* item;
};

class ToolSwitchingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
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
                       << name.toStdString() << ": a view taken out of the window opened on its own";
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
    ASSERT_EQ(tools.size(), 23u);  // the shipped catalogue
    for (const MenuTool& from : tools) {
        for (const MenuTool& to : tools) {
            choose(from);
            choose(to);
            EXPECT_TRUE(showsItsForm(to)) << "after " << from.item->text().toStdString();
        }
    }
}

}  // namespace
