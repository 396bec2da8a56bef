// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "periodic/value_transformers.h"

#include "periodic/localized_strings.h"
#include "periodic/periodic_resources.h"
#include "platform/bundle.h"

#include <QMutex>

namespace {

// Keeps value transformers in one table shared by the whole process, stored and fetched by name
// under a mutex, and implements three of them. Two translate a string or a list of strings through
// the main bundle, and the third turns a legend key into a colour.
struct TransformerRegistry {
    QMutex mutex;
    QHash<QString, std::shared_ptr<const QXValueTransformer>> transformers;
};

TransformerRegistry& registry()
{
    // Built on the first call, so transformers can be registered even while other static objects
    // are still being initialised.
    static TransformerRegistry instance;
    return instance;
}

}  // namespace

void QXValueTransformer::setValueTransformerForName(std::shared_ptr<const QXValueTransformer> transformer,
                                                    const QString& name)
{
    TransformerRegistry& shared = registry();
    QMutexLocker lock(&shared.mutex);
    shared.transformers.insert(name, std::move(transformer));
}

// An unknown name gives a null pointer. The shared pointer keeps a fetched transformer alive after
// another one replaces it in the table.
std::shared_ptr<const QXValueTransformer> QXValueTransformer::valueTransformerForName(const QString& name)
{
    TransformerRegistry& shared = registry();
    QMutexLocker lock(&shared.mutex);
    return shared.transformers.value(name);
}

QVariant ORVArrayLocalizationValueTransformer::transformedValue(const QVariant& value) const
{
    if (!value.isValid())
        return {};
    const QStringList keys = value.toStringList();
    // Each key is its own default text.
    return localizedStringsForKeysValuesTable(platform::Bundle::mainBundle(), keys, keys, VK_tableName);
}

QVariant ORVStringLocalizationValueTransformer::transformedValue(const QVariant& value) const
{
    if (!value.isValid())
        return {};
    const QString key = value.toString();
    return platform::Bundle::mainBundle().localizedStringForKeyValueTable(key, key, VK_tableName);
}

// The colours are read once, here; later look-ups do not touch the file.
ORVLegendColorValueTransformer::ORVLegendColorValueTransformer()
    : colorsDict(legendColorMapFromColorsDict(periodic_resources::readDictionary(QStringLiteral("PeriodicTableColors"))))
{
}

QVariant ORVLegendColorValueTransformer::transformedValue(const QVariant& value) const
{
    // A key without an entry gives opaque black.
    return QVariant::fromValue(colorsDict.value(value.toString(), QXRgbColor{0.0, 0.0, 0.0, 1.0}));
}
