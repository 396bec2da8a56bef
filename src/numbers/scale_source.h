// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Anything that names a chosen scale within a category: the scale pop-up buttons and cells.
class QXScaleSource {
public:
    virtual ~QXScaleSource() = default;
    virtual QString category() const = 0;
    // The untranslated name of the chosen scale; empty when nothing is chosen.
    virtual QString scale() const = 0;
};
