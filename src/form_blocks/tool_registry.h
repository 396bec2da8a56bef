// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form_blocks/chem_tool.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

// Creates tools by their class name, as the catalogue names them.
class QXToolRegistry {
public:
    using Factory = std::function<std::unique_ptr<QXChemTool>()>;

    static void registerToolClass(const QString& className, Factory factory);
    template <class Tool>
    static void registerToolClass(const QString& className)
    {
        registerToolClass(className, [] { return std::make_unique<Tool>(); });
    }
    static bool hasToolClass(const QString& className);

    // Creates the tool on the calling thread, over the bundle, and runs initWithNibName, which
    // hands the tool to the main thread after its own set-up. nullptr for an unknown class or a
    // failed init. The tool must be destroyed on the main thread (platform::deleteOnMainThread
    // from others).
    static std::unique_ptr<QXChemTool> createTool(const QString& className,
                                                  const std::optional<QString>& nibName,
                                                  const platform::Bundle& bundle);
};
