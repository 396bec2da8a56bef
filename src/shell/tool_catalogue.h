// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// The tool catalogue as the "Tools" property list describes it, before any tool exists.
struct QXToolEntry {
    QString className;
    QString titleKey;
    std::optional<QString> nibName;  // absent: the tool base falls back to "ToolView"
};

struct QXCategoryEntry {
    QString titleKey;
    QList<QXToolEntry> tools;
};

// Reads the catalogue's root array. Anything that is not an array gives an empty catalogue;
// entries of the wrong kind are skipped, wrongly typed values read as absent. Each fault of
// the structure is added to `problems`, when given (an invalid value, the reader's to report,
// adds none).
QList<QXCategoryEntry> parseToolCatalogue(const QVariant& propertyList,
                                          QStringList* problems = nullptr);
