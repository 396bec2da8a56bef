// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

// A toolbar as its description file ("<bundle identifier>.<toolbar identifier>.plist") gives it,
// before any widget exists. Every key may be absent; absent keys read as the documented
// defaults, and values of the wrong kind read as absent.
struct VKToolbarOptions {
    bool allowsUserCustomization = false;
    bool autosavesConfiguration = false;
    qint64 displayMode = 0;  // 0 default, 1 icon and label, 2 icon only, 3 label only
    qint64 sizeMode = 0;     // 0 default, 1 regular, 2 small
};

struct VKToolbarItemDescription {
    QString identifier;
    // Without "Content" the item is bare: only its identifier counts.
    std::optional<QString> content;
    QString settingSelector;  // "setImage:", "setView:" or anything else (no content)
    std::optional<QString> action;
    std::optional<QString> label;
    std::optional<QString> paletteLabel;
    std::optional<QString> toolTip;
    std::optional<double> minWidth;
    std::optional<double> maxWidth;

    bool isBare() const { return !content.has_value(); }
    bool setsImage() const { return content && settingSelector == QLatin1String("setImage:"); }
    bool setsView() const { return content && settingSelector == QLatin1String("setView:"); }
};

struct VKToolbarDescription {
    VKToolbarOptions options;
    std::optional<QStringList> defaultItems;
    std::optional<QStringList> allowedItems;
    std::optional<QStringList> selectableItems;
    QList<VKToolbarItemDescription> items;
};

// The items every toolbar knows without a description; they may stand any number of times.
extern const QString VKToolbarSeparatorItemIdentifier;
extern const QString VKToolbarSpaceItemIdentifier;
extern const QString VKToolbarFlexibleSpaceItemIdentifier;
bool VKIsStandardToolbarItem(const QString& identifier);

// The most items a toolbar arrangement may hold. No real toolbar comes near it; each item
// costs a widget and every rebuild, so a saved arrangement beyond it is cut there.
inline constexpr qsizetype VKToolbarArrangementMaximum = 100;

// A saved arrangement as the toolbar restores it: identifiers the toolbar does not know are
// dropped, an item other than the standard ones stands once, and the list is cut at
// VKToolbarArrangementMaximum; each fault is added to `problems`. A saved arrangement that
// named items but keeps none gives `defaults` (and sets `usesDefaults`); one saved empty stays
// empty.
QStringList VKRestoredArrangement(const QStringList& saved, const std::function<bool(const QString&)>& isKnown,
                                  const QStringList& defaults, QStringList* problems = nullptr,
                                  bool* usesDefaults = nullptr);

// The resource name of a toolbar's description: the bundle identifier, ".", the identifier.
QString VKToolbarDescriptionResourceName(const QString& bundleIdentifier, const QString& toolbarIdentifier);

// Reads a description's root dictionary; anything else is an empty description. Each fault of
// the structure (a wrongly typed value, an item without identifier, which is left out) is added
// to `problems`, when given.
VKToolbarDescription VKParseToolbarDescription(const QVariant& propertyList, QStringList* problems = nullptr);
