// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/vk_toolbar_factory.h"

#include "platform/bundle.h"
#include "platform/widgets/toolbar_customization_dialog.h"
#include "support/test_support.h"

#include <QComboBox>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A delegate with one action, "act:", and one view, "makeField" (a combo box).
class TestDelegate : public VKToolbarDelegate {
public:
    // Gets one entry per action call, in call order, so comparing the whole list checks the sender
    // and the number of calls at once.
    QList<QObject*> senders;
    // The tests compare this object's address to prove that the view itself is handed out and not
    // a copy.
    QComboBox field;

    // The size differs from the widths 80 and 300 and the height 32 that the prototype is expected
    // to have, so a test can tell which source an item's bounds came from.
    TestDelegate() { field.resize(140, 26); }

    // An empty function means that the delegate lacks the action; the factory can be told to leave
    // such items out of the toolbar.
    std::function<void(QObject*)> toolbarAction(const QString& name) override
    {
        // Both names share one recorder, so the list tells who sent an action but not which of the
        // two names was asked for.
        if (name == QLatin1String("act:") || name == QLatin1String("other:"))
            return [this](QObject* sender) { senders.append(sender); };
        return {};
    }
    QWidget* toolbarView(const QString& operation) override
    {
        return operation == QLatin1String("makeField") ? &field : nullptr;
    }
};

// googletest builds a new fixture for each test, so every test begins with an empty sender list
// and an unparented combo box.
class ToolbarFactoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come before start(), which takes the main bundle. Asking for English pins the
        // translated texts that the tests compare.
        platform::Bundle::setMainBundle(platform::Bundle(test_support::fixturePath(QStringLiteral("platform/toolbar")),
                                                         {QStringLiteral("en")}));
        // An arrangement left by an interrupted run would replace the default items, so the group
        // is cleared before the test as well as after it. Removing the group also removes keys
        // below it, such as "Toolbars/TestToolbar".
        QSettings().remove(QStringLiteral("Toolbars"));
    }
    void TearDown() override { QSettings().remove(QStringLiteral("Toolbars")); }

    // A window with the test toolbar, as at a start of the program (over the program's settings
    // unless given others).
    std::unique_ptr<VKToolbarFactory> start(QMainWindow& window, bool onlyWithActions = false,
                                            platform::UserDefaults* defaults = nullptr)
    {
        // A reference cannot be null, so the case without defaults needs its own call, in which
        // the constructor's default argument applies.
        auto factory = defaults ? std::make_unique<VKToolbarFactory>(platform::Bundle::mainBundle(), nullptr, *defaults)
                                : std::make_unique<VKToolbarFactory>(platform::Bundle::mainBundle());
        factory->window = &window;
        factory->delegate = &delegate;
        factory->setShowsOnlyItemsWithActions(onlyWithActions);
        // Set-up comes last because it puts the toolbar into the window and fills it, for which
        // the window, the delegate and the filter must already be in place.
        factory->setupToolbarWithIdentifier(QStringLiteral("TestToolbar"));
        return factory;
    }

    // A fixture member outlives the window and the factory, which are locals of the test bodies
    // and are given its address.
    TestDelegate delegate;
};

TEST_F(ToolbarFactoryTest, PrototypesCarryTranslatedTextsImagesAndTheDelegate)
{
    QMainWindow window;
    const auto factory = start(window);
    const VKToolbarItem act = factory->toolbarItems().value(QStringLiteral("Act"));
    EXPECT_EQ(act.label, QStringLiteral("Act Now"));
    EXPECT_EQ(act.paletteLabel, QStringLiteral("Act in the Palette"));
    EXPECT_EQ(act.toolTip, QStringLiteral("Acts at once"));
    EXPECT_FALSE(act.image.isNull());
    EXPECT_EQ(act.target, &delegate);
    EXPECT_EQ(act.action, QStringLiteral("act:"));

    // No palette label: the label; an untranslated key: the key; no image of that name: none.
    const VKToolbarItem other = factory->toolbarItems().value(QStringLiteral("Other"));
    EXPECT_EQ(other.label, QStringLiteral("UntranslatedLabel"));
    EXPECT_EQ(other.paletteLabel, QStringLiteral("UntranslatedLabel"));
    EXPECT_TRUE(other.image.isNull());

    // A view item's prototype keeps the description's widths at the toolbar height.
    const VKToolbarItem field = factory->toolbarItems().value(QStringLiteral("Field"));
    EXPECT_EQ(field.view, &delegate.field);
    // The description gives the widths 80 and 300, while the combo box itself is 140 wide. Its own
    // size must not reach the prototype.
    EXPECT_EQ(field.minSize, QSizeF(80, 32));
    EXPECT_EQ(field.maxSize, QSizeF(300, 32));
    EXPECT_EQ(factory->toolbarSelectableItemIdentifiers(), QStringList{"Other"});
}

TEST_F(ToolbarFactoryTest, ItemsHandedOutCopyThePrototypeAndViewsTakeTheirBounds)
{
    QMainWindow window;
    const auto factory = start(window);
    const VKToolbarItem field = factory->toolbarItemForItemIdentifier(QStringLiteral("Field"));
    EXPECT_EQ(field.view, &delegate.field);  // the same view object
    // An item handed out is fixed to the view's present size: minimum and maximum are both 140 x
    // 26, where the prototype allowed widths from 80 to 300.
    EXPECT_EQ(field.minSize, QSizeF(140, 26));
    EXPECT_EQ(field.maxSize, QSizeF(140, 26));

    // An item may carry nothing but its identifier, so code that uses items has to cope with an
    // empty label, no action and no target.
    const VKToolbarItem bare = factory->toolbarItemForItemIdentifier(QStringLiteral("Undescribed"));
    EXPECT_EQ(bare.identifier, QStringLiteral("Undescribed"));
    EXPECT_TRUE(bare.label.isEmpty());
    EXPECT_FALSE(bare.action);
    EXPECT_EQ(bare.target, nullptr);

    // Using the view's control sends the item's action to the delegate, the control as sender.
    delegate.field.addItems({QStringLiteral("a"), QStringLiteral("b")});
    // QComboBox sends activated() for a choice by the user and not for a change made in code, so
    // the test emits it itself.
    Q_EMIT delegate.field.activated(1);
    // The combo box has by now served the prototype, the toolbar and the item asked for above. A
    // connection added at each stage would record more than one sender.
    EXPECT_EQ(delegate.senders, QList<QObject*>{&delegate.field});
}

TEST_F(ToolbarFactoryTest, ToolbarShowsTheDefaultItemsAndSendsActionsToTheDelegate)
{
    QMainWindow window;
    const auto factory = start(window);
    VKToolbar* toolbar = factory->toolbar();
    ASSERT_TRUE(toolbar);
    // Comparing the whole list proves that the window holds exactly one such toolbar and that it
    // is the one the factory returns.
    EXPECT_EQ(window.findChildren<VKToolbar*>(), QList<VKToolbar*>{toolbar});
    EXPECT_EQ(toolbar->objectName(), QStringLiteral("TestToolbar"));
    // "Missing" is listed here because the filter is off; the next test turns it on and expects
    // the item to be gone.
    EXPECT_EQ(toolbar->itemIdentifiers(), (QStringList{"Act", "Undescribed", "Field", "VKToolbarSeparatorItem", "Missing"}));
    EXPECT_EQ(toolbar->toolButtonStyle(), Qt::ToolButtonIconOnly);  // display mode 2
    EXPECT_EQ(toolbar->iconSize(), QSize(16, 16));                  // size mode 2
    EXPECT_TRUE(toolbar->allowsUserCustomization());

    QAction* act = toolbar->actionForIdentifier(QStringLiteral("Act"));
    ASSERT_TRUE(act);
    EXPECT_EQ(act->property("action").toString(), QStringLiteral("act:"));
    EXPECT_EQ(act->toolTip(), QStringLiteral("Acts at once"));
    act->trigger();
    // For a button the sender is the QAction, whereas for a view item it is the control inside the
    // toolbar.
    EXPECT_EQ(delegate.senders, QList<QObject*>{act});
    ASSERT_TRUE(toolbar->actionForIdentifier(QStringLiteral("Undescribed")));
    EXPECT_EQ(toolbar->widgetForAction(toolbar->actionForIdentifier(QStringLiteral("Field"))), &delegate.field);
    EXPECT_TRUE(toolbar->actionForIdentifier(QStringLiteral("VKToolbarSeparatorItem"))->isSeparator());
}

TEST_F(ToolbarFactoryTest, ItemsWhoseActionTheDelegateLacksCanStayOut)
{
    QMainWindow window;
    const auto factory = start(window, true);
    EXPECT_EQ(factory->toolbar()->actionForIdentifier(QStringLiteral("Missing")), nullptr);
    EXPECT_TRUE(factory->toolbar()->actionForIdentifier(QStringLiteral("Act")));
    // The filter drops an item whose action the delegate does not answer. This one names no action
    // at all, so it stays.
    EXPECT_TRUE(factory->toolbar()->actionForIdentifier(QStringLiteral("Undescribed")));
    EXPECT_FALSE(factory->isItemAvailable(QStringLiteral("Missing")));
}

TEST_F(ToolbarFactoryTest, WithoutDescriptionTheToolbarIsEmptyAndWithoutIdentifierNothingHappens)
{
    QMainWindow window;
    // Built by hand because start() would set up "TestToolbar" at once, and this test needs a
    // factory that has no toolbar yet.
    VKToolbarFactory factory(platform::Bundle::mainBundle());
    factory.window = &window;
    factory.delegate = &delegate;
    factory.setupToolbarWithIdentifier(QString());
    EXPECT_TRUE(window.findChildren<QToolBar*>().isEmpty());

    // Capturing starts here so that the check for an empty log covers the unknown identifier
    // alone.
    test_support::LogCapture log;
    factory.setupToolbarWithIdentifier(QStringLiteral("NoSuchToolbar"));
    // An unknown identifier still gives a toolbar, but an empty one that can neither be customised
    // nor save itself. A null identifier gives no toolbar.
    ASSERT_TRUE(factory.toolbar());
    EXPECT_TRUE(factory.toolbar()->actions().isEmpty());
    EXPECT_FALSE(factory.toolbar()->allowsUserCustomization());
    EXPECT_FALSE(factory.toolbar()->autosavesConfiguration());
    // The result tests false, which keeps "no description" apart from a description that lists no
    // items.
    EXPECT_FALSE(factory.defaultItemIdentifiers());
    EXPECT_TRUE(log.messages().isEmpty());
}

// The user adds, removes and reorders allowed items; the arrangement is saved under the
// toolbar's identifier and comes back at the next start.
TEST_F(ToolbarFactoryTest, CustomisedArrangementSurvivesARestart)
{
    {
        // The block destroys the dialog, the factory and the window before the second start, which
        // can then learn the arrangement only from the settings.
        QMainWindow window;
        const auto factory = start(window);
        VKToolbarCustomizationDialog dialog(*factory, *factory->toolbar());
        QListWidget* available = dialog.availableList();
        QListWidget* placed = dialog.toolbarList();
        const auto labels = [](QListWidget* list) {
            QStringList texts;
            for (int row = 0; row < list->count(); ++row)
                texts << list->item(row)->text();
            return texts;
        };
        // Allowed items not yet placed, separators always; palette labels shown.
        EXPECT_EQ(labels(available), (QStringList{"UntranslatedLabel", "Separator"}));
        EXPECT_EQ(labels(placed).first(), QStringLiteral("Act in the Palette"));

        placed->setCurrentRow(0);
        QTest::mouseClick(dialog.removeButton(), Qt::LeftButton);
        // The removed item returns to the front and not to the end, so the list keeps a fixed
        // order whatever the order of removal.
        EXPECT_EQ(labels(available), (QStringList{"Act in the Palette", "UntranslatedLabel", "Separator"}));
        available->setCurrentRow(1);
        // With nothing selected in the toolbar's list the new item goes to the end, where the next
        // step looks for it.
        placed->clearSelection();
        QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
        placed->setCurrentRow(placed->count() - 1);  // the added item
        // One step up swaps the last two rows: "Missing", "Other" becomes "Other", "Missing".
        QTest::mouseClick(dialog.upButton(), Qt::LeftButton);
        EXPECT_EQ(dialog.itemIdentifiers(),
                  (QStringList{"Undescribed", "Field", "VKToolbarSeparatorItem", "Other", "Missing"}));
        EXPECT_FALSE(dialog.addButton()->isEnabled() && available->selectedItems().isEmpty());
        // Setting the identifiers also saves them; no separate call to save is made before the
        // second start.
        factory->toolbar()->setItemIdentifiers(dialog.itemIdentifiers());  // as OK does
    }
    QMainWindow window;
    const auto factory = start(window);
    EXPECT_EQ(factory->toolbar()->itemIdentifiers(),
              (QStringList{"Undescribed", "Field", "VKToolbarSeparatorItem", "Other", "Missing"}));

    // Restore Defaults brings back the description's list.
    VKToolbarCustomizationDialog dialog(*factory, *factory->toolbar());
    QTest::mouseClick(dialog.defaultsButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.itemIdentifiers(), factory->toolbarDefaultItemIdentifiers());
}

TEST_F(ToolbarFactoryTest, AnEmptiedToolbarIsStillEmptyAfterARestart)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("settings.conf"));
    {
        platform::UserDefaults defaults(file);
        QMainWindow window;
        // The temporary factory lives until the end of the full expression, so it still exists
        // while its toolbar is changed and saved.
        start(window, false, &defaults)->toolbar()->setItemIdentifiers({});  // as OK does with every item removed
    }
    // Read afresh, as the next start reads it (QSettings keeps a file it wrote in memory).
    const QString restarted = folder.filePath(QStringLiteral("restarted.conf"));
    ASSERT_TRUE(QFile::copy(file, restarted));
    platform::UserDefaults defaults(restarted);
    QMainWindow window;
    // A list saved empty has to be told apart from no saved list, which would bring back the five
    // default items.
    EXPECT_EQ(start(window, false, &defaults)->toolbar()->itemIdentifiers(), QStringList());
}

// The arrangement is kept in the user defaults, so a settings file that cannot be written is told
// to the user (the signal the main window's alert shows) instead of losing the change unseen.
TEST_F(ToolbarFactoryTest, AnArrangementThatCannotBeKeptIsReported)
{
    QTemporaryDir folder;
    ASSERT_TRUE(test_support::writeFile(folder.filePath(QStringLiteral("blocked")), "x"));
    test_support::LogCapture log;
    // "blocked" is a plain file, so no folder of that name can be made and the settings path below
    // it cannot be written, whatever the user's permissions.
    platform::UserDefaults defaults(folder.filePath(QStringLiteral("blocked/settings.ini")));
    // Attached before set-up so that a write attempted while restoring would be counted too.
    QSignalSpy failures(&defaults, &platform::UserDefaults::storeFailed);
    QMainWindow window;
    VKToolbarFactory factory(platform::Bundle::mainBundle(), nullptr, defaults);
    factory.window = &window;
    factory.delegate = &delegate;
    factory.setupToolbarWithIdentifier(QStringLiteral("TestToolbar"));
    EXPECT_EQ(failures.count(), 0);  // restoring the arrangement writes nothing

    factory.toolbar()->setItemIdentifiers({QStringLiteral("Other"), QStringLiteral("Act")});
    EXPECT_EQ(failures.count(), 1);
    EXPECT_EQ(factory.toolbar()->savedItemIdentifiers(), (QStringList{"Other", "Act"}));  // kept for the session
}

// A damaged saved arrangement: unknown identifiers give no blank buttons, a huge one is cut, and
// the log names the settings file once.
TEST_F(ToolbarFactoryTest, ADamagedSavedArrangementShowsOnlyRealItems)
{
    // "Unknown" loses two of three entries and keeps "Act". "OnlyUnknown" would have nothing left,
    // so the five default items return, unlike a list that was saved empty. "Huge" is cut from
    // 10000 entries to VKToolbarArrangementMaximum.
    const struct {
        const char* name;
        QStringList saved;
        QStringList shown;
    } cases[] = {
        {"Unknown", {"Ghost", "Act", "Phantom"}, {"Act"}},
        {"OnlyUnknown", {"Ghost"}, {"Act", "Undescribed", "Field", "VKToolbarSeparatorItem", "Missing"}},
        {"Huge", QStringList(10000, QStringLiteral("VKToolbarSeparatorItem")),
         QStringList(int(VKToolbarArrangementMaximum), QStringLiteral("VKToolbarSeparatorItem"))},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        QSettings().setValue(QStringLiteral("Toolbars/TestToolbar"), row.saved);
        // A new capture for each row starts the count at zero, so one row's message cannot satisfy
        // the next.
        test_support::LogCapture log;
        QMainWindow window;
        const auto factory = start(window);
        EXPECT_EQ(factory->toolbar()->itemIdentifiers(), row.shown);
        EXPECT_EQ(factory->toolbar()->actionForIdentifier(QStringLiteral("Ghost")), nullptr);
        EXPECT_FALSE(factory->isItemAvailable(QStringLiteral("Ghost")));
        int lines = 0;
        for (const QString& message : log.messages())
            lines += message.startsWith(QSettings().fileName() + QStringLiteral(": the saved arrangement")) ? 1 : 0;
        EXPECT_EQ(lines, 1) << log.messages().join('\n').toStdString();
    }
}

TEST_F(ToolbarFactoryTest, PaletteRunsFromTheToolbarAndOkApplies)
{
    QMainWindow window;
    const auto factory = start(window);
    // Queued before the palette opens, because the call below blocks in the dialog's modal event
    // loop; the timer fires inside that loop.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<VKToolbarCustomizationDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        dialog->toolbarList()->setCurrentRow(0);
        QTest::mouseClick(dialog->removeButton(), Qt::LeftButton);
        // Ends the modal loop, which lets runCustomizationPalette() return with the changed list
        // applied.
        dialog->accept();
    });
    factory->toolbar()->runCustomizationPalette();
    EXPECT_EQ(factory->toolbar()->itemIdentifiers(), (QStringList{"Undescribed", "Field", "VKToolbarSeparatorItem", "Missing"}));
    EXPECT_EQ(factory->toolbar()->actionForIdentifier(QStringLiteral("Act")), nullptr);
    EXPECT_EQ(factory->toolbar()->savedItemIdentifiers(), factory->toolbar()->itemIdentifiers());
}

}  // namespace
