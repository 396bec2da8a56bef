#pragma once

#include "shell/widgets/chem_tool.h"

#include <QComboBox>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

class QXExpressionTextField;

namespace tool_driver {

// Makes the bundle at directory the main bundle, registers the widget and tool classes and
// shows results with one decimal place. Call once per process, before any form loads.
void setUpProcess(const QString& directory);

// Creates the tool through the registry from form nibName and shows its view.
std::unique_ptr<QXChemTool> createShownTool(const QString& className, const QString& nibName);

// The named control of the tool's form (nullptr when the form lacks it).
template <class T>
T* control(const QXChemTool& tool, const QString& name)
{
    return tool.toolView() ? tool.toolView()->findChild<T*>(name) : nullptr;
}

// Replaces the field's text by typing text into it.
void type(QXExpressionTextField& field, const QString& text);
// Selects the pop-up item of scale; false when the pop-up offers no such scale.
bool choose(QComboBox& menu, const QString& scale);
// Clicks the named button of the tool's form; false when there is none.
bool press(const QXChemTool& tool, const QString& buttonName);

// The form's layout fits the frame its view comes with (the size the main window gives it).
::testing::AssertionResult fitsItsFrame(const QWidget& view);

// The title a pop-up shows for scale: its translation in the main bundle's default table.
QString scaleTitle(const QString& scale);

}  // namespace tool_driver
