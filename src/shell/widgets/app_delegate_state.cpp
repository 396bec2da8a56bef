// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the main window remembers across runs: its place and size, whether the drawer is open and
// which tool it showed last.

#include "shell/widgets/app_delegate.h"

#include "form_blocks/chem_tool.h"

#include "platform/user_defaults.h"

#include <utility>

namespace {

const QString geometryKey = QStringLiteral("mainWindow/geometry");
const QString drawerKey = QStringLiteral("mainWindow/drawerVisible");
const QString lastToolKey = QStringLiteral("mainWindow/lastTool");

QString identifierOf(const QXChemTool& tool)
{
    return QString::fromLatin1(tool.metaObject()->className());
}

}  // namespace

void Quellivar_AppDelegate::restoreWindowState()
{
    const platform::UserDefaults& settings = platform::UserDefaults::standardUserDefaults();
    m_rememberedTool = settings.valueForKey(lastToolKey).toString();
    if (const QVariant drawerVisible = settings.valueForKey(drawerKey); descriptionDrawer && drawerVisible.isValid())
        descriptionDrawer->setVisible(drawerVisible.toBool());
    window->restoreGeometry(settings.valueForKey(geometryKey).toByteArray());
}

void Quellivar_AppDelegate::saveWindowState() const
{
    if (!window)
        return;
    platform::UserDefaults& settings = platform::UserDefaults::standardUserDefaults();
    settings.setValueForKey(geometryKey, window->saveGeometry());
    if (descriptionDrawer)
        settings.setValueForKey(drawerKey, !descriptionDrawer->isHidden());
}

void Quellivar_AppDelegate::rememberShownTool(const QXChemTool* tool) const
{
    // What the window shows while it sets itself up is not the user's choice.
    if (!window || !window->isVisible())
        return;
    platform::UserDefaults::standardUserDefaults().setValueForKey(lastToolKey, tool ? identifierOf(*tool) : QString());
}

void Quellivar_AppDelegate::showRememberedTool(const VKNode::List& categories)
{
    const QString remembered = std::exchange(m_rememberedTool, QString());
    if (remembered.isEmpty() || !VK_mainInterfaceIsLoaded)
        return;
    for (const std::shared_ptr<VKNode>& category : categories) {
        for (const std::shared_ptr<VKNode>& node : category->children()) {
            auto* tool = qobject_cast<QXChemTool*>(node->representedObject().get());
            if (tool && identifierOf(*tool) == remembered) {
                const int animation = m_resizeAnimationMilliseconds;
                m_resizeAnimationMilliseconds = 0;
                showTool(tool);
                m_resizeAnimationMilliseconds = animation;
                // The size the user gave the window last time, not the form's own.
                window->restoreGeometry(
                    platform::UserDefaults::standardUserDefaults().valueForKey(geometryKey).toByteArray());
                return;
            }
        }
    }
}
