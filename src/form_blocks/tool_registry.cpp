// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_blocks/tool_registry.h"

#include "platform/main_thread.h"
#include "platform/named_registry.h"

namespace {

// The static is built on the first call, so a registration made during the start-up of another
// source file still finds a constructed registry.
platform::NamedRegistry<QXToolRegistry::Factory>& registry()
{
    static platform::NamedRegistry<QXToolRegistry::Factory> instance;
    return instance;
}

}  // namespace

void QXToolRegistry::registerToolClass(const QString& className, Factory factory)
{
    registry().insert(className, std::move(factory));
}

bool QXToolRegistry::hasToolClass(const QString& className)
{
    return registry().contains(className);
}

std::unique_ptr<QXChemTool> QXToolRegistry::createTool(const QString& className,
                                                       const std::optional<QString>& nibName,
                                                       const platform::Bundle& bundle)
{
    const Factory factory = registry().value(className);
    if (!factory)
        return nullptr;

    std::unique_ptr<QXChemTool> tool = factory();
    // The name and bundle are set before initWithNibName(), so they are in place while the tool
    // initialises.
    tool->setObjectName(className);  // names the tool in the form loader's messages
    tool->setBundle(bundle);
    if (!tool->initWithNibName(nibName)) {
        // release() gives up ownership before the pointer is handed over; otherwise the unique_ptr
        // would delete the tool a second time on return.
        platform::deleteOnMainThread(tool.release());
        return nullptr;
    }
    return tool;
}
