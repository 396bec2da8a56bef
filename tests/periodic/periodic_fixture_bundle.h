// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "periodic/element_properties.h"
#include "platform/bundle.h"
#include "support/test_support.h"

// The small periodic-table bundle of tests/fixtures/periodic: three elements (H, He, Li), a one-row
// layout with an empty position, a duplicate and a numeric string, two coloured tables and one
// without a scheme, and string tables that leave some keys and terms untranslated.
inline void useFixturePeriodicBundle(const QString& folder = QStringLiteral("periodic/bundle"))
{
    platform::Bundle::setMainBundle(platform::Bundle(test_support::fixturePath(folder), {QStringLiteral("en")}));
}

inline void useShippedBundle()
{
    platform::Bundle::setMainBundle(platform::Bundle(test_support::shippedBundleDirectory(), {QStringLiteral("en")}));
}

// The hand-written copy of a few elements of the Blue Obelisk Data Repository's elements.xml.
inline const QXElementPropertiesTable& fixtureElementProperties()
{
    static const QXElementPropertiesTable table = QXElementPropertiesTable::fromFile(
        test_support::fixturePath(QStringLiteral("periodic/bodr/elements.xml")));
    return table;
}
