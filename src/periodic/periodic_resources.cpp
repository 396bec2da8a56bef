// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "periodic/periodic_resources.h"

#include "platform/bundle.h"
#include "platform/log.h"
#include "platform/property_list.h"


namespace periodic_resources {

namespace {

// Loads a named property list from the main bundle and checks the type of its root before handing
// it over. Both public readers go through read, differing only in the root type they ask for.
QVariant read(const QString& name, QMetaType::Type expected)
{
    const platform::Bundle bundle = platform::Bundle::mainBundle();
    const QString path = bundle.pathForResourceOfType(name, QStringLiteral("plist"));
    const QString instead = QStringLiteral("its table is empty");
    if (path.isEmpty()) {
        platform::logMissingResource(bundle.directory(), name + QStringLiteral(".plist"), instead);
        return {};
    }
    const QVariant value = platform::readPropertyListLoggingFaults(path, instead);
    // An invalid value skips this check and is returned as it is, so the type fault is logged only
    // for a file that did yield a value.
    if (value.isValid() && value.typeId() != expected) {
        platform::logFileFault(path,
                               QStringLiteral("its root is not %1").arg(expected == QMetaType::QVariantList
                                                                            ? QStringLiteral("an array")
                                                                            : QStringLiteral("a dictionary")),
                               instead);
        return {};
    }
    return value;
}

}  // namespace

QVariantList readArray(const QString& name)
{
    // An invalid variant converts to an empty list, so callers need no separate failure path;
    // readDictionary relies on the same for maps.
    return read(name, QMetaType::QVariantList).toList();
}

QVariantMap readDictionary(const QString& name)
{
    return read(name, QMetaType::QVariantMap).toMap();
}

}  // namespace periodic_resources
