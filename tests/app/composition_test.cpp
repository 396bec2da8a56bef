// The program put together as main() does: every window opens from its menu item, loading its
// form only then.
#include "app/composition.h"
#include "platform/bundle.h"
#include "support/test_support.h"

#include <QAction>
#include <QDir>
#include <QKeySequence>

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(Composition, EveryWindowOpensFromItsMenuItemOnFirstUse)
{
    const platform::Bundle bundle(test_support::shippedBundleDirectory(), {QStringLiteral("en")});
    platform::Bundle::setMainBundle(bundle);
    QuellivarComposition::registerClasses();
    platform::UserDefaults defaults(QDir::temp().filePath(QStringLiteral("quellivar-composition-test.ini")));
    QuellivarComposition program(bundle, defaults);
    ASSERT_TRUE(program.delegate.loadMainInterface());
    const struct {
        const char* action;
        const char* shortcut;
        std::function<bool()> windowShown;
    } items[] = {
        {"preferencesAction", "Ctrl+,", [&] { return program.preferences.window() && program.preferences.window()->isVisible(); }},
        {"molarMassAction", "Ctrl+M", [&] { return program.molarMass.window() && program.molarMass.window()->isVisible(); }},
        {"showPeriodicTableAction", "Ctrl+Shift+P",
         [&] { return program.periodicTable.isWindowLoaded() && program.periodicTable.window->isVisible(); }},
    };
    for (const auto& item : items) {
        SCOPED_TRACE(item.action);
        auto* action = program.delegate.window->findChild<QAction*>(QString::fromLatin1(item.action));
        ASSERT_TRUE(action);
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(item.shortcut)));
        EXPECT_FALSE(item.windowShown());
        action->trigger();
        EXPECT_TRUE(item.windowShown());
    }
}

}  // namespace
