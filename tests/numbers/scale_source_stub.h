// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numbers/scale_source.h"

#include <QString>

// A scale pop-up stand-in: a fixed category and chosen scale.
class FixedScaleSource : public QXScaleSource {
public:
    FixedScaleSource(QString category, QString scale)
        : m_category(std::move(category)), m_scale(std::move(scale))
    {
    }
    QString category() const override { return m_category; }
    QString scale() const override { return m_scale; }

private:
    QString m_category;
    QString m_scale;
};
