// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/composition.h"
#include "platform/bundle.h"
#include "support/test_support.h"

#include <QTemporaryDir>

// The program put together as main() does, over the shipped bundle and a settings file of its
// own (in a folder of its own, so that runs side by side never share one), with its main
// interface loaded.
struct ComposedProgram {
    explicit ComposedProgram(const QString& settingsName)
        : bundle(preparedBundle()),
          defaults(settingsFolder.filePath(settingsName + QStringLiteral(".ini"))),
          program(bundle, defaults),
          loaded(program.delegate.loadMainInterface())
    {
    }

    static platform::Bundle preparedBundle()
    {
        const platform::Bundle shipped(test_support::shippedBundleDirectory(), {QStringLiteral("en")});
        platform::Bundle::setMainBundle(shipped);
        QuellivarComposition::registerClasses();
        return shipped;
    }

    QTemporaryDir settingsFolder;
    platform::Bundle bundle;
    platform::UserDefaults defaults;
    QuellivarComposition program;
    bool loaded;
};
