// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/tool_catalogue.h"
#include "shell/vk_node.h"
#include "shell/vk_node_tree_model.h"

#include <QAbstractItemModelTester>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Checks the path from a catalogue property list to the tree on screen in three separate stages:
// parsing into category entries, collation of nodes, and the item model that shows them. Small
// builders make the input by hand, so no resource file or window is needed. The parser tests
// compare the collected problem messages as well as the result, because malformed entries are
// reported and do not stop the parse.
QVariantMap toolEntry(const QVariant& className, const QVariant& title, const QVariant& nibName = {})
{
    QVariantMap tool{{QStringLiteral("class"), className}, {QStringLiteral("title"), title}};
    // With the default argument the key is absent altogether, which is a different input from a
    // key holding a value of the wrong type, such as the 42 used below.
    if (nibName.isValid())
        tool.insert(QStringLiteral("nibName"), nibName);
    return tool;
}

TEST(ToolCatalogue, ReadsCategoriesToolsAndOptionalNibNames)
{
    // One sound category with a faulty last tool, one entry that is no dictionary, and one
    // dictionary whose title and children both have the wrong type.
    const QVariantList plist{
        QVariantMap{{QStringLiteral("title"), QStringLiteral("Gases")},
                    {QStringLiteral("children"),
                     QVariantList{toolEntry(QStringLiteral("QXA"), QStringLiteral("A"), QStringLiteral("ANib")),
                                  toolEntry(QStringLiteral("QXB"), QStringLiteral("B")),
                                  toolEntry(QStringLiteral("QXC"), QStringLiteral("C"), 42),
                                  QStringLiteral("not a tool")}}},
        QStringLiteral("not a category"),
        QVariantMap{{QStringLiteral("title"), 7}, {QStringLiteral("children"), QStringLiteral("none")}},
    };
    QStringList problems;
    const QList<QXCategoryEntry> catalogue = parseToolCatalogue(plist, &problems);
    // Messages come in reading order, so the fault inside the first category precedes those of
    // later categories. Positions count from one and include bad entries: the string is the fourth
    // tool.
    EXPECT_EQ(problems, (QStringList{QStringLiteral("tool 4 of category \u201cGases\u201d is not a dictionary and is left out"),
                                     QStringLiteral("category 2 is not a dictionary and is left out"),
                                     QStringLiteral("category \u201c\u201d has no array of children, so it lists no tool")}));
    // Three entries give two categories: the string is dropped, while the dictionary with unusable
    // children stays as an empty category.
    ASSERT_EQ(catalogue.size(), 2);
    EXPECT_EQ(catalogue[0].titleKey, QStringLiteral("Gases"));
    ASSERT_EQ(catalogue[0].tools.size(), 3);
    EXPECT_EQ(catalogue[0].tools[0].className, QStringLiteral("QXA"));
    EXPECT_EQ(catalogue[0].tools[0].nibName, QStringLiteral("ANib"));
    EXPECT_EQ(catalogue[0].tools[1].nibName, std::nullopt);
    EXPECT_EQ(catalogue[0].tools[2].nibName, std::nullopt);  // not a string: as if left out
    // The integer 7 is not converted to the text "7"; a title of the wrong type reads as empty.
    EXPECT_EQ(catalogue[1].titleKey, QString());
    EXPECT_TRUE(catalogue[1].tools.isEmpty());
}

TEST(ToolCatalogue, AnythingButAnArrayIsAnEmptyCatalogue)
{
    // Both roots hold a valid value of the wrong type, unlike the invalid variant further down,
    // which yields no message.
    for (const QVariant& root : {QVariant(QVariantMap{{QStringLiteral("title"), QStringLiteral("x")}}),
                                 QVariant(QStringLiteral("text"))}) {
        QStringList problems;
        EXPECT_TRUE(parseToolCatalogue(root, &problems).isEmpty());
        EXPECT_EQ(problems, QStringList{QStringLiteral("its root is not an array of categories")});
    }
    // Nothing read at all is the reader's to report.
    QStringList problems;
    EXPECT_TRUE(parseToolCatalogue(QVariant(), &problems).isEmpty());
    EXPECT_TRUE(problems.isEmpty());
}

std::shared_ptr<VKNode> node(const QString& title, const VKNode::List& children = {})
{
    auto result = std::make_shared<VKNode>();
    result->setTitle(title);
    result->setChildren(children);
    return result;
}

QStringList titles(const VKNode::List& nodes)
{
    QStringList result;
    for (const auto& each : nodes)
        result << each->title();
    return result;
}

TEST(VKNode, SortsByTheLocalesCollationNotByCodePoints)
{
    // By code points the order would be Zinc, argon, boron, Écart, since capitals precede small
    // letters and É lies beyond ASCII. The expected order therefore differs from a plain string
    // sort.
    VKNode::List nodes{node(QStringLiteral("Zinc")), node(QStringLiteral("argon")), node(QStringLiteral("Écart")),
                       node(QStringLiteral("boron"))};
    VKNode::sortByLocalizedTitle(nodes, QCollator(QLocale(QLocale::English, QLocale::UnitedStates)));
    EXPECT_EQ(titles(nodes), (QStringList{QStringLiteral("argon"), QStringLiteral("boron"), QStringLiteral("Écart"),
                                          QStringLiteral("Zinc")}));

    // "B" has a lower code point than "a", so the first two expectations would swap under a plain
    // comparison.
    const QCollator english(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(node(QStringLiteral("a"))->localizedCompare(*node(QStringLiteral("B")), english),
              VKNode::ComparisonResult::Ascending);
    EXPECT_EQ(node(QStringLiteral("B"))->localizedCompare(*node(QStringLiteral("a")), english),
              VKNode::ComparisonResult::Descending);
    EXPECT_EQ(node(QStringLiteral("a"))->localizedCompare(*node(QStringLiteral("a")), english),
              VKNode::ComparisonResult::Same);
}

TEST(VKNodeTreeModel, ShowsTwoLevelsAndPassesTheModelTester)
{
    VKNodeTreeModel model;
    // Attached while the model is still empty, so it also watches the content changes below. In
    // Fatal mode a broken model rule ends the whole test process instead of failing one
    // expectation.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto tool = std::make_shared<QObject>();
    auto toolNode = node(QStringLiteral("Boyle"));
    toolNode->setRepresentedObject(tool);
    model.setContent({node(QStringLiteral("Gases"), {toolNode}), node(QStringLiteral("Empty"))});

    ASSERT_EQ(model.rowCount(), 2);
    const QModelIndex gases = model.index(0, 0);
    EXPECT_TRUE(model.isExpandable(gases));
    // Being expandable depends on the level, not on having children: this category is empty and
    // still expandable, while a tool and the invalid root index are not.
    EXPECT_TRUE(model.isExpandable(model.index(1, 0)));
    ASSERT_EQ(model.rowCount(gases), 1);
    const QModelIndex boyle = model.index(0, 0, gases);
    EXPECT_EQ(model.data(boyle).toString(), QStringLiteral("Boyle"));
    EXPECT_FALSE(model.isExpandable(boyle));
    EXPECT_EQ(model.parent(boyle), gases);
    EXPECT_EQ(model.nodeForIndex(boyle)->representedObject(), tool);
    EXPECT_FALSE(model.isExpandable(QModelIndex()));

    // The indexes taken above belong to the old content and must not be used after this call.
    model.setContent({});
    EXPECT_EQ(model.rowCount(), 0);
}

}  // namespace
