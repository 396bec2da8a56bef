// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form_blocks/chem_tool.h"
#include "support/test_support.h"

#include <QComboBox>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class QXExpressionTextField;
class QXScalePopUpButton;

namespace tool_driver {

// Makes the bundle at directory the main bundle, registers the widget and tool classes and
// shows results with one decimal place. Call once per process, before any form loads.
void setUpProcess(const QString& directory);

// Sets the process up on the shipped bundle; register once per test program with
// ::testing::AddGlobalTestEnvironment.
class ShippedBundle : public ::testing::Environment {
public:
    void SetUp() override;
};

// Creates the tool through the registry from form nibName and shows its view.
std::unique_ptr<QXChemTool> createShownTool(const QString& className, const QString& nibName);

// The named control of the tool's form (nullptr when the form lacks it).
template <class T>
T* control(QXChemTool& tool, const QString& name)
{
    return tool.toolView() ? tool.toolView()->findChild<T*>(name) : nullptr;
}

// Replaces the field's text by typing text into it.
void type(QXExpressionTextField& field, const QString& text);
// Picks scale in the pop-up as the user does, so that the pop-up's action runs as well; false
// when the pop-up offers no such scale.
bool pick(QComboBox& menu, const QString& scale);
// Clicks the named button of the tool's form; false when there is none.
bool press(QXChemTool& tool, const QString& buttonName);

// A value typed into <stem>Field with its scale picked in <stem>Menu.
struct Entry {
    const char* stem;
    const char* typed;
    const char* scale;  // nullptr: leave the pop-up as it is (or the value has none)
};
// Types and picks each entry in turn; fails naming the first field or scale the form lacks.
::testing::AssertionResult fillIn(QXChemTool& tool, const std::vector<Entry>& entries);

using test_support::sameValue;

// A scale pop-up of a form: its outlet, the category it must have and the scale it shows first.
struct MenuOutlet {
    const char* outlet;
    const char* category;
    const char* scale;
};
// Creates the tool of className from form nibName and checks that it loads completely: a view
// named "toolView", no complaint logged about outlets or actions, every menu with its category
// and first scale, and a layout that fits its frame. The tool is handed back through loaded.
::testing::AssertionResult loadsEveryOutlet(const QString& className, const QString& nibName,
                                            const std::vector<MenuOutlet>& menus,
                                            std::unique_ptr<QXChemTool>* loaded = nullptr);

// The form's layout fits the frame its view comes with (the size the main window gives it).
::testing::AssertionResult fitsItsFrame(const QWidget& view);

// The title a pop-up shows for scale: its translation in the main bundle's default table.
QString scaleTitle(const QString& scale);

}  // namespace tool_driver
