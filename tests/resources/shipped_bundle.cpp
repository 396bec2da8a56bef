// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shipped_bundle.h"

#include "platform/bundle.h"
#include "platform/property_list.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace shipped_bundle {

namespace {

// Registers a googletest environment during static initialisation; its SetUp sets the process-wide
// main bundle, and the readers below look their property lists up through that bundle. Calling
// them earlier, such as from another static initialiser, would consult whatever bundle was set
// before.
class ShippedBundleEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        platform::Bundle::setMainBundle(platform::Bundle(test_support::shippedBundleDirectory()));
    }
};

// googletest takes ownership and deletes the environment itself, so it must be heap allocated and
// not deleted here.
[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new ShippedBundleEnvironment);

}  // namespace

QVariantMap propertyList(const QString& name)
{
    const QString path = platform::Bundle::mainBundle().pathForResourceOfType(name, QStringLiteral("plist"));
    return platform::readPropertyList(path).toMap();
}

QStringList scaleNames(const QString& category)
{
    QStringList names;
    // An unknown category gives an invalid variant, whose toList() is empty, so the loop is
    // skipped.
    for (const QVariant& entry : propertyList(QStringLiteral("Scales")).value(category).toList()) {
        if (entry.toString() != QLatin1String("-"))
            names.append(entry.toString());
    }
    return names;
}

}  // namespace shipped_bundle
