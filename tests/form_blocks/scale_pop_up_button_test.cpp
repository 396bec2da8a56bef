// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_blocks/expression_text_field.h"
#include "form_blocks/form_block_widgets.h"
#include "form_blocks/number_widgets.h"
#include "form_blocks/pop_up_items.h"
#include "form_blocks/scale_pop_up_button.h"
#include "form_blocks/scale_pop_up_button_cell.h"
#include "numbers/expression_formatter.h"
#include "numbers/scale_keys.h"
#include "numbers/scale_menus.h"
#include "platform/bundle.h"
#include "platform/widgets/form_loader.h"
#include "support/test_support.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>

#include <functional>
#include <memory>

namespace {

// The scale menus are cached once per process from the main bundle, so the fixture bundle
// is installed before any test runs.
class FixtureBundle : public ::testing::Environment {
public:
    void SetUp() override
    {
        // The titles expected below are the English ones, so the fixture bundle is given "en" as
        // its language.
        platform::Bundle::setMainBundle(platform::Bundle(
            test_support::fixturePath(QStringLiteral("numbers_widgets/bundle")), {QStringLiteral("en")}));
        // The tests that create a pop-up by class name, and the one that loads a form, depend on
        // this registration.
        registerFormBlockWidgets();
    }
};
// The initialiser hands the environment over before main() starts the tests, and GoogleTest then
// owns and deletes it. Its SetUp() runs later, when the tests start, so nothing evaluated earlier,
// such as the value lists of the parameterised suites, may read the scale menus.
[[maybe_unused]] const auto* const fixtureBundle =
    ::testing::AddGlobalTestEnvironment(new FixtureBundle);

// A separator counts as an item with an empty text, so comparing the whole list checks the order,
// the number of items and the places of the separators at once.
QStringList titles(const QComboBox& popUp)
{
    QStringList result;
    for (int index = 0; index < popUp.count(); ++index)
        result.append(popUp.itemText(index));
    return result;
}

TEST(ScalePopUpButton, FillsItsMenuFromTheScalesTableWithSeparatorsAsItems)
{
    // The separator takes an index of its own: "a" is 0, the separator 1 and "b" 2, which is why
    // the tests on this category select 2 to get "b".
    QXScalePopUpButton popUp(nullptr, QXScaleVolumeKey);
    ASSERT_EQ(popUp.count(), 3);
    EXPECT_EQ(titles(popUp), (QStringList{"a", "", "b"}));
    // The separator holds no represented object and is disabled, so the user cannot choose it. The
    // cast relies on QComboBox using a QStandardItemModel unless it is given another model.
    EXPECT_FALSE(popUp.itemData(1, QXRepresentedObjectRole).isValid());
    EXPECT_FALSE(qobject_cast<QStandardItemModel*>(popUp.model())->item(1)->isEnabled());

    EXPECT_EQ(popUp.currentIndex(), 0);
    EXPECT_EQ(popUp.scale(), QStringLiteral("a"));
    popUp.setCurrentIndex(2);
    EXPECT_EQ(popUp.scale(), QStringLiteral("b"));
    EXPECT_EQ(popUp.titleOfSelectedItem(), QStringLiteral("b"));
    EXPECT_EQ(popUp.category(), QStringLiteral("Volume"));
}

TEST(ScalePopUpButton, ShowsTranslatedTitlesButReportsScaleNames)
{
    // The text on display and the name that scale() reports are separate: item 1 shows the long
    // title with its unit but reports "inchesOfMercury". Code that stores or compares scales must
    // use scale(), not the title.
    QXScalePopUpButton popUp(nullptr, QXScalePressureKey);
    EXPECT_EQ(titles(popUp), (QStringList{"pascals (Pa)", "inches of mercury at 32 degrees Fahrenheit (inHg)"}));
    popUp.setCurrentIndex(1);
    EXPECT_EQ(popUp.scale(), QStringLiteral("inchesOfMercury"));
    EXPECT_EQ(popUp.titleOfSelectedItem(), QStringLiteral("inches of mercury at 32 degrees Fahrenheit (inHg)"));
    // Long titles are not clipped.
    EXPECT_GE(popUp.sizeHint().width(), popUp.fontMetrics().horizontalAdvance(popUp.itemText(1)));
}

TEST(ScalePopUpButton, PopUpsOfOneCategoryHaveIndependentSelections)
{
    // Both pop-ups are filled from the same cached menu. Neither a new selection nor a changed
    // item text in the first may show up in the second, so the items have to belong to the pop-up
    // and not to the cache.
    QXScalePopUpButton first(nullptr, QXScaleVolumeKey);
    QXScalePopUpButton second(nullptr, QXScaleVolumeKey);
    first.setCurrentIndex(2);
    EXPECT_EQ(first.scale(), QStringLiteral("b"));
    EXPECT_EQ(second.scale(), QStringLiteral("a"));
    first.setItemText(0, QStringLiteral("changed"));
    EXPECT_EQ(second.itemText(0), QStringLiteral("a"));
}

struct MolarCase {
    int index;
    const char* scale;
    bool molar;
};

class MolarScaleTest : public ::testing::TestWithParam<MolarCase> {};

// The button and the table cell are separate classes that have to agree on what a molar scale is,
// so the same row is put to both.
TEST_P(MolarScaleTest, ButtonAndCellTestTheCaseSensitiveMolesSuffix)
{
    QXScalePopUpButton button(nullptr, QXScaleMassMolesKey);
    button.setCurrentIndex(GetParam().index);
    EXPECT_EQ(button.scale(), QString::fromLatin1(GetParam().scale));
    EXPECT_EQ(button.hasMolarScale(), GetParam().molar);

    QXScalePopUpButtonCell cell(nullptr, QXScaleMassMolesKey);
    cell.selectItemAtIndex(GetParam().index);
    EXPECT_EQ(cell.scale(), QString::fromLatin1(GetParam().scale));
    EXPECT_EQ(cell.hasMolarScale(), GetParam().molar);
}

// The test is on the end of the scale's name: "millimoles" ends in "moles" and is molar, "grams"
// does not, and "Moles" fails on its capital letter.
INSTANTIATE_TEST_SUITE_P(Scales, MolarScaleTest,
                         ::testing::Values(MolarCase{0, "grams", false}, MolarCase{2, "moles", true},
                                           MolarCase{3, "millimoles", true},
                                           MolarCase{4, "Moles", false}),
                         [](const auto& row) { return test_support::rowName(QString::fromLatin1(row.param.scale)); });

// Every category of the one list: the form's class name makes a pop-up of that category, and the
// entry tables get a cell of it; both hold the category's menu.
class CategoryTest : public ::testing::TestWithParam<QXScaleCategory> {};

TEST_P(CategoryTest, EachCategoryHasItsPopUpClassAndItsTableCell)
{
    const QString category = QString::fromLatin1(GetParam().key);
    // The widget is made without a parent, so the unique_ptr is its owner.
    const std::unique_ptr<QWidget> made(
        platform::WidgetRegistry::create(QString::fromLatin1(GetParam().popUpClassName), nullptr));
    // The cast gives null both when the registry made nothing and when it made a widget of another
    // class, so one assertion guards the uses of the button below.
    auto* button = qobject_cast<QXScalePopUpButton*>(made.get());
    ASSERT_TRUE(button) << GetParam().popUpClassName << " is not registered";
    const std::unique_ptr<QXScalePopUpButtonCell> cell(newScalePopUpButtonCellOfCategory(category, nullptr));
    ASSERT_TRUE(cell);
    EXPECT_EQ(button->category(), category);
    EXPECT_EQ(cell->category(), category);
    // The expected size is read here, in the test's body, because the fixture bundle is in place
    // by now. A category without scales has size 0, and then both the pop-up and the cell must
    // report -1 as their selection instead of 0.
    const int expectedItems = menus().value(category).size();
    EXPECT_EQ(button->count(), expectedItems);
    EXPECT_EQ(cell->menu().size(), expectedItems);
    EXPECT_EQ(button->currentIndex(), expectedItems ? 0 : -1);
    EXPECT_EQ(cell->indexOfSelectedItem(), expectedItems ? 0 : -1);
}

INSTANTIATE_TEST_SUITE_P(
    Categories, CategoryTest, ::testing::ValuesIn(QXScaleCategories),
    [](const auto& row) {
        // GoogleTest accepts only letters, digits and underscores in these names, so hyphens and
        // spaces are taken out of the key. The results must still differ from one another, as
        // duplicate test names are an error.
        std::string name = row.param.key;
        std::erase(name, '-');
        std::erase(name, ' ');
        return name;
    });

TEST(ScalePopUpButton, WithoutACategoryIsTheDummyCategoryWithNoMenu)
{
    // A pop-up or cell can be constructed without a category, but the factory function returns
    // null for "Dummy". Its callers have to be ready for a null cell.
    QXScalePopUpButton button;
    QXScalePopUpButtonCell cell;
    EXPECT_EQ(button.category(), QStringLiteral("Dummy"));
    EXPECT_EQ(cell.category(), QStringLiteral("Dummy"));
    EXPECT_EQ(button.count(), 0);
    EXPECT_EQ(newScalePopUpButtonCellOfCategory(QStringLiteral("Dummy"), nullptr), nullptr);
}

TEST(ScalePopUpButton, CategoryMissingFromTheTableGivesAnEmptyPopUp)
{
    // There are two ways to an empty pop-up, having no category and having one that the table
    // lacks, and both must answer alike. With nothing selected the queries give empty strings,
    // false and 0 instead of failing.
    QXScalePopUpButton dummy;
    QXScalePopUpButton heat(nullptr, QXScaleHeatKey);  // the fixture has no Heat scales
    for (const QXScalePopUpButton* popUp : {&dummy, static_cast<QXScalePopUpButton*>(&heat)}) {
        EXPECT_EQ(popUp->count(), 0);
        EXPECT_EQ(popUp->scale(), QString());
        EXPECT_FALSE(popUp->hasMolarScale());
        EXPECT_EQ(popUp->titleOfSelectedItem(), QString());
        EXPECT_EQ(QXAdditions::tagOfSelectedItem(*popUp), 0);
    }
}

TEST(QXAdditions, FindAndSelectItemsOfAComboBoxByRepresentedObject)
{
    QXScalePopUpButton popUp(nullptr, QXScaleVolumeKey);
    // The search compares case: "b" is found at 2, while "B" gives -1.
    EXPECT_EQ(QXAdditions::itemWithRepresentedObject(popUp, QStringLiteral("b")), 2);
    EXPECT_EQ(QXAdditions::itemWithRepresentedObject(popUp, QStringLiteral("B")), -1);
    // The scale items carry no tag and report 0, the same answer as an empty pop-up gives, so a
    // tag of 0 does not prove that something is selected.
    EXPECT_EQ(QXAdditions::tagOfSelectedItem(popUp), 0);

    QXAdditions::selectItemWithRepresentedObject(popUp, QStringLiteral("b"));
    EXPECT_EQ(popUp.currentIndex(), 2);
    EXPECT_EQ(QXAdditions::representedObjectOfSelectedItem(popUp), QVariant(QStringLiteral("b")));

    // Asking for an object that is not in the menu clears the selection: the index goes from 2 to
    // -1 and does not stay on "b". Callers that want to keep the old choice must look the object
    // up first.
    QXAdditions::selectItemWithRepresentedObject(popUp, QStringLiteral("missing"));
    EXPECT_EQ(popUp.currentIndex(), -1);
    EXPECT_FALSE(QXAdditions::representedObjectOfSelectedItem(popUp).isValid());
    EXPECT_EQ(popUp.scale(), QString());
    EXPECT_FALSE(popUp.hasMolarScale());

    // Tags are read from their own role, for any combo box.
    QComboBox plain;
    plain.addItem(QStringLiteral("tagged"));
    plain.setItemData(0, 7, QXTagRole);
    EXPECT_EQ(QXAdditions::tagOfSelectedItem(plain), 7);
}

TEST(QXAdditions, FindAndSelectItemsOfACellByRepresentedObject)
{
    // The overloads for a cell follow the same rules as those for a combo box, including the
    // cleared selection after a search that finds nothing.
    QXScalePopUpButtonCell cell(nullptr, QXScaleVolumeKey);
    EXPECT_EQ(QXAdditions::itemWithRepresentedObject(cell, QStringLiteral("b")), 2);
    EXPECT_EQ(QXAdditions::itemWithRepresentedObject(cell, QStringLiteral("c")), -1);
    QXAdditions::selectItemWithRepresentedObject(cell, QStringLiteral("b"));
    EXPECT_EQ(cell.indexOfSelectedItem(), 2);
    EXPECT_EQ(QXAdditions::representedObjectOfSelectedItem(cell), QVariant(QStringLiteral("b")));
    EXPECT_EQ(QXAdditions::tagOfSelectedItem(cell), 0);
    QXAdditions::selectItemWithRepresentedObject(cell, QStringLiteral("c"));
    EXPECT_EQ(cell.indexOfSelectedItem(), -1);
    EXPECT_EQ(cell.scale(), QString());
    EXPECT_FALSE(QXAdditions::representedObjectOfSelectedItem(cell).isValid());
}

TEST(ScalePopUpButtonCell, KeepsItsOwnSelectionAndMenu)
{
    QXScalePopUpButtonCell cell(nullptr, QXScaleVolumeKey);
    QXScalePopUpButtonCell other(nullptr, QXScaleVolumeKey);
    EXPECT_EQ(cell.scale(), QStringLiteral("a"));
    cell.selectItemAtIndex(2);
    EXPECT_EQ(cell.scale(), QStringLiteral("b"));
    EXPECT_EQ(cell.titleOfSelectedItem(), QStringLiteral("b"));
    EXPECT_EQ(other.scale(), QStringLiteral("a"));
    // Code can select the separator by its index although a user cannot, and the scale is then an
    // empty string.
    cell.selectItemAtIndex(1);
    EXPECT_EQ(cell.scale(), QString()) << "a separator has no scale";
    // The menu has three items, so 3 is one past the last index. It clears the selection instead
    // of being brought back to 2.
    cell.selectItemAtIndex(3);
    EXPECT_EQ(cell.indexOfSelectedItem(), -1);
    EXPECT_FALSE(cell.hasMolarScale());
}

TEST(ScalePopUpButtonCell, ShowsAndEditsTheScaleIndexOfTheModel)
{
    QXScalePopUpButtonCell cell(nullptr, QXScalePressureKey);
    const QLocale locale = QLocale::c();
    // As a delegate the cell takes the model's value as an index into its menu, not as a scale
    // name. An index outside the two items shows no text.
    EXPECT_EQ(cell.displayText(1, locale), QStringLiteral("inches of mercury at 32 degrees Fahrenheit (inHg)"));
    EXPECT_EQ(cell.displayText(5, locale), QString());
    EXPECT_EQ(cell.displayText(-1, locale), QString());
    // Converting this text to an integer fails and yields 0, which is also the index of a real
    // item. The cell must tell the two apart, or it would show "pascals (Pa)" here.
    EXPECT_EQ(cell.displayText(QStringLiteral("pascals"), locale), QString());

    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), 1);
    // The parent is declared before the editor so that the editor is destroyed first and leaves
    // its parent. In the opposite order the parent would delete the editor and the unique_ptr
    // would delete it again.
    QWidget parent;
    std::unique_ptr<QWidget> editor(cell.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0)));
    auto* comboBox = qobject_cast<QComboBox*>(editor.get());
    ASSERT_NE(comboBox, nullptr);
    EXPECT_EQ(titles(*comboBox), (QStringList{"pascals (Pa)", "inches of mercury at 32 degrees Fahrenheit (inHg)"}));
    cell.setEditorData(comboBox, model.index(0, 0));
    EXPECT_EQ(comboBox->currentIndex(), 1);
    EXPECT_EQ(QXAdditions::representedObjectOfSelectedItem(*comboBox), QVariant(QStringLiteral("inchesOfMercury")));

    comboBox->setCurrentIndex(0);
    // What goes back into the model is the chosen index as an integer, the same form that
    // displayText() and setEditorData() read.
    cell.setModelData(comboBox, &model, model.index(0, 0));
    EXPECT_EQ(model.data(model.index(0, 0)), QVariant(0));
    EXPECT_EQ(cell.indexOfSelectedItem(), 0) << "the model's rows do not move the cell's selection";
}

// A form owner with the two outlets of the fixture form.
class FormOwner : public platform::FormOwner {
public:
    void declareBindings(platform::FormBindings& bindings) override
    {
        // The names must match those in the fixture form, and loading it sets the two pointers
        // below.
        bindings.outlet(QStringLiteral("field"), field);
        bindings.outlet(QStringLiteral("popUp"), popUp);
    }
    QObject* actionContext() override { return &context; }

    // Both pointers are null until the form is loaded. The widgets belong to the form, so they
    // must not be used after it is gone.
    QXExpressionTextField* field = nullptr;
    QXScalePopUpButton* popUp = nullptr;
    QObject context;
};

TEST(NumberWidgetsForm, LoadsFieldAndPopUpWithTheirOwnContents)
{
    // The capture has to exist before the form is loaded, or messages from loading would be
    // missed.
    test_support::LogCapture log;
    FormOwner owner;
    std::unique_ptr<QWidget> form(platform::loadForm(
        test_support::fixturePath(QStringLiteral("numbers_widgets/number_widgets_form.ui")), owner,
        QStringLiteral("FormOwner")));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(log.messages().isEmpty()) << log.messages().join(u'\n').toStdString();
    ASSERT_NE(owner.field, nullptr);
    ASSERT_NE(owner.popUp, nullptr);

    // The form's text gives way to the value 0.
    EXPECT_EQ(owner.field->doubleValue(), 0.0);
    // The expected text comes from the shared formatter itself, so the check holds whatever number
    // format is set at this point.
    EXPECT_EQ(owner.field->text(), QXExpressionFormatter::sharedInstance().stringForObjectValue(0.0));

    // The form's item gives way to the scale menu; its selection within the menu stays.
    EXPECT_EQ(titles(*owner.popUp), (QStringList{"a", "", "b"}));
    // A newly filled pop-up starts on "a", so "b" shows that the form's own selection was applied.
    EXPECT_EQ(owner.popUp->scale(), QStringLiteral("b"));
}

}  // namespace
