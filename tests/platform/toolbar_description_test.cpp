// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/toolbar_description.h"

#include "support/test_support.h"

#include <QVariantList>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Checks the parser that turns a toolbar's property-list value into a typed description, and the
// function that restores a saved arrangement of items. The two builders make one complete, valid
// input, which the tests parse as it is, with a single key taken out, or with faults put in.
// Problems come back through a list the caller passes, so a parse is judged by its messages as
// well as by its result. The arrangement cases need no description: they compare plain lists of
// identifiers against fixed known names and defaults.
QVariantMap imageItem()
{
    return {{QStringLiteral("Identifier"), QStringLiteral("Act")},
            {QStringLiteral("Content"), QStringLiteral("icon")},
            {QStringLiteral("SettingSelector"), QStringLiteral("setImage:")},
            {QStringLiteral("Action"), QStringLiteral("act:")},
            {QStringLiteral("Label"), QStringLiteral("L")},
            {QStringLiteral("PaletteLabel"), QStringLiteral("P")},
            {QStringLiteral("ToolTip"), QStringLiteral("T")}};
}

// Sets the options to true, true, 2 and 1, none of which is the value read when the key is absent,
// so an option the parser overlooked would show up in the tests.
QVariantMap fullDescription()
{
    // One width is a real and the other an integer, since a property list may hold either; both
    // must be read as floating-point widths.
    QVariantMap view{{QStringLiteral("Identifier"), QStringLiteral("Search")},
                     {QStringLiteral("Content"), QStringLiteral("searchField")},
                     {QStringLiteral("SettingSelector"), QStringLiteral("setView:")},
                     {QStringLiteral("MinWidth"), 80.5},
                     {QStringLiteral("MaxWidth"), qint64(300)}};
    // The three identifier lists differ from each other, so a parser that mixed them up would be
    // noticed.
    return {{QStringLiteral("Options"),
             QVariantMap{{QStringLiteral("AllowsUserCustomization"), true},
                         {QStringLiteral("AutosavesConfiguration"), true},
                         {QStringLiteral("DisplayMode"), qint64(2)},
                         {QStringLiteral("SizeMode"), qint64(1)}}},
            {QStringLiteral("DefaultItems"), QVariantList{QStringLiteral("Act"), QStringLiteral("Search")}},
            {QStringLiteral("AllowedItems"), QVariantList{QStringLiteral("Act")}},
            {QStringLiteral("SelectableItems"), QVariantList{}},
            {QStringLiteral("Items"), QVariantList{imageItem(), view}}};
}

TEST(ToolbarDescription, ReadsOptionsListsAndItems)
{
    QStringList problems;
    const VKToolbarDescription description = VKParseToolbarDescription(fullDescription(), &problems);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(description.options.allowsUserCustomization);
    EXPECT_TRUE(description.options.autosavesConfiguration);
    EXPECT_EQ(description.options.displayMode, 2);
    EXPECT_EQ(description.options.sizeMode, 1);
    // An absent list equals no list at all, so this comparison also proves that the key was found.
    EXPECT_EQ(description.defaultItems, (QStringList{"Act", "Search"}));
    EXPECT_EQ(description.allowedItems, QStringList{"Act"});
    EXPECT_EQ(description.selectableItems, QStringList{});  // present but empty, not absent
    // Stops the test here if the count is wrong, because the references below index into the list.
    ASSERT_EQ(description.items.size(), 2);
    const VKToolbarItemDescription& act = description.items[0];
    EXPECT_TRUE(act.setsImage());
    EXPECT_EQ(act.action, QStringLiteral("act:"));
    EXPECT_EQ(act.paletteLabel, QStringLiteral("P"));
    EXPECT_EQ(act.minWidth, std::nullopt);  // widths belong to view items only
    const VKToolbarItemDescription& search = description.items[1];
    EXPECT_TRUE(search.setsView());
    EXPECT_EQ(search.minWidth, 80.5);
    EXPECT_EQ(search.maxWidth, 300.0);
    // The search item has no Label key, and that must stay distinguishable from an empty label.
    EXPECT_EQ(search.label, std::nullopt);
}

struct AbsentKey {
    const char* key;  // a top-level key, or "Options.X", or "Item.X" of the first item
    // Most predicates also look at a neighbouring value, so a parser that dropped more than the
    // missing key would fail.
    std::function<bool(const VKToolbarDescription&)> readsAsAbsent;
};

class ToolbarDescriptionAbsentKey : public ::testing::TestWithParam<AbsentKey> {};

// Each key left out reads as its documented default, and leaves the rest as it was.
TEST_P(ToolbarDescriptionAbsentKey, ReadsAsItsDefault)
{
    QVariantMap root = fullDescription();
    const QString key = QString::fromLatin1(GetParam().key);
    if (key.startsWith(QLatin1String("Options."))) {
        // toMap() returns a copy, so the shortened map has to be inserted again to take effect.
        QVariantMap options = root.value(QStringLiteral("Options")).toMap();
        // 8 is the length of "Options.", which leaves SizeMode of Options.SizeMode.
        options.remove(key.mid(8));
        root.insert(QStringLiteral("Options"), options);
    } else if (key.startsWith(QLatin1String("Item."))) {
        // The item lies two levels down, and both the list and the map are copies: the changed map
        // goes back into the list, and then the list into the root.
        QVariantList items = root.value(QStringLiteral("Items")).toList();
        QVariantMap first = items[0].toMap();
        // 5 is the length of "Item.", so Item.Label removes Label.
        first.remove(key.mid(5));
        items[0] = first;
        root.insert(QStringLiteral("Items"), items);
    } else {
        // The plain keys Options and Items have no dot and end up here, so the whole section goes.
        root.remove(key);
    }
    QStringList problems;
    const VKToolbarDescription description = VKParseToolbarDescription(root, &problems);
    // A missing key is no fault and must not be reported.
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(GetParam().readsAsAbsent(description));
}

// Needs at least one item, so the row that removes Items does not use it. The reference is valid
// only while the description lives.
const VKToolbarItemDescription& first(const VKToolbarDescription& description)
{
    return description.items.at(0);
}

// Without Options.DisplayMode, for example, the mode reads as 0 while the size mode keeps its 1. A
// missing PaletteLabel is not filled in from Label, nor the other way round. Without
// SettingSelector the item sets neither image nor view but keeps its action. The dots of the keys
// become spaces before rowName() makes the test names from them.
INSTANTIATE_TEST_SUITE_P(
    Keys, ToolbarDescriptionAbsentKey,
    ::testing::Values(
        AbsentKey{"Options", [](const auto& d) { return !d.options.allowsUserCustomization && !d.options.autosavesConfiguration
                                                        && d.options.displayMode == 0 && d.options.sizeMode == 0; }},
        AbsentKey{"Options.AllowsUserCustomization", [](const auto& d) { return !d.options.allowsUserCustomization && d.options.autosavesConfiguration; }},
        AbsentKey{"Options.AutosavesConfiguration", [](const auto& d) { return !d.options.autosavesConfiguration && d.options.allowsUserCustomization; }},
        AbsentKey{"Options.DisplayMode", [](const auto& d) { return d.options.displayMode == 0 && d.options.sizeMode == 1; }},
        AbsentKey{"Options.SizeMode", [](const auto& d) { return d.options.sizeMode == 0 && d.options.displayMode == 2; }},
        AbsentKey{"DefaultItems", [](const auto& d) { return !d.defaultItems && d.allowedItems; }},
        AbsentKey{"AllowedItems", [](const auto& d) { return !d.allowedItems && d.defaultItems; }},
        AbsentKey{"SelectableItems", [](const auto& d) { return !d.selectableItems && d.allowedItems; }},
        AbsentKey{"Items", [](const auto& d) { return d.items.isEmpty() && d.defaultItems; }},
        // Without content the item is bare: every other key is ignored.
        AbsentKey{"Item.Content", [](const auto& d) { return first(d).isBare() && !first(d).action && !first(d).label
                                                             && first(d).settingSelector.isEmpty(); }},
        AbsentKey{"Item.SettingSelector", [](const auto& d) { return !first(d).setsImage() && !first(d).setsView()
                                                                     && first(d).action; }},
        AbsentKey{"Item.Action", [](const auto& d) { return !first(d).action && first(d).setsImage(); }},
        AbsentKey{"Item.Label", [](const auto& d) { return !first(d).label && first(d).paletteLabel; }},
        AbsentKey{"Item.PaletteLabel", [](const auto& d) { return !first(d).paletteLabel && first(d).label; }},
        AbsentKey{"Item.ToolTip", [](const auto& d) { return !first(d).toolTip && first(d).label; }}),
    [](const auto& row) { return test_support::rowName(QString::fromLatin1(row.param.key).replace(u'.', u' ')); });

TEST(ToolbarDescription, FaultsAreNamedAndTheirEntriesLeftOut)
{
    QVariantMap root = fullDescription();
    // A lone string is not taken as a list of one: the key is reported and then reads as absent.
    root.insert(QStringLiteral("DefaultItems"), QStringLiteral("Act"));
    QVariantMap options = root.value(QStringLiteral("Options")).toMap();
    options.insert(QStringLiteral("DisplayMode"), QStringLiteral("two"));
    root.insert(QStringLiteral("Options"), options);
    QVariantList items = root.value(QStringLiteral("Items")).toList();
    // Both faulty entries follow the two valid items, so the messages, which count from one, call
    // them item 3 and item 4.
    items.append(QStringLiteral("not an item"));
    items.append(QVariantMap{{QStringLiteral("Label"), QStringLiteral("no identifier")}});
    root.insert(QStringLiteral("Items"), items);

    QStringList problems;
    const VKToolbarDescription description = VKParseToolbarDescription(root, &problems);
    // The messages follow the order in which the parser goes through the description, options
    // before lists before items, and not the order in which the faults were put in above.
    EXPECT_EQ(problems, (QStringList{QStringLiteral("option \"DisplayMode\" is not an integer"),
                                     QStringLiteral("\"DefaultItems\" is not an array of strings"),
                                     QStringLiteral("item 3 is not a dictionary and is left out"),
                                     QStringLiteral("item 4 has no identifier and is left out")}));
    // A faulty option falls back to the same value as a missing one, and the rest of the
    // description is still read.
    EXPECT_EQ(description.options.displayMode, 0);
    EXPECT_FALSE(description.defaultItems);
    EXPECT_EQ(description.items.size(), 2);

    problems.clear();
    // An array as the root is a fault and yields an empty toolbar with one message, whereas the
    // invalid value further down passes without any.
    EXPECT_TRUE(VKParseToolbarDescription(QVariantList{}, &problems).items.isEmpty());
    EXPECT_EQ(problems, QStringList{QStringLiteral("its root is not a dictionary, so the toolbar is empty")});
    problems.clear();
    VKParseToolbarDescription(QVariant(), &problems);  // no file: nothing to say
    EXPECT_TRUE(problems.isEmpty());
}

TEST(ToolbarDescription, ResourceNameJoinsBundleAndToolbarIdentifiers)
{
    // The bundle identifier comes first, and a single dot joins the two.
    EXPECT_EQ(VKToolbarDescriptionResourceName(QStringLiteral("org.quellivar.Quellivar"), QStringLiteral("MainToolbar")),
              QStringLiteral("org.quellivar.Quellivar.MainToolbar"));
}

}  // namespace

namespace {

// A saved arrangement restored: unknown items out, described items once, at most the maximum,
// the defaults when nothing it named remains.
struct ArrangementCase {
    const char* name;
    QStringList saved;
    QStringList restored;
    // The number of messages, not of items removed: several unknown items share one message.
    int problems;
    bool usesDefaults;
};

class RestoredArrangement : public ::testing::TestWithParam<ArrangementCase> {};

TEST_P(RestoredArrangement, KeepsWhatTheToolbarCanShow)
{
    // "Other" is known but not among the defaults, so a restored arrangement can be told from the
    // defaults.
    const QStringList defaults = {"Act", "VKToolbarSeparatorItem", "Field"};
    // Covers only the items a description would define. Separators and spaces are not known here,
    // yet the cases expect them to be kept, so the function under test has to accept them by
    // itself.
    const auto known = [](const QString& item) { return item == "Act" || item == "Field" || item == "Other"; };
    QStringList problems;
    bool usesDefaults = false;
    EXPECT_EQ(VKRestoredArrangement(GetParam().saved, known, defaults, &problems, &usesDefaults), GetParam().restored);
    EXPECT_EQ(problems.size(), GetParam().problems) << problems.join("; ").toStdString();
    EXPECT_EQ(usesDefaults, GetParam().usesDefaults);
}

// Separators may repeat, so a list of any length can be made of them without the rule against
// duplicates shortening it.
QStringList separators(int count)
{
    return QStringList(count, QStringLiteral("VKToolbarSeparatorItem"));
}

// An arrangement saved empty stays empty, while one left empty because all its items were unknown
// gives the defaults. Of Ghost, Act, Ghost, Phantom only Act remains, with one message for the
// three dropped entries. Of Act, Act, separator, separator, Act the first Act and both separators
// remain. The maximum itself is allowed: a list of that length passes without a message, and 10000
// separators are cut down to it with one.
INSTANTIATE_TEST_SUITE_P(
    Toolbar, RestoredArrangement,
    ::testing::Values(
        ArrangementCase{"AsSaved", {"Other", "VKToolbarSpaceItem", "Act"}, {"Other", "VKToolbarSpaceItem", "Act"}, 0, false},
        ArrangementCase{"SavedEmptyStaysEmpty", {}, {}, 0, false},
        ArrangementCase{"UnknownDropped", {"Ghost", "Act", "Ghost", "Phantom"}, {"Act"}, 1, false},
        ArrangementCase{"OnlyUnknownGivesDefaults", {"Ghost", "Phantom"}, {"Act", "VKToolbarSeparatorItem", "Field"}, 1, true},
        ArrangementCase{"DescribedItemsStandOnce", {"Act", "Act", "VKToolbarSeparatorItem", "VKToolbarSeparatorItem", "Act"},
                        {"Act", "VKToolbarSeparatorItem", "VKToolbarSeparatorItem"}, 1, false},
        ArrangementCase{"TenThousandSeparatorsCut", separators(10000), separators(int(VKToolbarArrangementMaximum)), 1, false},
        ArrangementCase{"AtTheMaximumKept", separators(int(VKToolbarArrangementMaximum)),
                        separators(int(VKToolbarArrangementMaximum)), 0, false}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
