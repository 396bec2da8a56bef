// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/vk_toolbar_factory.h"

#include "platform/bundle.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/property_list.h"
#include "platform/widgets/form_loader.h"
#include "platform/widgets/toolbar_customization_dialog.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSizePolicy>
#include <QWidgetAction>


namespace {

// Turns a toolbar description into a QToolBar on the factory's window.
// setupToolbarWithIdentifier() parses the description, stores the three identifier lists and a
// prototype for each described item, then gives the toolbar its saved or default arrangement. The
// toolbar keeps that list, and rebuild() makes an action for each available identifier from a copy
// of its prototype. Window and delegate have to be set before setup, because prototypes take the
// delegate as their target and fetch their views from it. Those views are shared between prototype
// and toolbar.
const char* const ActionProperty = "action";
const char* const IdentifierProperty = "toolbarItemIdentifier";

QString settingsKey(const QString& toolbarIdentifier)
{
    return QStringLiteral("Toolbars/%1").arg(toolbarIdentifier);
}

// No key gives an empty string, which callers treat as no text: makeAction() replaces an empty
// tool tip by the label, and the customisation dialog replaces an empty palette label by the
// identifier.
QString translated(const platform::Bundle& bundle, const std::optional<QString>& key)
{
    return key ? bundle.localizedStringForKeyValueTable(*key, QString(), QStringLiteral("ToolbarItems")) : QString();
}

// The shipped image of that name, else the desktop theme's icon of that name. The shipped
// images come first: they look the same on every desktop, and reading the desktop's icon theme
// costs start-up several milliseconds.
QIcon imageNamed(const platform::Bundle& bundle, const QString& name)
{
    const QString path = bundle.pathForResourceOfType(name, QStringLiteral("png"));
    return path.isEmpty() ? QIcon::fromTheme(name) : QIcon(path);
}

// Shows a view the delegate owns: placing it parents it to the toolbar, removing it hands it
// back unparented instead of deleting it.
class ViewItemAction : public QWidgetAction {
public:
    ViewItemAction(QWidget* view, QObject* parent) : QWidgetAction(parent), m_view(view) {}

protected:
    QWidget* createWidget(QWidget* parent) override
    {
        if (!m_view || m_view->parentWidget())
            return nullptr;  // gone, or shown elsewhere
        m_view->setParent(parent);
        return m_view;
    }
    void deleteWidget(QWidget* widget) override
    {
        // The base class would delete the widget at this point. Hiding and unparenting it instead
        // lets createWidget() accept the same view at the next rebuild.
        widget->hide();
        widget->setParent(nullptr);
    }

private:
    QPointer<QWidget> m_view;
};

}  // namespace

QWidget* VKToolbarDelegate::toolbarView(const QString&)
{
    return nullptr;
}

bool VKToolbarDelegate::validateToolbarItem(const QAction*) const
{
    return true;
}

// ---- VKToolbar -------------------------------------------------------------------------------

VKToolbar::VKToolbar(const QString& identifier, VKToolbarFactory& factory, QWidget* parent)
    : QToolBar(parent), m_identifier(identifier), m_factory(factory),
      m_selectableGroup(new QActionGroup(this))
{
    // QMainWindow::saveState() tells toolbars apart by their object names.
    setObjectName(identifier);
    setMovable(false);
    setFloatable(false);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    m_selectableGroup->setExclusive(true);
    setDisplayMode(0);
    setSizeMode(0);
}

VKToolbar::~VKToolbar()
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    // Removing an action makes the toolbar release its widget through deleteWidget(). Left to the
    // base destructors, the views would be destroyed as children of the toolbar.
    for (QAction* action : std::as_const(m_viewActions)) {
        removeAction(action);
        delete action;
    }
}

void VKToolbar::setDisplayMode(qint64 mode)
{
    switch (mode) {
    case 2: setToolButtonStyle(Qt::ToolButtonIconOnly); break;
    case 3: setToolButtonStyle(Qt::ToolButtonTextOnly); break;
    default: setToolButtonStyle(Qt::ToolButtonTextUnderIcon); break;  // default, icon and label
    }
}

void VKToolbar::setSizeMode(qint64 mode)
{
    const int side = mode == 2 ? 16 : 24;  // small, else regular
    setIconSize(QSize(side, side));
}

void VKToolbar::setItemIdentifiers(const QStringList& identifiers)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    // The list is kept as given, unavailable items included, so these can appear at a later
    // rebuild once the factory offers them.
    m_itemIdentifiers = identifiers;
    rebuild();
    if (m_autosavesConfiguration)
        m_factory.userDefaults().setValueForKey(settingsKey(m_identifier), identifiers);
}

std::optional<QStringList> VKToolbar::savedItemIdentifiers() const
{
    return m_factory.userDefaults().stringListForKey(settingsKey(m_identifier));
}

QAction* VKToolbar::actionForIdentifier(const QString& identifier) const
{
    // For an identifier placed more than once, such as a separator, this finds the first action.
    for (const auto& [placed, action] : m_placed) {
        if (placed == identifier)
            return action;
    }
    return nullptr;
}

void VKToolbar::rebuild()
{
    // The old actions all go before a new one is made: removing a view's action unparents the
    // view, and createWidget() refuses a view that still has a parent. View actions survive for
    // reuse; separators, spaces and buttons are deleted.
    for (const auto& [identifier, action] : std::as_const(m_placed)) {
        removeAction(action);
        if (!m_viewActions.values().contains(action))
            delete action;
    }
    m_placed.clear();
    for (const QString& identifier : std::as_const(m_itemIdentifiers)) {
        if (!m_factory.isItemAvailable(identifier))
            continue;
        if (QAction* action = makeAction(identifier))
            m_placed.append({identifier, action});
    }
    // Validation waits until makeAction() has set the properties by which the delegate can tell
    // the actions apart. Without a delegate the actions stay enabled.
    if (m_factory.delegate) {
        for (const auto& [identifier, action] : std::as_const(m_placed))
            action->setEnabled(m_factory.delegate->validateToolbarItem(action));
    }
}

// Appends the action to the toolbar as well as returning it, so the order of the calls is the
// order shown.
QAction* VKToolbar::makeAction(const QString& identifier)
{
    if (identifier == VKToolbarSeparatorItemIdentifier)
        return addSeparator();
    if (identifier == VKToolbarSpaceItemIdentifier || identifier == VKToolbarFlexibleSpaceItemIdentifier) {
        auto* space = new QWidget(this);
        // A flexible space takes up spare width. A fixed one gets the icon width of this moment,
        // 16 or 24 as setSizeMode() left it, so the size mode has to be set before the rebuild.
        if (identifier == VKToolbarFlexibleSpaceItemIdentifier)
            space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        else
            space->setFixedWidth(iconSize().width());
        // The action owns the spacer widget, so deleting the action in rebuild() deletes the
        // widget too.
        return addWidget(space);
    }

    const VKToolbarItem item = m_factory.toolbarItemForItemIdentifier(identifier);
    QAction* action = nullptr;
    // A view item for which the delegate returned no view takes the other branch and becomes an
    // ordinary button.
    if (item.view) {
        // The view is shared with the prototype: it keeps one action, reused on every rebuild.
        action = m_viewActions.value(item.view);
        if (!action) {
            action = new ViewItemAction(item.view, this);
            m_viewActions.insert(item.view, action);
        }
        addAction(action);
        if (item.minSize)
            item.view->setMinimumSize(item.minSize->toSize());
        if (item.maxSize)
            item.view->setMaximumSize(item.maxSize->toSize());
        // A screen reader names the control by the item's label, as a button is named by its text.
        if (item.view->accessibleName().isEmpty())
            item.view->setAccessibleName(item.label);
        if (item.view->accessibleDescription().isEmpty() && !item.toolTip.isEmpty())
            item.view->setAccessibleDescription(item.toolTip);
    } else {
        action = addAction(item.image, item.label);
        if (item.target && item.action) {
            // The function is looked up once, when the button is made, and later called with the
            // action as sender. View items are wired in prototypeFor() instead, where the control
            // itself sends the action.
            const std::function<void(QObject*)> perform = item.target->toolbarAction(*item.action);
            if (perform)
                connect(action, &QAction::triggered, this, [action, perform] { perform(action); });
        }
        // Selectable items share one exclusive group, so checking one unchecks the one checked
        // before.
        if (m_factory.toolbarSelectableItemIdentifiers().contains(identifier)) {
            action->setCheckable(true);
            m_selectableGroup->addAction(action);
        }
    }
    action->setText(item.label);
    action->setIconText(item.label);
    action->setToolTip(item.toolTip.isEmpty() ? item.label : item.toolTip);
    // The properties let a delegate recognise the item and its command from the sender alone.
    action->setProperty(IdentifierProperty, identifier);
    if (item.action)
        action->setProperty(ActionProperty, *item.action);
    return action;
}

void VKToolbar::runCustomizationPalette()
{
    if (!m_allowsUserCustomization)
        return;
    // The dialog works on its own copy, so cancelling leaves the toolbar as it was. Accepting goes
    // through setItemIdentifiers(), which also saves when autosaving is on.
    VKToolbarCustomizationDialog dialog(m_factory, *this, window());
    if (dialog.exec() == QDialog::Accepted)
        setItemIdentifiers(dialog.itemIdentifiers());
}

void VKToolbar::contextMenuEvent(QContextMenuEvent* event)
{
    if (!m_allowsUserCustomization) {
        // The base handler ignores the event, so it travels on to the parent widget, which may
        // show a menu of its own.
        QToolBar::contextMenuEvent(event);
        return;
    }
    QMenu menu(this);
    menu.addAction(tr("Customize Toolbar\u2026"), this, &VKToolbar::runCustomizationPalette);
    menu.exec(event->globalPos());
}

// ---- VKToolbarFactory ------------------------------------------------------------------------

VKToolbarFactory::VKToolbarFactory(const platform::Bundle& bundle, QObject* parent, platform::UserDefaults& defaults)
    : QObject(parent), m_bundle(bundle), m_defaults(defaults)
{
}

void VKToolbarFactory::setupToolbarWithIdentifier(const QString& identifier)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    if (identifier.isEmpty() || !window)
        return;
    auto* toolbar = new VKToolbar(identifier, *this);

    const platform::Bundle& bundle = m_bundle;
    const QString path = bundle.pathForResourceOfType(
        VKToolbarDescriptionResourceName(bundle.bundleIdentifier(), identifier), QStringLiteral("plist"));
    QStringList problems;
    const VKToolbarDescription description =
        VKParseToolbarDescription(platform::readPropertyListLoggingFaults(path, QStringLiteral("the toolbar is empty")),
                                  &problems);
    if (!problems.isEmpty())
        platform::logFileFault(path, problems.join(QStringLiteral("; ")),
                               QStringLiteral("the toolbar is built from the rest"));

    toolbar->setAllowsUserCustomization(description.options.allowsUserCustomization);
    toolbar->setAutosavesConfiguration(description.options.autosavesConfiguration);
    toolbar->setDisplayMode(description.options.displayMode);
    toolbar->setSizeMode(description.options.sizeMode);

    // The lists and prototypes must be in place before setItemIdentifiers() below, since the
    // restoring, the availability check and makeAction() all read them.
    setDefaultItemIdentifiers(description.defaultItems);
    setAllowedItemIdentifiers(description.allowedItems);
    setSelectableItemIdentifiers(description.selectableItems);

    for (const VKToolbarItemDescription& item : description.items)
        m_toolbarItems.insert(item.identifier, prototypeFor(item));

    // The window holds the toolbar from here on; a previous one of ours goes.
    if (m_toolbar) {
        window->removeToolBar(m_toolbar);
        m_toolbar->deleteLater();
    }
    m_toolbar = toolbar;
    window->addToolBar(Qt::TopToolBarArea, toolbar);

    std::optional<QStringList> arrangement;
    if (toolbar->autosavesConfiguration())
        arrangement = toolbar->savedItemIdentifiers();
    if (arrangement) {
        QStringList faults;
        bool usesDefaults = false;
        // The test passed is isItemKnown(), not isItemAvailable(): a saved item is not rejected
        // because the delegate lacks its action at present; rebuild() merely leaves it out.
        arrangement = VKRestoredArrangement(
            *arrangement, [this](const QString& item) { return isItemKnown(item); },
            toolbarDefaultItemIdentifiers(), &faults, &usesDefaults);
        if (!faults.isEmpty()) {
            // One arg() call with both texts fills them in a single pass, so a percent sign and
            // digit inside the identifier is not taken for a place marker.
            platform::logFileFault(
                userDefaults().fileName(),
                QStringLiteral("the saved arrangement of the toolbar %1: %2")
                    .arg(identifier, faults.join(QStringLiteral("; "))),
                usesDefaults ? QStringLiteral("the toolbar shows its default items")
                             : QStringLiteral("the toolbar shows the items it has, each once, at most %1")
                                   .arg(VKToolbarArrangementMaximum));
        }
    }
    // Were the defaults saved here, the next run would find them as a stored arrangement, and a
    // changed default list in the description would no longer show.
    const bool autosaves = toolbar->autosavesConfiguration();
    toolbar->setAutosavesConfiguration(false);  // restoring is not a change of the user's
    toolbar->setItemIdentifiers(arrangement.value_or(toolbarDefaultItemIdentifiers()));
    toolbar->setAutosavesConfiguration(autosaves);
}

VKToolbarItem VKToolbarFactory::prototypeFor(const VKToolbarItemDescription& description) const
{
    VKToolbarItem item;
    item.identifier = description.identifier;
    if (description.isBare())
        return item;

    const platform::Bundle& bundle = m_bundle;
    item.label = translated(bundle, description.label);
    // The label steps in only when the description has no palette label key; a key whose text
    // comes out empty leaves the palette label empty.
    item.paletteLabel = description.paletteLabel ? translated(bundle, description.paletteLabel) : item.label;
    item.toolTip = translated(bundle, description.toolTip);
    item.target = delegate;
    item.action = description.action;
    if (description.setsImage()) {
        item.image = imageNamed(bundle, *description.content);
    } else if (description.setsView() && delegate) {
        item.view = delegate->toolbarView(*description.content);
        if (item.view && description.action) {
            // A control sends the item's action to the delegate.
            const std::function<void(QObject*)> perform = delegate->toolbarAction(*description.action);
            if (perform)
                platform::connectControl(item.view, item.view, perform);
        }
        // Only widths are described, so the height is the fixed one: a minimum width of 80 gives a
        // minimum size of 80 by 32. An absent width leaves its limit unset.
        const auto height = qreal(VK_TOOLBAR_HEIGHT);
        if (description.minWidth)
            item.minSize = QSizeF(qreal(float(*description.minWidth)), height);
        if (description.maxWidth)
            item.maxSize = QSizeF(qreal(float(*description.maxWidth)), height);
    }
    return item;
}

VKToolbarItem VKToolbarFactory::toolbarItemForItemIdentifier(const QString& identifier) const
{
    // value() gives a default-constructed item when there is no prototype, so an identifier that
    // only the lists name still yields an item, with nothing but its identifier set.
    VKToolbarItem item = m_toolbarItems.value(identifier);
    item.identifier = identifier;
    // The item placed takes both sizes from its view; the prototype's limits stay its own.
    if (item.view) {
        // Equal limits make makeAction() fix the view at its present size: a view of 120 by 28
        // gets exactly that as minimum and maximum.
        const QSizeF bounds = item.view->rect().size();
        item.minSize = bounds;
        item.maxSize = bounds;
    }
    return item;
}

bool VKToolbarFactory::isItemKnown(const QString& identifier) const
{
    return VKIsStandardToolbarItem(identifier) || m_toolbarItems.contains(identifier)
           || toolbarDefaultItemIdentifiers().contains(identifier)
           || toolbarAllowedItemIdentifiers().contains(identifier);
}

bool VKToolbarFactory::isItemAvailable(const QString& identifier) const
{
    if (!isItemKnown(identifier))
        return false;
    if (!m_showsOnlyItemsWithActions || VKIsStandardToolbarItem(identifier))
        return true;
    const auto found = m_toolbarItems.constFind(identifier);
    // Among known items, the filter can refuse only a described one that names an action. One
    // naming "search:" is available if the delegate returns a non-empty function for it, and
    // unavailable when there is no delegate.
    if (found == m_toolbarItems.constEnd() || !found->action)
        return true;
    return delegate && bool(delegate->toolbarAction(*found->action));
}

QStringList VKToolbarFactory::toolbarDefaultItemIdentifiers() const
{
    // A missing list and an empty one look the same here; defaultItemIdentifiers() keeps them
    // apart.
    return defaultItemIdentifiers().value_or(QStringList());
}

QStringList VKToolbarFactory::toolbarAllowedItemIdentifiers() const
{
    return allowedItemIdentifiers().value_or(QStringList());
}

QStringList VKToolbarFactory::toolbarSelectableItemIdentifiers() const
{
    return selectableItemIdentifiers().value_or(QStringList());
}

std::optional<QStringList> VKToolbarFactory::defaultItemIdentifiers() const
{
    // The copy is made while the lock is held, so a reader gets the list from before or after a
    // change, not a mixture. The mutex is not recursive: code that holds it must not call these
    // accessors.
    QMutexLocker lock(&m_listsMutex);
    return VK_toolbarDefaultItemIdentifiers;
}

void VKToolbarFactory::setDefaultItemIdentifiers(const std::optional<QStringList>& identifiers)
{
    QMutexLocker lock(&m_listsMutex);
    VK_toolbarDefaultItemIdentifiers = identifiers;
}

std::optional<QStringList> VKToolbarFactory::allowedItemIdentifiers() const
{
    QMutexLocker lock(&m_listsMutex);
    return VK_toolbarAllowedItemIdentifiers;
}

void VKToolbarFactory::setAllowedItemIdentifiers(const std::optional<QStringList>& identifiers)
{
    QMutexLocker lock(&m_listsMutex);
    VK_toolbarAllowedItemIdentifiers = identifiers;
}

std::optional<QStringList> VKToolbarFactory::selectableItemIdentifiers() const
{
    QMutexLocker lock(&m_listsMutex);
    return VK_toolbarSelectableItemIdentifiers;
}

void VKToolbarFactory::setSelectableItemIdentifiers(const std::optional<QStringList>& identifiers)
{
    QMutexLocker lock(&m_listsMutex);
    VK_toolbarSelectableItemIdentifiers = identifiers;
}
