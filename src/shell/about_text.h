// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The About box's text (rich text): what the program is, its version, licence, home page and
// where its data come from.
QString quellivarAboutText(const QString& version);
