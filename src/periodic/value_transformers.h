// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "periodic/color_maps.h"

#include <QHash>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <memory>

// A named one-way mapping that views apply to the values they show.
class QXValueTransformer {
public:
    virtual ~QXValueTransformer() = default;
    virtual QVariant transformedValue(const QVariant& value) const = 0;
    virtual QMetaType transformedValueClass() const = 0;
    virtual bool allowsReverseTransformation() const { return false; }

    // The process-wide registry of transformers by name; safe from any thread.
    static void setValueTransformerForName(std::shared_ptr<const QXValueTransformer> transformer,
                                           const QString& name);
    static std::shared_ptr<const QXValueTransformer> valueTransformerForName(const QString& name);
};

// Table keys to their display names: a list of keys becomes a list of translations from the
// string table, each key its own default. An invalid value maps to an invalid value.
class ORVArrayLocalizationValueTransformer : public QXValueTransformer {
public:
    explicit ORVArrayLocalizationValueTransformer(const QString& tableName) : VK_tableName(tableName) {}
    QString tableName() const { return VK_tableName; }
    QVariant transformedValue(const QVariant& value) const override;
    QMetaType transformedValueClass() const override { return QMetaType::fromType<QStringList>(); }

private:
    const QString VK_tableName;
};

// One key to its translation from the string table, the key itself as default.
class ORVStringLocalizationValueTransformer : public QXValueTransformer {
public:
    explicit ORVStringLocalizationValueTransformer(const QString& tableName) : VK_tableName(tableName) {}
    QString tableName() const { return VK_tableName; }
    QVariant transformedValue(const QVariant& value) const override;
    QMetaType transformedValueClass() const override { return QMetaType::fromType<QString>(); }

private:
    const QString VK_tableName;
};

// A legend term to its colour (a QXRgbColor), black for a term no scheme colours. The map is read
// from "PeriodicTableColors" once, at creation.
class ORVLegendColorValueTransformer : public QXValueTransformer {
public:
    ORVLegendColorValueTransformer();
    QVariant transformedValue(const QVariant& value) const override;
    QMetaType transformedValueClass() const override { return QMetaType::fromType<QXRgbColor>(); }
    bool allowsReverseTransformation() const override { return true; }

private:
    const QHash<QString, QXRgbColor> colorsDict;
};
