// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/form_loader.h"
#include "platform/widgets/form_reader.h"

#include "support/test_support.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QMainWindow>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// A one-widget form whose widget holds `body`, or whose <ui> holds `extra` beside it.
QByteArray form(const QByteArray& body, const QByteArray& extra = {})
{
    // The fixed part alone is a complete form with a valid top-level widget, so a refusal can only
    // come from the fragments. `extra` follows the closing tag of `top` because sections such as
    // customwidgets are siblings of the widget tree, not part of it.
    return "<?xml version=\"1.0\"?>\n<ui version=\"4.0\">\n <class>Sample</class>\n"
           " <widget class=\"QWidget\" name=\"top\">\n" + body + "\n </widget>\n" + extra + "\n</ui>\n";
}

// What Designer writes for an ordinary window: a form layout, a status bar, check boxes, spin
// boxes, tool buttons, a scroll area, tab titles, an icon set, a signal connection, a button
// group and a palette. Every piece is built as Designer shows it.
TEST(FormReaderTest, BuildsOrdinaryDesignerOutput)
{
    // The radio buttons name the group `choices` long before its element appears at the end, and
    // the connection names `exact` and `note` by object name. Both can be resolved only by looking
    // names up across the whole form, not from the element at hand.
    const QByteArray data = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>Ordinary</class>
 <widget class="QMainWindow" name="window">
  <widget class="QWidget" name="central">
   <layout class="QFormLayout" name="fields">
    <item row="0" column="0"><widget class="QLabel" name="countLabel"><property name="text"><string>Count:</string></property></widget></item>
    <item row="0" column="1"><widget class="QSpinBox" name="count"><property name="maximum"><number>50</number></property><property name="value"><number>7</number></property></widget></item>
    <item row="1" column="1"><widget class="QCheckBox" name="exact"><property name="text"><string>Exact</string></property><property name="checked"><bool>true</bool></property></widget></item>
    <item row="2" column="1"><widget class="QToolButton" name="more"><property name="icon"><iconset><normaloff>missing.png</normaloff></iconset></property></widget></item>
    <item row="3" column="1"><widget class="QRadioButton" name="first"><attribute name="buttonGroup"><string notr="true">choices</string></attribute></widget></item>
    <item row="4" column="1"><widget class="QRadioButton" name="second"><attribute name="buttonGroup"><string notr="true">choices</string></attribute></widget></item>
    <item row="5" column="0" colspan="2">
     <widget class="QTabWidget" name="tabs">
      <widget class="QWidget" name="pageOne"><attribute name="title"><string>First Page</string></attribute></widget>
      <widget class="QScrollArea" name="pageTwo"><attribute name="title"><string>Second Page</string></attribute>
       <property name="widgetResizable"><bool>true</bool></property>
       <widget class="QWidget" name="scrolled"/>
      </widget>
     </widget>
    </item>
    <item row="6" column="1"><widget class="QLabel" name="note"><property name="palette"><palette><active><colorrole role="WindowText"><brush brushstyle="SolidPattern"><color alpha="255"><red>200</red><green>0</green><blue>0</blue></color></brush></colorrole></active><inactive/><disabled/></palette></property></widget></item>
   </layout>
  </widget>
  <widget class="QStatusBar" name="statusbar"/>
 </widget>
 <connections>
  <connection><sender>exact</sender><signal>toggled(bool)</signal><receiver>note</receiver><slot>setVisible(bool)</slot></connection>
 </connections>
 <buttongroups><buttongroup name="choices"/></buttongroups>
</ui>
)";
    // `read` holds the window through `topLevel`, so the raw pointers taken below are valid only
    // as long as it lives.
    const platform::ReadForm read = platform::readForm(data);
    ASSERT_NE(read.topLevel, nullptr) << read.error.toStdString();
    auto* window = qobject_cast<QMainWindow*>(read.topLevel.get());
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window->statusBar(), nullptr);
    auto* fields = window->findChild<QFormLayout*>(QStringLiteral("fields"));
    ASSERT_NE(fields, nullptr);
    // Rows 0 to 6 make seven. Row 5 counts once although its tab widget spans both columns, and
    // the rows with only a field in column 1 count too.
    EXPECT_EQ(fields->rowCount(), 7);
    EXPECT_EQ(window->findChild<QSpinBox*>(QStringLiteral("count"))->value(), 7);
    auto* exact = window->findChild<QCheckBox*>(QStringLiteral("exact"));
    EXPECT_TRUE(exact->isChecked());
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("tabs"));
    // A tab's title is an attribute of the page element, but the tab widget stores it. The count
    // must hold before index 1 is used below.
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Second Page"));
    // The page must be the scroll area itself, and `scrolled` must have been handed to it as its
    // content; a mere child of the scroll area would leave widget() null.
    EXPECT_NE(qobject_cast<QScrollArea*>(tabs->widget(1))->widget(), nullptr);
    auto* first = window->findChild<QRadioButton*>(QStringLiteral("first"));
    // Without this check two buttons that belong to no group would pass the comparison below, null
    // being equal to null.
    ASSERT_NE(first->group(), nullptr);
    EXPECT_EQ(first->group(), window->findChild<QRadioButton*>(QStringLiteral("second"))->group());
    auto* note = window->findChild<QLabel*>(QStringLiteral("note"));
    // The form sets this role for the active group only, so only that group is checked. Alpha 255
    // in the form matches the opaque default of QColor.
    EXPECT_EQ(note->palette().color(QPalette::Active, QPalette::WindowText), QColor(200, 0, 0));
    // isVisible() is false for any widget whose window is hidden, so without show() the last check
    // would pass even with no connection. The box starts checked, which makes setChecked(false) a
    // real change: it emits toggled(false), and the connection turns that into setVisible(false)
    // on the label.
    window->show();
    exact->setChecked(false);
    EXPECT_FALSE(note->isVisible()) << "the form's connection was not made";
}

struct Refusal {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    QByteArray data;
    const char* error;  // empty: any reason, as Qt's loader words it
};

class FormReaderRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(FormReaderRefusalTest, RefusesTheWholeFormWithItsReason)
{
    const platform::ReadForm read = platform::readForm(GetParam().data);
    EXPECT_EQ(read.topLevel, nullptr);
    // A refusal is all or nothing: the list of created objects must be empty as well, even when
    // the fault sits deep in the form.
    EXPECT_TRUE(read.created.empty());
    EXPECT_FALSE(read.error.isEmpty());
    // An empty string skips the exact comparison, but the check above still demands some reason.
    // The pointer is dereferenced, so a row must never leave it null.
    if (*GetParam().error) {
        EXPECT_EQ(read.error, QString::fromUtf8(GetParam().error));
    }
}

// The first four rows are well-formed XML that names an unusable class, and their messages are
// compared word for word. Declaring a custom class with a known base does not help: QXUnregistered
// is refused rather than replaced by a QLineEdit. The last four rows fail as documents, so any
// reason will do.
const Refusal refusals[] = {
    {"UnknownWidgetClass", form("<widget class=\"QNoSuchWidget\" name=\"thing\"/>"),
     "widget class QNoSuchWidget is neither registered nor one of Qt's"},
    {"UnregisteredCustomClass",
     form("<widget class=\"QXUnregistered\" name=\"thing\"/>",
          "<customwidgets><customwidget><class>QXUnregistered</class><extends>QLineEdit</extends></customwidget></customwidgets>"),
     "widget class QXUnregistered is neither registered nor one of Qt's"},
    {"UnknownLayoutClass", form("<layout class=\"QNoSuchLayout\" name=\"fields\"/>"),
     "layout class QNoSuchLayout is not one of Qt's"},
    {"UnknownLayoutClassInAChildWidget",
     form("<widget class=\"QWidget\" name=\"panel\"><layout class=\"QVBoxLyaout\" name=\"fields\">"
          "<property name=\"leftMargin\"><number>8</number></property></layout></widget>"),
     "layout class QVBoxLyaout is not one of Qt's"},
    {"TruncatedXml", QByteArray("<ui version=\"4.0\"><widget class=\"QWidget\" name=\"top\">"), ""},
    {"AnotherRootElement", QByteArray("<form><widget class=\"QWidget\" name=\"top\"/></form>"), ""},
    {"NoWidget", QByteArray("<ui version=\"4.0\"><class>Empty</class></ui>"), ""},
    {"Empty", QByteArray(), ""},
};

INSTANTIATE_TEST_SUITE_P(Faults, FormReaderRefusalTest, ::testing::ValuesIn(refusals),
                         [](const ::testing::TestParamInfo<Refusal>& row) { return std::string(row.param.name); });

}  // namespace
