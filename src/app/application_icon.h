// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

// The application icon: the icon theme's (an installed hicolor icon, or a theme's own drawing of
// it) when there is one, otherwise the hicolor files beside the executable, in the build tree
// or any installation prefix. iconThemeDirectory is that hicolor folder.
QIcon quellivarApplicationIcon(const QString& iconThemeDirectory);
// The hicolor folder relative to the running executable (needs the application object).
QString quellivarIconThemeDirectory();
