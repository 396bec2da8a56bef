// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application_icon.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString kApplicationId = QStringLiteral(QUELLIVAR_APP_ID);

// A window's icon is drawn at most this large by a task bar or switcher; the larger renderings
// serve the desktop entry through the installed icon theme, not the window.
constexpr int kLargestWindowIcon = 128;

}  // namespace

QIcon quellivarApplicationIcon(const QString& iconThemeDirectory)
{
    // Each file is added with its size, so nothing is decoded until a size is asked for.
    QIcon files;
    static const QRegularExpression sizeName(QStringLiteral("^(\\d+)x\\1$"));
    const QDir theme(iconThemeDirectory);
    for (const QFileInfo& sizeFolder : theme.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QRegularExpressionMatch match = sizeName.match(sizeFolder.fileName());
        if (!match.hasMatch())
            continue;
        const int side = match.captured(1).toInt();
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

