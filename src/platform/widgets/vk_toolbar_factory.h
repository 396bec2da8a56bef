// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/bundle.h"
#include "platform/toolbar_description.h"
#include "platform/user_defaults.h"

#include <QAction>
#include <QHash>
#include <QIcon>
#include <QMainWindow>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QStringList>
#include <QToolBar>
#include <QWidget>

#include <functional>
#include <optional>

// Builds a window's toolbar from its description file instead of code.
//
// Usage, in a window controller that owns a QMainWindow:
//
//     class MyController : public QObject, public VKToolbarDelegate {
//         std::function<void(QObject*)> toolbarAction(const QString& name) override; // "search:" ...
//         QWidget* toolbarView(const QString& operation) override;   // for "setView:" items
//         bool validateToolbarItem(const QAction* item) const override;
//     };
//     m_factory.window = myWindow;
//     m_factory.delegate = this;
//     m_factory.setupToolbarWithIdentifier(QStringLiteral("PeriodicTableToolbar"));
//
// The description is resource "org.quellivar.Quellivar.PeriodicTableToolbar.plist" of the main
// bundle; labels, palette labels and tool tips are keys into the string table "ToolbarItems".
// An image item's "Content" names an icon: the desktop theme's icon of that name, else the
// shipped image resource of that name (".png"). Items place their action's name in
// the QAction property "action", so a controller that enables its commands by that property
// enables toolbar items the same way. The standard identifiers VKToolbarSeparatorItemIdentifier,
// VKToolbarSpaceItemIdentifier and VKToolbarFlexibleSpaceItemIdentifier need no description.
// The views of view items stay the delegate's: the toolbar shows them but never deletes them.
// With setShowsOnlyItemsWithActions(true), items whose action the delegate lacks stay out of the
// toolbar and its customisation dialog, so they appear once the delegate has the command.

// The height at which a view item's "MinWidth" and "MaxWidth" become its prototype's sizes.
inline constexpr float VK_TOOLBAR_HEIGHT = 32.0F;

// What the toolbar's items talk to: their actions, the views of view items, validation.
class VKToolbarDelegate {
public:
    virtual ~VKToolbarDelegate() = default;
    // The delegate's action of that name (taking the sender); empty when it has none.
    virtual std::function<void(QObject* sender)> toolbarAction(const QString& name) = 0;
    // The view a "setView:" item's "Content" names; nullptr when there is none.
    virtual QWidget* toolbarView(const QString& operation);
    virtual bool validateToolbarItem(const QAction* item) const;
};

// One toolbar item, as prototype and as handed out: values only, except the shared view.
struct VKToolbarItem {
    QString identifier;
    QString label;
    QString paletteLabel;
    QString toolTip;
    QIcon image;
    QPointer<QWidget> view;
    VKToolbarDelegate* target = nullptr;
    std::optional<QString> action;
    std::optional<QSizeF> minSize;
    std::optional<QSizeF> maxSize;
};

class VKToolbarFactory;

// The toolbar the factory attaches: shows the items of its current arrangement and offers the
// customisation dialog (context menu, or runCustomizationPalette) when customisation is allowed.
class VKToolbar : public QToolBar {
    Q_OBJECT
public:
    VKToolbar(const QString& identifier, VKToolbarFactory& factory, QWidget* parent = nullptr);
    // Hands the delegate's views back unparented: they are the delegate's, not the toolbar's.
    ~VKToolbar() override;

    QString identifier() const { return m_identifier; }
    bool allowsUserCustomization() const { return m_allowsUserCustomization; }
    void setAllowsUserCustomization(bool allows) { m_allowsUserCustomization = allows; }
    bool autosavesConfiguration() const { return m_autosavesConfiguration; }
    void setAutosavesConfiguration(bool autosaves) { m_autosavesConfiguration = autosaves; }
    void setDisplayMode(qint64 mode);
    void setSizeMode(qint64 mode);

    // The identifiers shown, in order; setting them rebuilds the toolbar and, when autosaving,
    // stores the arrangement under the toolbar's identifier.
    QStringList itemIdentifiers() const { return m_itemIdentifiers; }
    void setItemIdentifiers(const QStringList& identifiers);
    // The arrangement stored by an earlier run; none when nothing was stored.
    std::optional<QStringList> savedItemIdentifiers() const;

    void runCustomizationPalette();
    // The action placed for an identifier, or nullptr.
    QAction* actionForIdentifier(const QString& identifier) const;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void rebuild();
    QAction* makeAction(const QString& identifier);

    QString m_identifier;
    VKToolbarFactory& m_factory;
    bool m_allowsUserCustomization = false;
    bool m_autosavesConfiguration = false;
    QStringList m_itemIdentifiers;
    QList<QPair<QString, QAction*>> m_placed;
    QHash<QWidget*, QAction*> m_viewActions;  // a view keeps one action across rebuilds
    QActionGroup* m_selectableGroup;
};

class VKToolbarFactory : public QObject {
    Q_OBJECT
public:
    // Descriptions, texts and images come from `bundle`; arrangements are kept in `defaults`,
    // which reports a file that cannot be written.
    explicit VKToolbarFactory(const platform::Bundle& bundle, QObject* parent = nullptr,
                              platform::UserDefaults& defaults = platform::UserDefaults::standardUserDefaults());

    // Outlets.
    QMainWindow* window = nullptr;
    VKToolbarDelegate* delegate = nullptr;

    // Builds the toolbar from its description and attaches it to `window`, replacing the
    // toolbar a previous call attached. An empty identifier does nothing.
    void setupToolbarWithIdentifier(const QString& identifier);

    // A new item for the identifier, copied from its prototype (a bare item without one).
    VKToolbarItem toolbarItemForItemIdentifier(const QString& identifier) const;

    QStringList toolbarDefaultItemIdentifiers() const;
    QStringList toolbarAllowedItemIdentifiers() const;
    QStringList toolbarSelectableItemIdentifiers() const;

    std::optional<QStringList> defaultItemIdentifiers() const;
    void setDefaultItemIdentifiers(const std::optional<QStringList>& identifiers);
    std::optional<QStringList> allowedItemIdentifiers() const;
    void setAllowedItemIdentifiers(const std::optional<QStringList>& identifiers);
    std::optional<QStringList> selectableItemIdentifiers() const;
    void setSelectableItemIdentifiers(const std::optional<QStringList>& identifiers);

    // Leave out items whose action the delegate lacks (see the header comment).
    void setShowsOnlyItemsWithActions(bool only) { m_showsOnlyItemsWithActions = only; }
    bool isItemAvailable(const QString& identifier) const;
    // Whether the toolbar has such an item: a standard one, one described, or one its lists name.
    bool isItemKnown(const QString& identifier) const;

    const QHash<QString, VKToolbarItem>& toolbarItems() const { return m_toolbarItems; }
    VKToolbar* toolbar() const { return m_toolbar; }
    platform::UserDefaults& userDefaults() const { return m_defaults; }

private:
    VKToolbarItem prototypeFor(const VKToolbarItemDescription& description) const;

    QHash<QString, VKToolbarItem> m_toolbarItems;
    std::optional<QStringList> VK_toolbarDefaultItemIdentifiers;
    std::optional<QStringList> VK_toolbarAllowedItemIdentifiers;
    std::optional<QStringList> VK_toolbarSelectableItemIdentifiers;
    mutable QMutex m_listsMutex;
    bool m_showsOnlyItemsWithActions = false;
    QPointer<VKToolbar> m_toolbar;
    platform::Bundle m_bundle;
    platform::UserDefaults& m_defaults;
};
