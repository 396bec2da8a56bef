#include "tool_driver.h"

#include "numbers/expression_formatter.h"
#include "numbers/widgets/expression_text_field.h"
#include "numbers/widgets/number_widgets.h"
#include "numbers/widgets/qx_additions.h"
#include "platform/bundle.h"
#include "shell/widgets/tool_registry.h"
#include "tools/widgets/tool_classes.h"

#include <QLayout>
#include <QPushButton>
#include <QTest>

namespace tool_driver {

void setUpProcess(const QString& directory)
{
    platform::Bundle::setMainBundle(platform::Bundle(directory, {QStringLiteral("en")}));
    registerNumberWidgets();
    registerQuellivarTools();
    QXExpressionFormatter::sharedInstance().updateFormat(1);
}

std::unique_ptr<QXChemTool> createShownTool(const QString& className, const QString& nibName)
{
    std::unique_ptr<QXChemTool> tool = QXToolRegistry::createTool(className, nibName);
    if (tool && tool->toolView()) {
        tool->toolView()->show();
        if (!QTest::qWaitForWindowExposed(tool->toolView()))
            return nullptr;
    }
    return tool;
}

void type(QXExpressionTextField& field, const QString& text)
{
    field.setFocus();
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_Backspace);
    QTest::keyClicks(&field, text);
}

bool choose(QComboBox& menu, const QString& scale)
{
    const int index = QXAdditions::itemWithRepresentedObject(menu, scale);
    if (index < 0)
        return false;
    menu.setCurrentIndex(index);
    return true;
}

bool press(const QXChemTool& tool, const QString& buttonName)
{
    auto* button = control<QPushButton>(tool, buttonName);
    if (!button)
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

::testing::AssertionResult fitsItsFrame(const QWidget& view)
{
    if (!view.layout())
        return ::testing::AssertionFailure() << "the view has no layout";
    const QSize needed = view.layout()->minimumSize();
    if (needed.width() > view.width() || needed.height() > view.height())
        return ::testing::AssertionFailure() << "needs " << needed.width() << "x" << needed.height() << ", has "
                                             << view.width() << "x" << view.height();
    return ::testing::AssertionSuccess();
}

QString scaleTitle(const QString& scale)
{
    return platform::Bundle::mainBundle().localizedStringForKeyValueTable(scale, QString(), QString());
}

}  // namespace tool_driver
