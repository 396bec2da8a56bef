// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tool_driver.h"

#include "form_blocks/expression_text_field.h"
#include "form_blocks/form_block_widgets.h"
#include "form_blocks/pop_up_items.h"
#include "form_blocks/scale_pop_up_button.h"
#include "form_blocks/tool_registry.h"
#include "numbers/expression_formatter.h"
#include "platform/bundle.h"
#include "support/test_support.h"
#include "tools/widgets/tool_classes.h"

#include <QLayout>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace tool_driver {

void setUpProcess(const QString& directory)
{
    // Later calls in these helpers read platform::Bundle::mainBundle() afresh, both to create
    // tools and to look up titles, so it has to be set before any of them runs.
    platform::Bundle::setMainBundle(platform::Bundle(directory, {QStringLiteral("en")}));
    registerFormBlockWidgets();
    registerQuellivarTools();
    QXExpressionFormatter::sharedInstance().updateFormat(1);
}

void ShippedBundle::SetUp()
{
    // GoogleTest runs an environment's SetUp before the first test, so tests can create tools
    // straight away.
    setUpProcess(test_support::shippedBundleDirectory());
}

std::unique_ptr<QXChemTool> createShownTool(const QString& className, const QString& nibName)
{
    std::unique_ptr<QXChemTool> tool = QXToolRegistry::createTool(className, nibName, platform::Bundle::mainBundle());
    // A tool without a view is returned unshown, and a failed creation comes back as null. Null
    // also results when the window never becomes active, in which case the tool is destroyed here.
    if (tool && tool->toolView()) {
        tool->toolView()->show();
        // Active, as the user's window is: the keyboard focus then moves as it does for them.
        if (!QTest::qWaitForWindowActive(tool->toolView()))
            return nullptr;
    }
    return tool;
}

void type(QXExpressionTextField& field, const QString& text)
{
    field.setFocus();
    // Selecting everything lets a single Backspace empty the field, so an empty text leaves it
    // cleared. The keys go through as key events, so the field reacts as it does to real typing.
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_Backspace);
    QTest::keyClicks(&field, text);
}

bool pick(QComboBox& menu, const QString& scale)
{
    // The lookup goes by the represented object, not by the title shown; a negative index means no
    // item carries this scale.
    const int index = QXAdditions::itemWithRepresentedObject(menu, scale);
    if (index < 0)
        return false;
    menu.setCurrentIndex(index);
    // QComboBox emits activated only for user interaction, not for setCurrentIndex, so it is
    // emitted by hand. This also happens when the index was already current.
    Q_EMIT menu.activated(index);
    return true;
}

::testing::AssertionResult fillIn(QXChemTool& tool, const std::vector<Entry>& entries)
{
    for (const Entry& entry : entries) {
        // The stem "mass", for example, leads to "massField" here and "massMenu" below. Entries
        // handled before a failure stay filled in.
        auto* field = control<QXExpressionTextField>(tool, QString(entry.stem) + "Field");
        if (!field)
            return ::testing::AssertionFailure() << "no field " << entry.stem;
        type(*field, entry.typed);
        if (entry.scale) {
            auto* menu = control<QXScalePopUpButton>(tool, QString(entry.stem) + "Menu");
            if (!menu || !pick(*menu, entry.scale))
                return ::testing::AssertionFailure() << "no scale " << entry.scale << " for " << entry.stem;
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult loadsEveryOutlet(const QString& className, const QString& nibName,
                                            const std::vector<MenuOutlet>& menus, std::unique_ptr<QXChemTool>* loaded)
{
    // Capturing starts before the tool is created, so that messages logged while the form loads
    // are caught.
    test_support::LogCapture log;
    std::unique_ptr<QXChemTool> tool = QXToolRegistry::createTool(className, nibName, platform::Bundle::mainBundle());
    if (!tool)
        return ::testing::AssertionFailure() << "no tool " << className.toStdString();
    QWidget* view = tool->toolView();
    if (!view)
        return ::testing::AssertionFailure() << "the form has no view";
    // Every disagreement is listed, not only the first.
    QStringList problems;
    if (view->objectName() != QLatin1String("toolView"))
        problems << QStringLiteral("the view is named ") + view->objectName();
    // Any captured message counts as a problem, whatever it is about.
    for (const QString& message : log.messages())
        problems << QStringLiteral("the form and its owner disagree: ") + message;
    for (const MenuOutlet& expected : menus) {
        const QString outlet = QString::fromUtf8(expected.outlet);
        auto* menu = control<QXScalePopUpButton>(*tool, outlet);
        if (!menu) {
            problems << QStringLiteral("no pop-up ") + outlet;
            // The checks below dereference the menu, so a missing one is reported and skipped.
            continue;
        }
        if (menu->category() != QString::fromUtf8(expected.category))
            problems << outlet + QStringLiteral(" has category ") + menu->category();
        if (menu->scale() != QString::fromUtf8(expected.scale))
            problems << outlet + QStringLiteral(" shows ") + menu->scale();
    }
    if (const ::testing::AssertionResult fits = fitsItsFrame(*view); !fits)
        problems << QString::fromUtf8(fits.message());
    // Handed over before the verdict, so the caller receives the tool even when problems were
    // found. The two early failures above leave loaded untouched.
    if (loaded)
        *loaded = std::move(tool);
    if (!problems.isEmpty())
        return ::testing::AssertionFailure() << problems.join(QStringLiteral("; ")).toStdString();
    return ::testing::AssertionSuccess();
}

bool press(QXChemTool& tool, const QString& buttonName)
{
    auto* button = control<QPushButton>(tool, buttonName);
    if (!button)
        return false;
    // True means the button was found, not that the click had an effect: a disabled button ignores
    // it.
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

::testing::AssertionResult fitsItsFrame(const QWidget& view)
{
    if (!view.layout())
        return ::testing::AssertionFailure() << "the view has no layout";
    const QSize needed = view.layout()->minimumSize();
    // Either dimension alone is enough to fail, and an exact match passes: a layout needing
    // 300x200 fails in a 320x180 view because 200 > 180.
    if (needed.width() > view.width() || needed.height() > view.height())
        return ::testing::AssertionFailure() << "needs " << needed.width() << "x" << needed.height() << ", has "
                                             << view.width() << "x" << view.height();
    return ::testing::AssertionSuccess();
}

QString scaleTitle(const QString& scale)
{
    // The scale's own string serves as the lookup key.
    return platform::Bundle::mainBundle().localizedStringForKeyValueTable(scale, QString(), QString());
}

}  // namespace tool_driver
