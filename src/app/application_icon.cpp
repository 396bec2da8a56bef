// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application_icon.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Looks the application icon up under one identifier, which is both the name asked of the icon
// theme and the base name of the PNG files gathered as its fallback.
const QString kApplicationId = QStringLiteral(QUELLIVAR_APP_ID);

// A window's icon is drawn at most this large by a task bar or switcher; the larger renderings
// serve the desktop entry through the installed icon theme, not the window.
constexpr int kLargestWindowIcon = 128;

// The side of a square size folder's name ("48x48"); 0 for any other name. Read by hand: a
// regular expression would bring in its engine at start-up for this alone.
int squareSide(const QString& name)
{
    const qsizetype times = name.indexOf(QLatin1Char('x'));
    if (times <= 0 || name.mid(times + 1) != name.left(times))
        return 0;
    bool ok = false;
    const int side = name.left(times).toInt(&ok);
    return ok && side > 0 && name.front().isDigit() ? side : 0;
}

}  // namespace

QIcon quellivarApplicationIcon(const QString& iconThemeDirectory)
{
    // Each file is added with its size, so nothing is decoded until a size is asked for.
    QIcon files;
    const QDir theme(iconThemeDirectory);
    for (const QFileInfo& sizeFolder : theme.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const int side = squareSide(sizeFolder.fileName());
        if (side == 0)
            continue;
        const QString png = sizeFolder.filePath() + QStringLiteral("/apps/") + kApplicationId + QStringLiteral(".png");
        if (side <= kLargestWindowIcon && QFileInfo::exists(png))
            files.addFile(png, QSize(side, side));
    }
    if (!files.isNull())
        return files;
    // Without files of its own the program asks the icon theme, whose index is costly to read.
    return QIcon::fromTheme(kApplicationId);
}

QString quellivarIconThemeDirectory()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" QUELLIVAR_DATA_FROM_BINARY "/icons/hicolor"));
}

