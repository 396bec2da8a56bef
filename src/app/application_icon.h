// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

// The application icon for windows: the hicolor files beside the executable (in the build tree or
// any installation prefix) up to 128 pixels, each with its size; the icon theme's only when there
// are no such files. iconThemeDirectory is that hicolor folder.
QIcon quellivarApplicationIcon(const QString& iconThemeDirectory);
// The hicolor folder relative to the running executable (needs the application object).
QString quellivarIconThemeDirectory();
